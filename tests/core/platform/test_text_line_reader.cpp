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
    TextLineReader::Status end = TextLineReader::Status::Line;
};

ReadLines readLines(const QByteArray &data, qsizetype maxBytes)
{
    QBuffer buffer;
    buffer.setData(data);
    buffer.open(QIODevice::ReadOnly);
    TextLineReader reader(buffer, maxBytes);
    ReadLines read;
    while ((read.end = reader.next()) == TextLineReader::Status::Line)
        read.texts.append(reader.text());
    return read;
}

} // namespace

class TestTextLineReader : public QObject
{
    Q_OBJECT

private slots:
    void lineEndsAcrossReads_data();
    void lineEndsAcrossReads();
    void readsNoFurtherThanTheMostBytes_data();
    void readsNoFurtherThanTheMostBytes();
};

void TestTextLineReader::lineEndsAcrossReads_data()
{
    QTest::addColumn<QByteArray>("data");
    QTest::addColumn<QStringList>("lines");

    // The device is read in chunks; a CR LF may be split between two of them.
    const QByteArray filler(kChunk - 1, 'a');
    QTest::newRow("CR LF split between reads") << filler + "\r\nb" << QStringList{QString(filler), "b"};
    QTest::newRow("CR at the end of a read, then a line")
        << filler + "\rb\r" << QStringList{QString(filler), "b"};
    QTest::newRow("CR at the end of a read, then an empty line")
        << filler + "\r\rb" << QStringList{QString(filler), "", "b"};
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
    QTest::newRow("a line going past them")
        << QByteArray("ab\r\ncde") << qsizetype(6) << QStringList{"ab"} << true;
    QTest::newRow("a line end going past them")
        << QByteArray("ab\r\ncd\r\n") << qsizetype(6) << QStringList{"ab"} << true;
    QTest::newRow("a line ending at the last byte allowed")
        << QByteArray("ab\r\ncd\nx") << qsizetype(7) << QStringList{"ab", "cd"} << true;
    const QByteArray huge(3 * kChunk, 'h');
    QTest::newRow("one line larger than the reads")
        << huge + "\nb" << qsizetype(3 * kChunk + 2) << QStringList{QString(huge), "b"} << false;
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
