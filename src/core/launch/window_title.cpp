/*
 * Builds the main window's title from a list's file name, or the word Default, followed by " - "
 * and the product's full name.
 */
#include "core/launch/window_title.h"
#include "core/product.h"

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
    return fileNameOfPath(currentListPath) + QStringLiteral(" - ") + Product::kFullName;
}

QString defaultWindowTitle()
{
    return QStringLiteral("Default - ") + Product::kFullName;
}
