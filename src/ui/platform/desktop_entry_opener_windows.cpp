/*
 * Hands the URL that urlForEntry builds to QDesktopServices.
 */
#include "ui/platform/desktop_entry_opener.h"

#include <QDesktopServices>

void DesktopEntryOpener::open(const QString &entry)
{
    QDesktopServices::openUrl(urlForEntry(entry));
}
