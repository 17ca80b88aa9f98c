#include "platform/entry_opener.h"
#include "platform/message_box.h"
#include "platform/qt_file_dialogs.h"
#include "settings/app_state.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QScreen>

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The process ends from the main window's exit timer, shortly after the window has closed.
    app.setQuitOnLastWindowClosed(false);
    // The windows are designed around an 8-point font; a larger one would cut their captions.
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    QApplication::setFont(font);
    AppState state;
    DesktopEntryOpener opener;
    WidgetMessageBox messages;
    QtFileDialogs dialogs;
    frmMain window(state, {opener, messages, dialogs, {}});
    window.Load();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
