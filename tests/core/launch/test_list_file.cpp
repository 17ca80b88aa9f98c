#include "core/launch/launch_list_model.h"
#include "core/launch/list_file.h"
#include "support/file_helpers.h"
#include "support/file_size_limit.h"

#include <QDir>
#include <QTemporaryDir>
#include <QTest>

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
    void unopenableFileGivesEmptyList_data();
    void unopenableFileGivesEmptyList();

    void firstEntryStartingWithByteOrderMarkReadsBack();
    void emptyListIsZeroBytes();
    void fullDiskKeepsTheFormerFile();
    void failedWriteKeepsTheFormerFile_data();
    void failedWriteKeepsTheFormerFile();

private:
    QString filePath() const { return m_dir->filePath("list.orvl"); }

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestListFile::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

void TestListFile::roundTrips_data()
{
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("drive path, folder, address")
        << QStringList{"C:\\Lists\\work.txt", "C:\\Lists", "https://example.com/"};
    QTest::newRow("comma in a path") << QStringList{"C:\\My Files\\a,b.txt", "/home/u/a,b,c.pdf"};
    QTest::newRow("double quotes") << QStringList{"\"quoted\"", "say \"hi\".txt", "\"", "a\"b"};
    QTest::newRow("network paths") << QStringList{"//server/share/doc.txt", "\\\\server\\share\\doc.txt"};
    QTest::newRow("relative paths") << QStringList{"doc.txt", "sub/doc.txt", "..\\up.txt", "x"};
    QTest::newRow("addresses with commas")
        << QStringList{"https://example.com/a,b?c=1,2", "HTTP://EXAMPLE.COM/,"};
    QTest::newRow("other schemes") << QStringList{"ftp://example.com/f", "mailto:someone@example.com",
                                                  "file:///tmp"};
    QTest::newRow("blanks inside and behind") << QStringList{"/tmp/a b.txt", "/tmp/trailing  ", "\ttab"};
    QTest::newRow("characters beyond Latin-1")
        << QStringList{"/home/ü/日本/файл.txt", "C:\\Users\\Zoë\\é.txt"};
    QTest::newRow("duplicates") << QStringList{"/a", "/a", "/a"};
    QTest::newRow("empty list") << QStringList{};
}

void TestListFile::roundTrips()
{
    QFETCH(QStringList, entries);

    QString error;
    QVERIFY2(writeListFile(filePath(), entries, &error), qPrintable(error));
    QByteArray expectedBytes;
    for (const QString &entry : entries)
        expectedBytes += entry.toUtf8() + "\r\n";
    QCOMPARE(readBytes(filePath()), expectedBytes);

    const ListFileContents read = readListFile(filePath());
    QVERIFY(read.opened);
    QVERIFY(!read.truncated);
    QCOMPARE(read.entries, entries);
}

void TestListFile::reads_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("zero bytes") << QByteArray() << QStringList{};
    QTest::newRow("leading spaces skipped")
        << QByteArray("   /tmp/a\r\n /tmp/b \r\n") << QStringList{"/tmp/a", "/tmp/b "};
    QTest::newRow("empty and blank lines dropped")
        << QByteArray("\r\n/a\r\n\r\n   \r\n/b\r\n\r\n") << QStringList{"/a", "/b"};
    QTest::newRow("LF line ends") << QByteArray("/a\n/b\n") << QStringList{"/a", "/b"};
    QTest::newRow("CR line ends") << QByteArray("/a\r/b\r") << QStringList{"/a", "/b"};
    QTest::newRow("mixed line ends") << QByteArray("/a\r\n/b\n/c\r/d") << QStringList{"/a", "/b", "/c", "/d"};
    QTest::newRow("no line end at the end") << QByteArray("/a\r\n/b") << QStringList{"/a", "/b"};
    QTest::newRow("byte-order mark skipped")
        << QByteArray("\xEF\xBB\xBF/caf\xC3\xA9\r\n") << QStringList{"/café"};
    QTest::newRow("a second byte-order mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/a\r\n") << QStringList{QString(QChar(0xFEFF)) + "/a"};
    QTest::newRow("legacy 8-bit text") << QByteArray("C:\\caf\xE9\\na\xEFve.txt\r\nhttp://x/\xFC\r\n")
                                       << QStringList{"C:\\café\\naïve.txt", "http://x/ü"};
    QTest::newRow("legacy text ending in a byte that starts a UTF-8 sequence")
        << QByteArray("/ok\r\n/caf\xE9") << QStringList{"/ok", "/café"};
    QTest::newRow("NUL bytes dropped, nothing cut")
        << QByteArray("/a\0b\r\n\0\0\r\n/c\0", 13) << QStringList{"/ab", "/c"};
}

void TestListFile::reads()
{
    QFETCH(QByteArray, bytes);
    QFETCH(QStringList, entries);

    QVERIFY(writeBytes(filePath(), bytes));
    const ListFileContents read = readListFile(filePath());
    QVERIFY(read.opened);
    QVERIFY(read.error.isEmpty());
    QCOMPARE(read.entries, entries);
}

void TestListFile::takesNoMoreThanTheCap_data()
{
    QTest::addColumn<int>("lines");
    QTest::addColumn<bool>("truncated");

    QTest::newRow("exactly the cap") << LaunchListModel::kMaxEntries << false;
    QTest::newRow("one more than the cap") << LaunchListModel::kMaxEntries + 1 << true;
    QTest::newRow("far more than the cap") << 40000 << true;
}

void TestListFile::takesNoMoreThanTheCap()
{
    QFETCH(int, lines);
    QFETCH(bool, truncated);

    QByteArray bytes;
    for (int i = 0; i < lines; ++i)
        bytes += "/entry/" + QByteArray::number(i) + "\r\n\r\n";
    QVERIFY(writeBytes(filePath(), bytes));

    const ListFileContents read = readListFile(filePath());
    QCOMPARE(read.truncated, truncated);
    QCOMPARE(read.entries.size(), LaunchListModel::kMaxEntries);
    QCOMPARE(read.entries.first(), QString("/entry/0"));
    QCOMPARE(read.entries.last(), QString("/entry/%1").arg(LaunchListModel::kMaxEntries - 1));
}

void TestListFile::unopenableFileGivesEmptyList_data()
{
    QTest::addColumn<QString>("name");

    QTest::newRow("missing file") << "missing.orvl";
    QTest::newRow("folder") << "folder.orvl";
    QTest::newRow("empty path") << "";
}

void TestListFile::unopenableFileGivesEmptyList()
{
    QFETCH(QString, name);

    QVERIFY(QDir(m_dir->path()).mkdir("folder.orvl"));
    const ListFileContents read = readListFile(name.isEmpty() ? QString() : m_dir->filePath(name));
    QVERIFY(!read.opened);
    QVERIFY(!read.truncated);
    QVERIFY(read.entries.isEmpty());
    QVERIFY(!read.error.isEmpty());
}

// The reader skips a byte-order mark at the start of a file, so the writer puts one in front of
// an entry that starts with that character.
void TestListFile::firstEntryStartingWithByteOrderMarkReadsBack()
{
    const QStringList entries{QString(QChar(0xFEFF)) + "/tmp/a", "/tmp/b"};
    QString error;
    QVERIFY2(writeListFile(filePath(), entries, &error), qPrintable(error));
    QCOMPARE(readBytes(filePath()), QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/tmp/a\r\n/tmp/b\r\n"));
    QCOMPARE(readListFile(filePath()).entries, entries);
}

void TestListFile::emptyListIsZeroBytes()
{
    QVERIFY(writeBytes(filePath(), "/old\r\n"));
    QVERIFY(writeListFile(filePath(), {}));
    QVERIFY(QFile::exists(filePath()));
    QCOMPARE(QFileInfo(filePath()).size(), 0);
    const ListFileContents read = readListFile(filePath());
    QVERIFY(read.opened);
    QVERIFY(read.entries.isEmpty());
}

void TestListFile::failedWriteKeepsTheFormerFile_data()
{
    QTest::addColumn<QString>("name");
    QTest::addColumn<QStringList>("entries");

    QTest::newRow("file cannot be replaced") << longestFileName() << QStringList{"/new"};
    QTest::newRow("entry with a line break") << "list.orvl" << QStringList{"/new", "/a\nb"};
    QTest::newRow("entry with a carriage return") << "list.orvl" << QStringList{"/a\rb"};
    QTest::newRow("entry with a NUL") << "list.orvl" << QStringList{QString("/a") + QChar(0)};
}

void TestListFile::fullDiskKeepsTheFormerFile()
{
    const QByteArray before("/home/user/a.txt\r\nhttps://example.com/\r\n");
    QVERIFY(writeBytes(filePath(), before));
    bool written = true;
    QString error;
    {
        const FileSizeLimit limit(before.size());
        QVERIFY(limit.isReady());
        written = writeListFile(filePath(), {"/home/user/a.txt", "https://example.com/", "/home/user/b.txt"},
                                &error);
    }
    QVERIFY(!written);
    QVERIFY2(error.contains("File too large"), qPrintable(error));
    QCOMPARE(readBytes(filePath()), before);
}

void TestListFile::failedWriteKeepsTheFormerFile()
{
    QFETCH(QString, name);
    QFETCH(QStringList, entries);

    const QString path = m_dir->filePath(name);
    QVERIFY(writeBytes(path, "/old\r\n"));
    QString error;
    QVERIFY(!writeListFile(path, entries, &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), QByteArray("/old\r\n"));
}

QTEST_GUILESS_MAIN(TestListFile)
#include "test_list_file.moc"
