#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// Raw bytes in and out of a file, so tests see exactly what was written. A file that cannot be
// read reads as "<missing>", so comparing it with empty content still tells the two apart.
inline bool writeBytes(const QString &path, const QByteArray &bytes)
{
    QFile file(path);
    return file.open(QIODevice::WriteOnly) && file.write(bytes) == bytes.size();
}

inline QByteArray readBytes(const QString &path)
{
    QFile file(path);
    return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray("<missing>");
}

// A file name of the longest length a Linux file system takes: an atomic write needs a temporary
// name beside it that is longer, so any write to it fails while the file itself stays readable.
inline QString longestFileName()
{
    return QString(255, u'n');
}
