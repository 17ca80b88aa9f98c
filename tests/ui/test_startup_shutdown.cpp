#include "support/main_window_fixture.h"
#include "ui/main_window.h"
#include "ui/options_dialog.h"
#include "ui/up_down_control.h"

#include <QCheckBox>
#include <QDir>
#include <QFile>
#include <QLineEdit>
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
};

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

QTEST_MAIN(TestStartupShutdown)
#include "test_startup_shutdown.moc"
