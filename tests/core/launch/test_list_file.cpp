/*
 * Checks readListFile and writeListFile against real files in a temporary folder that is new for
 * each test. Some rows write entries and compare the exact bytes and the list read back. Others
 * write raw bytes and compare what the reader makes of them: leading blanks, surrounding quotes,
 * blank lines, NULs, mixed line ends, byte-order marks and encodings. Further tests cover the
 * entry cap, the 64 MiB limit and paths that are not regular or not readable, each read reporting
 * an Outcome, and check that a write which would not read back whole is refused and leaves the
 * former file's bytes.
 */
#include "core/launch/launch_list_model.h"
#include "core/launch/list_file.h"
#include "support/file_helpers.h"
#include "support/file_size_limit.h"
#include "support/unprivileged_user.h"
#include "support/utf16_text.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

#include <sys/stat.h>

namespace {

using Outcome = ListFileContents::Outcome;

// How much a list holds and a list file may take, as the user is told.
constexpr int kListCap = 32767;
// 64 MiB is 67,108,864 bytes; a file of exactly this size still reads Whole, and one byte more
// reads TooLarge.
constexpr qint64 kMegabytes64 = 64 * 1024 * 1024;

// Entries of 'x' that take exactly bytes as a list file, each line at most 2 MB long.
QStringList entriesTaking(qint64 bytes)
{
    // Each full line is 2,097,152 bytes: that many minus two 'x' characters plus CR LF. For 64 MiB
    // the loop makes 32 such entries and leaves nothing over.
    QStringList entries;
    constexpr qint64 line = 2 * 1024 * 1024;
    for (; bytes >= line; bytes -= line)
        entries.append(QString(line - 2, u'x'));
    if (bytes > 0)
        entries.append(QString(bytes - 2, u'x'));
    return entries;
}

// The bytes of a list file that holds each entry on a line as it stands.
QByteArray linesOf(const QStringList &entries)
{
    QByteArray bytes;
    for (const QString &entry : entries)
        bytes += entry.toUtf8() + "\r\n";
    return bytes;
}

} // namespace

// Registered so Outcome can be a column in the data-driven rows.
Q_DECLARE_METATYPE(ListFileContents::Outcome)

class TestListFile : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void roundTrips_data();
    void roundTrips();
    void reads_data();
    void reads();
    void takesNoMoreThanTheCap_data();
    void takesNoMoreThanTheCap();
    void readsNoFurtherThanTheMostBytes_data();
    void readsNoFurtherThanTheMostBytes();
    void unopenableFileGivesEmptyList_data();
    void unopenableFileGivesEmptyList();
    void writesOnlyWhatReadsBackWhole_data();
    void writesOnlyWhatReadsBackWhole();

    void firstEntryStartingWithByteOrderMarkReadsBack();
    void emptyListIsZeroBytes();
    void fullDiskKeepsTheFormerFile();
    void refusesEntriesThatBreakALine_data();
    void refusesEntriesThatBreakALine();

private:
    // Every test uses the same file name; they stay apart because init makes a new folder each
    // time.
    QString filePath() const { return m_dir->filePath("list.orvl"); }

    // Replaced in init before each test function and each data row; replacing it destroys the
    // previous folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestListFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    // A folder that could not be made fails the test here, before any write.
    QVERIFY(m_dir->isValid());
}

void TestListFile::roundTrips_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<QByteArray>("written");

    // For most rows the expected bytes are each entry followed by CR LF, so the lambda derives
    // them from the entries.
    const auto asTheyStand = [](const char *name, const QStringList &entries) {
        QTest::newRow(name) << entries << linesOf(entries);
    };
    // Commas, quotes inside a line, tabs, trailing blanks and characters beyond Latin-1 need no
    // escaping and come back as written.
    asTheyStand("drive path, folder, address", {"C:\\Lists\\work.txt", "C:\\Lists", "https://example.com/"});
    asTheyStand("comma in a path", {"C:\\My Files\\a,b.txt", "/home/u/a,b,c.pdf"});
    asTheyStand("double quotes inside", {"say \"hi\".txt", "\"", "a\"b", "\"/a\" b", "/a \"b\""});
    asTheyStand("network paths", {"//server/share/doc.txt", "\\\\server\\share\\doc.txt"});
    asTheyStand("relative paths", {"doc.txt", "sub/doc.txt", "..\\up.txt", "x"});
    asTheyStand("addresses with commas", {"https://example.com/a,b?c=1,2", "HTTP://EXAMPLE.COM/,"});
    asTheyStand("other schemes", {"ftp://example.com/f", "mailto:someone@example.com", "file:///tmp"});
    asTheyStand("blanks inside and behind", {"/tmp/a b.txt", "/tmp/trailing  ", "\ttab"});
    asTheyStand("characters beyond Latin-1", {"/home/ü/日本/файл.txt", "C:\\Users\\Zoë\\é.txt"});
    asTheyStand("duplicates", {"/a", "/a", "/a"});
    asTheyStand("empty list", {});
    // The reader drops blanks in front of a line and a pair of double quotes around it; an entry
    // that holds them is written inside a pair of quotes of its own.
    QTest::newRow("double quotes around") << QStringList{"\"quoted\"", "\"\"", "\" /a\""}
                                          << QByteArray("\"\"quoted\"\"\r\n\"\"\"\"\r\n\"\" /a\"\"\r\n");
    // A leading blank would be stripped on read, so " /tmp/a" is written quoted; " \"/b\"" is
    // quoted as well, and the read removes only that outer pair, giving back the inner quotes.
    QTest::newRow("blanks in front") << QStringList{" /tmp/a", "   ", " \"/b\""}
                                     << QByteArray("\" /tmp/a\"\r\n\"   \"\r\n\" \"/b\"\"\r\n");
}

void TestListFile::roundTrips()
{
    QFETCH(QStringList, entries);
    QFETCH(QByteArray, written);

    QString error;
    // The error text is printed only if the write fails.
    QVERIFY2(writeListFile(filePath(), entries, &error), qPrintable(error));
    // The exact bytes are compared before the read, so a writer and reader that agreed on some
    // other format would still fail here.
    QCOMPARE(readBytes(filePath()), written);

    const ListFileContents read = readListFile(filePath());
    QCOMPARE(read.outcome, Outcome::Whole);
    QCOMPARE(read.entries, entries);
}

void TestListFile::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    // A zero-byte file is a whole, empty list, not an error.
    QTest::newRow("zero bytes") << QByteArray() << QStringList{};
    // Blanks are stripped only in front: "/tmp/b " keeps its trailing space.
    QTest::newRow("leading spaces skipped")
        << QByteArray("   /tmp/a\r\n /tmp/b \r\n") << QStringList{"/tmp/a", "/tmp/b "};
    // Lines that are empty or only blanks give no entry.
    QTest::newRow("empty and blank lines dropped")
        << QByteArray("\r\n/a\r\n\r\n   \r\n/b\r\n\r\n") << QStringList{"/a", "/b"};
    // CR LF, a lone LF and a lone CR each end a line, and a last line with no line end still
    // counts.
    QTest::newRow("mixed line ends") << QByteArray("/a\r\n/b\n/c\r/d") << QStringList{"/a", "/b", "/c", "/d"};
    QTest::newRow("a second byte-order mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/a\r\n") << QStringList{QString(QChar(0xFEFF)) + "/a"};
    // The encoding is judged line by line: the line holding a byte that is not valid UTF-8 is read
    // one byte per character, while the lines around it are still read as UTF-8.
    QTest::newRow("a stray byte garbles no other line")
        << QByteArray("/home/u/\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt\r\n"
                      "https://\xE4\xBE\x8B\xE3\x81\x88.jp/\xE6\x97\xA5\xE6\x9C\xAC\r\n"
                      "/home/u/bad\xFF.txt\r\n"
                      "/home/u/caf\xC3\xA9.txt\r\n")
        << QStringList{"/home/u/Привет.txt", "https://例え.jp/日本", "/home/u/badÿ.txt", "/home/u/café.txt"};
    // The second argument of utf16 picks the byte order, true for big endian here. Within it LF,
    // an empty line, leading blanks and a lone CR behave as in UTF-8, and an emoji outside the
    // basic plane survives.
    QTest::newRow("UTF-16 big endian")
        << utf16("/café.txt\n\n  /b\r/😀", true) << QStringList{"/café.txt", "/b", "/😀"};
    QTest::newRow("UTF-16 with a NUL")
        << utf16(QString("/a") + QChar(0) + "b\r\n/c", false) << QStringList{"/ab", "/c"};
    QTest::newRow("NUL bytes dropped, nothing cut")
        << QByteArray("/a\0b\r\n\0\0\r\n/c\0", 13) << QStringList{"/ab", "/c"};
    QTest::newRow("double quotes around a line dropped")
        << QByteArray("\"/srv/a, b.txt\"\r\n   \"https://example.com/?a=1,2\"\r\n")
        << QStringList{"/srv/a, b.txt", "https://example.com/?a=1,2"};
    // Within the quotes, blanks at either end are kept, and a line of quoted blanks alone still
    // gives an entry.
    QTest::newRow("blanks inside the quotes kept")
        << QByteArray("\"  /srv/a \"\r\n\"  \"\r\n") << QStringList{"  /srv/a ", "  "};
    // Only one outer pair is removed, so doubled quotes leave one pair in the entry.
    QTest::newRow("one pair of quotes dropped") << QByteArray("\"\"/a\"\"\r\n") << QStringList{"\"/a\""};
    // A pair of quotes with nothing inside gives an empty entry, which is dropped like an empty
    // line, even after leading blanks.
    QTest::newRow("empty quotes give no entry")
        << QByteArray("\"\"\r\n  \"\"\r\n/a\r\n") << QStringList{"/a"};
    // Quotes go only when the line, after its leading blanks, both starts and ends with one: a
    // blank after the closing quote keeps them, and a lone quote is an entry of its own.
    QTest::newRow("quotes that do not enclose the line kept")
        << QByteArray("\"/a\" b\r\n/b \"c\"\r\n\"\r\n\"/c\" \r\n")
        << QStringList{"\"/a\" b", "/b \"c\"", "\"", "\"/c\" "};
    QTest::newRow("quoted Windows-1252 line")
        << QByteArray("\"C:\\caf\xE9, 2\"\r\n") << QStringList{"C:\\café, 2"};
    // The length 15 again keeps the NULs; they are removed before the quote check, so the line
    // that begins with a NUL still counts as quoted.
    QTest::newRow("quoted line with a NUL")
        << QByteArray("\"/a\0b\"\r\n\0\"/c\"\r\n", 15) << QStringList{"/ab", "/c"};
    QTest::newRow("quoted UTF-16 line")
        << utf16("\"/café, b\"\r\n  \"/d\"", false) << QStringList{"/café, b", "/d"};
}

void TestListFile::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);

    QVERIFY(writeBytes(filePath(), bytes));
    const ListFileContents read = readListFile(filePath());
    QCOMPARE(read.outcome, Outcome::Whole);
    QVERIFY(read.error.isEmpty());
    QCOMPARE(read.entries, entries);
}

void TestListFile::takesNoMoreThanTheCap_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<Outcome>("outcome");

    // Each entry is followed by a blank line, so the file has twice as many lines as entries; only
    // non-empty lines count towards the cap of 32767.
    QTest::newRow("exactly the cap") << kListCap << Outcome::Whole;
    QTest::newRow("one more than the cap") << kListCap + 1 << Outcome::TooManyEntries;
    QTest::newRow("far more than the cap") << 40000 << Outcome::TooManyEntries;
}

void TestListFile::takesNoMoreThanTheCap()
{
    QFETCH(int, lines);
    QFETCH(Outcome, outcome);

    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "/entry/" + QByteArray::number(i) + "\r\n\r\n";
    QVERIFY(writeBytes(filePath(), bytes));

    const ListFileContents read = readListFile(filePath());
    QCOMPARE(read.outcome, outcome);
    // Whether the outcome is Whole or TooManyEntries, exactly kListCap entries come back, the
    // first of the file in order, /entry/0 through /entry/32766.
    QCOMPARE(read.entries.size(), kListCap);
    QCOMPARE(read.entries.first(), QString("/entry/0"));
    QCOMPARE(read.entries.last(), QString("/entry/%1").arg(kListCap - 1));
}

void TestListFile::readsNoFurtherThanTheMostBytes_data()
{
    QTest::addColumn<QByteArray>("start");
    QTest::addColumn<qint64>("size");
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<Outcome>("outcome");

    const QByteArray lines("/a\r\n/b\r\n");
    // These rows differ only in total size once resize pads the file with zero bytes: 67,108,864
    // bytes is Whole, one more is TooLarge, and the entries before the padding still come back.
    QTest::newRow("as large as allowed")
        << lines << kMegabytes64 << QStringList{"/a", "/b"} << Outcome::Whole;
    QTest::newRow("one byte more") << lines << kMegabytes64 + 1 << QStringList{"/a", "/b"}
                                   << Outcome::TooLarge;
    // 2LL << 30 is 2 GiB; the read stops at the limit and still gives the single entry.
    QTest::newRow("2 GB line of nothing")
        << QByteArray("/a\r\n") << qint64(2LL << 30) << QStringList{"/a"} << Outcome::TooLarge;
    // The limit counts bytes of the file, not characters, for UTF-16 as well.
    QTest::newRow("UTF-16, one byte more")
        << utf16("/a\r\n/b\r\n", false) << kMegabytes64 + 1 << QStringList{"/a", "/b"} << Outcome::TooLarge;
}

// The rest of a file beyond the most bytes read is a line of NULs, which gives no entry: reading
// it all would only take time and memory.
void TestListFile::readsNoFurtherThanTheMostBytes()
{
    QFETCH(QByteArray, start);
    QFETCH(qint64, size);
    QFETCH(QStringList, entries);
    QFETCH(Outcome, outcome);

    {
        QFile file(filePath());
        QVERIFY(file.open(QIODevice::WriteOnly));
        QCOMPARE(file.write(start), start.size());
        // QFile::resize fills the added bytes with zeros; the file closes when this block ends,
        // before it is read.
        QVERIFY(file.resize(size));
    }
    const ListFileContents read = readListFile(filePath());
    QCOMPARE(read.entries, entries);
    QCOMPARE(read.outcome, outcome);
}

void TestListFile::unopenableFileGivesEmptyList_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<Outcome>("outcome");

    QTest::newRow("missing file") << "missing.orvl" << Outcome::Missing;
    QTest::newRow("folder") << "folder.orvl" << Outcome::NotAFile;
    QTest::newRow("empty path") << "" << Outcome::Unreadable;
    QTest::newRow("FIFO") << "fifo.orvl" << Outcome::NotAFile;
    QTest::newRow("link to /dev/zero") << "zero.orvl" << Outcome::NotAFile;
    QTest::newRow("no permission to read") << "unreadable.orvl" << Outcome::Unreadable;
}

void TestListFile::unopenableFileGivesEmptyList()
{
    QFETCH(QString, name);
    QFETCH(Outcome, outcome);

    // All the special paths are made for every row; each row reads only the one it names.
    QVERIFY(QDir(m_dir->path()).mkdir("folder.orvl"));
    // A FIFO would block the open, /dev/zero fill the memory; each returns at once.
    QVERIFY(::mkfifo(QFile::encodeName(m_dir->filePath("fifo.orvl")).constData(), 0600) == 0);
    // The FIFO is made readable, so the read cannot fail on permission and must be caught as not a
    // regular file.
    QVERIFY(QFile::setPermissions(m_dir->filePath("fifo.orvl"), QFile::ReadOther | QFile::ReadOwner));
    // The link must be judged by what it points to; read as it is, /dev/zero never ends.
    QVERIFY(QFile::link("/dev/zero", m_dir->filePath("zero.orvl")));
    QVERIFY(writeBytes(m_dir->filePath("unreadable.orvl"), "/a\r\n"));
    // Only the owner may write, and nobody may read.
    QVERIFY(QFile::setPermissions(m_dir->filePath("unreadable.orvl"), QFile::WriteOwner));
    // The UnprivilegedUser object lives until the function returns, so the read below runs while
    // it exists; isReady must hold first.
    const UnprivilegedUser user({m_dir->path(), m_dir->filePath("unreadable.orvl")});
    QVERIFY(user.isReady());
    // An empty name becomes an empty QString path, which reads as Unreadable, not Missing.
    const ListFileContents read = readListFile(name.isEmpty() ? QString() : m_dir->filePath(name));
    QCOMPARE(read.outcome, outcome);
    QVERIFY(read.entries.isEmpty());
    // A missing file is an expected case with no error text; every other outcome here carries a
    // message.
    QCOMPARE(read.error.isEmpty(), outcome == Outcome::Missing);
}

void TestListFile::writesOnlyWhatReadsBackWhole_data()
{
    QTest::addColumn<QByteArray>("file");     // what the file holds first, when not built from entries
    QTest::addColumn<QStringList>("entries"); // what is written, when the file is not read first
    QTest::addColumn<bool>("written");

    // 32767 entries of "/e" are within the cap and written; 32768 are refused.
    QTest::newRow("as many entries as a list holds") << QByteArray() << QStringList(kListCap, "/e") << true;
    QTest::newRow("one entry more") << QByteArray() << QStringList(kListCap + 1, "/e") << false;
    // entriesTaking gives exactly 64 MiB of lines, the largest file the reader takes whole.
    QTest::newRow("as many bytes as a list file may take")
        << QByteArray() << entriesTaking(kMegabytes64) << true;
    QTest::newRow("one byte more") << QByteArray() << entriesTaking(kMegabytes64 + 1) << false;
    // Read whole, these 22 MB of Windows-1252 euro signs grow to 66 MB in UTF-8.
    QByteArray windows1252;
    for (int i = 0; i < 22; ++i)
        windows1252 += QByteArray(1024 * 1024 - 2, '\x80') + "\r\n";
    // This row takes its entries from reading the file, which is Whole at 22 MiB; written back as
    // UTF-8 they would pass 64 MiB, so the write is refused.
    QTest::newRow("Windows-1252 that grows too large") << windows1252 << QStringList() << false;
}

// The writer and the reader agree: what is written reads back whole, and a list that would not
// is refused, leaving the former file as it was.
void TestListFile::writesOnlyWhatReadsBackWhole()
{
    QFETCH(QByteArray, file);
    QFETCH(QStringList, entries);
    QFETCH(bool, written);

    // When a row gives no file bytes, the former file is the single line /old, which a refused
    // write must leave alone.
    const QByteArray before = file.isEmpty() ? QByteArray("/old\r\n") : file;
    QVERIFY(writeBytes(filePath(), before));
    if (!file.isEmpty()) {
        const ListFileContents read = readListFile(filePath());
        QCOMPARE(read.outcome, Outcome::Whole);
        // The entries come from the read, so the write gets exactly what the reader produced.
        entries = read.entries;
    }
    QString error;
    QCOMPARE(writeListFile(filePath(), entries, &error), written);
    if (!written) {
        QVERIFY(!error.isEmpty());
        // Compared byte for byte: a refused write leaves the former file untouched.
        QVERIFY(readBytes(filePath()) == before);
        return;
    }
    const ListFileContents read = readListFile(filePath());
    QCOMPARE(read.outcome, Outcome::Whole);
    QCOMPARE(read.entries.size(), entries.size());
    QVERIFY(read.entries == entries);
}

// The reader skips a byte-order mark at the start of a file, so the writer puts one in front of
// an entry that starts with that character.
void TestListFile::firstEntryStartingWithByteOrderMarkReadsBack()
{
    const QStringList entries{QString(QChar(0xFEFF)) + "/tmp/a", "/tmp/b"};
    QString error;
    QVERIFY2(writeListFile(filePath(), entries, &error), qPrintable(error));
    // Two marks are written: the first is skipped on read as the file's marker, and the second is
    // the entry's own first character.
    QCOMPARE(readBytes(filePath()), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/tmp/a\r\n/tmp/b\r\n"));
    QCOMPARE(readListFile(filePath()).entries, entries);
}

void TestListFile::emptyListIsZeroBytes()
{
    QString error;
    // An old file is there first, so the test shows that writing an empty list truncates it
    // instead of keeping or deleting it.
    QVERIFY(writeBytes(filePath(), "/old\r\n"));
    QVERIFY2(writeListFile(filePath(), {}, &error), qPrintable(error));
    QVERIFY(QFile::exists(filePath()));
    // The file exists with size 0: no marker and no line end are written for an empty list.
    QCOMPARE(QFileInfo(filePath()).size(), 0);
    const ListFileContents read = readListFile(filePath());
    QCOMPARE(read.outcome, Outcome::Whole);
    QVERIFY(read.entries.isEmpty());
}

void TestListFile::fullDiskKeepsTheFormerFile()
{
    const QByteArray before("/home/user/a.txt\r\nhttps://example.com/\r\n");
    QVERIFY(writeBytes(filePath(), before));
    bool written = true;
    QString error;
    {
        // Room for more than the former file and less than the new one, which begins otherwise: a
        // cut new file taking the former one's place would show.
        const FileSizeLimit limit(before.size() + 10);
        QVERIFY(limit.isReady());
        // The write runs while the limit exists; the limit ends with the block, before the checks.
        written = writeListFile(filePath(), {"/home/user/b.txt", "/home/user/a.txt", "https://example.com/"},
                                &error);
    }
    QVERIFY(!written);
    // The error text must carry the system's reason for the failure.
    QVERIFY2(error.contains("File too large"), qPrintable(error));
    // The former 40 bytes remain: the partly written new file never replaced them.
    QCOMPARE(readBytes(filePath()), before);
}

void TestListFile::refusesEntriesThatBreakALine_data()
{
    QTest::addColumn<QStringList>("entries");

    // A good first entry beside a bad one still makes the whole write fail.
    QTest::newRow("entry with a line break") << QStringList{"/new", "/a\nb"};
    QTest::newRow("entry with a carriage return") << QStringList{"/a\rb"};
    QTest::newRow("entry with a NUL") << QStringList{QString("/a") + QChar(0)};
}

void TestListFile::refusesEntriesThatBreakALine()
{
    QFETCH(QStringList, entries);

    QVERIFY(writeBytes(filePath(), "/old\r\n"));
    QString error;
    QVERIFY(!writeListFile(filePath(), entries, &error));
    QVERIFY(!error.isEmpty());
    // Nothing is written: the file still holds /old.
    QCOMPARE(readBytes(filePath()), QByteArray("/old\r\n"));
}

QTEST_GUILESS_MAIN(TestListFile)
#include "test_list_file.moc"
