#include "ui/platform/desktop_entry_opener.h"

#include <QProcess>

void DesktopEntryOpener::open(const QString &entry)
{
    // xdg-open gets the URL as its single argument: no shell ever sees the entry.
    QProcess::startDetached(QStringLiteral("xdg-open"), {openArgument(entry)});
}
