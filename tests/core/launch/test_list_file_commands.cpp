#include "core/launch/launch_list_model.h"
#include "core/launch/list_file_commands.h"
#include "core/settings/app_state.h"
#include "core/settings/settings_file.h"
#include "support/fakes.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

namespace {

struct CommandsFixture
{
    CommandsFixture()
    {
        state.dataPath = dir.path() + "/";
        state.currentListPath = kUntitledMarker;
    }
    QString path(const QString &name) const { return dir.filePath(name); }
    QByteArray fileBytes(const QString &name) const { return readBytes(path(name)); }
    void writeFile(const QString &name, const QByteArray &bytes) const
    {
        QVERIFY(writeBytes(path(name), bytes));
    }
    QString storedFile() const { return settings.value("CurrentFile", "File"); }

    QTemporaryDir dir;
    AppState state;
    LaunchListModel list;
    SettingsFile settings{state};
    RecordingMessageBox messages;
    ScriptedFileDialogs dialogs;
    QString title = "before";
    ListFileCommands commands{state, list, settings, messages, [this](const QString &t) { title = t; }};
};

} // namespace

class TestListFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void openCancelledChangesNothing();
    void openLoadsAndRemembersTheFile();
    void openOfAMissingFileEmptiesTheListAndNamesIt();
    void saveWithAFileWritesWithoutDialog();
    void saveOfTheDefaultListAsksForAName_data();
    void saveOfTheDefaultListAsksForAName();
    void saveAsOnEmptyListOnlyTellsTheUser();
    void saveAsCancelledWritesNothing();
    void saveAsThenSaveWritesTheSameFile();
    void failedSaveTellsAndKeepsEverything_data();
    void failedSaveTellsAndKeepsEverything();
    void defaultListIsWrittenOnlyForTheMarker_data();
    void defaultListIsWrittenOnlyForTheMarker();
    void oversizedListFileIsCutAndToldOnce_data();
    void oversizedListFileIsCutAndToldOnce();
    void failedSettingsWriteIsToldByName();
};

void TestListFileCommands::openCancelledChangesNothing()
{
    CommandsFixture f;
    f.list.replaceAll({"/a"});
    f.commands.openList(f.dialogs, nullptr);
    QCOMPARE(f.dialogs.asked, QStringList{"open"});
    QCOMPARE(f.list.entries(), QStringList{"/a"});
    QCOMPARE(f.state.currentListPath, kUntitledMarker);
    QCOMPARE(f.title, "before");
    QVERIFY(!QFile::exists(f.settings.path()));
}

void TestListFileCommands::openLoadsAndRemembersTheFile()
{
    CommandsFixture f;
    f.writeFile("work.orvl", "/home/a b.txt\r\nhttps://example.org/?q=1,2\r\n");
    f.dialogs.openAnswers = {f.path("work.orvl")};
    f.commands.openList(f.dialogs, nullptr);
    QCOMPARE(f.list.entries(), (QStringList{"/home/a b.txt", "https://example.org/?q=1,2"}));
    QCOMPARE(f.list.currentIndex(), -1);
    QCOMPARE(f.title, "work.orvl - Tavrin Orvella");
    QCOMPARE(f.state.currentListPath, f.path("work.orvl"));
    QCOMPARE(f.storedFile(), f.path("work.orvl"));
}

void TestListFileCommands::openOfAMissingFileEmptiesTheListAndNamesIt()
{
    CommandsFixture f;
    f.list.replaceAll({"/a"});
    f.dialogs.openAnswers = {f.path("new.orvl")};
    f.commands.openList(f.dialogs, nullptr);
    QVERIFY(f.list.isEmpty());
    QCOMPARE(f.title, "new.orvl - Tavrin Orvella");
    QCOMPARE(f.storedFile(), f.path("new.orvl"));
    f.list.append("/b");
    f.commands.save(f.dialogs, nullptr);
    QCOMPARE(f.fileBytes("new.orvl"), QByteArray("/b\r\n"));
}

void TestListFileCommands::saveWithAFileWritesWithoutDialog()
{
    CommandsFixture f;
    f.writeFile("work.orvl", "/old\r\n");
    f.state.currentListPath = f.path("work.orvl");
    f.commands.save(f.dialogs, nullptr);
    QVERIFY(f.dialogs.asked.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.fileBytes("work.orvl"), QByteArray());
    QCOMPARE(f.title, "work.orvl - Tavrin Orvella");
}

void TestListFileCommands::saveOfTheDefaultListAsksForAName_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    QTest::newRow("extension added") << "work"
                                     << "work.orvl";
    QTest::newRow("extension not doubled") << "work.orvl"
                                           << "work.orvl";
    QTest::newRow("other extension kept") << "work.txt"
                                          << "work.txt.orvl";
}

void TestListFileCommands::saveOfTheDefaultListAsksForAName()
{
    QFETCH(QString, answer);
    QFETCH(QString, written);
    CommandsFixture f;
    f.list.replaceAll({"/a", "https://x.example/a,b"});
    f.dialogs.saveAnswers = {f.path(answer)};
    f.commands.save(f.dialogs, nullptr);
    QCOMPARE(f.fileBytes(written), QByteArray("/a\r\nhttps://x.example/a,b\r\n"));
    QCOMPARE(f.state.currentListPath, f.path(written));
    QCOMPARE(f.title, written + " - Tavrin Orvella");
    QCOMPARE(f.storedFile(), f.path(written));
}

void TestListFileCommands::saveAsOnEmptyListOnlyTellsTheUser()
{
    CommandsFixture f;
    f.commands.saveAs(f.dialogs, nullptr);
    QCOMPARE(f.messages.texts(), QStringList{"Please add File / Folder / URL before you proceed!"});
    QCOMPARE(f.messages.shown.first().title, "Orvella");
    QVERIFY(f.dialogs.asked.isEmpty());
    QCOMPARE(f.title, "before");
}

void TestListFileCommands::saveAsCancelledWritesNothing()
{
    CommandsFixture f;
    f.list.replaceAll({"/a"});
    f.dialogs.saveAnswers = {f.path("first")};
    f.commands.saveAs(f.dialogs, nullptr);
    f.list.append("/b");
    f.commands.saveAs(f.dialogs, nullptr);
    QCOMPARE(f.dialogs.asked, (QStringList{"save", "save"}));
    QCOMPARE(f.fileBytes("first.orvl"), QByteArray("/a\r\n"));
    QCOMPARE(f.state.currentListPath, f.path("first.orvl"));
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), (QStringList{"first.orvl", "settings.ini"}));
}

void TestListFileCommands::saveAsThenSaveWritesTheSameFile()
{
    CommandsFixture f;
    f.list.replaceAll({"/a"});
    f.dialogs.saveAnswers = {f.path("work")};
    f.commands.saveAs(f.dialogs, nullptr);
    f.list.append("/b");
    f.commands.save(f.dialogs, nullptr);
    QCOMPARE(f.dialogs.asked, QStringList{"save"});
    QCOMPARE(f.fileBytes("work.orvl"), QByteArray("/a\r\n/b\r\n"));
}

void TestListFileCommands::failedSaveTellsAndKeepsEverything_data()
{
    QTest::addColumn<QString>("answer");
    QTest::newRow("folder that does not exist") << "missing/work";
    QTest::newRow("name with a line break") << "two\nlines";
}

void TestListFileCommands::failedSaveTellsAndKeepsEverything()
{
    QFETCH(QString, answer);
    CommandsFixture f;
    f.writeFile("old.orvl", "/old\r\n");
    f.state.currentListPath = f.path("old.orvl");
    f.settings.setValue("CurrentFile", "File", f.state.currentListPath);
    f.list.replaceAll({"/a"});
    f.dialogs.saveAnswers = {f.path(answer)};
    f.commands.saveAs(f.dialogs, nullptr);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown.first().text.contains(answer.section('/', -1).section('\n', 0, 0)),
             qPrintable(f.messages.shown.first().text));
    QCOMPARE(f.state.currentListPath, f.path("old.orvl"));
    QCOMPARE(f.storedFile(), f.path("old.orvl"));
    QCOMPARE(f.title, "before");
    QCOMPARE(f.fileBytes("old.orvl"), QByteArray("/old\r\n"));
}

void TestListFileCommands::defaultListIsWrittenOnlyForTheMarker_data()
{
    QTest::addColumn<QString>("current");
    QTest::addColumn<bool>("written");
    QTest::newRow("marker") << "Untitled" << true;
    QTest::newRow("marker in lower case") << "untitled" << false;
    QTest::newRow("a list file of its own") << "/lists/work.orvl" << false;
}

void TestListFileCommands::defaultListIsWrittenOnlyForTheMarker()
{
    QFETCH(QString, current);
    QFETCH(bool, written);
    CommandsFixture f;
    f.state.currentListPath = current;
    f.list.replaceAll({"/a"});
    QVERIFY(f.commands.saveDefaultList(nullptr));
    QCOMPARE(QFile::exists(f.path("Untitled.orvl")), written);
    if (written) {
        QCOMPARE(f.storedFile(), "Untitled");
        QCOMPARE(f.title, " - Tavrin Orvella");
    }
}

void TestListFileCommands::oversizedListFileIsCutAndToldOnce_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("count");

    const QByteArray full = QByteArray("/x\r\n").repeated(LaunchListModel::kMaxEntries + 3);
    QTest::newRow("more entries than a list holds")
        << full << qint64(full.size()) << LaunchListModel::kMaxEntries;
    QTest::newRow("more bytes than a list file holds")
        << QByteArray("/x\r\n/y\r\n") << qint64(1LL << 31) << 2;
}

void TestListFileCommands::oversizedListFileIsCutAndToldOnce()
{
    QFETCH(QByteArray, start);
    QFETCH(qint64, size);
    QFETCH(int, count);

    CommandsFixture f;
    f.writeFile("big.orvl", start);
    QVERIFY(QFile::resize(f.path("big.orvl"), size));
    f.commands.loadListFile(f.path("big.orvl"), nullptr);
    QCOMPARE(f.list.count(), count);
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains("big.orvl"));
    QVERIFY(f.messages.shown.first().text.contains(QString::number(count)));
}

void TestListFileCommands::failedSettingsWriteIsToldByName()
{
    CommandsFixture f;
    const QByteArray settings = "[CurrentFile]\r\nFile=" + f.path("old.orvl").toUtf8() + "\r\n";
    f.writeFile("settings.ini", settings);
    // Larger than any settings file: never overwritten.
    QVERIFY(QFile::resize(f.settings.path(), 2 << 20));
    f.state.currentListPath = f.path("work.orvl");
    f.list.replaceAll({"/a"});
    QVERIFY(!f.commands.saveListFile(f.state.currentListPath, nullptr));
    QCOMPARE(f.messages.shown.size(), 1);
    const QString text = f.messages.shown.first().text;
    QVERIFY2(text.contains("work.orvl") && text.contains("settings.ini"), qPrintable(text));
    QCOMPARE(f.title, "before");
    QCOMPARE(QFileInfo(f.settings.path()).size(), 2 << 20);
    QVERIFY(f.fileBytes("settings.ini").startsWith(settings));
}

QTEST_GUILESS_MAIN(TestListFileCommands)
#include "test_list_file_commands.moc"
