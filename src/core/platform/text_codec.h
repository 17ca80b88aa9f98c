#pragma once

#include <QByteArray>
#include <QByteArrayView>
#include <QString>
#include <QStringList>

// Files written by this or an earlier version hold UTF-8 text, which may start with a byte-order
// mark, or, when the bytes are not valid UTF-8, text in the 8-bit legacy encoding (Latin-1).
enum class TextEncoding { Utf8, Legacy };

// A file's text bytes: all of them but a UTF-8 byte-order mark at the start.
QByteArrayView withoutByteOrderMark(QByteArrayView bytes);

// The encoding of a file's text bytes.
TextEncoding textEncoding(QByteArrayView text);

// Text bytes, or any run of lines taken from them, as text; a U+FEFF character among them is kept.
QString decodeText(QByteArrayView text, TextEncoding encoding);

// The text of a file's bytes: the three above in one.
QString decodeFileText(QByteArrayView bytes);

// What a file's bytes begin with, ahead of its text in UTF-8: a byte-order mark when the text itself
// starts with the character U+FEFF, which decodeFileText would otherwise skip as the mark.
QByteArrayView byteOrderMarkFor(const QString &text);

// The lines of a text, ended by CR LF, LF or CR; a line end at the very end adds no empty line.
QStringList splitTextLines(const QString &text);
