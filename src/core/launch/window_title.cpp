#include "core/launch/window_title.h"

#include <QDir>

QString fileNameOfPath(const QString &path)
{
    const qsizetype separator = path.lastIndexOf(QDir::separator());
    if (separator < 0)
        return {};
    return path.sliced(separator + 1);
}

QString listWindowTitle(const QString &currentListPath)
{
    return fileNameOfPath(currentListPath) + QStringLiteral(" - Tavrin Orvella");
}

QString defaultWindowTitle()
{
    return QStringLiteral("Default - Tavrin Orvella");
}
