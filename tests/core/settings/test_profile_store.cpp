/*
 * Checks ProfileStore, which reads and changes one settings file, against real files in a fresh
 * temporary folder. Data-driven tests seed raw bytes with writeBytes. They then either read one
 * value or make one change through the change helper, and compare the result or the file's exact
 * bytes. Further tests cover what must fail: text that would break the line format, a write cut
 * short by a size limit, and paths that are folders, FIFOs, endless or oversized files, each of
 * which must leave the path as it was. The last test checks that a file of exactly kSettingsBound
 * bytes still reads and rewrites.
 */
#include "core/settings/profile_store.h"
#include "support/file_helpers.h"
#include "support/file_size_limit.h"
#include "support/utf16_text.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

// The most bytes a settings file is read up to: 1 MB.
constexpr qint64 kSettingsBound = 1024 * 1024;

namespace {

// Runs one of the store's writes: "set", "removeKey" or "removeSection".
bool change(ProfileStore &store, const QString &operation, const QString &section, const QString &key,
            const QString &value, QString *error)
{
    // Any operation other than "set" or "removeKey" falls through to removeSection, where key and
    // value are not used.
    if (operation == "set")
        return store.setValue(section, key, value, error);
    if (operation == "removeKey")
        return store.removeKey(section, key, error);
    return store.removeSection(section, error);
}

// What the settings file holds when the disk fills up.
const QByteArray kSettingsBeforeFullDisk("; settings\r\n[Options]\r\nchkOpenList=0\r\nchkAutoClose=0\r\n");

} // namespace

class TestProfileStore : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void reads_data();
    void reads();
    void missingFileReadsEmptyAndStaysMissing();

    void firstWriteCreatesTheFile();
    void changes_data();
    void changes();
    void valuesReadBackWhole_data();
    void valuesReadBackWhole();

    void refusesTextThatBreaksTheFile_data();
    void refusesTextThatBreaksTheFile();
    void removingMissingNamesChangesNothing();
    void fullDiskKeepsTheFormerFile_data();
    void fullDiskKeepsTheFormerFile();
    void specialFilesAreNeitherWaitedOnNorWritten_data();
    void specialFilesAreNeitherWaitedOnNorWritten();
    void fileOfTheMostBytesReads();

private:
    QString filePath() const { return m_dir->filePath("settings.ini"); }

    // Replaced in init before each test, so every test starts in an empty folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestProfileStore::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestProfileStore::reads_data()
{
    // Each row gives raw file bytes and the names asked for; expected is the exact value, where an
    // empty string means nothing was found.
    QTest::addColumn<QByteArray>("content");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("expected");

    QTest::newRow("names in any letter case") << QByteArray("[OPTIONS]\r\nCHKOPENLIST=0\r\n") << "Options"
                                              << "chkOpenList"
                                              << "0";
    // Blanks and tabs around the brackets, the names, the = sign and the value are all trimmed.
    QTest::newRow("blanks around names, = and value")
        << QByteArray("  [ Options ]  \r\n\t chkOpenList \t=   1  \r\n") << "Options"
        << "chkOpenList"
        << "1";
    QTest::newRow("blanks around the asked names")
        << QByteArray("[Options]\r\nchkOpenList=1\r\n") << " Options "
        << " chkOpenList"
        << "1";
    // Matching outer quotes are stripped and the blanks inside them kept; a mismatched pair or a
    // lone quote character stays part of the value.
    QTest::newRow("double quotes dropped") << QByteArray("[S]\r\nk=\"  a b  \"\r\n") << "S"
                                           << "k"
                                           << "  a b  ";
    QTest::newRow("single quotes dropped") << QByteArray("[S]\r\nk='x'\r\n") << "S"
                                           << "k"
                                           << "x";
    QTest::newRow("quotes that do not match kept") << QByteArray("[S]\r\nk=\"x'\r\n") << "S"
                                                   << "k"
                                                   << "\"x'";
    QTest::newRow("a lone quote kept") << QByteArray("[S]\r\nk=\"\r\n") << "S"
                                       << "k"
                                       << "\"";
    // Only the first = splits key from value, so the rest, = included, is the value.
    QTest::newRow("equals sign inside the value") << QByteArray("[S]\r\nk=a=b\r\n") << "S"
                                                  << "k"
                                                  << "a=b";
    QTest::newRow("empty value") << QByteArray("[S]\r\nk=\r\n") << "S"
                                 << "k"
                                 << "";
    // Lines may end in LF, CR or CR LF, and the last may have no end; the CR after k=1 ends that
    // line, so [S] opens a section of its own.
    QTest::newRow("LF and CR line ends, none at the end") << QByteArray("[A]\nk=1\r[S]\nk=2") << "S"
                                                          << "k"
                                                          << "2";
    // Lines starting with ; or # are comments, so neither defines k.
    QTest::newRow("commented-out key") << QByteArray("[S]\r\n;k=1\r\n#k=2\r\n") << "S"
                                       << "k"
                                       << "";
    QTest::newRow("key of another section") << QByteArray("[A]\r\nk=1\r\n[S]\r\nj=2\r\n") << "S"
                                            << "k"
                                            << "";
    QTest::newRow("missing section") << QByteArray("[A]\r\nk=1\r\n") << "S"
                                     << "k"
                                     << "";
    // [S] and [s] count as one name, and the first section's key wins.
    QTest::newRow("first of two sections of one name") << QByteArray("[S]\r\nk=1\r\n[s]\r\nk=2\r\n") << "S"
                                                       << "k"
                                                       << "1";
    QTest::newRow("Windows-1252 text") << QByteArray("[S]\r\nk=caf\xE9 \x80 \x93q\x94\r\n") << "S"
                                       << "k"
                                       << "café € “q”";
    // A byte in a comment that is not valid UTF-8 does not stop the value line from reading as
    // UTF-8.
    QTest::newRow("a stray byte in a comment leaves UTF-8 values whole")
        << QByteArray(
               "; r\xE9sum\xE9\r\n[CurrentFile]\r\nFile=/home/\xD0\x9F\xD1\x80\xD0\xB8/\xE6\x97\xA5.orvl\r\n")
        << "CurrentFile"
        << "File"
        << "/home/При/日.orvl";
    QTest::newRow("UTF-16 little endian") << utf16("[S]\r\nk=/home/При/日.orvl\r\n", false) << "S"
                                          << "k"
                                          << "/home/При/日.orvl";
    // Only one leading byte-order mark is skipped; the second is text in front of "[S]", so that
    // line is no section header and k is not found.
    QTest::newRow("a second byte-order mark is text, not a blank")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=v\r\n") << "S"
        << "k"
        << "";
    // 300 x's then a y, so a value cut anywhere before its end fails the compare.
    const QString longValue = QString(300, u'x') + u'y';
    QTest::newRow("long value whole") << ("[S]\r\nk=" + longValue.toUtf8() + "\r\n") << "S"
                                      << "k" << longValue;
}

void TestProfileStore::reads()
{
    QFETCH(QByteArray, content);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, expected);

    QVERIFY(writeBytes(filePath(), content));
    QCOMPARE(ProfileStore(filePath()).value(section, key), expected);
}

void TestProfileStore::missingFileReadsEmptyAndStaysMissing()
{
    QString error;
    ProfileStore store(filePath());
    // With no file, reads give empty and both removals succeed without creating the file.
    QCOMPARE(store.value("Options", "chkOpenList"), QString());
    QVERIFY2(store.removeKey("Options", "chkOpenList", &error), qPrintable(error));
    QVERIFY2(store.removeSection("Options", &error), qPrintable(error));
    QVERIFY(!QFile::exists(filePath()));
}

void TestProfileStore::firstWriteCreatesTheFile()
{
    ProfileStore store(filePath());
    QString error;
    QVERIFY(store.setValue("Options", "chkOpenList", "1", &error));
    QVERIFY(error.isEmpty());
    // The first write creates the file with CR LF line ends, and the read after it ignores letter
    // case.
    QCOMPARE(readBytes(filePath()), QByteArray("[Options]\r\nchkOpenList=1\r\n"));
    QCOMPARE(store.value("options", "CHKOPENLIST"), QString("1"));
}

void TestProfileStore::changes_data()
{
    // Each row seeds before, applies one operation through change, and expects the file's exact
    // bytes after.
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");
    QTest::addColumn<QByteArray>("after");

    QTest::newRow("replace keeps every other line")
        << QByteArray("; written by hand\r\n[Options]\r\nchkOpenList=1\r\n; note\r\nchkAutoClose=1\r\n\r\n"
                      "[Unknown]\r\nx = y\r\n")
        << "set"
        << "Options"
        << "chkOpenList"
        << "0"
        << QByteArray("; written by hand\r\n[Options]\r\nchkOpenList=0\r\n; note\r\nchkAutoClose=1\r\n\r\n"
                      "[Unknown]\r\nx = y\r\n");
    // The replaced line is written back as key=value with its blanks dropped, but the stored
    // spelling of both names is kept.
    QTest::newRow("replace in another letter case keeps the stored name")
        << QByteArray("[options]\r\n  CHKOPENLIST = 1\r\n") << "set"
        << "Options"
        << "chkOpenList"
        << "0" << QByteArray("[options]\r\nCHKOPENLIST=0\r\n");
    QTest::newRow("missing section added at the end")
        << QByteArray("[Delay]\r\nupdownDelay=5\r\n") << "set"
        << "Options"
        << "chkOpenList"
        << "1" << QByteArray("[Delay]\r\nupdownDelay=5\r\n[Options]\r\nchkOpenList=1\r\n");
    // A new key goes right after the section's last key line, ahead of the blank line and comment
    // leading into the next section.
    QTest::newRow("missing key added after the section's last key")
        << QByteArray("[A]\r\nx=1\r\n\r\n; about B\r\n[B]\r\ny=2\r\n") << "set"
        << "a"
        << "z"
        << "3" << QByteArray("[A]\r\nx=1\r\nz=3\r\n\r\n; about B\r\n[B]\r\ny=2\r\n");
    QTest::newRow("missing key in an empty section") << QByteArray("[A]\r\n[B]\r\n") << "set"
                                                     << "A"
                                                     << "k"
                                                     << "v" << QByteArray("[A]\r\nk=v\r\n[B]\r\n");
    // Every line of a rewritten file ends in CR LF, whatever its ending was before.
    QTest::newRow("LF and CR files rewritten with CR LF") << QByteArray("[S]\nk=1\r; c\n") << "set"
                                                          << "S"
                                                          << "k"
                                                          << "2" << QByteArray("[S]\r\nk=2\r\n; c\r\n");
    // No file exists here; a value with blanks at either end is written in double quotes, so a
    // read, which trims blanks and strips matching quotes, gives it back whole.
    QTest::newRow("blanks around a value kept by quotes") << QByteArray() << "set"
                                                          << "S"
                                                          << "k"
                                                          << "  x " << QByteArray("[S]\r\nk=\"  x \"\r\n");
    // Untouched lines keep their Windows-1252 bytes; only the changed line is written, in UTF-8.
    QTest::newRow("Windows-1252 lines kept byte for byte, new ones in UTF-8")
        << QByteArray("; r\xE9sum\xE9 \x93x\x94\r\n[S]\r\nn=caf\xE9\r\nk=1\r\n") << "set"
        << "S"
        << "k"
        << "ü" << QByteArray("; r\xE9sum\xE9 \x93x\x94\r\n[S]\r\nn=caf\xE9\r\nk=\xC3\xBC\r\n");
    // A UTF-16 file is written back wholly in UTF-8, with no mark in front.
    QTest::newRow("UTF-16 rewritten as UTF-8") << utf16("; é\r\n[S]\r\nk=1\r\n", false) << "set"
                                               << "S"
                                               << "k"
                                               << "2" << QByteArray("; \xC3\xA9\r\n[S]\r\nk=2\r\n");
    // The UTF-8 mark followed by bytes that would open a UTF-16 mark stays at the head of the
    // first line, and the new section is added after it.
    QTest::newRow("a first line that would read as a UTF-16 mark keeps its mark")
        << QByteArray("\xEF\xBB\xBF\xFF\xFE; x\r\n") << "set"
        << "S"
        << "k"
        << "v" << QByteArray("\xEF\xBB\xBF\xFF\xFE; x\r\n[S]\r\nk=v\r\n");
    QTest::newRow("a second byte-order mark kept in front of the first line")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=1\r\n") << "set"
        << "T"
        << "k"
        << "2" << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF[S]\r\nk=1\r\n[T]\r\nk=2\r\n");
    QTest::newRow("remove key in another letter case") << QByteArray("[S]\r\na=1\r\nb=2\r\n") << "removeKey"
                                                       << "s"
                                                       << "A"
                                                       << "" << QByteArray("[S]\r\nb=2\r\n");
    // Removing a section also removes the comments between its header and the next one; the
    // comment above its header stays.
    QTest::newRow("remove section with its keys and comments")
        << QByteArray("; top\r\n[A]\r\nx=1\r\n; in A\r\n[B]\r\ny=2\r\n") << "removeSection"
        << "a"
        << ""
        << "" << QByteArray("; top\r\n[B]\r\ny=2\r\n");
    // Every section of that name is removed, in any letter case.
    QTest::newRow("remove section that appears twice")
        << QByteArray("[A]\r\nx=1\r\n[B]\r\ny=2\r\n[a]\r\nz=3\r\n") << "removeSection"
        << "A"
        << ""
        << "" << QByteArray("[B]\r\ny=2\r\n");
}

void TestProfileStore::changes()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, operation);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);
    QFETCH(QByteArray, after);

    // An empty before means no file at all, not an empty file.
    if (!before.isEmpty())
        QVERIFY(writeBytes(filePath(), before));
    ProfileStore store(filePath());
    QString error;
    QVERIFY2(change(store, operation, section, key, value, &error), qPrintable(error));
    QCOMPARE(readBytes(filePath()), after);
}

void TestProfileStore::valuesReadBackWhole_data()
{
    QTest::addColumn<QString>("value");

    QTest::newRow("empty") << "";
    QTest::newRow("Windows path") << "C:\\Lists\\work.orvl";
    QTest::newRow("blanks in front") << "  lead";
    QTest::newRow("blanks behind") << "trail  ";
    QTest::newRow("in double quotes") << "\"quoted\"";
    QTest::newRow("in single quotes") << "'single'";
    QTest::newRow("equals sign") << "a=b";
    // Values that look like comments, sections or quoted text, or hold =, must still read back
    // exactly as set.
    QTest::newRow("looks like a comment") << "; not a comment";
    QTest::newRow("looks like a section") << "[S]";
    QTest::newRow("not Latin-1") << "/home/ü/日本/list.orvl";
    QTest::newRow("500 characters") << QString(500, u'p');
}

void TestProfileStore::valuesReadBackWhole()
{
    QString error;
    QFETCH(QString, value);

    ProfileStore store(filePath());
    // Setting "first" beforehand makes the second call replace an existing line, so every value
    // goes through the replace path.
    QVERIFY2(store.setValue("CurrentFile", "File", "first", &error), qPrintable(error));
    QVERIFY2(store.setValue("CurrentFile", "File", value, &error), qPrintable(error));
    QCOMPARE(store.value("CurrentFile", "File"), value);
}

void TestProfileStore::refusesTextThatBreaksTheFile_data()
{
    // Each row holds text that would split or end a line early, or a name no read could match, so
    // setValue must refuse it.
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<QString>("value");

    QTest::newRow("LF in the value") << "CurrentFile"
                                     << "File"
                                     << "/tmp/a\nb.orvl";
    QTest::newRow("CR in the value") << "CurrentFile"
                                     << "File"
                                     << "/tmp/a\rb.orvl";
    QTest::newRow("NUL in the value") << "CurrentFile"
                                      << "File" << QString("/tmp/a") + QChar(0) + "b";
    QTest::newRow("line break in the section") << "Current\nFile"
                                               << "File"
                                               << "x";
    QTest::newRow("line break in the key") << "CurrentFile"
                                           << "Fi\r\nle"
                                           << "x";
    QTest::newRow("equals sign in the key") << "CurrentFile"
                                            << "a=b"
                                            << "x";
    // A key of only blanks counts as empty, as reads trim names.
    QTest::newRow("empty key") << "CurrentFile"
                               << " "
                               << "x";
    QTest::newRow("empty section") << ""
                                   << "File"
                                   << "x";
}

void TestProfileStore::refusesTextThatBreaksTheFile()
{
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(QString, value);

    // Refused with no file present: the call fails with a reason and the file is not created.
    ProfileStore store(filePath());
    QString error;
    QVERIFY(!store.setValue(section, key, value, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFile::exists(filePath()));

    // Refused again with a file present, and its bytes stay unchanged.
    const QByteArray before("[CurrentFile]\r\nFile=/tmp/old.orvl\r\n");
    QVERIFY(writeBytes(filePath(), before));
    QVERIFY2(!store.setValue(section, key, value, &error), qPrintable(error));
    QCOMPARE(readBytes(filePath()), before);
}

void TestProfileStore::removingMissingNamesChangesNothing()
{
    QString error;
    // LF line ends, so any rewrite, which uses CR LF, would change these bytes.
    const QByteArray before("[A]\nx=1\n");
    QVERIFY(writeBytes(filePath(), before));
    ProfileStore store(filePath());
    QVERIFY2(store.removeKey("A", "y", &error), qPrintable(error));
    QVERIFY2(store.removeKey("B", "x", &error), qPrintable(error));
    QVERIFY2(store.removeSection("B", &error), qPrintable(error));
    QCOMPARE(readBytes(filePath()), before);
}

// Room for less than the new file, so a cut new file taking the former one's place would show. A
// value set adds to the former file: it gets room for more than that, or its cut file would look
// like the former one.
void TestProfileStore::fullDiskKeepsTheFormerFile_data()
{
    QTest::addColumn<QString>("operation");
    QTest::addColumn<QString>("section");
    QTest::addColumn<QString>("key");
    QTest::addColumn<int>("room");

    // kSettingsBeforeFullDisk is 54 bytes, so a set gets room for 64; its new file adds a
    // [CurrentFile] header and a File line, far more than 10 bytes, so a 64-byte cut copy would
    // differ from the former 54. The removals get 6, below either shrunk file: 38 bytes without
    // chkAutoClose, 12 with only the comment left.
    QTest::newRow("a value set") << "set"
                                 << "CurrentFile"
                                 << "File" << int(kSettingsBeforeFullDisk.size()) + 10;
    QTest::newRow("a key removed") << "removeKey"
                                   << "Options"
                                   << "chkAutoClose" << 6;
    QTest::newRow("a section removed") << "removeSection"
                                       << "Options"
                                       << "" << 6;
}

void TestProfileStore::fullDiskKeepsTheFormerFile()
{
    QFETCH(QString, operation);
    QFETCH(QString, section);
    QFETCH(QString, key);
    QFETCH(int, room);

    const QByteArray before = kSettingsBeforeFullDisk;
    QVERIFY(writeBytes(filePath(), before));
    bool written = true;
    QString error;
    {
        // The limit object lives only in this block, so the checks after the block run once it is
        // gone.
        const FileSizeLimit limit(room);
        QVERIFY(limit.isReady());
        ProfileStore store(filePath());
        written = change(store, operation, section, key, "/home/user/list.orvl", &error);
    }
    // The change fails, its reason names the size error, and the file keeps its former bytes, so
    // no cut file took its place.
    QVERIFY(!written);
    QVERIFY2(error.contains("File too large"), qPrintable(error));
    QCOMPARE(readBytes(filePath()), before);
}

void TestProfileStore::specialFilesAreNeitherWaitedOnNorWritten_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to /dev/zero") << "zero";
    QTest::newRow("2 GB of nothing") << "sparse";
    QTest::newRow("one byte more than a settings file holds") << "large";
}

// A folder holds no settings, a FIFO would block the open, /dev/zero and a huge file fill the
// memory; each returns at once.
void TestProfileStore::specialFilesAreNeitherWaitedOnNorWritten()
{
    QFETCH(QString, kind);

    const QString path = m_dir->filePath(kind);
    if (kind == "folder") {
        QVERIFY(QDir(m_dir->path()).mkdir(kind));
    } else if (kind == "fifo") {
        // A FIFO with no writer, so a blocking open for reading would hang the test.
        QVERIFY(::mkfifo(QFile::encodeName(path).constData(), 0600) == 0);
    } else if (kind == "zero") {
        QVERIFY(QFile::link("/dev/zero", path));
    } else {
        QFile file(path);
        QVERIFY(file.open(QIODevice::WriteOnly));
        QVERIFY(file.write("[S]\r\nk=v\r\n") > 0);
        // 2LL << 30 is 2147483648 bytes; the other case is kSettingsBound + 1, 1048577 bytes.
        // Resizing past the written bytes fills the rest with zeros.
        QVERIFY(file.resize(kind == "sparse" ? 2LL << 30 : kSettingsBound + 1));
    }
    // Kind, size and modification time are taken before, so any write through the store would show
    // in the compares after.
    const QFileInfo before(path);

    ProfileStore store(path);
    QCOMPARE(store.value("S", "k"), QString());
    QString error;
    // Every write fails with a reason, removeSection too, though removing from a missing file
    // succeeds.
    QVERIFY(!store.setValue("S", "k", "new", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY2(!store.removeSection("S", &error), qPrintable(error));
    const QFileInfo after(path);
    QCOMPARE(after.isFile(), before.isFile());
    QCOMPARE(after.size(), before.size());
    QCOMPARE(after.lastModified(), before.lastModified());
}

void TestProfileStore::fileOfTheMostBytesReads()
{
    QString error;
    // 11 bytes here, then 1048563 c's and CR LF, make exactly 1048576 bytes, kSettingsBound; the
    // set keeps that size, as w replaces v.
    QByteArray bytes("[S]\r\nk=v\r\n;");
    bytes += QByteArray(kSettingsBound - bytes.size() - 2, 'c') + "\r\n";
    QVERIFY(writeBytes(filePath(), bytes));
    ProfileStore store(filePath());
    QCOMPARE(store.value("S", "k"), QString("v"));
    QVERIFY2(store.setValue("S", "k", "w", &error), qPrintable(error));
    QCOMPARE(store.value("S", "k"), QString("w"));
}

QTEST_GUILESS_MAIN(TestProfileStore)
#include "test_profile_store.moc"
