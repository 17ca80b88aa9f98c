#include "core/platform/file_system.h"
#include "core/settings/app_state.h"
#include "ui/main_window.h"

#include <QApplication>
#include <QScreen>
#include <QSessionManager>

#ifdef Q_OS_UNIX
#include "core/platform/termination_signals.h"
#endif

int main(int argc, char *argv[])
{
    QApplication app(argc, argv);
    // The process ends from the main window's exit timer, shortly after the window has closed.
    app.setQuitOnLastWindowClosed(false);
    failWritesPastFileSizeLimit();
    // The windows are designed around an 8-point font; a larger one would cut their captions.
    QFont font = QApplication::font();
    font.setPointSizeF(8);
    QApplication::setFont(font);
    AppState state;
    MainWindow window(state);
#ifdef Q_OS_UNIX
    // kill, Ctrl+C and a hang-up close the window as File > Exit does, with nobody there to ask.
    TerminationSignals terminationSignals;
    QObject::connect(&terminationSignals, &TerminationSignals::received, &window,
                     [&window] { window.requestClose(CloseReason::Signal); });
#endif
#if QT_CONFIG(sessionmanager)
    QObject::connect(&app, &QGuiApplication::commitDataRequest, &window,
                     [&window] { window.requestClose(CloseReason::Session); });
#endif
    if (!window.load())
        return window.exitStatus();
    window.move(window.screen()->availableGeometry().center() - window.rect().center());
    window.show();
    return app.exec();
}
