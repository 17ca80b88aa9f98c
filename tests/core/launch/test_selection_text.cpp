/*
 * Checks the text form of a file selection: either one whole path, or a folder followed by
 * NUL-separated names. The split rows feed hand-built selection text to countSelectedFiles and
 * selectedFilePath, then compare the count and the path picked by a 1-based index. The round-trip
 * rows build the text with selectionTextFor from a list of paths. They require every path to come
 * back, in order and with native separators.
 */
#include "core/launch/selection_text.h"

#include <QDir>
#include <QTest>

class TestSelectionText : public QObject
{
    Q_OBJECT

private slots:
    void split_data();
    void split();
    void pathsComeBackWhole_data();
    void pathsComeBackWhole();
};

// Rows are written with '/' and "|" for NUL; both become the real characters here.
static QString real(const char *text)
{
    // A row such as "/docs|a.txt" becomes the native folder path, a NUL, then a.txt.
    QString result = QString::fromUtf8(text);
    result.replace(QLatin1Char('/'), QDir::separator());
    result.replace(QLatin1Char('|'), QChar::Null);
    return result;
}

void TestSelectionText::split_data()
{
    QTest::addColumn<QString>("selection");
    QTest::addColumn<int>("count");
    QTest::addColumn<int>("index");
    QTest::addColumn<QString>("path");

    QTest::newRow("one file, index 1") << real("/docs/a.txt") << 1 << 1 << real("/docs/a.txt");
    // With no NUL the whole text is the one path, so the index makes no difference.
    QTest::newRow("one file, any index") << real("/docs/a.txt") << 1 << 7 << real("/docs/a.txt");
    QTest::newRow("empty text counts as one") << QString() << 1 << 1 << QString();
    QTest::newRow("three files, first") << real("/docs|a.txt|b.txt|c.txt") << 3 << 1 << real("/docs/a.txt");
    QTest::newRow("three files, middle") << real("/docs|a.txt|b.txt|c.txt") << 3 << 2 << real("/docs/b.txt");
    QTest::newRow("three files, last") << real("/docs|a.txt|b.txt|c.txt") << 3 << 3 << real("/docs/c.txt");
    QTest::newRow("two NULs, second name") << real("/x|p|q") << 2 << 2 << real("/x/q");
    // A folder that already ends in a separator gets no second one: "/docs/" and "b.txt" join as
    // "/docs/b.txt".
    QTest::newRow("folder with its separator") << real("/docs/|a.txt|b.txt") << 2 << 2 << real("/docs/b.txt");
    QTest::newRow("root folder") << real("/|a.txt|b.txt") << 2 << 1 << real("/a.txt");
    // An empty folder still gets the separator, so the name comes back as "/b.txt".
    QTest::newRow("empty folder") << real("|a.txt|b.txt") << 2 << 2 << real("/b.txt");
    QTest::newRow("names keep their spaces") << real("/my docs| a b |c") << 2 << 1 << real("/my docs/ a b ");
    // An index outside 1..count names no file and yields the folder followed by a separator.
    QTest::newRow("index beyond the count") << real("/docs|a.txt|b.txt") << 2 << 3 << real("/docs/");
    QTest::newRow("index 0") << real("/docs|a.txt|b.txt") << 2 << 0 << real("/docs/");
}

void TestSelectionText::split()
{
    QFETCH(QString, selection);
    QFETCH(int, count);
    QFETCH(int, index);
    QFETCH(QString, path);

    QCOMPARE(countSelectedFiles(selection), count);
    QCOMPARE(selectedFilePath(selection, index), path);
}

void TestSelectionText::pathsComeBackWhole_data()
{
    QTest::addColumn<QStringList>("paths");
    QTest::newRow("one file") << QStringList{"/docs/a b.txt"};
    QTest::newRow("one folder") << QStringList{"/docs/a.txt", "/docs/b.txt", "/docs/c.txt"};
    QTest::newRow("the root folder") << QStringList{"/a.txt", "/b.txt"};
    QTest::newRow("two folders") << QStringList{"/docs/a.txt", "/music/b.mp3"};
    QTest::newRow("typed paths keep their dots")
        << QStringList{"/home/u/Sub Dir/../../../tmp/file", "/home/u/Sub Dir/x.txt"};
    QTest::newRow("a folder and its subfolder") << QStringList{"/docs/a.txt", "/docs/old/b.txt"};
}

void TestSelectionText::pathsComeBackWhole()
{
    QFETCH(QStringList, paths);
    const QString selection = selectionTextFor(paths);
    // selectedFilePath counts from 1, so path i is fetched with index i + 1.
    QCOMPARE(countSelectedFiles(selection), paths.size());
    for (int i = 0; i < paths.size(); ++i)
        QCOMPARE(selectedFilePath(selection, i + 1), QDir::toNativeSeparators(paths.at(i)));
}

QTEST_APPLESS_MAIN(TestSelectionText)
#include "test_selection_text.moc"
