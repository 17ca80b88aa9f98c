#include "core/platform/text_codec.h"

#include <QStringDecoder>
#include <QTest>

class TestTextCodec : public QObject
{
    Q_OBJECT

private slots:
    void windows1252IsTheCodePage();
    void textStart_data();
    void textStart();
    void markInFrontOfLinesThatWouldReadAsOne_data();
    void markInFrontOfLinesThatWouldReadAsOne();
};

// Against the code page as ICU knows it, where Qt has ICU; every byte gives one character.
void TestTextCodec::windows1252IsTheCodePage()
{
    QByteArray everyByte;
    for (int byte = 0; byte < 256; ++byte)
        everyByte += char(byte);
    const QString text = decodeWindows1252(everyByte);
    QCOMPARE(text.size(), 256);
    QCOMPARE(text.mid(0x80, 32),
             QString::fromUtf16(u"€\u0081‚ƒ„…†‡ˆ‰Š‹Œ\u008DŽ\u008F\u0090‘’“”•–—˜™š›œ\u009DžŸ"));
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
    QTest::newRow("character U+FEFF") << QByteArray("\xEF\xBB\xBF[S]");
    QTest::newRow("Windows-1252 ÿþ") << QByteArray("\xFF\xFE;");
    QTest::newRow("Windows-1252 þÿ") << QByteArray("\xFE\xFF;");
}

// Written with the mark the function gives, every first line reads back as it was.
void TestTextCodec::markInFrontOfLinesThatWouldReadAsOne()
{
    QFETCH(QByteArray, firstLine);

    const QByteArray file = byteOrderMarkFor(firstLine).toByteArray() + firstLine + "\r\n";
    const TextStart start = ::textStart(file);
    QCOMPARE(int(start.encoding), int(TextEncoding::PerLine));
    QCOMPARE(file.sliced(start.markSize), firstLine + "\r\n");
}

QTEST_GUILESS_MAIN(TestTextCodec)
#include "test_text_codec.moc"
