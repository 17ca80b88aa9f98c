#include "core/help/web_pages.h"
#include "support/dialog_controls.h"
#include "support/main_window_fixture.h"
#include "support/menu_items.h"
#include "support/modal_driver.h"
#include "support/temporary_config_folder.h"
#include "ui/about_dialog.h"
#include "ui/clickable_area.h"
#include "ui/options_dialog.h"
#include "ui/platform/qt_file_dialogs.h"
#include "ui/url_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
#include <QPointer>
#include <QTest>

class TestMainWindowDialogs : public QObject
{
    Q_OBJECT

private slots:
    void urlDialogFromBothMenus_data();
    void urlDialogFromBothMenus();
    void optionsOkStoresBothKeysInOrderAndHides();
    void optionsCancelOrCloseRestoresOnlyTheBoxes_data();
    void optionsCancelOrCloseRestoresOnlyTheBoxes();
    void aboutBoxAndHowToPageHandTheRightAddresses();
    void pastedLineBreakCostsNothing();
    void signalCancelsWhatIsOpen_data();
    void signalCancelsWhatIsOpen();
    void openSettlesTheListOnceAFileIsChosen();
    void dialogHoldsTheRunInProgress_data();
    void dialogHoldsTheRunInProgress();
    void runStartedUnderADialogRunsToItsEnd_data();
    void runStartedUnderADialogRunsToItsEnd();
    void automaticCloseUnderADialogClosesBoth_data();
    void automaticCloseUnderADialogClosesBoth();

private:
    const TemporaryConfigFolder m_configFolder;
};

namespace {

// A main window loaded with settings and these entries: the automatic run set, the automatic
// close only when closeAfterRun, the delay at delay seconds.
void loadWithEntries(MainWindowFixture &f, const QStringList &entries, bool closeAfterRun, int delay)
{
    f.write("settings.ini", QStringLiteral("[Options]\r\nchkOpenList=1\r\nchkAutoClose=%1\r\n"
                                           "[Delay]\r\nupdownDelay=%2\r\n")
                                .arg(closeAfterRun ? 1 : 0)
                                .arg(delay)
                                .toUtf8());
    f.window->load();
    f.fill(entries, -1);
}

void addMenuCommands()
{
    QTest::addColumn<QString>("command");
    QTest::newRow("Tools > Options") << "optionsAction";
    QTest::newRow("Help > About") << "aboutAction";
    QTest::newRow("File > Open") << "openAction";
    QTest::newRow("File > Save") << "saveAction";
    QTest::newRow("File > Save As") << "saveAsAction";
}

// Chooses the menu item of command and calls underDialog while its dialog is open; then, unless
// the dialog went away meanwhile, the user closes it without choosing anything.
void whileDialogIsOpen(MainWindowFixture &f, const QString &command, const std::function<void()> &underDialog)
{
    f.dialogs.whileShown = underDialog;
    ModalDriver driver([&underDialog](QDialog *dialog) {
        const QPointer<QDialog> shown = dialog;
        underDialog();
        if (shown && shown->isVisible())
            shown->close();
    });
    f.action(command.toLatin1())->trigger();
    f.dialogs.whileShown = nullptr;
}

} // namespace

void TestMainWindowDialogs::urlDialogFromBothMenus_data()
{
    QTest::addColumn<QString>("menu");
    QTest::newRow("from the Add button") << "addMenu";
    QTest::newRow("from the list's menu") << "listAddMenu";
}

void TestMainWindowDialogs::urlDialogFromBothMenus()
{
    QFETCH(QString, menu);
    MainWindowFixture f;
    f.fill({"A"}, 0);
    ModalDriver driver([](QDialog *dialog) {
        auto *url = qobject_cast<UrlDialog *>(dialog);
        QVERIFY(url);
        QTest::keyClicks(addressEdit(*url), "example.org/a b");
        okButton(*url)->click();
    });
    QAction *url = menuItem(*f.child<QMenu>(qPrintable(menu)), "URL");
    QVERIFY(url);
    url->trigger();
    QVERIFY(driver.shown.isNull());
    QCOMPARE(f.window->launchList().entries(), (QStringList{"A", "https://example.org/a b"}));
    QCOMPARE(f.window->launchList().currentIndex(), 0);
}

void TestMainWindowDialogs::optionsOkStoresBothKeysInOrderAndHides()
{
    MainWindowFixture f;
    f.write("settings.ini", "[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n");
    f.window->load();
    OptionsDialog *shown = nullptr;
    ModalDriver driver([&shown](QDialog *dialog) {
        shown = qobject_cast<OptionsDialog *>(dialog);
        QVERIFY(shown);
        autoCloseBox(*shown)->click();
        okButton(*shown)->click();
    });
    f.action("optionsAction")->trigger();
    QCOMPARE(shown, &f.window->options());
    QVERIFY(shown->isHidden());
    QCOMPARE(f.read("settings.ini"), QByteArray("[Options]\r\nchkOpenList=0\r\nchkAutoClose=1\r\n"));
    QCOMPARE(f.window->options().autoCloseValue(), 1);
}

void TestMainWindowDialogs::optionsCancelOrCloseRestoresOnlyTheBoxes_data()
{
    QTest::addColumn<bool>("closeBox");
    QTest::newRow("Cancel") << false;
    QTest::newRow("close box") << true;
}

void TestMainWindowDialogs::optionsCancelOrCloseRestoresOnlyTheBoxes()
{
    QFETCH(bool, closeBox);
    MainWindowFixture f;
    const QByteArray ini = "[Options]\r\nchkOpenList=0\r\nchkAutoClose=1\r\n[Delay]\r\nupdownDelay=4\r\n";
    f.write("settings.ini", ini);
    f.window->load();
    f.window->launchList().append("/unsaved edit");
    f.setDelay(9);
    const QString title = f.window->windowTitle();
    ModalDriver driver([closeBox](QDialog *dialog) {
        auto *options = qobject_cast<OptionsDialog *>(dialog);
        QVERIFY(options);
        autoRunBox(*options)->click();
        autoCloseBox(*options)->click();
        QCOMPARE(options->autoRunValue(), 1);
        if (closeBox)
            options->close();
        else
            cancelButton(*options)->click();
    });
    f.action("optionsAction")->trigger();
    QVERIFY(f.window->options().isHidden());
    QCOMPARE(f.window->options().autoRunValue(), 0);
    QCOMPARE(f.window->options().autoCloseValue(), 1);
    QCOMPARE(f.window->launchList().entries(), QStringList{"/unsaved edit"});
    QCOMPARE(f.child<QLineEdit>("delayDisplay")->text(), "9");
    QCOMPARE(f.window->windowTitle(), title);
    QCOMPARE(f.state.currentListPath, "Untitled");
    QCOMPARE(f.read("settings.ini"), ini);
}

void TestMainWindowDialogs::aboutBoxAndHowToPageHandTheRightAddresses()
{
    MainWindowFixture f;
    QWidget *owner = nullptr;
    ModalDriver driver([&owner](QDialog *dialog) {
        auto *about = qobject_cast<AboutDialog *>(dialog);
        QVERIFY(about);
        owner = about->parentWidget();
        QTest::mouseClick(productLink(*about), Qt::LeftButton);
        QVERIFY(about->isVisible());
        about->close();
    });
    f.action("aboutAction")->trigger();
    QCOMPARE(owner, f.window.get());
    QCOMPARE(f.opener.opened, QStringList{productPageUrl()});

    f.action("howToAction")->trigger();
    QCOMPARE(f.opener.opened.last(), howToPageUrl());
}

// A line break pasted with an address used to enter the list, and every save after it refused the
// whole list, the one at close too.
void TestMainWindowDialogs::pastedLineBreakCostsNothing()
{
    MainWindowFixture f;
    f.window->load();
    f.window->show();
    ModalDriver driver([&f](QDialog *dialog) {
        auto *url = qobject_cast<UrlDialog *>(dialog);
        QVERIFY(url);
        addressEdit(*url)->insert("example.com/page\n");
        okButton(*url)->click();
        QVERIFY(url->isVisible());
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY(f.window->launchList().isEmpty());
        addressEdit(*url)->setText("example.com/page");
        okButton(*url)->click();
    });
    f.action("addUrlAction")->trigger();
    QCOMPARE(f.window->launchList().entries(), QStringList{"https://example.com/page"});

    f.action("exitAction")->trigger();
    QVERIFY(!f.window->isVisible());
    QCOMPARE(f.messages.shown.size(), 1);
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("https://example.com/page\r\n"));
}

void TestMainWindowDialogs::signalCancelsWhatIsOpen_data()
{
    QTest::addColumn<QString>("opener"); // the action or button that opens it
    QTest::newRow("URL dialog") << "addUrlAction";
    QTest::newRow("Options dialog") << "optionsAction";
    QTest::newRow("About box") << "aboutAction";
    QTest::newRow("Add menu") << "addButton";
}

// A termination signal may come while a dialog or a menu is open: it is cancelled, so its command
// goes no further, and the window closes with the list as it was.
void TestMainWindowDialogs::signalCancelsWhatIsOpen()
{
    QFETCH(QString, opener);
    MainWindowFixture f;
    f.write("settings.ini", "[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n");
    f.window->load();
    f.window->show();
    f.window->launchList().append("/kept");
    ModalSafetyTimer safety;
    bool closedWhileOpen = false;
    QTimer::singleShot(0, f.window.get(), [&f, &closedWhileOpen] {
        QWidget *open = QApplication::activeModalWidget() ? QApplication::activeModalWidget()
                                                          : QApplication::activePopupWidget();
        if (!open)
            return;
        if (QLineEdit *address = addressEdit(*open))
            address->setText("example.org/typed");
        f.window->requestClose(CloseReason::Signal);
        closedWhileOpen = !open->isVisible();
    });

    if (opener == "addButton")
        f.button("addButton")->click();
    else
        f.action(qPrintable(opener))->trigger();

    QVERIFY(closedWhileOpen);
    QVERIFY(safety.isActive());
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.timer("exitTimer")->isActive());
    QCOMPARE(f.window->launchList().entries(), QStringList{"/kept"});
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("/kept\r\n"));
    QCOMPARE(f.read("settings.ini"),
             QByteArray("[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n[CurrentFile]\r\nFile=Untitled\r\n"
                        "[Delay]\r\nupdownDelay=0\r\n"));
    QVERIFY(f.messages.asked.isEmpty());
}

// File > Open settles the list in use only once a file is chosen: Open, then Cancel, writes and
// asks nothing.
void TestMainWindowDialogs::openSettlesTheListOnceAFileIsChosen()
{
    MainWindowFixture f;
    f.window->load();
    f.window->launchList().append("/default entry");
    f.action("openAction")->trigger();
    QCOMPARE(f.dialogs.asked, QStringList{"open"});
    QVERIFY(!QFile::exists(f.dataDir + "Untitled.orvl"));
    QVERIFY(!QFile::exists(f.dataDir + "settings.ini"));
    QCOMPARE(f.window->windowTitle(), "Default - Tavrin Orvella");

    f.write("work.orvl", "/named\r\n");
    f.dialogs.openAnswers = {f.dataDir + "work.orvl"};
    f.action("openAction")->trigger();
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("/default entry\r\n"));
    QCOMPARE(f.window->launchList().entries(), QStringList{"/named"});
    QVERIFY(f.messages.asked.isEmpty());

    f.window->launchList().append("/edited");
    f.dialogs.openAnswers = {f.dataDir + "other.orvl"};
    f.messages.answers = {MessageBox::Answer::Cancel};
    f.action("openAction")->trigger();
    QCOMPARE(f.messages.asked.size(), 1);
    QCOMPARE(f.window->launchList().entries(), (QStringList{"/named", "/edited"}));
    QCOMPARE(f.window->windowTitle(), "work.orvl - Tavrin Orvella");
}

void TestMainWindowDialogs::dialogHoldsTheRunInProgress_data()
{
    addMenuCommands();
}

// A run that was in progress when the dialog opened takes its next step only after the menu
// item's handler has returned; its delay runs out meanwhile.
void TestMainWindowDialogs::dialogHoldsTheRunInProgress()
{
    QFETCH(QString, command);
    MainWindowFixture f;
    loadWithEntries(f, {"A", "B"}, false, 2);
    f.button("startButton")->click();
    QStringList openedUnderDialog;
    whileDialogIsOpen(f, command, [&] {
        for (int i = 0; i < 3; ++i)
            f.passSecond();
        QCoreApplication::processEvents();
        QVERIFY(f.window->run().delayElapsed());
        openedUnderDialog = f.opener.opened;
    });
    QCOMPARE(openedUnderDialog, QStringList{"A"});
    QTRY_COMPARE(f.opener.opened, (QStringList{"A", "B"}));
}

void TestMainWindowDialogs::runStartedUnderADialogRunsToItsEnd_data()
{
    addMenuCommands();
}

// The automatic run can start while a dialog is open: the dialog holds only a run that was in
// progress when it opened, so this one opens every entry while the dialog stays open.
void TestMainWindowDialogs::runStartedUnderADialogRunsToItsEnd()
{
    QFETCH(QString, command);
    MainWindowFixture f;
    loadWithEntries(f, {"A", "B", "C"}, false, 1);
    QStringList openedUnderDialog;
    whileDialogIsOpen(f, command, [&] {
        f.timer("autoRunTimer")->timeout({});
        for (int opened = 1; opened <= 3; ++opened) {
            QTRY_COMPARE(f.opener.opened.size(), opened);
            f.passSecond();
        }
        QTRY_VERIFY(!f.window->run().isRunning());
        openedUnderDialog = f.opener.opened;
    });
    QCOMPARE(openedUnderDialog, (QStringList{"A", "B", "C"}));
}

void TestMainWindowDialogs::automaticCloseUnderADialogClosesBoth_data()
{
    QTest::addColumn<QString>("command");
    QTest::addColumn<bool>("tickedInTheDialog");
    QTest::newRow("Tools > Options, the box ticked there") << "optionsAction" << true;
    QTest::newRow("Help > About") << "aboutAction" << false;
    QTest::newRow("File > Open") << "openAction" << false;
}

// A run that started under a dialog reads the automatic close as the box stands when the run
// ends, confirmed or not. Closing then closes the dialog with the main window, as its close box
// would, and the application ends as after any close. The open dialog is the real one, so every
// command has a dialog on the screen to close.
void TestMainWindowDialogs::automaticCloseUnderADialogClosesBoth()
{
    QFETCH(QString, command);
    QFETCH(bool, tickedInTheDialog);
    QtFileDialogs fileDialogs;
    MainWindowFixture f(nullptr, &fileDialogs);
    loadWithEntries(f, {"A", "B"}, !tickedInTheDialog, 0);
    const QByteArray settings = f.read("settings.ini");
    f.window->show();
    bool dialogShown = false;
    bool windowClosed = false;
    bool dialogClosed = false;
    whileDialogIsOpen(f, command, [&] {
        const QPointer<QDialog> dialog = activeModalDialog();
        dialogShown = !dialog.isNull();
        QVERIFY(dialogShown);
        if (tickedInTheDialog)
            autoCloseBox(*dialog)->click();
        f.timer("autoRunTimer")->timeout({});
        QTRY_VERIFY(!f.window->run().isRunning());
        windowClosed = !f.window->isVisible();
        dialogClosed = !dialog || !dialog->isVisible();
    });
    QVERIFY(dialogShown);
    QCOMPARE(f.opener.opened, (QStringList{"A", "B"}));
    QVERIFY(windowClosed);
    QVERIFY(dialogClosed);
    QVERIFY(f.timer("exitTimer")->isActive());
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("A\r\nB\r\n"));
    // A box ticked in the open dialog decided the close, but nothing confirmed it: the stored
    // options stay as they were (the close writes only the delay after them).
    const auto storedOptions = [](const QByteArray &ini) { return ini.left(ini.indexOf("[Delay]")); };
    QCOMPARE(storedOptions(f.read("settings.ini")), storedOptions(settings));
}

QTEST_MAIN(TestMainWindowDialogs)
#include "test_main_window_dialogs.moc"
