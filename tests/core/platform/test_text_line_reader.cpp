/*
 * Checks TextLineReader, which reads a QIODevice in chunks. It ends lines at CR LF, LF or CR,
 * skips a leading byte-order mark and decodes each line. It stops with TooLarge once reading on
 * would pass the byte limit given at construction. readLines drives it the way a caller does: it
 * calls next() until the result is not Line, and reads text() after each Line. The tests aim at
 * line ends split between chunks and at the byte limit.
 */
#include "core/platform/text_line_reader.h"
#include "support/utf16_text.h"

#include <QBuffer>
#include <QTest>

namespace {

// What the reader takes from its device at a time.
constexpr qsizetype kChunk = 64 * 1024;

struct ReadLines
{
    QStringList texts;
    // The default only gives the field a value. readLines always overwrites it with the status
    // that ended the loop.
    TextLineReader::Status end = TextLineReader::Status::Line;
};

ReadLines readLines(const QByteArray &data, qsizetype maxBytes)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    TextLineReader reader(buffer, maxBytes);
    ReadLines read;
    // The loop stops at the first End or TooLarge, and that status is kept for the test to check.
    while ((read.end = reader.next()) == TextLineReader::Status::Line)
        read.texts.append(reader.text());
    return read;
}

} // namespace

class TestTextLineReader : public QObject
{
    Q_OBJECT

private slots:
    void readsEachLine_data();
    void readsEachLine();
    void lineEndsAcrossReads_data();
    void lineEndsAcrossReads();
    void readsNoFurtherThanTheMostBytes_data();
    void readsNoFurtherThanTheMostBytes();
};

void TestTextLineReader::readsEachLine_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("lines");

    QTest::newRow("CR LF line ends") << QByteArray("/a\r\n/b\r\n") << QStringList{"/a", "/b"};
    QTest::newRow("LF line ends") << QByteArray("/a\n/b\n") << QStringList{"/a", "/b"};
    QTest::newRow("CR line ends") << QByteArray("/a\r/b\r") << QStringList{"/a", "/b"};
    QTest::newRow("mixed line ends, none at the end")
        << QByteArray("/a\r\n/b\n/c\r/d") << QStringList{"/a", "/b", "/c", "/d"};
    // In "\r\r\n" the CR ends one empty line and the CR LF ends another. A line end at the very
    // end adds no further empty line, so there are five lines.
    QTest::newRow("empty lines kept") << QByteArray("\r\n/a\n\n\r\r\n") << QStringList{"", "/a", "", "", ""};
    QTest::newRow("UTF-8 byte-order mark skipped")
        << QByteArray("\xEF\xBB\xBF/caf\xC3\xA9\r\n") << QStringList{"/café"};
    // Only the first mark is skipped. The second one decodes as U+FEFF.
    QTest::newRow("a second byte-order mark is text")
        << QByteArray("\xEF\xBB\xBF\xEF\xBB\xBF/a\r\n") << QStringList{QString(QChar(0xFEFF)) + "/a"};
    // Each line is decoded on its own. The line with 0xFF falls back to Windows-1252 and gives ÿ,
    // while the lines around it stay UTF-8.
    QTest::newRow("a stray byte garbles no other line")
        << QByteArray("/home/u/\xD0\x9F\xD1\x80\xD0\xB8\xD0\xB2\xD0\xB5\xD1\x82.txt\r\n"
                      "https://\xE4\xBE\x8B\xE3\x81\x88.jp/\xE6\x97\xA5\xE6\x9C\xAC\r\n"
                      "/home/u/bad\xFF.txt\r\n"
                      "/home/u/caf\xC3\xA9.txt\r\n")
        << QStringList{"/home/u/Привет.txt", "https://例え.jp/日本", "/home/u/badÿ.txt", "/home/u/café.txt"};
    QTest::newRow("UTF-16 little endian") << utf16("/home/u/Привет.txt\r\nhttps://例え.jp/日本\r\n", false)
                                          << QStringList{"/home/u/Привет.txt", "https://例え.jp/日本"};
    QTest::newRow("UTF-16 big endian")
        << utf16("/café.txt\n\n  /b\r/😀", true) << QStringList{"/café.txt", "", "  /b", "/😀"};
    QTest::newRow("UTF-16 with an odd byte at the end")
        << utf16("/a\r\n/e", false) + 'x' << QStringList{"/a", "/e\uFFFD"};
    // An odd byte after the last line end makes a line of its own, holding one U+FFFD.
    QTest::newRow("UTF-16 with an odd byte alone on the last line")
        << utf16("/a\r\n", true) + 'x' << QStringList{"/a", "\uFFFD"};
    // A mark with nothing after it gives no lines at all, not one empty line.
    QTest::newRow("UTF-16 mark alone") << QByteArray("\xFF\xFE") << QStringList{};
}

void TestTextLineReader::readsEachLine()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, lines);

    // The limit equals the data size, so these rows never reach TooLarge.
    const ReadLines read = readLines(data, data.size());
    QCOMPARE(read.end, TextLineReader::Status::End);
    QCOMPARE(read.texts, lines);
}

void TestTextLineReader::lineEndsAcrossReads_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("lines");

    // The device is read in chunks; a CR LF may be split between two of them.
    const QByteArray filler(kChunk - 1, 'a');
    // kChunk - 1 bytes of filler put the CR at the last byte of the first read and the LF at the
    // first byte of the next. The pair must end one line, not two.
    QTest::newRow("CR LF split between reads") << filler + "\r\nb" << QStringList{QString(filler), "b"};
    // A CR at the end of a read is followed here by "b". The reader can only tell that this CR
    // ends a line alone once it has read on.
    QTest::newRow("CR at the end of a read, then a line")
        << filler + "\rb\r" << QStringList{QString(filler), "b"};
    QTest::newRow("CR at the end of a read, then an empty line")
        << filler + "\r\rb" << QStringList{QString(filler), "", "b"};
    // For 65536-byte reads this is 32766 characters, or 65532 bytes. With the 2-byte mark in
    // front, the 2-byte CR takes bytes 65534 and 65535, and the LF starts the next read.
    const QString wide((kChunk - 4) / 2, u'w');
    QTest::newRow("UTF-16 CR LF split between reads")
        << utf16(wide + "\r\nb", false) << QStringList{wide, "b"};
}

void TestTextLineReader::lineEndsAcrossReads()
{
    QFETCH(QByteArray, data);
    QFETCH(QStringList, lines);

    const ReadLines read = readLines(data, data.size());
    QCOMPARE(read.end, TextLineReader::Status::End);
    QCOMPARE(read.texts, lines);
}

void TestTextLineReader::readsNoFurtherThanTheMostBytes_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<qsizetype>("maxBytes");
    QTest::addColumn<QStringList>("lines");
    QTest::addColumn<bool>("tooLarge");

    QTest::newRow("as many bytes as allowed")
        << QByteArray("ab\r\ncd") << qsizetype(6) << QStringList{"ab", "cd"} << false;
    // The data is 7 bytes against a limit of 6. The second line passes the limit, so the partial
    // "cd" is not returned and the status is TooLarge.
    QTest::newRow("a line going past them")
        << QByteArray("ab\r\ncde") << qsizetype(6) << QStringList{"ab"} << true;
    // Both lines' text fits within 6 bytes, but the second line's end reaches byte 8. That is
    // enough for TooLarge.
    QTest::newRow("a line end going past them")
        << QByteArray("ab\r\ncd\r\n") << qsizetype(6) << QStringList{"ab"} << true;
    // "cd\n" ends at byte 7, exactly the limit, so that line is returned. The "x" after it would
    // be byte 8.
    QTest::newRow("a line ending at the last byte allowed")
        << QByteArray("ab\r\ncd\nx") << qsizetype(7) << QStringList{"ab", "cd"} << true;
    const QByteArray huge(3 * kChunk, 'h');
    // The limit, 3 * kChunk + 2, is the whole data, so one line put together from three reads
    // comes back intact.
    QTest::newRow("one line larger than the reads")
        << huge + "\nb" << qsizetype(3 * kChunk + 2) << QStringList{QString(huge), "b"} << false;
    // The line is three reads long, has no end, and the limit is one read, so no line is returned.
    QTest::newRow("one line larger than allowed") << huge << qsizetype(kChunk) << QStringList{} << true;
}

void TestTextLineReader::readsNoFurtherThanTheMostBytes()
{
    QFETCH(QByteArray, data);
    QFETCH(qsizetype, maxBytes);
    QFETCH(QStringList, lines);
    QFETCH(bool, tooLarge);

    const ReadLines read = readLines(data, maxBytes);
    QCOMPARE(read.texts, lines);
    QCOMPARE(read.end, tooLarge ? TextLineReader::Status::TooLarge : TextLineReader::Status::End);
}

QTEST_GUILESS_MAIN(TestTextLineReader)
#include "test_text_line_reader.moc"
