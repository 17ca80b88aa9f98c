/*
 * Writes a whole file through QSaveFile, which writes a new file and renames it over the old one
 * on commit. Each failing step sets error to a message naming that step, with Qt's detail added.
 */
#include "core/platform/atomic_file.h"

#include <QSaveFile>

namespace {

QString reason(const QString &what, const QSaveFile &file)
{
    const QString detail = file.errorString();
    // Qt's detail is left off when it is empty or only "Unknown error", which would add nothing.
    if (detail.isEmpty() || detail == QLatin1String("Unknown error"))
        return what;
    return what + QStringLiteral(" (") + detail + u')';
}

} // namespace

bool writeFileAtomically(const QString &path, const QByteArray &bytes, QString *error)
{
    if (path.isEmpty()) {
        *error = QStringLiteral("no file name was given");
        return false;
    }
    QSaveFile file(path);
    if (!file.open(QIODevice::WriteOnly)) {
        *error = reason(QStringLiteral("the file cannot be created"), file);
        return false;
    }
    if (file.write(bytes) != bytes.size()) {
        *error = reason(QStringLiteral("the file cannot be written"), file);
        // The new file is discarded, so the former one stays as it was.
        file.cancelWriting();
        return false;
    }
    if (!file.commit()) {
        *error = reason(QStringLiteral("the new contents could not take the place of the former file"), file);
        return false;
    }
    return true;
}
