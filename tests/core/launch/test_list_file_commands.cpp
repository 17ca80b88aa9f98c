/*
 * Tests ListFileCommands, which carries out Open, Save and Save As and decides whether the list
 * may be dropped, between the list model, the list file, the settings file and the window title.
 * Each test builds a CommandsFixture: a temporary data folder, a LaunchListModel, a SettingsFile,
 * and fakes that record message boxes and answer file dialogs from scripted lists, plus a callback
 * that records the title. Tests then call openList, save, saveAs, loadListFile or mayDropList and
 * check the files on disk, the stored CurrentFile setting, the title and what was told or asked.
 * mayDropList saves, asks or tells depending on whether the list is the default one, whether it
 * changed, and whether a user is there to answer.
 */
#include "core/launch/launch_list_model.h"
#include "core/launch/list_file.h"
#include "core/launch/list_file_commands.h"
#include "core/settings/app_state.h"
#include "core/settings/settings_file.h"
#include "support/fakes.h"
#include "support/file_helpers.h"
#include "support/unprivileged_user.h"

#include <QDateTime>
#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

// The most entries a list holds, as the user is told.
constexpr int kListCap = 32767;

// Registered so these enums and lists of answers can be data columns.
Q_DECLARE_METATYPE(ListFileCommands::DropReason)
Q_DECLARE_METATYPE(MessageBox::Answer)
Q_DECLARE_METATYPE(QList<MessageBox::Answer>)

namespace {

struct CommandsFixture
{
    // The data folder path ends with a separator, and the current list starts as the default-list
    // marker.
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
    // Reads key File in group CurrentFile, the list path the settings keep for the next start.
    QString storedFile() const { return settings.value("CurrentFile", "File"); }

    // Members are built in declaration order, so the folder, state and list exist before settings
    // and commands, which are given them.
    QTemporaryDir dir;
    AppState state;
    LaunchListModel list;
    SettingsFile settings{state};
    RecordingMessageBox messages;
    ScriptedFileDialogs dialogs;
    // "before" stays only if the title callback was never called; tests check it to see that a
    // cancelled or failed command left the title alone.
    QString title = "before";
    ListFileCommands commands{state, list, settings, messages, [this](const QString &t) { title = t; }};
};

} // namespace

class TestListFileCommands : public QObject
{
    Q_OBJECT

private slots:
    void openCancelledChangesNothing_data();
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
    void failedSettingsWriteIsToldByName_data();
    void failedSettingsWriteIsToldByName();
    void loadsAndSavesMarkTheListUnmodified();
    void changesToANamedListAreAskedAbout_data();
    void changesToANamedListAreAskedAbout();
    void failedSaveOfTheAnswerKeepsTheList();
    void nothingIsAskedWhenNothingIsLost_data();
    void nothingIsAskedWhenNothingIsLost();
    void failedDefaultListWriteOffersToStay_data();
    void failedDefaultListWriteOffersToStay();
    void failedDefaultListWriteIsOnlyToldWhenNoOneIsAsked_data();
    void failedDefaultListWriteIsOnlyToldWhenNoOneIsAsked();
    void openSavesTheChangedDefaultListBeforeReplacingIt_data();
    void openSavesTheChangedDefaultListBeforeReplacingIt();
    void unattendedCloseTellsOfChangesItDrops();
    void partlyReadDefaultListIsKeptUnlessTheUserChooses_data();
    void partlyReadDefaultListIsKeptUnlessTheUserChooses();
    void saveOverAPartlyReadFileAsksFirst_data();
    void saveOverAPartlyReadFileAsksFirst();
    void openTellsWhenTheSettingsKeepTheFormerList_data();
    void openTellsWhenTheSettingsKeepTheFormerList();
};

namespace {

using DropReason = ListFileCommands::DropReason;
using Answer = MessageBox::Answer;

// A named list in the fixture's folder, loaded and then changed.
void startChangedNamedList(CommandsFixture &f)
{
    // Loading makes /old the saved contents; appending /new makes the list differ from its file,
    // so dropping it calls for a decision.
    f.writeFile("mine.orvl", "/old\r\n");
    f.state.currentListPath = f.path("mine.orvl");
    f.commands.loadListFile(f.state.currentListPath);
    f.list.append("/new");
}

// The data folder cannot take the default list: a folder stands in its place.
void blockDefaultList(CommandsFixture &f)
{
    // With a folder named Untitled.orvl there, every write of the default list fails.
    QVERIFY(QDir(f.dir.path()).mkdir("Untitled.orvl"));
}

} // namespace

void TestListFileCommands::openCancelledChangesNothing_data()
{
    QTest::addColumn<bool>("filesPresent");
    QTest::newRow("default list and settings present") << true;
    // Covers a folder that has a default list and settings and an empty one, where nothing may be
    // created.
    QTest::newRow("fresh data folder") << false;
}

// Open, then Cancel: nothing is asked or written, not even the changed default list.
void TestListFileCommands::openCancelledChangesNothing()
{
    QFETCH(bool, filesPresent);
    CommandsFixture f;
    const QByteArray settings("[CurrentFile]\r\nFile=Untitled\r\n");
    if (filesPresent) {
        f.writeFile("Untitled.orvl", "/a\r\n");
        f.writeFile("settings.ini", settings);
        // The file times are set a day back, so any rewrite, even of the same bytes, would show as
        // a newer time.
        const QDateTime past = QDateTime::currentDateTime().addDays(-1);
        for (const char *name : {"Untitled.orvl", "settings.ini"}) {
            QFile file(f.path(name));
            QVERIFY(file.open(QIODevice::ReadWrite));
            QVERIFY(file.setFileTime(past, QFileDevice::FileModificationTime));
        }
        // Loading the default list makes /a its saved contents; appending /b then leaves the list
        // changed.
        f.commands.loadListFile(f.commands.defaultListPath());
    }
    const QDateTime listTime = QFileInfo(f.path("Untitled.orvl")).lastModified();
    const QDateTime settingsTime = QFileInfo(f.path("settings.ini")).lastModified();
    f.list.append("/b");

    // No open answer is scripted, so the dialog gives no file to open.
    f.commands.openList(f.dialogs);

    // The dialog comes before anything is saved: a cancel there leaves even the changed default
    // list unwritten.
    QCOMPARE(f.dialogs.asked, QStringList{"open"});
    QCOMPARE(f.list.entries().last(), "/b");
    QCOMPARE(f.state.currentListPath, kUntitledMarker);
    QCOMPARE(f.title, "before");
    QVERIFY(f.messages.asked.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
    if (filesPresent) {
        QCOMPARE(f.fileBytes("Untitled.orvl"), QByteArray("/a\r\n"));
        QCOMPARE(f.fileBytes("settings.ini"), settings);
        QCOMPARE(QFileInfo(f.path("Untitled.orvl")).lastModified(), listTime);
        QCOMPARE(QFileInfo(f.path("settings.ini")).lastModified(), settingsTime);
    } else {
        // On a fresh folder no file may appear, hidden ones included, not even settings.ini.
        QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files | QDir::Hidden), QStringList());
    }
}

void TestListFileCommands::openLoadsAndRemembersTheFile()
{
    CommandsFixture f;
    f.writeFile("work.orvl", "/home/a b.txt\r\nhttps://example.org/?q=1,2\r\n");
    f.dialogs.openAnswers = {f.path("work.orvl")};
    f.commands.openList(f.dialogs);
    QCOMPARE(f.list.entries(), (QStringList{"/home/a b.txt", "https://example.org/?q=1,2"}));
    // A newly opened list has no current entry.
    QCOMPARE(f.list.currentIndex(), -1);
    QCOMPARE(f.title, "work.orvl - Tavrin Orvella");
    // The opened path becomes the current list and is stored in the settings.
    QCOMPARE(f.state.currentListPath, f.path("work.orvl"));
    QCOMPARE(f.storedFile(), f.path("work.orvl"));
}

void TestListFileCommands::openOfAMissingFileEmptiesTheListAndNamesIt()
{
    CommandsFixture f;
    // The entry /a is dropped: a missing file opens as an empty list named after the chosen path.
    f.list.replaceAll({"/a"});
    f.dialogs.openAnswers = {f.path("new.orvl")};
    f.commands.openList(f.dialogs);
    QVERIFY(f.list.isEmpty());
    QCOMPARE(f.title, "new.orvl - Tavrin Orvella");
    QCOMPARE(f.storedFile(), f.path("new.orvl"));
    f.list.append("/b");
    // Save then writes to that path with no dialog, creating the file with /b.
    f.commands.save(f.dialogs);
    QCOMPARE(f.fileBytes("new.orvl"), QByteArray("/b\r\n"));
}

void TestListFileCommands::saveWithAFileWritesWithoutDialog()
{
    CommandsFixture f;
    f.writeFile("work.orvl", "/old\r\n");
    f.state.currentListPath = f.path("work.orvl");
    // An empty list with a named file is saved straight to it: the old bytes give way to zero
    // bytes, and no dialog or message appears.
    f.commands.save(f.dialogs);
    QVERIFY(f.dialogs.asked.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.fileBytes("work.orvl"), QByteArray());
    QCOMPARE(f.title, "work.orvl - Tavrin Orvella");
}

void TestListFileCommands::saveOfTheDefaultListAsksForAName_data()
{
    QTest::addColumn<QString>("answer");
    QTest::addColumn<QString>("written");
    // The answer gets .orvl added unless it already ends with it: "work" and "work.orvl" both give
    // work.orvl, and "work.txt" gives work.txt.orvl.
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
    f.commands.save(f.dialogs);
    // The entries are written as they stand; the comma in the address needs no quotes.
    QCOMPARE(f.fileBytes(written), QByteArray("/a\r\nhttps://x.example/a,b\r\n"));
    QCOMPARE(f.state.currentListPath, f.path(written));
    QCOMPARE(f.title, written + " - Tavrin Orvella");
    QCOMPARE(f.storedFile(), f.path(written));
}

void TestListFileCommands::saveAsOnEmptyListOnlyTellsTheUser()
{
    CommandsFixture f;
    // An empty list gets a message instead of a save dialog, and the title stays.
    f.commands.saveAs(f.dialogs);
    QCOMPARE(f.messages.texts(), QStringList{"Please add File / Folder / URL before you proceed!"});
    QCOMPARE(f.messages.shown.first().title, "Orvella");
    QVERIFY(f.dialogs.asked.isEmpty());
    QCOMPARE(f.title, "before");
}

void TestListFileCommands::saveAsCancelledWritesNothing()
{
    CommandsFixture f;
    f.list.replaceAll({"/a"});
    // Only one save answer is scripted, so the second Save As shows the dialog but gets no file,
    // and /b is never written.
    f.dialogs.saveAnswers = {f.path("first")};
    f.commands.saveAs(f.dialogs);
    f.list.append("/b");
    f.commands.saveAs(f.dialogs);
    QCOMPARE(f.dialogs.asked, (QStringList{"save", "save"}));
    QCOMPARE(f.fileBytes("first.orvl"), QByteArray("/a\r\n"));
    QCOMPARE(f.state.currentListPath, f.path("first.orvl"));
    // Only the first file and settings.ini exist: the cancelled Save As created nothing.
    QCOMPARE(QDir(f.dir.path()).entryList(QDir::Files), (QStringList{"first.orvl", "settings.ini"}));
}

void TestListFileCommands::saveAsThenSaveWritesTheSameFile()
{
    CommandsFixture f;
    f.list.replaceAll({"/a"});
    f.dialogs.saveAnswers = {f.path("work")};
    f.commands.saveAs(f.dialogs);
    f.list.append("/b");
    f.commands.save(f.dialogs);
    // Once Save As has named the file, Save writes both entries to it without a dialog.
    QCOMPARE(f.dialogs.asked, QStringList{"save"});
    QCOMPARE(f.fileBytes("work.orvl"), QByteArray("/a\r\n/b\r\n"));
}

void TestListFileCommands::failedSaveTellsAndKeepsEverything_data()
{
    QTest::addColumn<QString>("answer");
    // Both answers make the write fail: one names a folder that does not exist, the other holds a
    // line break.
    QTest::newRow("folder that does not exist") << "missing/work";
    QTest::newRow("name with a line break") << "two\nlines";
}

void TestListFileCommands::failedSaveTellsAndKeepsEverything()
{
    QString error;
    QFETCH(QString, answer);
    CommandsFixture f;
    f.writeFile("old.orvl", "/old\r\n");
    f.state.currentListPath = f.path("old.orvl");
    // The old path is stored first, so the test can show that a failed Save As keeps it.
    f.settings.setValue("CurrentFile", "File", f.state.currentListPath, &error);
    f.list.replaceAll({"/a"});
    f.dialogs.saveAnswers = {f.path(answer)};
    f.commands.saveAs(f.dialogs);
    QCOMPARE(f.messages.shown.size(), 1);
    // The message must name the file tried: the expected part is the text after the last slash, up
    // to a line break, so "missing/work" gives "work" and "two\nlines" gives "two".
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
    // Only the marker in its exact case means the default list; "untitled" is taken as a list of
    // its own.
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
    // An unattended close saves the default list without asking and permits the drop; other lists
    // are not written by it.
    QVERIFY(f.commands.mayDropList(ListFileCommands::DropReason::ClosesUnattended));
    // The default list file is Untitled.orvl in the data folder, and writing it stores the marker
    // "Untitled".
    QCOMPARE(QFile::exists(f.path("Untitled.orvl")), written);
    if (written)
        QCOMPARE(f.storedFile(), "Untitled");
    QCOMPARE(f.title, "before");
    QVERIFY(f.messages.asked.isEmpty());
}

void TestListFileCommands::oversizedListFileIsCutAndToldOnce_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<int>("count");

    // 32770 lines of /x, three over the cap; the load keeps 32767.
    const QByteArray full = QByteArray("/x\r\n").repeated(kListCap + 3);
    QTest::newRow("more entries than a list holds") << full << qint64(full.size()) << kListCap;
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
    f.commands.loadListFile(f.path("big.orvl"));
    QCOMPARE(f.list.count(), count);
    // One message, naming the file and the number of entries kept.
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains("big.orvl"));
    QVERIFY(f.messages.shown.first().text.contains(QString::number(count)));
}

void TestListFileCommands::failedSettingsWriteIsToldByName_data()
{
    QTest::addColumn<bool>("saveAs");
    QTest::newRow("save") << false;
    QTest::newRow("save as") << true;
}

void TestListFileCommands::failedSettingsWriteIsToldByName()
{
    QFETCH(bool, saveAs);
    CommandsFixture f;
    // The settings name old.orvl before the save.
    const QByteArray settings = "[CurrentFile]\r\nFile=" + f.path("old.orvl").toUtf8() + "\r\n";
    f.writeFile("settings.ini", settings);
    // Larger than any settings file: never overwritten.
    QVERIFY(QFile::resize(f.settings.path(), 2 << 20));
    f.list.replaceAll({"/a"});
    // Both ways write the list file and then the settings: saveAs with a dialog answer, or
    // saveListFile directly, which reports true because the list itself was saved.
    if (saveAs) {
        f.dialogs.saveAnswers = {f.path("work")};
        f.commands.saveAs(f.dialogs);
    } else {
        f.state.currentListPath = f.path("work.orvl");
        QVERIFY(f.commands.saveListFile(f.state.currentListPath));
    }

    // The list is safe in its file, which stays the list in use; only the settings file failed.
    QCOMPARE(f.fileBytes("work.orvl"), QByteArray("/a\r\n"));
    QCOMPARE(f.state.currentListPath, f.path("work.orvl"));
    QCOMPARE(f.title, "work.orvl - Tavrin Orvella");
    // The list counts as saved although the settings did not take the new path.
    QVERIFY(!f.list.isModified());
    QCOMPARE(f.messages.shown.size(), 1);
    const QString text = f.messages.shown.first().text;
    // The single message names both the list file written and the settings file that could not be
    // updated.
    QVERIFY2(text.contains("was saved to") && text.contains("work.orvl") && text.contains("settings.ini"),
             qPrintable(text));
    // 2 << 20 is 2,097,152 bytes; the size is unchanged and the old contents still begin the file,
    // so the settings were not rewritten.
    QCOMPARE(QFileInfo(f.settings.path()).size(), 2 << 20);
    QVERIFY(f.fileBytes("settings.ini").startsWith(settings));
}

void TestListFileCommands::loadsAndSavesMarkTheListUnmodified()
{
    CommandsFixture f;
    f.writeFile("work.orvl", "/a\r\n");
    f.commands.loadListFile(f.path("work.orvl"));
    QVERIFY(!f.list.isModified());
    f.list.append("/b");
    QVERIFY(f.list.isModified());

    // The first answer names a missing folder, so the first Save As fails and the list stays
    // modified; the second writes work.orvl and clears the flag.
    f.dialogs.saveAnswers = {f.path("missing/work"), f.path("work")};
    f.commands.saveAs(f.dialogs);
    QVERIFY(f.list.isModified());
    f.commands.saveAs(f.dialogs);
    QVERIFY(!f.list.isModified());

    // Clearing the list and saving writes an empty file to the remembered path and clears the flag
    // again.
    f.list.removeAllEntries();
    f.commands.save(f.dialogs);
    QVERIFY(!f.list.isModified());
    QCOMPARE(f.fileBytes("work.orvl"), QByteArray());
}

void TestListFileCommands::changesToANamedListAreAskedAbout_data()
{
    QTest::addColumn<DropReason>("reason");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("mayDrop");
    QTest::addColumn<QByteArray>("file");
    QTest::addColumn<QString>("before");

    const QByteArray saved("/old\r\n/new\r\n");
    const QByteArray kept("/old\r\n");
    // Save writes /old and /new and permits the drop, Discard permits it without writing, and
    // Cancel refuses it; the end of the question depends on closing or opening another list.
    QTest::newRow("close, save") << DropReason::UserCloses << Answer::Save << true << saved << "closing";
    QTest::newRow("close, discard") << DropReason::UserCloses << Answer::Discard << true << kept << "closing";
    QTest::newRow("close, cancel") << DropReason::UserCloses << Answer::Cancel << false << kept << "closing";
    QTest::newRow("open, save") << DropReason::OpensAnother << Answer::Save << true << saved
                                << "opening another list";
    QTest::newRow("open, discard") << DropReason::OpensAnother << Answer::Discard << true << kept
                                   << "opening another list";
    QTest::newRow("open, cancel") << DropReason::OpensAnother << Answer::Cancel << false << kept
                                  << "opening another list";
}

void TestListFileCommands::changesToANamedListAreAskedAbout()
{
    QFETCH(DropReason, reason);
    QFETCH(Answer, answer);
    QFETCH(bool, mayDrop);
    QFETCH(QByteArray, file);
    QFETCH(QString, before);
    CommandsFixture f;
    startChangedNamedList(f);
    f.messages.answers = {answer};

    QCOMPARE(f.commands.mayDropList(reason), mayDrop);

    QCOMPARE(f.messages.asked.size(), 1);
    const RecordingMessageBox::Asked &question = f.messages.asked.first();
    // The path in the question uses native separators.
    QCOMPARE(question.text, "The list \"" + QDir::toNativeSeparators(f.path("mine.orvl")) +
                                "\" has changes that are not saved. Save them before " + before + "?");
    QCOMPARE(question.captions(), (QStringList{"Save", "Discard", "Cancel"}));
    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.fileBytes("mine.orvl"), file);
    QCOMPARE(f.list.entries(), (QStringList{"/old", "/new"}));
    // Only Save clears the flag; after Discard the list is still changed, since it has not gone
    // yet.
    QCOMPARE(f.list.isModified(), answer != Answer::Save);
    // Answers about a named list never write the default list.
    QVERIFY(!QFile::exists(f.path("Untitled.orvl")));
}

void TestListFileCommands::failedSaveOfTheAnswerKeepsTheList()
{
    CommandsFixture f;
    startChangedNamedList(f);
    QVERIFY(QFile::remove(f.path("mine.orvl")));
    // A folder now stands where mine.orvl was, so saving fails.
    QVERIFY(QDir(f.dir.path()).mkdir("mine.orvl"));
    f.messages.answers = {Answer::Save};

    // The failed save refuses the drop, tells the user with the file name and keeps the list
    // modified.
    QVERIFY(!f.commands.mayDropList(DropReason::UserCloses));

    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY(f.messages.shown.first().text.contains("mine.orvl"));
    QVERIFY(f.list.isModified());
}

void TestListFileCommands::nothingIsAskedWhenNothingIsLost_data()
{
    QTest::addColumn<QString>("list");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<DropReason>("reason");
    QTest::addColumn<QByteArray>("defaultList"); // what the default list file holds afterwards

    // An unchanged named list has nothing to lose; a changed default list is saved without a
    // question, so nothing is lost either.
    QTest::newRow("unchanged named list, close")
        << "named" << false << DropReason::UserCloses << QByteArray();
    QTest::newRow("unchanged named list, open")
        << "named" << false << DropReason::OpensAnother << QByteArray();
    QTest::newRow("changed default list, close")
        << "default" << true << DropReason::UserCloses << QByteArray("/old\r\n/new\r\n");
    QTest::newRow("changed default list, open")
        << "default" << true << DropReason::OpensAnother << QByteArray("/old\r\n/new\r\n");
}

void TestListFileCommands::nothingIsAskedWhenNothingIsLost()
{
    QFETCH(QString, list);
    QFETCH(bool, changed);
    QFETCH(DropReason, reason);
    QFETCH(QByteArray, defaultList);
    CommandsFixture f;
    if (list == "named") {
        f.writeFile("mine.orvl", "/old\r\n");
        f.state.currentListPath = f.path("mine.orvl");
    } else {
        f.writeFile("Untitled.orvl", "/old\r\n");
    }
    // In both cases the load makes /old the saved contents.
    f.commands.loadListFile(list == "named" ? f.path("mine.orvl") : f.commands.defaultListPath());
    if (changed)
        f.list.append("/new");

    QVERIFY(f.commands.mayDropList(reason));

    QVERIFY(f.messages.asked.isEmpty());
    QVERIFY(f.messages.shown.isEmpty());
    // A named file is never written; the default list file ends as /old alone, or with /new added
    // when the list changed.
    if (list == "named")
        QCOMPARE(f.fileBytes("mine.orvl"), QByteArray("/old\r\n"));
    else
        QCOMPARE(f.fileBytes("Untitled.orvl"), defaultList);
    // None of these drops changes the title.
    QCOMPARE(f.title, "before");
}

void TestListFileCommands::failedDefaultListWriteOffersToStay_data()
{
    QTest::addColumn<DropReason>("reason");
    QTest::addColumn<Answer>("answer");
    QTest::addColumn<bool>("mayDrop");
    QTest::addColumn<QStringList>("captions");

    // The default list cannot be written here, so the user chooses between staying and going on
    // without it; the captions depend on closing or opening.
    const QStringList closing{"Stay", "Close Anyway"};
    const QStringList opening{"Cancel", "Open Anyway"};
    // Cancel keeps the list and refuses the drop; Discard lets it go.
    QTest::newRow("close, stay") << DropReason::UserCloses << Answer::Cancel << false << closing;
    QTest::newRow("close anyway") << DropReason::UserCloses << Answer::Discard << true << closing;
    QTest::newRow("open, cancel") << DropReason::OpensAnother << Answer::Cancel << false << opening;
    QTest::newRow("open anyway") << DropReason::OpensAnother << Answer::Discard << true << opening;
}

void TestListFileCommands::failedDefaultListWriteOffersToStay()
{
    QFETCH(DropReason, reason);
    QFETCH(Answer, answer);
    QFETCH(bool, mayDrop);
    QFETCH(QStringList, captions);
    CommandsFixture f;
    blockDefaultList(f);
    f.list.replaceAll({"/a"});
    f.messages.answers = {answer};

    QCOMPARE(f.commands.mayDropList(reason), mayDrop);

    QVERIFY(f.messages.shown.isEmpty());
    QCOMPARE(f.messages.asked.size(), 1);
    const RecordingMessageBox::Asked &question = f.messages.asked.first();
    // The question begins with the failed path and a colon, then the reason.
    QVERIFY2(question.text.startsWith("The list could not be saved to \"" +
                                      QDir::toNativeSeparators(f.path("Untitled.orvl")) + "\": "),
             qPrintable(question.text));
    QCOMPARE(question.captions(), captions);
    QCOMPARE(f.list.entries(), QStringList{"/a"});
    // Whatever the answer, the list stays as it was and still modified.
    QVERIFY(f.list.isModified());
}

void TestListFileCommands::failedDefaultListWriteIsOnlyToldWhenNoOneIsAsked_data()
{
    QTest::addColumn<DropReason>("reason");
    QTest::addColumn<bool>("changed");
    // An unattended close has nobody to ask, and an unchanged list has nothing to lose; in both
    // the write of the default list is still tried, fails and is told.
    QTest::newRow("unattended close of a changed list") << DropReason::ClosesUnattended << true;
    QTest::newRow("close of an unchanged list") << DropReason::UserCloses << false;
}

// Without a user to ask, or with nothing to lose, a failed write is told, and the list goes.
void TestListFileCommands::failedDefaultListWriteIsOnlyToldWhenNoOneIsAsked()
{
    QFETCH(DropReason, reason);
    QFETCH(bool, changed);
    CommandsFixture f;
    blockDefaultList(f);
    f.list.replaceAll({"/a"});
    if (!changed)
        f.list.markUnmodified();

    // Both cases permit the drop.
    QVERIFY(f.commands.mayDropList(reason));

    QVERIFY(f.messages.asked.isEmpty());
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown.first().text.startsWith("The list could not be saved to \"" +
                                                      QDir::toNativeSeparators(f.path("Untitled.orvl"))),
             qPrintable(f.messages.shown.first().text));
}

void TestListFileCommands::openSavesTheChangedDefaultListBeforeReplacingIt_data()
{
    QTest::addColumn<bool>("changed");
    QTest::newRow("changed") << true;
    QTest::newRow("unchanged") << false;
}

void TestListFileCommands::openSavesTheChangedDefaultListBeforeReplacingIt()
{
    QFETCH(bool, changed);
    CommandsFixture f;
    f.writeFile("work.orvl", "/w\r\n");
    f.list.replaceAll({"/a", "/b"});
    if (!changed)
        f.list.markUnmodified();
    f.dialogs.openAnswers = {f.path("work.orvl")};

    f.commands.openList(f.dialogs);

    // Only a changed default list is written before the open; an unchanged one leaves no file.
    QCOMPARE(f.fileBytes("Untitled.orvl"), changed ? QByteArray("/a\r\n/b\r\n") : QByteArray("<missing>"));
    // The opened file replaces the list and leaves it unmodified, with no question asked.
    QCOMPARE(f.list.entries(), QStringList{"/w"});
    QVERIFY(!f.list.isModified());
    QVERIFY(f.messages.asked.isEmpty());
    QCOMPARE(f.storedFile(), f.path("work.orvl"));
}

void TestListFileCommands::unattendedCloseTellsOfChangesItDrops()
{
    CommandsFixture f;
    startChangedNamedList(f);

    // An unattended close drops the changes without writing the named file, but tells of it,
    // naming the file.
    QVERIFY(f.commands.mayDropList(DropReason::ClosesUnattended));

    QVERIFY(f.messages.asked.isEmpty());
    QCOMPARE(f.messages.shown.size(), 1);
    QVERIFY2(f.messages.shown.first().text.contains("mine.orvl"), qPrintable(f.messages.shown.first().text));
    QCOMPARE(f.fileBytes("mine.orvl"), QByteArray("/old\r\n"));
}

namespace {

// A default list file that cannot be read whole, of the kind named; what the list shows of it.
QStringList writePartlyReadable(CommandsFixture &f, const QString &kind)
{
    // Three kinds: a file the user cannot read, one with 32768 lines, and one over 64 MiB; the
    // return is what the load should show.
    const QString path = f.path("Untitled.orvl");
    if (kind == "unreadable") {
        f.writeFile("Untitled.orvl", "/kept\r\n");
        // Writable, not readable, as a file given away by mistake is.
        QFile::setPermissions(path, QFile::WriteOwner);
        return {};
    }
    if (kind == "more entries than a list holds") {
        f.writeFile("Untitled.orvl", QByteArray("/x\r\n").repeated(32768));
        // One line over the cap, so the load shows the first 32767.
        return QStringList(32767, "/x");
    }
    f.writeFile("Untitled.orvl", "/x\r\n");
    // Zero bytes up to one byte over 64 MiB leave /x as the only entry.
    QFile::resize(path, 64 * 1024 * 1024 + 1);
    return {"/x"};
}

} // namespace

void TestListFileCommands::partlyReadDefaultListIsKeptUnlessTheUserChooses_data()
{
    QTest::addColumn<QString>("kind");
    QTest::addColumn<bool>("changed");
    QTest::addColumn<DropReason>("reason");
    QTest::addColumn<QList<Answer>>("answers"); // none: no question
    QTest::addColumn<bool>("mayDrop");
    QTest::addColumn<bool>("replaced");

    const QString unreadable = "unreadable", many = "more entries than a list holds", large = "too large";
    const QList<Answer> none;
    // Unchanged lists and unattended closes never ask and never write over the file. A changed
    // list closed by a user gets a question: Cancel stays, Discard goes without writing, and Save,
    // captioned Replace, writes the edited list over the file.
    QTest::newRow("unreadable, unchanged, close")
        << unreadable << false << DropReason::UserCloses << none << true << false;
    QTest::newRow("unreadable, unchanged, unattended")
        << unreadable << false << DropReason::ClosesUnattended << none << true << false;
    QTest::newRow("unreadable, changed, stay")
        << unreadable << true << DropReason::UserCloses << QList{Answer::Cancel} << false << false;
    QTest::newRow("unreadable, changed, close without saving")
        << unreadable << true << DropReason::UserCloses << QList{Answer::Discard} << true << false;
    QTest::newRow("unreadable, changed, replace")
        << unreadable << true << DropReason::UserCloses << QList{Answer::Save} << true << true;
    QTest::newRow("unreadable, changed, unattended")
        << unreadable << true << DropReason::ClosesUnattended << none << true << false;
    // Opening another list asks the same question; Cancel keeps the list.
    QTest::newRow("unreadable, changed, open another")
        << unreadable << true << DropReason::OpensAnother << QList{Answer::Cancel} << false << false;
    QTest::newRow("too many entries, unchanged, close")
        << many << false << DropReason::UserCloses << none << true << false;
    QTest::newRow("too many entries, changed, replace")
        << many << true << DropReason::UserCloses << QList{Answer::Save} << true << true;
    QTest::newRow("too large, changed, unattended")
        << large << true << DropReason::ClosesUnattended << none << true << false;
}

// A default list file that could not be read whole is told at the load, and the close writes over
// it only when the user, asked, chooses to: otherwise the file keeps all it held.
void TestListFileCommands::partlyReadDefaultListIsKeptUnlessTheUserChooses()
{
    QFETCH(QString, kind);
    QFETCH(bool, changed);
    QFETCH(DropReason, reason);
    QFETCH(QList<Answer>, answers);
    QFETCH(bool, mayDrop);
    QFETCH(bool, replaced);

    CommandsFixture f;
    const QStringList shown = writePartlyReadable(f, kind);
    QStringList edited = shown;
    const QString path = f.path("Untitled.orvl");
    // Size and first 64 bytes are taken before the load, so afterwards a rewrite shows without
    // reading the whole file.
    const qint64 sizeBefore = QFileInfo(path).size();
    const QByteArray startBefore = readBytes(path).left(64);
    {
        // The load, edits and drop all run while the UnprivilegedUser exists; its block ends
        // before the file is checked.
        const UnprivilegedUser user({f.dir.path(), path});
        QVERIFY(user.isReady());
        f.commands.loadListFile(path);
        QCOMPARE(f.list.entries(), shown);
        // The partial read is told once, at the load, naming the file.
        QCOMPARE(f.messages.shown.size(), 1);
        QVERIFY2(f.messages.shown.first().text.contains(QDir::toNativeSeparators(path)),
                 qPrintable(f.messages.shown.first().text));
        if (changed) {
            // A full list takes nothing more: one entry goes to make room.
            if (f.list.isFull()) {
                // edited follows the same steps, so it matches what a Replace should write.
                f.list.removeAt(0);
                edited.removeFirst();
            }
            f.list.append("/added");
            edited.append("/added");
        }
        f.messages.answers = answers;

        QCOMPARE(f.commands.mayDropList(reason), mayDrop);

        // There are as many questions as scripted answers; rows with none expect no question.
        QCOMPARE(f.messages.asked.size(), answers.size());
        if (!answers.isEmpty()) {
            const RecordingMessageBox::Asked &question = f.messages.asked.first();
            QVERIFY2(question.text.contains(QDir::toNativeSeparators(path)), qPrintable(question.text));
            // The last caption is Replace, not Save.
            QCOMPARE(question.captions().last(), "Replace");
        }
        // Unattended, the lost changes are told (on standard error), nothing else is.
        QCOMPARE(f.messages.shown.size(), reason == DropReason::ClosesUnattended && changed ? 2 : 1);
    }
    if (replaced) {
        // When replaced, the file reads back as the edited list.
        QCOMPARE(readListFile(path).entries, edited);
    } else {
        // Otherwise the size and the first bytes match: the file keeps all it held.
        QCOMPARE(QFileInfo(path).size(), sizeBefore);
        QCOMPARE(readBytes(path).left(64), startBefore);
    }
}

void TestListFileCommands::saveOverAPartlyReadFileAsksFirst_data()
{
    QTest::addColumn<Answer>("answer");
    QTest::newRow("cancel") << Answer::Cancel;
    QTest::newRow("replace") << Answer::Save;
}

// File > Save of a named list that could not be read whole asks before it replaces the file; once
// replaced, the file holds the list, and the next Save asks nothing.
void TestListFileCommands::saveOverAPartlyReadFileAsksFirst()
{
    QFETCH(Answer, answer);
    CommandsFixture f;
    // 32768 lines is one over the cap, so the load reads 32767 and the file is not read whole.
    const QByteArray before = QByteArray("/x\r\n").repeated(32768);
    f.writeFile("big.orvl", before);
    f.state.currentListPath = f.path("big.orvl");
    f.commands.loadListFile(f.state.currentListPath);
    // The list is full, so this append is refused and the list stays at 32767 entries.
    f.list.append("/ignored by the cap");
    f.messages.answers = {answer};

    f.commands.save(f.dialogs);

    // Save asks first and shows no file dialog, since the list has a file.
    QCOMPARE(f.messages.asked.size(), 1);
    QCOMPARE(f.messages.asked.first().captions(), (QStringList{"Cancel", "Replace"}));
    QVERIFY(f.dialogs.asked.isEmpty());
    if (answer == Answer::Cancel) {
        // Cancel leaves every byte.
        QVERIFY(f.fileBytes("big.orvl") == before);
        return;
    }
    // Replace writes the 32767 entries, one four-byte line of /x and CR LF fewer than before.
    QCOMPARE(f.fileBytes("big.orvl").size(), before.size() - 4);
    f.commands.save(f.dialogs);
    // The second Save asks nothing: the file now holds the whole list, so the question count stays
    // at one.
    QCOMPARE(f.messages.asked.size(), 1);
}

void TestListFileCommands::openTellsWhenTheSettingsKeepTheFormerList_data()
{
    QTest::addColumn<QString>("stored"); // what settings.ini holds as the list file in use
    QTest::addColumn<bool>("told");
    QTest::newRow("another list") << "other.orvl" << true;
    QTest::newRow("the list opened") << "work.orvl" << false;
}

// With settings.ini read-only, File > Open tells that the next start opens another list, and
// only then.
void TestListFileCommands::openTellsWhenTheSettingsKeepTheFormerList()
{
    QFETCH(QString, stored);
    QFETCH(bool, told);
    CommandsFixture f;
    f.state.currentListPath = f.path("work.orvl");
    f.writeFile("work.orvl", "/w\r\n");
    const QByteArray settings = "[CurrentFile]\r\nFile=" + f.path(stored).toUtf8() + "\r\n";
    f.writeFile("settings.ini", settings);
    // Read permission only, so the settings cannot be written.
    QVERIFY(QFile::setPermissions(f.settings.path(), QFile::ReadOwner | QFile::ReadOther));
    f.dialogs.openAnswers = {f.path("work.orvl")};
    {
        const UnprivilegedUser user({f.dir.path(), f.settings.path(), f.path("work.orvl")});
        QVERIFY(user.isReady());
        // Open runs while the UnprivilegedUser exists.
        f.commands.openList(f.dialogs);
    }
    QCOMPARE(f.list.entries(), QStringList{"/w"});
    // The user is told only when the stored path differs from the list opened; when the settings
    // already name work.orvl, the next start opens the same list.
    QCOMPARE(f.messages.shown.size(), told ? 1 : 0);
    if (told) {
        const QString text = f.messages.shown.first().text;
        // The message names settings.ini and says it is read-only.
        QVERIFY2(text.contains("settings.ini") && text.contains("read-only"), qPrintable(text));
    }
    // settings.ini keeps its bytes.
    QCOMPARE(f.fileBytes("settings.ini"), settings);
}

QTEST_GUILESS_MAIN(TestListFileCommands)
#include "test_list_file_commands.moc"
