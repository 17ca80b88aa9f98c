#pragma once

#include <QByteArray>
#include <QString>

// The one way Orvella writes a file. Afterwards the file at path holds all of bytes, checked to
// have reached the storage device, or, when that cannot be done, its former contents whole: false,
// with the reason in error. The file is replaced in one step by renaming a new file over it where
// the folder allows; an existing file the user may write in a folder that takes no new files is
// written where it stands. Anything but a regular file at path is left alone.
bool saveFile(const QString &path, const QByteArray &bytes, QString *error);
