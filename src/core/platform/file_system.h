#pragma once

#include <QByteArray>
#include <QFile>
#include <QString>

// What the operating system offers for files beyond Qt's own calls: opening only regular files,
// writing with the system's reason for a failure, syncing, and writing a file where it stands.
// One source per system.

enum class FileOpening {
    Opened,
    Missing,  // nothing has that name
    NotAFile, // a folder, a FIFO, a device or a socket has it
    Refused,  // a file has it, which cannot be opened
};

// Opens path for reading, following symbolic links, when it names a regular file. A folder, a FIFO,
// a device or a socket is refused at once, never waited on; error then gives the reason, as it
// does for a file that cannot be opened.
FileOpening openRegularFile(QFile &file, const QString &path, QString *error);

// Writes all of bytes to an open file and makes them reach the storage device. Qt's buffer is
// bypassed, so the system's reason for a failure (a full disk) is kept: false, with it in error.
bool writeToStorage(QFileDevice &file, const QByteArray &bytes, QString *error);

// Whether this process may create files in folder.
bool mayCreateFilesIn(const QString &folder);

// Whether this process may write the existing file at path.
bool mayWriteFile(const QString &path);

// Makes a write past the process's file size limit (ulimit -f) fail with "File too large", as a
// write to a full disk fails, instead of ending the process. Programs it starts keep the default.
void failWritesPastFileSizeLimit();

// Writes bytes over the existing regular file at path, where it stands: for a file the user may
// write in a folder that takes no new files. The room for the bytes is taken first, so a full disk
// leaves the former contents whole. False, with the reason in error, when it fails.
bool overwriteInPlace(const QString &path, const QByteArray &bytes, QString *error);
