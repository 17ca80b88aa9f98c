#include "core/platform/text_line_reader.h"

#include <QIODevice>

#include <algorithm>

namespace {

// What is read from the device at a time.
constexpr qsizetype kChunkBytes = 64 * 1024;

bool isLineEnd(char16_t unit)
{
    return unit == u'\r' || unit == u'\n';
}

} // namespace

TextLineReader::TextLineReader(QIODevice &device, qsizetype maxBytes)
    : m_device(device), m_unread(maxBytes + 1)
{
}

TextLineReader::Status TextLineReader::next()
{
    if (m_final != Status::Line)
        return m_final;
    const auto finish = [this](Status status) { return m_final = status; };
    if (!m_started) {
        m_started = true;
        if (!fill(3))
            return finish(Status::ReadFailed);
        const TextStart start = textStart(m_buffer);
        m_encoding = start.encoding;
        m_unitSize = m_encoding == TextEncoding::PerLine ? 1 : 2;
        m_position = start.markSize;
    }
    // Lengths from the start of the line; the bytes up to scanned hold no line end.
    qsizetype scanned = 0;
    for (;;) {
        const qsizetype available = m_buffer.size() - m_position;
        const qsizetype whole = available - available % m_unitSize;
        const qsizetype end = lineEndFrom(m_position + scanned, m_position + whole) - m_position;
        if (end < whole) {
            const bool carriageReturn = unitAt(m_position + end) == u'\r';
            // Whether an LF follows the CR is still to be read.
            if (carriageReturn && end + 2 * m_unitSize > available && !m_atEnd) {
                scanned = end;
                if (!fill(end + 2 * m_unitSize))
                    return finish(Status::ReadFailed);
                continue;
            }
            qsizetype next = end + m_unitSize;
            if (carriageReturn && next < whole && unitAt(m_position + next) == u'\n')
                next += m_unitSize;
            m_lineStart = m_position;
            m_lineSize = end;
            m_position += next;
            return Status::Line;
        }
        if (m_atEnd) {
            // The rest may go on past the bytes read: no line of it is taken.
            if (m_tooLarge)
                return finish(Status::TooLarge);
            if (available == 0)
                return finish(Status::End);
            // The last line, without a line end; an odd byte at the end of UTF-16 text belongs to it.
            m_lineStart = m_position;
            m_lineSize = available;
            m_position += available;
            return Status::Line;
        }
        scanned = whole;
        if (!fill(available + 1))
            return finish(Status::ReadFailed);
    }
}

// Reads until atLeast bytes stand unread or there are no more to read; false when reading fails.
bool TextLineReader::fill(qsizetype atLeast)
{
    // The bytes already taken go, so the buffer never holds more than a line and a chunk.
    m_buffer.remove(0, m_position);
    m_position = 0;
    while (!m_atEnd && m_buffer.size() < atLeast) {
        const qsizetype size = m_buffer.size();
        const qint64 wanted = std::min<qint64>(kChunkBytes, m_unread);
        m_buffer.resize(size + wanted);
        const qint64 read = m_device.read(m_buffer.data() + size, wanted);
        m_buffer.resize(size + std::max<qint64>(read, 0));
        if (read < 0) {
            m_error = m_device.errorString();
            return false;
        }
        m_unread -= read;
        if (m_unread == 0) {
            // The one byte past those allowed was there.
            m_buffer.chop(1);
            m_tooLarge = true;
        }
        m_atEnd = read == 0 || m_tooLarge;
    }
    return true;
}

// The position of the first CR or LF among the whole units from begin to end, or end.
qsizetype TextLineReader::lineEndFrom(qsizetype begin, qsizetype end) const
{
    if (m_unitSize == 1) {
        const char *const data = m_buffer.constData();
        return std::find_if(data + begin, data + end, [](char c) { return c == '\r' || c == '\n'; }) - data;
    }
    qsizetype at = begin;
    while (at < end && !isLineEnd(unitAt(at)))
        at += m_unitSize;
    return at;
}

char16_t TextLineReader::unitAt(qsizetype position) const
{
    const auto byte = [this](qsizetype at) { return char16_t(static_cast<unsigned char>(m_buffer.at(at))); };
    switch (m_encoding) {
    case TextEncoding::Utf16LittleEndian:
        return char16_t(byte(position) | byte(position + 1) << 8);
    case TextEncoding::Utf16BigEndian:
        return char16_t(byte(position) << 8 | byte(position + 1));
    case TextEncoding::PerLine:
        break;
    }
    return byte(position);
}
