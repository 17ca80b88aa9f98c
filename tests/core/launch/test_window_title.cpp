/*
 * Checks how a list's window title is built from its file path. fileNameOfPath must return what
 * follows the last native separator, and an empty string when there is no native separator or
 * nothing follows it. The title functions append a fixed application suffix to that name, or to
 * "Default".
 */
#include "core/launch/window_title.h"

#include <QDir>
#include <QTest>

class TestWindowTitle : public QObject
{
    Q_OBJECT

private slots:
    void fileNameOfPath_data();
    void fileNameOfPath();
    void titles();
};

// Paths are written with '/' and '|' here: '/' becomes the native separator, '|' the other one.
static QString path(QString text)
{
    const QChar native = QDir::separator();
    const QChar other = native == u'/' ? u'\\' : u'/';
    // The native replacement must come first: where the separator is '\\', turning '|' into '/'
    // first would let this line make it native too.
    text.replace(u'/', native);
    text.replace(u'|', other);
    return text;
}

void TestWindowTitle::fileNameOfPath_data()
{
    QTest::addColumn<QString>("input");
    QTest::addColumn<QString>("expected");

    QTest::newRow("full path") << path("/home/u/Lists/work.orvl") << "work.orvl";
    QTest::newRow("drive path") << path("C:/Lists/work.orvl") << "work.orvl";
    QTest::newRow("ends with a separator") << path("C:/Lists/") << "";
    QTest::newRow("no separator") << "Untitled"
                                  << "";
    QTest::newRow("empty") << ""
                           << "";
    QTest::newRow("separator alone") << path("/") << "";
    QTest::newRow("other separator is an ordinary character") << path("C:|Lists|work.orvl") << "";
    // Only the native separator splits, so the other one stays inside the returned name.
    QTest::newRow("other separator after the last native one") << path("/srv/a|b.orvl") << path("a|b.orvl");
    QTest::newRow("two separators in a row") << path("/data/Orvella//settings.ini") << "settings.ini";
    QTest::newRow("name with blanks and dots") << path("/x/my list.v2.orvl") << "my list.v2.orvl";
}

void TestWindowTitle::fileNameOfPath()
{
    QFETCH(QString, input);
    QFETCH(QString, expected);
    QCOMPARE(::fileNameOfPath(input), expected);
}

void TestWindowTitle::titles()
{
    QCOMPARE(listWindowTitle(path("/home/u/work.orvl")), QString("work.orvl - Tavrin Orvella"));
    // A path without a native separator gives an empty name, leaving only the suffix.
    QCOMPARE(listWindowTitle("Untitled"), QString(" - Tavrin Orvella"));
    QCOMPARE(defaultWindowTitle(), QString("Default - Tavrin Orvella"));
}

QTEST_GUILESS_MAIN(TestWindowTitle)
#include "test_window_title.moc"
