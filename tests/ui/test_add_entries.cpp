/*
 * Tests the add commands. addChosenFiles and addChosenFolder take answers queued in
 * ScriptedFileDialogs, append to a LaunchListModel, and report through RecordingMessageBox.
 * appendEntries is the helper they share. Before each test, init makes a fresh temporary folder
 * and clears the dialogs, messages and list; cleanup removes the folder. The file tables describe
 * files to create with a small name code, and selectionOf builds the answer in the dialog's
 * single- or multi-file form.
 */
#include "core/launch/append_entries.h"
#include "core/launch/launch_list_model.h"
#include "support/fakes.h"
#include "support/file_helpers.h"
#include "ui/add_entries.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>
#include <QWidget>

// The most entries a list holds, as the user is told.
constexpr int kListCap = 32767;

class TestAddEntries : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();

    void files_data();
    void files();
    void cancelAddsNothing();
    void duplicatesKeepTheSelection();
    void nameWithLineBreakIsLeftOutAndToldOnce();
    void fileOf2GBIsAppended();
    void fullListIsToldOnce_data();
    void fullListIsToldOnce();

    void folderCancelAddsNothing();
    void folderAppendedExactlyAsReturned();
    void folderWithLineBreakOrNulIsRefused_data();
    void folderWithLineBreakOrNulIsRefused();
    void appendingLeavesOutWhatTheListCannotHold();

private:
    // Entries are compared in native-separator form, so expected paths are built the same way.
    QString path(const QString &name) const { return QDir::toNativeSeparators(m_dir->filePath(name)); }
    // The dialog's answer for the names in this folder: the path alone for one, else the folder
    // and a NUL before each name.
    QString selectionOf(const QStringList &names) const;
    // The file holds size zero bytes, so a size of 0 gives an empty file.
    void createFile(const QString &name, qint64 size = 1);

    // Held by pointer so that each test gets a new folder in init and it is deleted in cleanup.
    std::unique_ptr<QTemporaryDir> m_dir;
    ScriptedFileDialogs m_dialogs;
    LaunchListModel m_list;
    RecordingMessageBox m_messages;
};

void TestAddEntries::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // Resetting clears queued answers and recorded titles left by the previous test.
    m_dialogs = {};
    m_messages.shown.clear();
    m_list.clear();
}

void TestAddEntries::cleanup()
{
    m_dir.reset();
}

QString TestAddEntries::selectionOf(const QStringList &names) const
{
    // A single name gives its full path; several give the folder, then a NUL before each name. For
    // example, {"a", "b"} gives "<folder>\0a\0b".
    if (names.size() == 1)
        return path(names.first());
    return QDir::toNativeSeparators(m_dir->path()) + QChar::Null + names.join(QChar::Null);
}

void TestAddEntries::createFile(const QString &name, qint64 size)
{
    QVERIFY(writeBytes(m_dir->filePath(name), QByteArray(size, '\0')));
}

void TestAddEntries::files_data()
{
    QTest::addColumn<QStringList>("present");
    QTest::addColumn<QStringList>("chosen");
    QTest::addColumn<QStringList>("added");

    const QStringList abc{"a.txt", "b.txt", "c.txt"};
    QTest::newRow("one file") << abc << QStringList{"b.txt"} << QStringList{"b.txt"};
    QTest::newRow("order of the dialog kept")
        << abc << QStringList{"c.txt", "a.txt", "b.txt"} << QStringList{"c.txt", "a.txt", "b.txt"};
    // A missing file is skipped silently, since the test checks that no message was shown.
    QTest::newRow("missing file skipped")
        << abc << QStringList{"a.txt", "gone.txt", "c.txt"} << QStringList{"a.txt", "c.txt"};
    QTest::newRow("only a missing file") << abc << QStringList{"gone.txt"} << QStringList{};
    // "empty:0" means a file named "empty" of 0 bytes.
    QTest::newRow("zero-length file appended like any other")
        << QStringList{"a.txt", "empty:0", "c.txt"} << QStringList{"a.txt", "empty", "c.txt"}
        << QStringList{"a.txt", "empty", "c.txt"};
    QTest::newRow("zero-length file first")
        << QStringList{"empty:0", "a.txt"} << QStringList{"empty", "a.txt"} << QStringList{"empty", "a.txt"};
    // "sub/" creates a folder; choosing it adds nothing.
    QTest::newRow("folder skipped") << QStringList{"a.txt", "sub/"} << QStringList{"sub", "a.txt"}
                                    << QStringList{"a.txt"};
    // Choosing the same file twice adds it twice; nothing is deduplicated.
    QTest::newRow("same file twice") << abc << QStringList{"a.txt", "a.txt"} << QStringList{"a.txt", "a.txt"};
    QTest::newRow("names with spaces and unicode")
        << QStringList{" x y .txt", "\u00e9t\u00e9.txt"} << QStringList{" x y .txt", "\u00e9t\u00e9.txt"}
        << QStringList{" x y .txt", "\u00e9t\u00e9.txt"};
}

// present: "name" (1 byte), "name:size", or "name/" for a folder.
void TestAddEntries::files()
{
    QFETCH(QStringList, present);
    QFETCH(QStringList, chosen);
    QFETCH(QStringList, added);

    for (const QString &item : present) {
        // The name code is decoded here: a trailing "/" makes a folder, "name:size" splits at the
        // colon into a name and a byte count, and a bare name makes a 1-byte file.
        if (item.endsWith('/'))
            QVERIFY(QDir(m_dir->path()).mkdir(item.chopped(1)));
        else if (item.contains(':'))
            createFile(item.section(':', 0, 0), item.section(':', 1).toLongLong());
        else
            createFile(item);
    }
    // One queued answer is used by the one add call below.
    m_dialogs.fileAnswers = {selectionOf(chosen)};

    addChosenFiles(m_dialogs, m_list, m_messages);

    QStringList expected;
    for (const QString &name : added)
        expected.append(path(name));
    QCOMPARE(m_list.entries(), expected);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestAddEntries::cancelAddsNothing()
{
    m_list.append("kept");
    m_list.setCurrentIndex(0);

    // No answer is queued, which this test relies on to stand for Cancel.
    addChosenFiles(m_dialogs, m_list, m_messages);

    QCOMPARE(m_list.entries(), QStringList{"kept"});
    QCOMPARE(m_list.currentIndex(), 0);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestAddEntries::duplicatesKeepTheSelection()
{
    createFile("a.txt");
    createFile("b.txt");
    m_list.append(path("a.txt"));
    m_list.append("https://example.org");
    m_list.setCurrentIndex(1);
    // The two answers are used in order by the two calls below.
    m_dialogs.fileAnswers = {selectionOf({"a.txt", "b.txt"}), selectionOf({"a.txt"})};

    addChosenFiles(m_dialogs, m_list, m_messages);
    addChosenFiles(m_dialogs, m_list, m_messages);

    // The existing a.txt entry is not merged; both additions go at the end, and the current index
    // stays on the address at 1.
    QCOMPARE(m_list.entries(), (QStringList{path("a.txt"), "https://example.org", path("a.txt"),
                                            path("b.txt"), path("a.txt")}));
    QCOMPARE(m_list.currentIndex(), 1);
}

void TestAddEntries::nameWithLineBreakIsLeftOutAndToldOnce()
{
    createFile("a.txt");
    // Some file systems refuse line breaks in names, and the test is skipped there.
    if (!writeBytes(m_dir->filePath("line\nfeed.txt"), "x") ||
        !writeBytes(m_dir->filePath("carriage\rreturn.txt"), "x"))
        QSKIP("this file system does not take line breaks in names");
    m_dialogs.fileAnswers = {selectionOf({"line\nfeed.txt", "a.txt", "carriage\rreturn.txt"})};

    addChosenFiles(m_dialogs, m_list, m_messages);

    // Only a.txt is added; both refused names appear in one message, with each break shown as a
    // mark.
    QCOMPARE(m_list.entries(), QStringList{path("a.txt")});
    QCOMPARE(m_messages.shown.size(), 1);
    const RecordingMessageBox::Shown &message = m_messages.shown.first();
    QCOMPARE(message.title, QStringLiteral("Orvella"));
    QCOMPARE(message.icon, MessageBox::Icon::None);
    QVERIFY(message.text.contains("line\u21b5feed.txt"));
    QVERIFY(message.text.contains("carriage\u21b5return.txt"));
    // The accepted file must not appear in the list of refused names.
    QVERIFY(!message.text.contains("a.txt\n"));
}

void TestAddEntries::fileOf2GBIsAppended()
{
    QFile big(m_dir->filePath("big.bin"));
    QVERIFY(big.open(QIODevice::WriteOnly));
    // 3 << 30 is 3,221,225,472 bytes, above 2^31 - 1; the file is sparse, so little disk space is
    // used.
    if (!big.resize(qint64(3) << 30))
        QSKIP("no room for a sparse 3 GB file here");
    big.close();
    m_dialogs.fileAnswers = {selectionOf({"big.bin"})};

    addChosenFiles(m_dialogs, m_list, m_messages);

    QCOMPARE(m_list.entries(), QStringList{path("big.bin")});
}

void TestAddEntries::folderCancelAddsNothing()
{
    m_list.append("kept");

    addChosenFolder(m_dialogs, m_list, m_messages);

    QCOMPARE(m_list.entries(), QStringList{"kept"});
    QVERIFY(m_messages.shown.isEmpty());
    // The folder dialog was opened with this title even though it was cancelled.
    QCOMPARE(m_dialogs.folderTitles, QStringList{"Select folder"});
}

void TestAddEntries::folderAppendedExactlyAsReturned()
{
    const QString root = QDir::rootPath();
    const QString music = QDir::toNativeSeparators(m_dir->filePath("Music"));
    const QString withSeparator = music + QDir::separator();
    m_list.append("first");
    m_list.setCurrentIndex(0);
    // Five answers for five calls: each is appended as returned, including a repeat, a trailing
    // separator, the root and a relative name.
    m_dialogs.folderAnswers = {music, music, withSeparator, root, "relative"};

    for (int i = 0; i < 5; ++i)
        addChosenFolder(m_dialogs, m_list, m_messages);

    QCOMPARE(m_list.entries(), (QStringList{"first", music, music, withSeparator, root, "relative"}));
    QCOMPARE(m_list.currentIndex(), 0);
    QVERIFY(m_messages.shown.isEmpty());
}

void TestAddEntries::folderWithLineBreakOrNulIsRefused_data()
{
    QTest::addColumn<QString>("folder");
    QTest::addColumn<QString>("shown");
    QTest::newRow("line feed") << "/tmp/two\nlines"
                               << "/tmp/two\u21b5lines";
    QTest::newRow("carriage return") << "/tmp/two\rlines"
                                     << "/tmp/two\u21b5lines";
    // A CR LF pair becomes one mark, not two.
    QTest::newRow("CR LF, one mark") << "/tmp/two\r\nlines"
                                     << "/tmp/two\u21b5lines";
    // A NUL is shown as the text [NUL].
    QTest::newRow("NUL") << QString("/tmp/two") + QChar::Null + "parts"
                         << "/tmp/two[NUL]parts";
}

void TestAddEntries::folderWithLineBreakOrNulIsRefused()
{
    QFETCH(QString, folder);
    QFETCH(QString, shown);
    m_dialogs.folderAnswers = {folder};

    addChosenFolder(m_dialogs, m_list, m_messages);

    QVERIFY(m_list.isEmpty());
    QCOMPARE(m_messages.shown.size(), 1);
    const RecordingMessageBox::Shown &message = m_messages.shown.first();
    QCOMPARE(message.title, QStringLiteral("Orvella"));
    QCOMPARE(message.icon, MessageBox::Icon::None);
    QVERIFY2(message.text.startsWith("52\n"), qPrintable(message.text));
    // Neither a raw carriage return nor a NUL may reach the message.
    QVERIFY(!message.text.contains('\r'));
    QVERIFY(!message.text.contains(QChar::Null));
    QVERIFY2(message.text.contains(shown), qPrintable(message.text));
}

// The helper every add command appends through: what a list file could not keep is left out and
// told once, and the rest goes in, in order.
void TestAddEntries::appendingLeavesOutWhatTheListCannotHold()
{
    const QString withNul = QString("/e") + QChar::Null + "f";
    // The call returns true here, where two of the four entries are added.
    QVERIFY(appendEntries(m_list, {"/a", "/b\nc", "/d", withNul}, m_messages));

    QCOMPARE(m_list.entries(), (QStringList{"/a", "/d"}));
    QCOMPARE(m_messages.shown.size(), 1);
    QCOMPARE(m_messages.shown.first().text,
             "A list file holds one entry per line, so these entries, which hold a line break (shown as "
             "\u21b5) or a NUL character (shown as [NUL]), were not added:\n\n/b\u21b5c\n/e[NUL]f");
}

void TestAddEntries::fullListIsToldOnce_data()
{
    QTest::addColumn<bool>("folder");
    QTest::addColumn<int>("room");
    QTest::addColumn<QString>("added");
    QTest::newRow("three files, room for one") << false << 1 << "a.txt";
    QTest::newRow("a folder, no room") << true << 0 << "";
}

void TestAddEntries::fullListIsToldOnce()
{
    QFETCH(bool, folder);
    QFETCH(int, room);
    QFETCH(QString, added);
    QStringList filled;
    // filled holds kListCap minus room entries, numbered from room upward; with room 1 that is
    // 32766 entries, leaving one slot.
    for (int i = room; i < kListCap; ++i)
        filled.append(QString::number(i));
    m_list.replaceAll(filled);
    for (const char *name : {"a.txt", "b.txt", "c.txt"})
        createFile(name);
    m_dialogs.fileAnswers = {selectionOf({"a.txt", "b.txt", "c.txt"})};
    // Both answers are queued; only the one for the command run is used.
    m_dialogs.folderAnswers = {path("Music")};

    if (folder)
        addChosenFolder(m_dialogs, m_list, m_messages);
    else
        addChosenFiles(m_dialogs, m_list, m_messages);

    // The list ends exactly at the cap. With room 1, a.txt fills the last slot and b.txt and c.txt
    // are refused; with room 0, the folder is refused and the last entry stays "32766".
    QCOMPARE(m_list.count(), kListCap);
    QCOMPARE(m_list.entries().last(), added.isEmpty() ? filled.last() : path(added));
    // One message is shown, however many entries were left out.
    QCOMPARE(m_messages.shown.size(), 1);
}

QTEST_MAIN(TestAddEntries)
#include "test_add_entries.moc"
