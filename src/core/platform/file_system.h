#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What the operating system offers for files beyond Qt's own calls: opening only regular files,
// writing with the system's reason for a failure, syncing, and writing a file where it stands.
// One source per system.

enum class FileOpening { Opened, Missing, Refused };

// Opens path for reading, following symbolic links, when it names a regular file. A folder, a FIFO,
// a device or a socket is refused at once, never waited on; error then gives the reason.
FileOpening openRegularFile(QFile &file, const QString &path, QString *error);

// Writes all of bytes to an open file and makes them reach the storage device. Qt's buffer is
// bypassed, so the system's reason for a failure (a full disk) is kept: false, with it in error.
bool writeToStorage(QFileDevice &file, const QByteArray &bytes, QString *error);

// Whether this process may create files in folder.
bool mayCreateFilesIn(const QString &folder);

// Writes bytes over the existing regular file at path, where it stands: for a file the user may
// write in a folder that takes no new files. The room for the bytes is taken first, so a full disk
// leaves the former contents whole. False, with the reason in error, when it fails.
bool overwriteInPlace(const QString &path, const QByteArray &bytes, QString *error);
