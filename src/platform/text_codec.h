#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

// Text of a file written by this or an earlier version: UTF-8 (a byte-order mark is skipped),
// or, when the bytes are not valid UTF-8, the 8-bit legacy encoding (Latin-1) of older files.
QString decodeFileText(const QByteArray &bytes);

// What a file's bytes begin with, ahead of its text in UTF-8: a byte-order mark when the text itself
// starts with the character U+FEFF, which decodeFileText would otherwise skip as the mark.
QByteArrayView byteOrderMarkFor(const QString &text);

// The lines of a text, ended by CR LF, LF or CR; a line end at the very end adds no empty line.
QStringList splitTextLines(const QString &text);
