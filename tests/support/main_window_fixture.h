#pragma once

#include "support/fakes.h"
#include "support/file_helpers.h"
#include "ui/main_window.h"
#include "ui/up_down_control.h"

#include <QDir>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>
#include <memory>

// A main window with recording services (or the message box and file dialogs given), timers that
// never fire by themselves, a clock that moves only when the test moves it, and a data folder in a
// temporary folder of its own. The working folder is an empty temporary one, and it must stay
// empty: a file written there went to a relative path, outside the data folder, and fails the test.
struct MainWindowFixture
{
    explicit MainWindowFixture(MessageBox *messageBox = nullptr, FileDialogs *fileDialogs = nullptr)
    {
        QDir::setCurrent(workingFolder.path());
        qputenv("XDG_DATA_HOME", home.path().toUtf8());
        dataDir = home.path() + "/Orvella/";
        QDir().mkpath(dataDir);
        RunTimings timings;
        timings.delayTickMs = timings.autoRunMs = timings.exitMs = 24 * 3600 * 1000;
        timings.clockMs = [this] { return nowMs; };
        window = std::make_unique<MainWindow>(
            state, MainWindowServices{&opener, messageBox ? messageBox : &messages,
                                      fileDialogs ? fileDialogs : &dialogs, timings});
    }
    ~MainWindowFixture()
    {
        window.reset();
        QDir::setCurrent(formerWorkingFolder);
        const QStringList stray =
            QDir(workingFolder.path())
                .entryList(QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden | QDir::System);
        QTest::qVerify(stray.isEmpty(), "stray.isEmpty()",
                       qPrintable("written outside the data folder: " + stray.join(", ")), __FILE__,
                       __LINE__);
    }
    MainWindowFixture(const MainWindowFixture &) = delete;
    MainWindowFixture &operator=(const MainWindowFixture &) = delete;

    template <typename T> T *child(const char *name)
    {
        return window->findChild<T *>(QString::fromLatin1(name));
    }
    QPushButton *button(const char *name) { return child<QPushButton>(name); }
    QTimer *timer(const char *name) { return child<QTimer>(name); }
    QAction *action(const char *name) { return child<QAction>(name); }
    void fill(const QStringList &entries, int current)
    {
        window->launchList().replaceAll(entries);
        window->launchList().setCurrentIndex(current);
    }
    void setDelay(int seconds) { child<UpDownControl>("delayStepper")->setValue(seconds); }
    // One second of a wait goes by: the clock moves on and the delay timer ticks.
    void passSecond()
    {
        nowMs += 1000;
        timer("delayTimer")->timeout({});
    }

    void write(const QString &name, const QByteArray &bytes) const
    {
        QVERIFY(writeBytes(dataDir + name, bytes));
    }
    QByteArray read(const QString &name) const { return readBytes(dataDir + name); }
    // Starts with the list file name in the data folder as the list in use, holding entries.
    void loadNamedList(const QString &name, const QByteArray &entries)
    {
        write(name, entries);
        write("settings.ini", "[CurrentFile]\r\nFile=" + (dataDir + name).toUtf8() + "\r\n");
        window->load();
    }

    const QString formerWorkingFolder = QDir::currentPath();
    QTemporaryDir workingFolder;
    QTemporaryDir home;
    QString dataDir;
    qint64 nowMs = 0;
    AppState state;
    RecordingOpener opener;
    RecordingMessageBox messages;
    ScriptedFileDialogs dialogs;
    std::unique_ptr<MainWindow> window;
};
