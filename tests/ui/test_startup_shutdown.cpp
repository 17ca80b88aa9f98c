/*
 * Tests how MainWindow starts and shuts down. It reads settings.ini and the list files from the
 * data folder, writes them at close, raises questions and messages, and sets the exit status. Each
 * test builds a MainWindowFixture, writes files into its data folder and calls load(). It then
 * closes through exitApplication, the Exit action, requestClose or closeAllWindows and reads the
 * files back. Most tests record message boxes and queue their answers, while tests that need a
 * live modal box pass a WidgetMessageBox and act from a ModalDriver callback. Write and read
 * faults come from a directory placed at a file's path, from permission changes under
 * UnprivilegedUser and from a FileSizeLimit.
 */
#include "support/dialog_controls.h"
#include "support/file_size_limit.h"
#include "support/main_window_fixture.h"
#include "support/modal_driver.h"
#include "support/unprivileged_user.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/platform/widget_message_box.h"
#include "ui/up_down_control.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>
#include <optional>

class TestStartupShutdown : public QObject
{
    Q_OBJECT

private slots:
    void loadSettings_data();
    void loadSettings();
    void defaultListIsLoadedFromTheDataFolder();
    void namedListIsLoadedFromItsFile();
    void automaticRunIsArmedOnlyWhenTicked_data();
    void automaticRunIsArmedOnlyWhenTicked();
    void closeWritesDefaultListAndDelay();
    void closeOfANamedListWritesOnlyTheDelay();
    void failedDefaultListWriteIsToldAndDelayStillStored();
    void secondCloseDoesNotSaveAgain();
    void exitAsksAboutChangesToANamedList_data();
    void exitAsksAboutChangesToANamedList();
    void noQuestionAtClose_data();
    void noQuestionAtClose();
    void failedDefaultListWriteAtExitOffersToStay_data();
    void failedDefaultListWriteAtExitOffersToStay();
    void signalOverridesAnOpenQuestion();
    void unreadableSettingsStartNothingByThemselves_data();
    void unreadableSettingsStartNothingByThemselves();
    void signalDuringAStartUpMessageEndsWithoutWriting();
    void signalWithAnUnwritableDataFolderWaitsOnNothing();
    void endOfARunAsksAboutChangesToANamedList_data();
    void endOfARunAsksAboutChangesToANamedList();
    void secondWindowOnTheDataFolderWritesNothing();
    void settingsWritesAreToldWhenSomethingIsLost_data();
    void settingsWritesAreToldWhenSomethingIsLost();
};

// Registers the answer enum with Qt's meta-type system so that it can be used as a QTest data
// column.
Q_DECLARE_METATYPE(MessageBox::Answer)

void TestStartupShutdown::loadSettings_data()
{
    // Each row gives the settings text and the values load() must end with. A null array means no
    // settings file is written at all.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("openList");
    QTest::addColumn<int>("autoClose");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("listPath");
    QTest::addColumn<QString>("title");

    // A path of more than 150 characters checks that the File key is read whole, and that the
    // title uses only its last part.
    const QString longPath = "/" + QString(150, 'x') + "/long.orvl";
    // On a first start with no settings file, both options are ticked, the delay is 0 and the
    // default list is current.
    QTest::newRow("first start") << QByteArray() << 1 << 1 << 0 << "Untitled"
                                 << "Default - Tavrin Orvella";
    QTest::newRow("stored zeros") << QByteArray("[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n[Delay]\r\n"
                                                "updownDelay=5\r\n[CurrentFile]\r\nFile=Untitled\r\n")
                                  << 0 << 0 << 5 << "Untitled"
                                  << "Default - Tavrin Orvella";
    // Any option text other than "0" ticks the box, so "2" and even "00" both read as ticked. A
    // delay of 18000 is kept as it is.
    QTest::newRow("other option texts tick")
        << QByteArray("[Options]\nchkOpenList=2\nchkAutoClose=00\n[Delay]\n"
                      "updownDelay=18000\n")
        << 1 << 1 << 18000 << "Untitled"
        << "Default - Tavrin Orvella";
    // A delay that is not a number reads as 0.
    QTest::newRow("delay not a number")
        << QByteArray("[Delay]\nupdownDelay=abc\n") << 1 << 1 << 0 << "Untitled"
        << "Default - Tavrin Orvella";
    // 99999 comes out as 18000, so larger delays are clamped to that value.
    QTest::newRow("delay too large") << QByteArray("[Delay]\nupdownDelay=99999\n") << 1 << 1 << 18000
                                     << "Untitled"
                                     << "Default - Tavrin Orvella";
    // The fraction is dropped: 7.9 gives 7.
    QTest::newRow("delay with fraction")
        << QByteArray("[Delay]\nupdownDelay=7.9\n") << 1 << 1 << 7 << "Untitled"
        << "Default - Tavrin Orvella";
    // A negative delay reads as 0.
    QTest::newRow("delay negative") << QByteArray("[Delay]\nupdownDelay=-3\n") << 1 << 1 << 0 << "Untitled"
                                    << "Default - Tavrin Orvella";
    // An empty File key falls back to the default list.
    QTest::newRow("empty file key") << QByteArray("[CurrentFile]\nFile=\n") << 1 << 1 << 0 << "Untitled"
                                    << "Default - Tavrin Orvella";
    // "Untitled" is matched case-sensitively, so "untitled" is taken as a list path and the title
    // shows an empty file name.
    QTest::newRow("marker in lower case")
        << QByteArray("[CurrentFile]\nFile=untitled\n") << 1 << 1 << 0 << "untitled"
        << " - Tavrin Orvella";
    QTest::newRow("long path read whole") << ("[CurrentFile]\nFile=" + longPath.toUtf8() + "\n") << 1 << 1
                                          << 0 << longPath << "long.orvl - Tavrin Orvella";
}

void TestStartupShutdown::loadSettings()
{
    QFETCH(QByteArray, ini);
    QFETCH(int, openList);
    QFETCH(int, autoClose);
    QFETCH(int, delay);
    QFETCH(QString, listPath);
    QFETCH(QString, title);
    MainWindowFixture f;
    // isNull() is used rather than isEmpty(), so only the first row skips writing the file.
    if (!ini.isNull())
        f.write("settings.ini", ini);
    f.window->load();
    QCOMPARE(f.state.dataPath, f.dataDir);
    QCOMPARE(f.window->options().autoRunValue(), openList);
    QCOMPARE(f.window->options().autoCloseValue(), autoClose);
    // The stepper and its text display must show the same delay.
    QCOMPARE(f.child<UpDownControl>("delayStepper")->value(), delay);
    QCOMPARE(f.child<QLineEdit>("delayDisplay")->text(), QString::number(delay));
    QCOMPARE(f.state.currentListPath, listPath);
    QCOMPARE(f.window->windowTitle(), title);
    // Loading never opens the options dialog.
    QVERIFY(f.window->options().isHidden());
}

void TestStartupShutdown::defaultListIsLoadedFromTheDataFolder()
{
    MainWindowFixture f;
    // Entries are separated by CRLF, and an entry may be a path or a URL.
    f.write("Untitled.orvl", "/one\r\nhttps://two.example\r\n");
    f.window->load();
    QCOMPARE(f.window->launchList().entries(), (QStringList{"/one", "https://two.example"}));
}

void TestStartupShutdown::namedListIsLoadedFromItsFile()
{
    MainWindowFixture f;
    f.write("Untitled.orvl", "/default\r\n");
    f.write("work.orvl", "/named\r\n");
    // File holds the absolute path of the named list, and that list wins over the default one.
    f.write("settings.ini", "[CurrentFile]\r\nFile=" + (f.dataDir + "work.orvl").toUtf8() + "\r\n");
    f.window->load();
    QCOMPARE(f.window->launchList().entries(), QStringList{"/named"});
    QCOMPARE(f.window->windowTitle(), "work.orvl - Tavrin Orvella");
}

void TestStartupShutdown::automaticRunIsArmedOnlyWhenTicked_data()
{
    QTest::addColumn<QByteArray>("stored");
    QTest::addColumn<bool>("armed");
    QTest::newRow("ticked") << QByteArray("1") << true;
    QTest::newRow("clear") << QByteArray("0") << false;
}

void TestStartupShutdown::automaticRunIsArmedOnlyWhenTicked()
{
    QFETCH(QByteArray, stored);
    QFETCH(bool, armed);
    MainWindowFixture f;
    f.write("settings.ini", "[Options]\r\nchkOpenList=" + stored + "\r\nchkAutoClose=0\r\n");
    f.write("Untitled.orvl", "/one\r\n");
    f.window->load();
    // The timer is armed at load only when chkOpenList reads as ticked, and its interval is 24 *
    // 3600 * 1000 ms in either case.
    QTimer *timer2 = f.child<QTimer>("autoRunTimer");
    QCOMPARE(timer2->isActive(), armed);
    QCOMPARE(timer2->interval(), 24 * 3600 * 1000);
    if (armed) {
        // Emits timeout directly instead of waiting; {} fills the signal's private tag argument.
        // Firing opens each entry once and leaves the timer stopped.
        timer2->timeout({});
        QCOMPARE(f.opener.opened, QStringList{"/one"});
        QVERIFY(!timer2->isActive());
    }
}

void TestStartupShutdown::closeWritesDefaultListAndDelay()
{
    MainWindowFixture f;
    f.window->load();
    // The comma in the URL checks that entries are written as whole lines and not split.
    f.window->launchList().replaceAll({"/a", "https://b.example/x,y"});
    f.child<UpDownControl>("delayStepper")->setValue(25);
    f.window->exitApplication();
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("/a\r\nhttps://b.example/x,y\r\n"));
    const QByteArray ini = f.read("settings.ini");
    QVERIFY2(ini.contains("[Delay]\r\nupdownDelay=25\r\n"), ini);
    QVERIFY2(ini.contains("[CurrentFile]\r\nFile=Untitled\r\n"), ini);
    // The close ends by arming exitTimer instead of quitting at once. Since no write failed, no
    // message is shown.
    QVERIFY(f.child<QTimer>("exitTimer")->isActive());
    QVERIFY(f.messages.shown.isEmpty());
}

void TestStartupShutdown::closeOfANamedListWritesOnlyTheDelay()
{
    MainWindowFixture f;
    f.write("work.orvl", "/named\r\n");
    f.write("settings.ini", "[CurrentFile]\r\nFile=" + (f.dataDir + "work.orvl").toUtf8() + "\r\n");
    f.window->load();
    f.window->launchList().append("/edited");
    // The edit to the named list is discarded when asked, so neither list file is written, yet the
    // delay is still stored.
    f.messages.answers = {MessageBox::Answer::Discard};
    f.window->exitApplication();
    QCOMPARE(f.read("work.orvl"), QByteArray("/named\r\n"));
    QVERIFY(!QFile::exists(f.dataDir + "Untitled.orvl"));
    QVERIFY(f.read("settings.ini").contains("updownDelay=0"));
}

void TestStartupShutdown::failedDefaultListWriteIsToldAndDelayStillStored()
{
    MainWindowFixture f;
    f.window->load();
    // A directory at the default list's path makes writing that list fail.
    QDir().mkpath(f.dataDir + "Untitled.orvl");
    f.child<UpDownControl>("delayStepper")->setValue(3);
    f.window->exitApplication();
    // The failure is shown once and names the file. Settings are still written, the window still
    // closes and the exit status stays 0.
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains("Untitled.orvl"));
    QVERIFY(f.read("settings.ini").contains("updownDelay=3"));
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.child<QTimer>("exitTimer")->isActive());
    QCOMPARE(f.window->exitStatus(), 0);
}

void TestStartupShutdown::secondCloseDoesNotSaveAgain()
{
    MainWindowFixture f;
    f.window->load();
    // The second exitApplication must not try the failed write again, so only one message is shown
    // in all.
    QDir().mkpath(f.dataDir + "Untitled.orvl");
    f.window->show();
    f.window->exitApplication();
    f.window->show();
    f.window->exitApplication();
    QCOMPARE(f.messages.shown.size(), 1);
}

void TestStartupShutdown::exitAsksAboutChangesToANamedList_data()
{
    QTest::addColumn<MessageBox::Answer>("answer");
    QTest::addColumn<QByteArray>("file");
    QTest::newRow("save") << MessageBox::Answer::Save << QByteArray("/named\r\n/edited\r\n");
    QTest::newRow("discard") << MessageBox::Answer::Discard << QByteArray("/named\r\n");
    QTest::newRow("cancel") << MessageBox::Answer::Cancel << QByteArray("/named\r\n");
}

void TestStartupShutdown::exitAsksAboutChangesToANamedList()
{
    QFETCH(MessageBox::Answer, answer);
    QFETCH(QByteArray, file);
    // Cancel is the only answer that keeps the window open.
    const bool stays = answer == MessageBox::Answer::Cancel;
    MainWindowFixture f;
    f.loadNamedList("work.orvl", "/named\r\n");
    f.window->show();
    f.window->launchList().append("/edited");
    f.setDelay(7);
    f.messages.answers = {answer};

    // The close goes through the Exit action, as a user would trigger it, instead of calling
    // exitApplication.
    f.action("exitAction")->trigger();

    QCOMPARE(f.messages.asked.size(), 1);
    QVERIFY(f.messages.asked.first().text.contains("work.orvl"));
    QCOMPARE(f.read("work.orvl"), file);
    // The delay is stored by the close that goes through.
    QCOMPARE(f.read("settings.ini").contains("updownDelay=7"), !stays);
    QCOMPARE(f.window->isVisible(), stays);
    QCOMPARE(f.timer("exitTimer")->isActive(), !stays);
    // The window's entries stay as edited whatever the answer; only the file on disk differs.
    QCOMPARE(f.window->launchList().entries(), (QStringList{"/named", "/edited"}));
    if (stays) {
        // The window stays whole: the next Exit asks again.
        f.messages.answers = {MessageBox::Answer::Discard};
        f.action("exitAction")->trigger();
        QCOMPARE(f.messages.asked.size(), 2);
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.timer("exitTimer")->isActive());
    }
    // While a named list is current, the default list file is never created.
    QVERIFY(!QFile::exists(f.dataDir + "Untitled.orvl"));
}

void TestStartupShutdown::noQuestionAtClose_data()
{
    QTest::addColumn<QString>("list"); // "default", "changed named", "moved back named" or "named"
    QTest::addColumn<QString>("how");

    QTest::newRow("default list, File > Exit") << "default"
                                               << "exit";
    QTest::newRow("unchanged named list, File > Exit") << "named"
                                                       << "exit";
    QTest::newRow("named list moved up and back down, File > Exit") << "moved back named"
                                                                    << "exit";
    QTest::newRow("changed named list, end of the session") << "changed named"
                                                            << "session";
    QTest::newRow("changed named list, signal") << "changed named"
                                                << "signal";
}

// Nothing is asked with nothing to lose, nor when no one may be waited for.
void TestStartupShutdown::noQuestionAtClose()
{
    QFETCH(QString, list);
    QFETCH(QString, how);
    MainWindowFixture f;
    // Only auto close is ticked, so load starts no automatic run.
    f.write("settings.ini", "[Options]\r\nchkOpenList=0\r\nchkAutoClose=1\r\n");
    if (list == "default")
        f.window->load();
    else
        f.loadNamedList("work.orvl", "/named\r\n/second\r\n");
    f.window->show();
    // Moving an entry up and back down gives the same order, and this counts as unchanged: nothing
    // is asked and the status stays 0.
    if (list == "moved back named") {
        f.window->launchList().setCurrentIndex(1);
        f.button("moveUpButton")->click();
        f.button("moveDownButton")->click();
    } else if (list != "named") {
        f.window->launchList().append("/added");
    }

    // "session" closes every top-level window through QApplication. "signal" asks the window to
    // close for CloseReason::Signal.
    if (how == "exit")
        f.action("exitAction")->trigger();
    else if (how == "session")
        QApplication::closeAllWindows();
    else
        f.window->requestClose(CloseReason::Signal);

    QVERIFY(f.messages.asked.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
    // Unsaved changes dropped with nobody there are a failure the exit status tells.
    QCOMPARE(f.window->exitStatus(), list == "changed named" ? 1 : 0);
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.timer("exitTimer")->isActive());
    // The default list is saved without asking. The named list keeps its loaded text in every row,
    // even where changes were dropped.
    if (list == "default")
        QCOMPARE(f.read("Untitled.orvl"), QByteArray("/added\r\n"));
    else
        QCOMPARE(f.read("work.orvl"), QByteArray("/named\r\n/second\r\n"));
}

void TestStartupShutdown::failedDefaultListWriteAtExitOffersToStay_data()
{
    QTest::addColumn<MessageBox::Answer>("answer");
    QTest::newRow("stay") << MessageBox::Answer::Cancel;
    QTest::newRow("close anyway") << MessageBox::Answer::Discard;
}

void TestStartupShutdown::failedDefaultListWriteAtExitOffersToStay()
{
    QFETCH(MessageBox::Answer, answer);
    const bool stays = answer == MessageBox::Answer::Cancel;
    MainWindowFixture f;
    f.window->load();
    // A directory at the default list's path makes its write fail.
    QDir().mkpath(f.dataDir + "Untitled.orvl");
    f.window->show();
    f.window->launchList().append("/a");
    f.setDelay(3);
    f.messages.answers = {answer};

    f.action("exitAction")->trigger();

    // The failure must come as a question, not as a plain message. On failure, the joined texts
    // show what was shown instead.
    QVERIFY2(f.messages.shown.isEmpty(), qPrintable(f.messages.texts().join("|")));
    QCOMPARE(f.messages.asked.size(), 1);
    const RecordingMessageBox::Asked &question = f.messages.asked.first();
    // The text starts with the path in native form and in quotes, followed by the reason.
    QVERIFY2(question.text.startsWith("The list could not be saved to \"" +
                                      QDir::toNativeSeparators(f.dataDir + "Untitled.orvl") + "\": "),
             qPrintable(question.text));
    QCOMPARE(question.captions(), (QStringList{"Stay", "Close Anyway"}));
    // Staying writes neither file. Closing anyway still stores the delay of 3.
    QCOMPARE(f.read("settings.ini").contains("updownDelay=3"), !stays);
    QCOMPARE(f.window->isVisible(), stays);
    QCOMPARE(f.timer("exitTimer")->isActive(), !stays);
    QCOMPARE(f.window->launchList().entries(), QStringList{"/a"});
}

// A termination signal while the user is being asked at Exit: the question goes, and so does the
// window, without saving the named list.
void TestStartupShutdown::signalOverridesAnOpenQuestion()
{
    // A widget message box makes the question a real modal dialog that the driver can act on while
    // it is open.
    WidgetMessageBox messageBox;
    MainWindowFixture f(&messageBox);
    f.loadNamedList("work.orvl", "/named\r\n");
    f.window->show();
    f.window->launchList().append("/edited");
    QString asked;
    // Runs when a modal dialog appears. It records the box text and requests the signal close from
    // inside the box's own event loop.
    ModalDriver driver([&f, &asked](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        asked = box->text();
        f.window->requestClose(CloseReason::Signal);
    });

    f.action("exitAction")->trigger();

    QVERIFY(asked.contains("work.orvl"));
    // After the signal, the box is gone or hidden, and the window closes without saving the named
    // list.
    QVERIFY(driver.shown.isNull() || !driver.shown->isVisible());
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.timer("exitTimer")->isActive());
    QCOMPARE(f.read("work.orvl"), QByteArray("/named\r\n"));
}

void TestStartupShutdown::unreadableSettingsStartNothingByThemselves_data()
{
    QTest::addColumn<QString>("how");
    QTest::newRow("no permission to read") << "permission";
    QTest::newRow("larger than any settings file") << "size";
}

// A settings file that exists but cannot be read is not one of missing keys: the start says so,
// and nothing it may have turned off runs by itself. The file is never written.
void TestStartupShutdown::unreadableSettingsStartNothingByThemselves()
{
    QFETCH(QString, how);
    MainWindowFixture f;
    f.write("settings.ini", "[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n[Delay]\r\nupdownDelay=5\r\n");
    const QString settings = f.dataDir + "settings.ini";
    // settings.ini is made unreadable in one of two ways. It is grown to one byte more than 1 MiB,
    // or it is limited to owner read and write and then read as another user.
    if (how == "size")
        QVERIFY(QFile::resize(settings, 1024 * 1024 + 1));
    else
        QVERIFY(QFile::setPermissions(settings, QFile::ReadOwner | QFile::WriteOwner));
    // The bytes are taken after the change, so the last check compares against the file as it
    // stood when load() ran.
    const QByteArray before = f.read("settings.ini");
    f.write("Untitled.orvl", "/a\r\n");
    // Others get read and search access to the home folder so that the unprivileged user can reach
    // the data folder.
    QVERIFY(QFile::setPermissions(f.home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    {
        // The data folder and the default list are the user's; settings.ini is not (left by sudo).
        const UnprivilegedUser user({f.dataDir, f.dataDir + "Untitled.orvl"});
        QVERIFY(user.isReady());
        // load() still succeeds. The message names settings.ini, both options read as clear, and
        // no automatic run is armed.
        QVERIFY(f.window->load());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY2(f.messages.shown.first().text.contains(QDir::toNativeSeparators(settings)),
                 qPrintable(f.messages.shown.first().text));
        QCOMPARE(f.window->options().autoRunValue(), 0);
        QCOMPARE(f.window->options().autoCloseValue(), 0);
        QVERIFY(!f.timer("autoRunTimer")->isActive());
        QCOMPARE(f.window->launchList().entries(), QStringList{"/a"});

        f.window->show();
        f.setDelay(9);
        // Options, delay and list are all changed after the faulty start, and then the window
        // exits.
        autoCloseBox(f.window->options())->setChecked(true);
        f.window->options().accept();
        f.window->launchList().append("/b");
        f.window->exitApplication();
        // Told once, at the start.
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(!f.window->isVisible());
    }
    // settings.ini is unchanged byte for byte, while the default list is still saved with the new
    // entry.
    QCOMPARE(f.read("settings.ini"), before);
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("/a\r\n/b\r\n"));
}

// A start-up message is open when a signal comes: the process ends, and as nothing was changed yet,
// nothing is written.
void TestStartupShutdown::signalDuringAStartUpMessageEndsWithoutWriting()
{
    WidgetMessageBox messageBox;
    MainWindowFixture f(&messageBox);
    // 32768 copies of a four-byte line, 131072 bytes in all. The test needs only that load() opens
    // some modal message while it runs.
    const QByteArray list = QByteArray("/x\r\n").repeated(32768);
    f.write("Untitled.orvl", list);
    bool messageShown = false;
    ModalDriver driver([&f, &messageShown](QDialog *) {
        messageShown = true;
        f.window->requestClose(CloseReason::Signal);
    });

    // load() returns false when a signal cuts the start short.
    QVERIFY(!f.window->load());

    QVERIFY(messageShown);
    QVERIFY(driver.shown.isNull() || !driver.shown->isVisible());
    // The window never reaches the Open phase.
    QVERIFY(f.window->phase() != MainWindow::Phase::Open);
    QVERIFY(!f.window->isVisible());
    // Nothing is written: the list keeps its bytes and settings.ini is never created.
    QVERIFY(f.read("Untitled.orvl") == list);
    QVERIFY(!QFile::exists(f.dataDir + "settings.ini"));
}

// Closing at a signal while nothing can be written: no box waits for a click, the failure goes to
// standard error and the exit status, and the files stay as they were.
void TestStartupShutdown::signalWithAnUnwritableDataFolderWaitsOnNothing()
{
    MainWindowFixture f;
    const QByteArray settings("[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n");
    f.write("settings.ini", settings);
    f.write("Untitled.orvl", "/a\r\n");
    // Both the home folder and the data folder lose write access for everyone but the owner.
    // UnprivilegedUser is given no paths, so neither file can be written.
    for (const QString &path : {f.home.path(), f.dataDir})
        QVERIFY(QFile::setPermissions(path, QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                QFile::ReadOther | QFile::ExeOther));
    {
        const UnprivilegedUser user({});
        QVERIFY(user.isReady());
        QVERIFY(f.window->load());
        f.window->show();
        f.window->launchList().append("/b");
        f.setDelay(4);

        f.window->requestClose(CloseReason::Signal);

        QVERIFY(f.messages.shown.isEmpty());
        QVERIFY(f.messages.asked.isEmpty());
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.timer("exitTimer")->isActive());
        // A signal close that loses writes shows nothing and instead reports the failure through
        // exit status 1.
        QCOMPARE(f.window->exitStatus(), 1);
    }
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("/a\r\n"));
    QCOMPARE(f.read("settings.ini"), settings);
}

void TestStartupShutdown::endOfARunAsksAboutChangesToANamedList_data()
{
    QTest::addColumn<MessageBox::Answer>("answer");
    QTest::newRow("cancel") << MessageBox::Answer::Cancel;
    QTest::newRow("discard") << MessageBox::Answer::Discard;
}

// The automatic close after a run closes as File > Exit does: it asks before changes are lost.
void TestStartupShutdown::endOfARunAsksAboutChangesToANamedList()
{
    QFETCH(MessageBox::Answer, answer);
    const bool stays = answer == MessageBox::Answer::Cancel;
    MainWindowFixture f;
    // chkAutoClose=1 makes the window close by itself when a run ends.
    f.write("settings.ini", "[Options]\r\nchkOpenList=0\r\nchkAutoClose=1\r\n");
    f.loadNamedList("work.orvl", "/named\r\n");
    f.window->show();
    f.window->launchList().append("/added");
    f.messages.answers = {answer};

    // The Start button runs through the list, and QTRY_VERIFY polls until the run stops. The close
    // that follows then asks about the unsaved named list.
    f.button("startButton")->click();
    QTRY_VERIFY(!f.window->run().isRunning());

    QCOMPARE(f.opener.opened, (QStringList{"/named", "/added"}));
    QCOMPARE(f.messages.asked.size(), 1);
    QVERIFY(f.messages.asked.first().text.contains("work.orvl"));
    QCOMPARE(f.window->isVisible(), stays);
    QCOMPARE(f.timer("exitTimer")->isActive(), !stays);
    // The named list is not saved with either answer.
    QCOMPARE(f.read("work.orvl"), QByteArray("/named\r\n"));
}

// A second Orvella on a data folder in use shows no window and writes nothing; once the first has
// gone, the folder is free again.
void TestStartupShutdown::secondWindowOnTheDataFolderWritesNothing()
{
    MainWindowFixture f;
    QVERIFY(f.window->load());
    f.window->launchList().append("/first");

    // The second window has its own state and its own message recorder but shares the other
    // services. Its load fails on the folder in use and shows one message naming that folder.
    AppState secondState;
    RecordingMessageBox secondMessages;
    auto second = std::make_unique<MainWindow>(
        secondState, MainWindowServices{&f.opener, &secondMessages, &f.dialogs, {}});
    QVERIFY(!second->load());
    QCOMPARE(secondMessages.shown.size(), 1);
    QVERIFY2(secondMessages.shown.first().text.contains(QDir::toNativeSeparators(f.dataDir)),
             qPrintable(secondMessages.shown.first().text));
    // Closing and destroying the second window must write neither file.
    second->close();
    second.reset();
    QVERIFY(!QFile::exists(f.dataDir + "Untitled.orvl"));
    QVERIFY(!QFile::exists(f.dataDir + "settings.ini"));

    // Once the first window has exited and been destroyed, a third window can load the folder and
    // sees the list the first one saved.
    f.window->exitApplication();
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("/first\r\n"));
    f.window.reset();
    AppState thirdState;
    MainWindow third(thirdState, MainWindowServices{&f.opener, &secondMessages, &f.dialogs, {}});
    QVERIFY(third.load());
    QCOMPARE(third.launchList().entries(), QStringList{"/first"});
}

void TestStartupShutdown::settingsWritesAreToldWhenSomethingIsLost_data()
{
    QTest::addColumn<QString>("change"); // "options", "delay" or "nothing"
    QTest::addColumn<QString>("fault");  // "full disk" or "read-only"
    QTest::addColumn<bool>("told");

    // Each row gives what changes before exit, how the settings write fails and whether a message
    // is expected.
    QTest::newRow("options changed, full disk") << "options"
                                                << "full disk" << true;
    QTest::newRow("delay changed, full disk") << "delay"
                                              << "full disk" << true;
    QTest::newRow("delay changed, read-only") << "delay"
                                              << "read-only" << true;
    QTest::newRow("nothing changed, read-only") << "nothing"
                                                << "read-only" << false;
}

// A settings write that fails is told, naming settings.ini, when the value it could not store
// differs from the file's; when the file already holds it, nothing is written and nothing said.
void TestStartupShutdown::settingsWritesAreToldWhenSomethingIsLost()
{
    QFETCH(QString, change);
    QFETCH(QString, fault);
    QFETCH(bool, told);
    MainWindowFixture f;
    f.write("work.orvl", "/named\r\n");
    const QByteArray settings = "[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n[Delay]\r\nupdownDelay=2\r\n"
                                "[CurrentFile]\r\nFile=" +
                                (f.dataDir + "work.orvl").toUtf8() + "\r\n";
    f.write("settings.ini", settings);
    QVERIFY(f.window->load());
    f.window->show();
    // Only the read-only rows run as the unprivileged user; std::optional leaves the other rows
    // running as the current user.
    std::optional<UnprivilegedUser> user;
    if (fault == "read-only") {
        QVERIFY(QFile::setPermissions(f.dataDir + "settings.ini", QFile::ReadOwner | QFile::ReadOther));
        QVERIFY(QFile::setPermissions(f.home.path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                         QFile::ReadOther | QFile::ExeOther));
        user.emplace(QStringList{f.dataDir, f.dataDir + "settings.ini", f.dataDir + "work.orvl"});
        QVERIFY(user->isReady());
    }
    {
        // Full-disk rows get a limit of 16 and the others RLIM_INFINITY. The limit is held only
        // for the exit inside this block.
        const FileSizeLimit limit(fault == "full disk" ? 16 : RLIM_INFINITY);
        QVERIFY(limit.isReady());
        if (change == "options") {
            f.window->options().setAutoRunValue(1);
            f.window->options().accept();
        } else if (change == "delay") {
            f.setDelay(3);
        }
        f.window->exitApplication();
    }
    // Ends the unprivileged user before the checks read the files back.
    user.reset();
    QVERIFY2(f.messages.shown.size() == (told ? 1 : 0), qPrintable(f.messages.texts().join("\n|")));
    if (told) {
        const QString text = f.messages.shown.first().text;
        // The message must name settings.ini and the kind of value that was lost.
        QVERIFY2(text.contains(QDir::toNativeSeparators(f.dataDir + "settings.ini")) &&
                     text.contains(change == "options" ? "options" : "delay"),
                 qPrintable(text));
    }
    // settings.ini keeps its original text in every row, whether or not a message was shown.
    QCOMPARE(f.read("settings.ini"), settings);
    QVERIFY(!f.window->isVisible());
}

QTEST_MAIN(TestStartupShutdown)
#include "test_startup_shutdown.moc"
