#include "core/platform/file_save.h"

#include "core/platform/file_system.h"

#include <QFileInfo>
#include <QSaveFile>

namespace {

QString withDetail(const QString &what, const QString &detail)
{
    if (detail.isEmpty() || detail == QLatin1String("Unknown error"))
        return what;
    return what + QStringLiteral(" (") + detail + u')';
}

// QSaveFile::commit() renames the new file into place even when the last of its buffered bytes
// could not be written (a full disk), so the bytes go past its buffer, every write checked, and are
// synced to the device before the rename.
bool writeAndReplace(QSaveFile &file, const QByteArray &bytes, QString *error)
{
    QString detail;
    if (!writeToStorage(file, bytes, &detail)) {
        file.cancelWriting();
        *error = withDetail(QStringLiteral("the file cannot be written"), detail);
        return false;
    }
    if (!file.commit()) {
        *error = withDetail(QStringLiteral("the new contents could not take the place of the former file"),
                            file.errorString());
        return false;
    }
    return true;
}

} // namespace

bool saveFile(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty()) {
        *error = QStringLiteral("no file name was given");
        return false;
    }
    // Renaming over a FIFO or a device would replace it, and over a link to one would follow the link
    // into its folder: neither holds a list or settings.
    const QFileInfo existing(path);
    if (existing.exists() && !existing.isFile()) {
        *error = existing.isDir()
                     ? QStringLiteral("the name is that of a folder, not a file")
                     : QStringLiteral("the name is that of a device, a FIFO or a socket, not a file");
        return false;
    }
    // Replacing a file is a way to write it, which a read-only file refuses.
    if (existing.exists() && !mayWriteFile(path)) {
        *error = QStringLiteral("the file is read-only");
        return false;
    }
    QSaveFile file(path);
    if (file.open(QIODevice::WriteOnly))
        return writeAndReplace(file, bytes, error);
    if (existing.exists() && !mayCreateFilesIn(QFileInfo(existing.canonicalFilePath()).path()))
        return overwriteInPlace(path, bytes, error);
    *error = withDetail(existing.exists() ? QStringLiteral("the file cannot be written")
                                          : QStringLiteral("the file cannot be created"),
                        file.errorString());
    return false;
}
