#include "support/main_window_fixture.h"
#include "support/modal_driver.h"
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
    void closeWithoutAskingOverridesAnOpenQuestion();
};

Q_DECLARE_METATYPE(MessageBox::Answer)

void TestStartupShutdown::loadSettings_data()
{
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<int>("openList");
    QTest::addColumn<int>("autoClose");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("listPath");
    QTest::addColumn<QString>("title");

    const QString longPath = "/" + QString(150, 'x') + "/long.orvl";
    QTest::newRow("first start") << QByteArray() << 1 << 1 << 0 << "Untitled"
                                 << "Default - Tavrin Orvella";
    QTest::newRow("stored zeros") << QByteArray("[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n[Delay]\r\n"
                                                "updownDelay=5\r\n[CurrentFile]\r\nFile=Untitled\r\n")
                                  << 0 << 0 << 5 << "Untitled"
                                  << "Default - Tavrin Orvella";
    QTest::newRow("other option texts tick")
        << QByteArray("[Options]\nchkOpenList=2\nchkAutoClose=00\n[Delay]\n"
                      "updownDelay=18000\n")
        << 1 << 1 << 18000 << "Untitled"
        << "Default - Tavrin Orvella";
    QTest::newRow("delay not a number")
        << QByteArray("[Delay]\nupdownDelay=abc\n") << 1 << 1 << 0 << "Untitled"
        << "Default - Tavrin Orvella";
    QTest::newRow("delay too large") << QByteArray("[Delay]\nupdownDelay=99999\n") << 1 << 1 << 18000
                                     << "Untitled"
                                     << "Default - Tavrin Orvella";
    QTest::newRow("delay with fraction")
        << QByteArray("[Delay]\nupdownDelay=7.9\n") << 1 << 1 << 7 << "Untitled"
        << "Default - Tavrin Orvella";
    QTest::newRow("delay negative") << QByteArray("[Delay]\nupdownDelay=-3\n") << 1 << 1 << 0 << "Untitled"
                                    << "Default - Tavrin Orvella";
    QTest::newRow("empty file key") << QByteArray("[CurrentFile]\nFile=\n") << 1 << 1 << 0 << "Untitled"
                                    << "Default - Tavrin Orvella";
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
    if (!ini.isNull())
        f.write("settings.ini", ini);
    f.window->load();
    QCOMPARE(f.state.dataPath, f.dataDir);
    QCOMPARE(f.window->options().autoRunValue(), openList);
    QCOMPARE(f.window->options().autoCloseValue(), autoClose);
    QCOMPARE(f.child<UpDownControl>("delayStepper")->value(), delay);
    QCOMPARE(f.child<QLineEdit>("delayDisplay")->text(), QString::number(delay));
    QCOMPARE(f.state.currentListPath, listPath);
    QCOMPARE(f.window->windowTitle(), title);
    QVERIFY(f.window->options().isHidden());
}

void TestStartupShutdown::defaultListIsLoadedFromTheDataFolder()
{
    MainWindowFixture f;
    f.write("Untitled.orvl", "/one\r\nhttps://two.example\r\n");
    f.window->load();
    QCOMPARE(f.window->launchList().entries(), (QStringList{"/one", "https://two.example"}));
}

void TestStartupShutdown::namedListIsLoadedFromItsFile()
{
    MainWindowFixture f;
    f.write("Untitled.orvl", "/default\r\n");
    f.write("work.orvl", "/named\r\n");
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
    QTimer *timer2 = f.child<QTimer>("autoRunTimer");
    QCOMPARE(timer2->isActive(), armed);
    QCOMPARE(timer2->interval(), 24 * 3600 * 1000);
    if (armed) {
        timer2->timeout({});
        QCOMPARE(f.opener.opened, QStringList{"/one"});
        QVERIFY(!timer2->isActive());
    }
}

void TestStartupShutdown::closeWritesDefaultListAndDelay()
{
    MainWindowFixture f;
    f.window->load();
    f.window->launchList().replaceAll({"/a", "https://b.example/x,y"});
    f.child<UpDownControl>("delayStepper")->setValue(25);
    f.window->exitApplication();
    QCOMPARE(f.read("Untitled.orvl"), QByteArray("/a\r\nhttps://b.example/x,y\r\n"));
    const QByteArray ini = f.read("settings.ini");
    QVERIFY2(ini.contains("[Delay]\r\nupdownDelay=25\r\n"), ini);
    QVERIFY2(ini.contains("[CurrentFile]\r\nFile=Untitled\r\n"), ini);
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
    f.window->close();
    QCOMPARE(f.read("work.orvl"), QByteArray("/named\r\n"));
    QVERIFY(!QFile::exists(f.dataDir + "Untitled.orvl"));
    QVERIFY(f.read("settings.ini").contains("updownDelay=0"));
}

void TestStartupShutdown::failedDefaultListWriteIsToldAndDelayStillStored()
{
    MainWindowFixture f;
    QDir().mkpath(f.dataDir + "Untitled.orvl");
    f.window->load();
    f.window->launchList().append("/a");
    f.child<UpDownControl>("delayStepper")->setValue(3);
    f.window->close();
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains("Untitled.orvl"));
    QVERIFY(f.read("settings.ini").contains("updownDelay=3"));
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.child<QTimer>("exitTimer")->isActive());
}

void TestStartupShutdown::secondCloseDoesNotSaveAgain()
{
    MainWindowFixture f;
    QDir().mkpath(f.dataDir + "Untitled.orvl");
    f.window->load();
    f.window->show();
    f.window->close();
    f.window->show();
    f.window->close();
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
    const bool stays = answer == MessageBox::Answer::Cancel;
    MainWindowFixture f;
    f.loadNamedList("work.orvl", "/named\r\n");
    f.window->show();
    f.window->launchList().append("/edited");
    f.setDelay(7);
    f.messages.answers = {answer};

    f.action("exitAction")->trigger();

    QCOMPARE(f.messages.asked.size(), 1);
    QVERIFY(f.messages.asked.first().text.contains("work.orvl"));
    QCOMPARE(f.messages.asked.first().owner, f.window.get());
    QCOMPARE(f.read("work.orvl"), file);
    QVERIFY(f.read("settings.ini").contains("updownDelay=7"));
    QCOMPARE(f.window->isVisible(), stays);
    QCOMPARE(f.timer("exitTimer")->isActive(), !stays);
    QCOMPARE(f.window->launchList().entries(), (QStringList{"/named", "/edited"}));
    if (stays) {
        // The window stays whole: the next Exit asks again.
        f.messages.answers = {MessageBox::Answer::Discard};
        f.action("exitAction")->trigger();
        QCOMPARE(f.messages.asked.size(), 2);
        QVERIFY(!f.window->isVisible());
        QVERIFY(f.timer("exitTimer")->isActive());
    }
    QVERIFY(!QFile::exists(f.dataDir + "Untitled.orvl"));
}

void TestStartupShutdown::noQuestionAtClose_data()
{
    QTest::addColumn<QString>("list"); // "default", "changed named" or "named"
    QTest::addColumn<QString>("how");

    QTest::newRow("default list, File > Exit") << "default"
                                               << "exit";
    QTest::newRow("unchanged named list, File > Exit") << "named"
                                                       << "exit";
    QTest::newRow("changed named list, end of a run") << "changed named"
                                                      << "run";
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
    f.write("settings.ini", "[Options]\r\nchkOpenList=0\r\nchkAutoClose=1\r\n");
    if (list == "default")
        f.window->load();
    else
        f.loadNamedList("work.orvl", "/named\r\n");
    f.window->show();
    if (list != "named")
        f.window->launchList().append("/added");

    if (how == "exit") {
        f.action("exitAction")->trigger();
    } else if (how == "run") {
        f.button("startButton")->click();
        QTRY_VERIFY(!f.window->run().isRunning());
    } else if (how == "session") {
        QApplication::closeAllWindows();
    } else {
        f.window->closeWithoutAsking();
    }

    QVERIFY(f.messages.asked.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.timer("exitTimer")->isActive());
    if (list == "default")
        QCOMPARE(f.read("Untitled.orvl"), QByteArray("/added\r\n"));
    else
        QCOMPARE(f.read("work.orvl"), QByteArray("/named\r\n"));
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
    QDir().mkpath(f.dataDir + "Untitled.orvl");
    f.window->load();
    f.window->show();
    f.window->launchList().append("/a");
    f.setDelay(3);
    f.messages.answers = {answer};

    f.action("exitAction")->trigger();

    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.messages.asked.size(), 1);
    const RecordingMessageBox::Asked &question = f.messages.asked.first();
    QVERIFY2(question.text.startsWith("The list could not be saved to \"" +
                                      QDir::toNativeSeparators(f.dataDir + "Untitled.orvl") + "\": "),
             qPrintable(question.text));
    QCOMPARE(question.captions(), (QStringList{"Stay", "Close Anyway"}));
    QCOMPARE(question.owner, f.window.get());
    QVERIFY(f.read("settings.ini").contains("updownDelay=3"));
    QCOMPARE(f.window->isVisible(), stays);
    QCOMPARE(f.timer("exitTimer")->isActive(), !stays);
    QCOMPARE(f.window->launchList().entries(), QStringList{"/a"});
}

// A termination signal while the user is being asked at Exit: the question goes, and so does the
// window, without saving the named list.
void TestStartupShutdown::closeWithoutAskingOverridesAnOpenQuestion()
{
    WidgetMessageBox messageBox;
    MainWindowFixture f(&messageBox);
    f.loadNamedList("work.orvl", "/named\r\n");
    f.window->show();
    f.window->launchList().append("/edited");
    QString asked;
    ModalDriver driver([&f, &asked](QDialog *dialog) {
        auto *box = qobject_cast<QMessageBox *>(dialog);
        QVERIFY(box);
        asked = box->text();
        f.window->closeWithoutAsking();
    });

    f.action("exitAction")->trigger();

    QVERIFY(asked.contains("work.orvl"));
    QVERIFY(driver.shown.isNull() || !driver.shown->isVisible());
    QVERIFY(!f.window->isVisible());
    QVERIFY(f.timer("exitTimer")->isActive());
    QCOMPARE(f.read("work.orvl"), QByteArray("/named\r\n"));
}

QTEST_MAIN(TestStartupShutdown)
#include "test_startup_shutdown.moc"
