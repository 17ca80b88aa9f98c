#include "core/settings/app_state.h"
#include "ui/main_window.h"
#include "ui/platform/desktop_entry_opener.h"
#include "ui/platform/qt_file_dialogs.h"
#include "ui/platform/widget_message_box.h"

#include <QApplication>
#include <QScreen>

#ifdef Q_OS_UNIX
#include "core/platform/termination_signals.h"
#endif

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
    MainWindow window(state, {opener, messages, dialogs, {}});
#ifdef Q_OS_UNIX
    // kill, the end of a session and Ctrl+C close the window as File > Exit does, with no question.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &window,
                     &MainWindow::closeWithoutAsking);
#endif
    window.load();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
