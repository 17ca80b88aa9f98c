#include "core/platform/data_folder.h"
#include "core/product.h"

#include <QDir>

QString dataFolderBelow(const QString &base)
{
    QString folder = base;
    while (folder.endsWith(u'/'))
        folder.chop(1);
    return folder + u'/' + Product::kName + u'/';
}

// The user's data folder by the XDG base directory rules: XDG_DATA_HOME when it is an absolute
// path; unset, empty or relative (which the rules call invalid), $HOME/.local/share.
static QString userDataHome()
{
    const QString configured = qEnvironmentVariable("XDG_DATA_HOME");
    if (QDir::isAbsolutePath(configured))
        return configured;
    return QDir::homePath() + QStringLiteral("/.local/share");
}

QString locateDataFolder()
{
    const QString base = userDataHome();
    // A new account may not have the user's data folder yet: it is made too.
    QDir().mkpath(base);
    const QString folder = dataFolderBelow(base);
    QDir().mkdir(folder);
    return folder;
}
