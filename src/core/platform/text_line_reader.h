#pragma once

#include "core/platform/text_codec.h"

#include <QByteArray>
#include <QByteArrayView>
#include <QString>

class QIODevice;

// Reads text from a device a line at a time, no further than a given number of bytes, so memory
// stays bounded whatever the device holds. Lines end in CR LF, LF or CR; a line end at the very
// end adds no empty line. The encoding is found from the first bytes (see textStart) and the mark
// skipped.
class TextLineReader
{
public:
    enum class Status { Line, End, TooLarge, ReadFailed };

    // Reads the first maxBytes bytes of the device. When it holds more, the lines that end within
    // them come first, then TooLarge.
    TextLineReader(QIODevice &device, qsizetype maxBytes);

    // Moves to the next line. After anything but Line, every further call gives the same.
    Status next();

    // The line's bytes as they stand in the file, without the line end; valid until next().
    QByteArrayView bytes() const { return QByteArrayView(m_buffer).sliced(m_lineStart, m_lineSize); }
    // The line's text.
    QString text() const { return decodeLine(bytes(), m_encoding); }
    TextEncoding encoding() const { return m_encoding; }
    // Why reading failed, after ReadFailed.
    QString errorString() const { return m_error; }

private:
    bool fill(qsizetype atLeast);
    qsizetype lineEndFrom(qsizetype begin, qsizetype end) const;
    char16_t unitAt(qsizetype position) const;

    QIODevice &m_device;
    // What is still to be read from the device: the bytes allowed and one more, which tells that
    // the device holds more.
    qint64 m_unread;
    TextEncoding m_encoding = TextEncoding::PerLine;
    qsizetype m_unitSize = 1;
    QByteArray m_buffer;
    qsizetype m_position = 0;
    qsizetype m_lineStart = 0;
    qsizetype m_lineSize = 0;
    bool m_started = false;
    bool m_atEnd = false;
    bool m_tooLarge = false;
    Status m_final = Status::Line;
    QString m_error;
};
