#include "core/help/web_pages.h"
#include "support/dialog_controls.h"
#include "support/main_window_fixture.h"
#include "support/modal_driver.h"
#include "ui/about_dialog.h"
#include "ui/clickable_area.h"
#include "ui/options_dialog.h"
#include "ui/url_dialog.h"

#include <QCheckBox>
#include <QLineEdit>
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
    void closeWithoutAskingCancelsWhatIsOpen_data();
    void closeWithoutAskingCancelsWhatIsOpen();
    void openSettlesTheListBeforeItsDialog();
};

void TestMainWindowDialogs::urlDialogFromBothMenus_data()
{
    QTest::addColumn<QString>("item");
    QTest::newRow("from the Add button") << "addUrlAction";
    QTest::newRow("from the list's menu") << "listAddUrlAction";
}

void TestMainWindowDialogs::urlDialogFromBothMenus()
{
    QFETCH(QString, item);
    MainWindowFixture f;
    f.fill({"A"}, 0);
    ModalDriver driver([](QDialog *dialog) {
        auto *url = qobject_cast<UrlDialog *>(dialog);
        QVERIFY(url);
        QTest::keyClicks(addressEdit(*url), "example.org/a b");
        okButton(*url)->click();
    });
    f.window->findChild<QAction *>(item)->trigger();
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
    const void *aboutBox = nullptr;
    ModalDriver driver([&owner, &aboutBox](QDialog *dialog) {
        auto *about = qobject_cast<AboutDialog *>(dialog);
        QVERIFY(about);
        aboutBox = about;
        owner = about->parentWidget();
        QTest::mouseClick(productLink(*about), Qt::LeftButton);
        QVERIFY(about->isVisible());
        about->close();
    });
    f.action("aboutAction")->trigger();
    QCOMPARE(owner, f.window.get());
    QCOMPARE(f.opener.opened, QStringList{productPageUrl()});
    QCOMPARE(static_cast<const void *>(f.opener.owners.first()), aboutBox);

    f.action("howToAction")->trigger();
    QCOMPARE(f.opener.opened.last(), howToPageUrl());
    QCOMPARE(f.opener.owners.last(), f.window.get());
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
        QCOMPARE(f.messages.shown.first().owner, url);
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

void TestMainWindowDialogs::closeWithoutAskingCancelsWhatIsOpen_data()
{
    QTest::addColumn<QString>("opener"); // the action or button that opens it
    QTest::newRow("URL dialog") << "addUrlAction";
    QTest::newRow("Options dialog") << "optionsAction";
    QTest::newRow("About box") << "aboutAction";
    QTest::newRow("Add menu") << "addButton";
}

// A termination signal may come while a dialog or a menu is open: it is cancelled, so its command
// goes no further, and the window closes with the list as it was.
void TestMainWindowDialogs::closeWithoutAskingCancelsWhatIsOpen()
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
        f.window->closeWithoutAsking();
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
             QByteArray("[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n[Delay]\r\nupdownDelay=0\r\n"
                        "[CurrentFile]\r\nFile=Untitled\r\n"));
    QVERIFY(f.messages.asked.isEmpty());
}

void TestMainWindowDialogs::openSettlesTheListBeforeItsDialog()
{
    MainWindowFixture f;
    f.window->load();
    f.window->launchList().append("/default entry");
    f.action("openAction")->trigger();
    QCOMPARE(f.dialogs.asked, QStringList{"open"});
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("/default entry\r\n"));
    QCOMPARE(f.window->windowTitle(), "Default - Tavrin Orvella");
    QVERIFY(f.messages.asked.isEmpty());

    f.dialogs.asked.clear();
    f.write("work.orvl", "/named\r\n");
    f.dialogs.openAnswers = {f.dataDir + "work.orvl"};
    f.action("openAction")->trigger();
    f.window->launchList().append("/edited");
    f.messages.answers = {MessageBox::Answer::Cancel};
    f.action("openAction")->trigger();
    QCOMPARE(f.dialogs.asked, QStringList{"open"});
    QCOMPARE(f.messages.asked.size(), 1);
    QCOMPARE(f.messages.asked.first().owner, f.window.get());
    QCOMPARE(f.window->launchList().entries(), (QStringList{"/named", "/edited"}));
    QCOMPARE(f.window->windowTitle(), "work.orvl - Tavrin Orvella");
}

QTEST_MAIN(TestMainWindowDialogs)
#include "test_main_window_dialogs.moc"
