/*
 * Checks the decoding used for line-based text files. It covers decodeWindows1252 over all 256
 * bytes and textStart finding a byte-order mark and its length. It also covers byteOrderMarkFor
 * choosing a mark so that a first line is not taken for one, and decodeLine for each encoding. In
 * the PerLine case each line is decoded on its own: a line of valid UTF-8 is read as UTF-8, and
 * any other line is read wholly as Windows-1252. UTF-16 lines use the byte order named by the
 * mark.
 */
#include "core/platform/text_codec.h"
#include "support/utf16_text.h"

#include <QStringDecoder>
#include <QTest>

namespace {

// A line's bytes in UTF-16, as they follow the file's byte-order mark.
QByteArray utf16Line(const QString &text, bool bigEndian)
{
    return utf16(text, bigEndian).sliced(2);
}

} // namespace

class TestTextCodec : public QObject
{
    Q_OBJECT

private slots:
    void windows1252IsTheCodePage();
    void textStart_data();
    void textStart();
    void markInFrontOfLinesThatWouldReadAsOne_data();
    void markInFrontOfLinesThatWouldReadAsOne();
    void decodeLine_data();
    void decodeLine();
};

// Against the code page as ICU knows it, where Qt has ICU; every byte gives one character.
void TestTextCodec::windows1252IsTheCodePage()
{
    // Each byte from 0 to 255 appears once and in order, so a character's index equals its byte
    // value.
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    const QString text = decodeWindows1252(everyByte);
    // 256 characters from 256 bytes shows that no byte is dropped or merged, not even the
    // undefined ones.
    QCOMPARE(text.size(), 256);
    // 0x80 to 0x9F is where Windows-1252 differs from Latin-1. Each byte it leaves undefined maps
    // to the control character of the same value.
    QCOMPARE(text.mid(0x80, 32),
             QString::fromUtf16(u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"));
    // From 0xA0 on, the code page is the same as Latin-1.
    QCOMPARE(text.mid(0xA0), QString::fromLatin1(everyByte.mid(0xA0)));
    QStringDecoder codePage("windows-1252");
    if (!codePage.isValid())
        QSKIP("this Qt has no Windows-1252 of its own to compare with");
    QCOMPARE(text, codePage.decode(everyByte));
}

void TestTextCodec::textStart_data()
{
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<int>("markSize");

    const int perLine = int(TextEncoding::PerLine);
    QTest::newRow("no mark") << QByteArray("abc") << perLine << 0;
    QTest::newRow("nothing") << QByteArray() << perLine << 0;
    QTest::newRow("UTF-8 mark") << QByteArray("\xEF\xBB\xBF"
                                              "a")
                                << perLine << 3;
    // Two of the three UTF-8 mark bytes are no mark, so nothing is skipped.
    QTest::newRow("part of a UTF-8 mark") << QByteArray("\xEF\xBB") << perLine << 0;
    QTest::newRow("UTF-16 little endian") << QByteArray("\xFF\xFE"
                                                        "a",
                                                        3)
                                          << int(TextEncoding::Utf16LittleEndian) << 2;
    QTest::newRow("UTF-16 big endian") << QByteArray("\xFE\xFF") << int(TextEncoding::Utf16BigEndian) << 2;
}

void TestTextCodec::textStart()
{
    QFETCH(QByteArray, bytes);
    QFETCH(int, encoding);
    QFETCH(int, markSize);

    const TextStart start = ::textStart(bytes);
    QCOMPARE(int(start.encoding), encoding);
    QCOMPARE(start.markSize, markSize);
}

void TestTextCodec::markInFrontOfLinesThatWouldReadAsOne_data()
{
    QTest::addColumn<QByteArray>("firstLine");

    QTest::newRow("plain") << QByteArray("[S]");
    QTest::newRow("empty") << QByteArray();
    // When read, this first line would lose its leading bytes as a mark. The two Windows-1252 rows
    // below would instead be read as UTF-16.
    QTest::newRow("character U+FEFF") << QByteArray("\xEF\xBB\xBF[S]");
    QTest::newRow("Windows-1252 ÿþ") << QByteArray("\xFF\xFE;");
    QTest::newRow("Windows-1252 þÿ") << QByteArray("\xFE\xFF;");
}

// Written with the mark the function gives, every first line reads back as it was.
void TestTextCodec::markInFrontOfLinesThatWouldReadAsOne()
{
    QFETCH(QByteArray, firstLine);

    // Whatever mark is chosen, textStart must report PerLine and skip exactly that mark, leaving
    // the line with its own leading bytes.
    const QByteArray file = byteOrderMarkFor(firstLine).toByteArray() + firstLine + "\r\n";
    const TextStart start = ::textStart(file);
    QCOMPARE(int(start.encoding), int(TextEncoding::PerLine));
    QCOMPARE(file.sliced(start.markSize), firstLine + "\r\n");
}

void TestTextCodec::decodeLine_data()
{
    QTest::addColumn<QByteArray>("line");
    QTest::addColumn<int>("encoding");
    QTest::addColumn<QString>("text");

    const int perLine = int(TextEncoding::PerLine);
    QTest::newRow("UTF-8") << QByteArray("/home/u/caf\xC3\xA9/\xD0\x9F\xD1\x80\xD0\xB8/\xE6\x97\xA5")
                           << perLine << "/home/u/café/При/日";
    QTest::newRow("Windows-1252") << QByteArray("C:\\caf\xE9\\na\xEFve\\\xFC.txt") << perLine
                                  << "C:\\café\\naïve\\ü.txt";
    // A last byte of 0xE9 begins a UTF-8 sequence that never finishes. The line is therefore not
    // valid UTF-8 and falls back.
    QTest::newRow("Windows-1252 ending in a byte that starts a UTF-8 sequence")
        << QByteArray("/caf\xE9") << perLine << "/café";
    QTest::newRow("Windows-1252 characters in 0x80 to 0x9F")
        << QByteArray("C:\\\x80 \x85 \x8A\x9A\x8C\x9C\x9F \x91s\x92 \x93"
                      "d\x94 \x96\x97 \x99.txt")
        << perLine << "C:\\€ … ŠšŒœŸ ‘s’ “d” –— ™.txt";
    QTest::newRow("bytes Windows-1252 leaves undefined")
        << QByteArray("/\x81\x8D\x8F\x90\x9D") << perLine
        << QString::fromUtf16(u"/\u0081\u008D\u008F\u0090\u009D");
    // The choice is made for the whole line, so the valid UTF-8 part is read as Windows-1252 too
    // and comes out as "Ã©".
    QTest::newRow("UTF-8 and a stray byte in 0x80 to 0x9F is Windows-1252")
        << QByteArray("/caf\xC3\xA9\x80") << perLine << "/cafÃ©€";
    QTest::newRow("UTF-8 and a stray byte 0xFF is Windows-1252")
        << QByteArray("caf\xC3\xA9\xFF") << perLine << "cafÃ©ÿ";
    // decodeLine skips no mark. Only textStart skips one, at the start of a file.
    QTest::newRow("a byte-order mark is text")
        << QByteArray("\xEF\xBB\xBF/a") << perLine << QString(QChar(0xFEFF)) + "/a";

    const int littleEndian = int(TextEncoding::Utf16LittleEndian);
    QTest::newRow("UTF-16 little endian")
        << utf16Line("/home/u/Привет.txt", false) << littleEndian << "/home/u/Привет.txt";
    QTest::newRow("UTF-16 big endian") << utf16Line("https://例え.jp/日本/😀", true)
                                       << int(TextEncoding::Utf16BigEndian) << "https://例え.jp/日本/😀";
    // A lone surrogate decodes to U+FFFD in place and does not spoil the rest of the line.
    QTest::newRow("UTF-16 with a lone surrogate")
        << utf16Line(QString("/c") + QChar(0xD800) + "d", false) << littleEndian << "/c\uFFFDd";
    // A trailing odd byte becomes one U+FFFD.
    QTest::newRow("UTF-16 with an odd byte at the end")
        << utf16Line("/e", false) + 'x' << littleEndian << "/e\uFFFD";
    QTest::newRow("UTF-16 byte-order mark is text")
        << utf16Line(QString(QChar(0xFEFF)) + "/", false) << littleEndian << QString(QChar(0xFEFF)) + "/";
}

void TestTextCodec::decodeLine()
{
    QFETCH(QByteArray, line);
    QFETCH(int, encoding);
    QFETCH(QString, text);

    QCOMPARE(::decodeLine(line, TextEncoding(encoding)), text);
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"
