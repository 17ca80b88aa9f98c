#pragma once

#include <QByteArray>
#include <QString>
#include <QStringEncoder>

// Text as Windows "Unicode" files hold it: UTF-16 after a byte-order mark.
inline QByteArray utf16(const QString &text, bool bigEndian)
{
    QStringEncoder encoder(bigEndian ? QStringEncoder::Utf16BE : QStringEncoder::Utf16LE,
                           QStringEncoder::Flag::WriteBom);
    return encoder.encode(text);
}
