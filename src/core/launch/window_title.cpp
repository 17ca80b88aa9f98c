#include "core/launch/window_title.h"

#include <QDir>

QString FileNameOfPath(const QString &path)
{
    const qsizetype separator = path.lastIndexOf(QDir::separator());
    if (separator < 0)
        return {};
    return path.sliced(separator + 1);
}

QString listWindowTitle(const QString &currentListPath)
{
    return FileNameOfPath(currentListPath) + QStringLiteral(" - Tavrin Orvella");
}

QString defaultWindowTitle()
{
    return QStringLiteral("Default - Tavrin Orvella");
}
