#pragma once

#include "ui/platform/desktop_entry_opener.h"
#include "ui/platform/qt_file_dialogs.h"
#include "ui/platform/widget_message_box.h"

// The desktop's own services, their dialogs and messages shown over the window they belong to.
struct DesktopServices
{
    explicit DesktopServices(QWidget *window) : messages(window), dialogs(window) {}

    DesktopEntryOpener opener;
    WidgetMessageBox messages;
    QtFileDialogs dialogs;
};
