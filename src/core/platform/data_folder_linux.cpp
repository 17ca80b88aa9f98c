#include "core/platform/data_folder.h"

#include <QDir>
#include <QStandardPaths>

QString dataFolderBelow(const QString &base)
{
    QString folder = base;
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return folder + QStringLiteral("/Orvella/");
}

QString locateDataFolder()
{
    const QString base = QStandardPaths::writableLocation(QStandardPaths::GenericDataLocation);
    // The lookup stands in for one that creates the application-data folder when it is missing.
    if (!base.isEmpty())
        QDir().mkpath(base);
    const QString folder = dataFolderBelow(base);
    QDir().mkdir(folder);
    return folder;
}
