/*
 * A data-driven test that reads a table of stored texts. Each row gives the option, the delay and
 * the list file that StoredSettings should derive from one text. The test then checks all three
 * parsers against that row. The rows cover the empty text, integers and their spacing and signs,
 * the edges of the delay range, fractions, and texts that are not plain numbers.
 */
#include "core/settings/stored_settings.h"

#include <QTest>

class TestStoredSettings : public QObject
{
    Q_OBJECT

private slots:
    void storedTexts_data();
    void storedTexts();
};

void TestStoredSettings::storedTexts_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<int>("option");
    QTest::addColumn<int>("delay");
    QTest::addColumn<QString>("listFile");

    // The empty text is the only row whose expected list file differs from the text itself: it
    // becomes "Untitled".
    QTest::newRow("missing or empty") << "" << 1 << 0 << "Untitled";
    // Only exactly "0" expects option 0. The texts "00" and " 0" still expect option 1, though
    // their delay is 0.
    QTest::newRow("0") << "0" << 0 << 0 << "0";
    QTest::newRow("1") << "1" << 1 << 1 << "1";
    QTest::newRow("2") << "2" << 1 << 2 << "2";
    QTest::newRow("00") << "00" << 1 << 0 << "00";
    QTest::newRow("0 after a blank") << " 0" << 1 << 0 << " 0";
    QTest::newRow("5") << "5" << 1 << 5 << "5";
    QTest::newRow("blanks around a number") << " 12 " << 1 << 12 << " 12 ";
    QTest::newRow("leading zeros") << "0025" << 1 << 25 << "0025";
    QTest::newRow("plus sign") << "+5" << 1 << 5 << "+5";
    // The delay is capped at 18000. Any larger value expects 18000, including "18001" and a number
    // too long for any integer.
    QTest::newRow("top of the range") << "18000" << 1 << 18000 << "18000";
    QTest::newRow("just above the range") << "18001" << 1 << 18000 << "18001";
    QTest::newRow("far above the range") << "99999" << 1 << 18000 << "99999";
    QTest::newRow("beyond any integer")
        << "123456789012345678901234567890" << 1 << 18000 << "123456789012345678901234567890";
    // A negative delay expects 0.
    QTest::newRow("negative") << "-3" << 1 << 0 << "-3";
    // A fraction expects its whole part, so "7.9" gives 7. The cap still applies, so "18000.5"
    // gives 18000.
    QTest::newRow("fraction cut") << "7.9" << 1 << 7 << "7.9";
    QTest::newRow("fraction above the range") << "18000.5" << 1 << 18000 << "18000.5";
    QTest::newRow("negative fraction") << "-0.5" << 1 << 0 << "-0.5";
    QTest::newRow("fraction alone") << ".5" << 1 << 0 << ".5";
    QTest::newRow("decimal point alone") << "." << 1 << 0 << ".";
    // These texts are not plain decimal numbers, so each expects delay 0, even "12abc" with its
    // leading digits.
    QTest::newRow("words") << "abc" << 1 << 0 << "abc";
    QTest::newRow("number and words") << "12abc" << 1 << 0 << "12abc";
    QTest::newRow("exponent") << "1e3" << 1 << 0 << "1e3";
    QTest::newRow("hexadecimal") << "0x10" << 1 << 0 << "0x10";
    QTest::newRow("digit group") << "1,500" << 1 << 0 << "1,500";
    // The list file keeps any non-empty text as it is, including "Untitled" in any case and a full
    // path.
    QTest::newRow("marker") << "Untitled" << 1 << 0 << "Untitled";
    QTest::newRow("marker in lower case") << "untitled" << 1 << 0 << "untitled";
    QTest::newRow("path") << "/home/user/Lists/work.orvl" << 1 << 0 << "/home/user/Lists/work.orvl";
}

void TestStoredSettings::storedTexts()
{
    QFETCH(QString, text);
    QFETCH(int, option);
    QFETCH(int, delay);
    QFETCH(QString, listFile);

    // The same text feeds all three parsers, so one row fixes every reading of that stored value.
    QCOMPARE(StoredSettings::optionFromText(text), option);
    QCOMPARE(StoredSettings::delayFromText(text), delay);
    QCOMPARE(StoredSettings::listFileFromText(text), listFile);
}

QTEST_GUILESS_MAIN(TestStoredSettings)
#include "test_stored_settings.moc"
