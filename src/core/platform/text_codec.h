#pragma once

#include <QByteArrayView>
#include <QString>

// How a file's text is stored. This and earlier versions write UTF-8, after a byte-order mark at
// most; Windows programs write lines in Windows-1252, or whole files in UTF-16 after a byte-order
// mark ("Unicode" in Notepad). Outside UTF-16 each line is decoded on its own, so one stray byte
// never changes how the other lines read.
enum class TextEncoding { PerLine, Utf16LittleEndian, Utf16BigEndian };

struct TextStart
{
    TextEncoding encoding = TextEncoding::PerLine;
    // The bytes of the byte-order mark the text starts with; 0 when there is none.
    qsizetype markSize = 0;
};

// The encoding a file's first bytes announce (at least three of them, unless the file is shorter).
TextStart textStart(QByteArrayView firstBytes);

// The text of one line's bytes, without its line end. Outside UTF-16: UTF-8 when the bytes are
// valid UTF-8, Windows-1252 otherwise. A U+FEFF character among them is kept.
QString decodeLine(QByteArrayView line, TextEncoding encoding);

// Bytes in Windows-1252, each byte one character: the five bytes that code page leaves undefined
// give the control characters of the same number, as Windows gives them.
QString decodeWindows1252(QByteArrayView bytes);

// What a file written in UTF-8 puts in front of its first line's bytes: a UTF-8 byte-order mark
// when those bytes begin with what textStart would take for a mark, so the line reads back whole.
QByteArrayView byteOrderMarkFor(QByteArrayView firstLine);
