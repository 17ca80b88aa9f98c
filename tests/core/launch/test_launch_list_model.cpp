/*
 * Drives LaunchListModel through table-driven scenarios and checks the resulting entries, current
 * index, row count, signals and modified flag. Each operations row seeds the list with replaceAll
 * and setCurrentIndex, then passes its steps one by one to applyStep, which turns words such as
 * "up" or "insert 1 X" into model calls. Other slots check the entry cap on append and replaceAll,
 * and that a view gets shortened text while entries keep the whole string. They also check that
 * text which cannot sit on one line is refused by every way in, and that the modified flag
 * compares the contents with those last marked unmodified instead of counting edits.
 */
#include "core/launch/launch_list_model.h"
#include "core/platform/one_line_text.h"

#include <QSignalSpy>
#include <QTest>

// The most entries a list holds, as the user is told.
constexpr int kListCap = 32767;

class TestLaunchListModel : public QObject
{
    Q_OBJECT

private slots:
    void operations_data();
    void operations();
    void appendBeyondCapIsRefused();
    void replaceAllTakesNoMoreThanCap();
    void rowSignalsReachViews();
    void shownTextIsCappedButEntryIsWhole_data();
    void shownTextIsCappedButEntryIsWhole();
    void textALineCannotHoldNeverEnters_data();
    void textALineCannotHoldNeverEnters();
    void modifiedMeansDifferentFromTheFile_data();
    void modifiedMeansDifferentFromTheFile();
};

// Each step: "remove", "removeAll", "up", "down", "append X", "insert N X" or "remove N".
static void applyStep(LaunchListModel &list, const QString &step)
{
    // Steps split on single spaces, so appended or inserted text can hold no space: "insert 1 X"
    // gives the words insert, 1 and X.
    const QStringList words = step.split(' ');
    const QString &op = words.first();
    // A bare "remove" acts on the current entry, while "remove N" removes at position N; the word
    // count tells the two apart.
    if (op == "remove" && words.size() == 1)
        list.removeCurrentEntry();
    else if (op == "remove")
        list.removeAt(words.at(1).toInt());
    else if (op == "removeAll")
        list.removeAllEntries();
    else if (op == "up")
        list.moveCurrentUp();
    else if (op == "down")
        list.moveCurrentDown();
    else if (op == "append")
        list.append(words.at(1));
    else if (op == "insert")
        list.insert(words.at(1).toInt(), words.at(2));
    else
        QFAIL(qPrintable("unknown step " + step));
}

void TestLaunchListModel::operations_data()
{
    // Each row gives the starting entries and current index, the steps applied in order, and the
    // entries and current index expected after them; -1 means no entry is current.
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<QStringList>("steps");
    QTest::addColumn<QStringList>("expected");
    QTest::addColumn<int>("expectedCurrent");

    const QStringList abc{"A", "B", "C"};
    // With A, B, C and B current, removing B leaves A, C with the row before, index 0, current; at
    // index 0 there is no row before, so the new first entry, B, becomes current.
    QTest::newRow("remove middle selects the one before")
        << abc << 1 << QStringList{"remove"} << QStringList{"A", "C"} << 0;
    QTest::newRow("remove first selects the new first")
        << abc << 0 << QStringList{"remove"} << QStringList{"B", "C"} << 0;
    QTest::newRow("remove last selects the one before")
        << abc << 2 << QStringList{"remove"} << QStringList{"A", "B"} << 1;
    // After the only entry goes nothing is current, so the second remove has nothing to act on and
    // must change nothing.
    QTest::newRow("remove only entry, then again")
        << QStringList{"A"} << 0 << QStringList{"remove", "remove"} << QStringList{} << -1;
    // Removal is by position, not by text: the current A at index 2 goes and the A at index 0
    // stays.
    QTest::newRow("remove a duplicate keeps the other")
        << QStringList{"A", "B", "A"} << 2 << QStringList{"remove"} << QStringList{"A", "B"} << 1;
    QTest::newRow("nothing current: remove, up, down do nothing")
        << QStringList{"A", "B"} << -1 << QStringList{"remove", "up", "down"} << QStringList{"A", "B"} << -1;
    // A move swaps the current entry with its neighbour and the selection follows it: from C at 2,
    // one step up gives A, C, B with current 1.
    QTest::newRow("up from the last") << abc << 2 << QStringList{"up"} << QStringList{"A", "C", "B"} << 1;
    QTest::newRow("up twice") << abc << 2 << QStringList{"up", "up"} << QStringList{"C", "A", "B"} << 0;
    QTest::newRow("up at the top does nothing")
        << abc << 2 << QStringList{"up", "up", "up"} << QStringList{"C", "A", "B"} << 0;
    QTest::newRow("down") << abc << 0 << QStringList{"down"} << QStringList{"B", "A", "C"} << 1;
    QTest::newRow("down at the bottom does nothing")
        << abc << 0 << QStringList{"down", "down", "down"} << QStringList{"B", "C", "A"} << 2;
    // Equal neighbours still move by position, so the current index becomes 0 though the entries
    // look the same.
    QTest::newRow("up among equal entries")
        << QStringList{"A", "A"} << 1 << QStringList{"up"} << QStringList{"A", "A"} << 0;
    QTest::newRow("remove all") << abc << 1 << QStringList{"removeAll"} << QStringList{} << -1;
    QTest::newRow("remove all on an empty list")
        << QStringList{} << -1 << QStringList{"removeAll"} << QStringList{} << -1;
    // Appending never changes the selection, whether or not an entry is current.
    QTest::newRow("append keeps the current entry")
        << QStringList{"A", "B"} << 0 << QStringList{"append X"} << QStringList{"A", "B", "X"} << 0;
    QTest::newRow("append to an empty list selects nothing")
        << QStringList{} << -1 << QStringList{"append X"} << QStringList{"X"} << -1;
    // Inserting at or before the current row pushes it down one, from 1 to 2; inserting after it
    // leaves it at 1.
    QTest::newRow("insert before the current shifts it")
        << abc << 1 << QStringList{"insert 0 X"} << QStringList{"X", "A", "B", "C"} << 2;
    QTest::newRow("insert at the current shifts it")
        << abc << 1 << QStringList{"insert 1 X"} << QStringList{"A", "X", "B", "C"} << 2;
    QTest::newRow("insert after the current keeps it")
        << abc << 1 << QStringList{"insert 2 X"} << QStringList{"A", "B", "X", "C"} << 1;
    // Removing another row keeps the same entry current and shifts its index when that row was
    // before it; removing the current row by position leaves none current, unlike
    // removeCurrentEntry.
    QTest::newRow("removing before the current shifts it")
        << abc << 2 << QStringList{"remove 0"} << QStringList{"B", "C"} << 1;
    QTest::newRow("removing the current leaves none")
        << abc << 1 << QStringList{"remove 1"} << QStringList{"A", "C"} << -1;
    QTest::newRow("removing after the current keeps it")
        << abc << 0 << QStringList{"remove 2"} << QStringList{"A", "B"} << 0;
}

void TestLaunchListModel::operations()
{
    QFETCH(QStringList, entries);
    QFETCH(int, current);
    QFETCH(QStringList, steps);
    QFETCH(QStringList, expected);
    QFETCH(int, expectedCurrent);

    LaunchListModel list;
    // replaceAll runs first because it clears the current index, as replaceAllTakesNoMoreThanCap
    // expects; only then is the row's current index set.
    list.replaceAll(entries);
    list.setCurrentIndex(current);
    for (const QString &step : steps)
        applyStep(list, step);

    QCOMPARE(list.entries(), expected);
    QCOMPARE(list.currentIndex(), expectedCurrent);
    // rowCount must agree with entries, so views show as many rows as the list stores.
    QCOMPARE(list.rowCount(), expected.size());
}

void TestLaunchListModel::appendBeyondCapIsRefused()
{
    LaunchListModel list;
    // Starting one short of the cap, at 32766 entries, the append that reaches 32767 succeeds; the
    // next is refused without changing the count or the last entry.
    list.replaceAll(QStringList(kListCap - 1, "x"));
    QVERIFY(list.append("last"));
    QVERIFY(list.isFull());
    QVERIFY(!list.append("one too many"));
    QCOMPARE(list.count(), kListCap);
    QCOMPARE(list.entry(list.count() - 1), "last");
}

void TestLaunchListModel::replaceAllTakesNoMoreThanCap()
{
    LaunchListModel list;
    list.append("old");
    list.setCurrentIndex(0);
    // A list of 32772 entries is cut to the first 32767, and the former current index is dropped
    // instead of left pointing at another entry.
    list.replaceAll(QStringList(kListCap + 5, "x"));
    QCOMPARE(list.count(), kListCap);
    QCOMPARE(list.currentIndex(), -1);
}

void TestLaunchListModel::rowSignalsReachViews()
{
    LaunchListModel list;
    list.replaceAll({"A", "B"});
    list.setCurrentIndex(1);
    // The spies attach after the setup, so they count only the signals of the single move.
    QSignalSpy changed(&list, &QAbstractItemModel::dataChanged);
    QSignalSpy current(&list, &LaunchListModel::currentIndexChanged);
    list.moveCurrentUp();
    // One move emits one dataChanged for the swapped rows, after which row 0 shows B;
    // currentIndexChanged carries the new index, 0, as its first argument.
    QCOMPARE(changed.size(), 1);
    QCOMPARE(list.data(list.index(0)).toString(), "B");
    QCOMPARE(current.size(), 1);
    QCOMPARE(current.first().first().toInt(), 0);
}

void TestLaunchListModel::shownTextIsCappedButEntryIsWhole_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("shown");

    // The expected text is built from kMaxShownLength instead of a fixed number, so the rows
    // follow whatever the cap is.
    const int cap = LaunchListModel::kMaxShownLength;
    // The seven characters of "/files/" plus cap minus seven letters make a path exactly cap long,
    // which is shown unchanged.
    const QString atCap = "/files/" + QString(cap - 7, u'a');
    QTest::newRow("short") << "/files/a.txt"
                           << "/files/a.txt";
    QTest::newRow("at the cap") << atCap << atCap;
    // Over the cap, the shown text keeps the first cap / 2 characters and the last cap / 2: cap /
    // 2 - 8 letters b and then the eight characters of "/end.txt". With a cap of 100 that would be
    // 50 leading characters, 42 b's and "/end.txt".
    QTest::newRow("one huge line, its start and its end")
        << atCap + QString(1'000'000, u'b') + "/end.txt"
        << atCap.first(cap / 2) + QString(cap / 2 - 8, u'b') + "/end.txt";
}

// A list file of one huge line must not make every paint lay out the whole line, but the run
// and the saved file still take the entry as it was read.
void TestLaunchListModel::shownTextIsCappedButEntryIsWhole()
{
    QFETCH(QString, entry);
    QFETCH(QString, shown);
    LaunchListModel list;
    list.append(entry);
    // data() returns the shortened text, while entry() and entries() still return the whole string
    // of over a million characters.
    QCOMPARE(list.data(list.index(0)).toString(), shown);
    QCOMPARE(list.entry(0), entry);
    QCOMPARE(list.entries(), QStringList{entry});
}

void TestLaunchListModel::textALineCannotHoldNeverEnters_data()
{
    QTest::addColumn<QString>("text");
    QTest::newRow("pasted line feed at the end") << "https://example.com/page\n";
    QTest::newRow("carriage return") << "/a\rb";
    QTest::newRow("CR LF") << "/a\r\nb";
    QTest::newRow("line break alone") << "\n";
    QTest::newRow("NUL") << QString("/a") + QChar::Null + "b";
}

// Every way in goes through one door, so no caller can put in an entry that a list file would
// split or change, and that would make every save of the list fail.
void TestLaunchListModel::textALineCannotHoldNeverEnters()
{
    QFETCH(QString, text);
    // Each row must really fail fitsOnOneLine, or the refusals below would show nothing.
    QVERIFY(!fitsOnOneLine(text));
    LaunchListModel list;
    // replaceAll drops only the bad text and keeps the entries around it instead of refusing the
    // whole list.
    list.replaceAll({"A", text, "B"});
    QCOMPARE(list.entries(), (QStringList{"A", "B"}));
    list.setCurrentIndex(1);
    // Marked unmodified after the setup, so isModified at the end reflects only the refused calls.
    list.markUnmodified();
    QSignalSpy inserted(&list, &QAbstractItemModel::rowsInserted);

    QVERIFY(!list.append(text));
    // Inserts at the front and at the end are both tried with B current at 1; a refused insert at
    // 0 must not shift it.
    QVERIFY(!list.insert(0, text));
    QVERIFY(!list.insert(2, text));

    QCOMPARE(list.entries(), (QStringList{"A", "B"}));
    QCOMPARE(list.currentIndex(), 1);
    // No rowsInserted signal, so no view was told of a row that never came.
    QCOMPARE(inserted.size(), 0);
    QVERIFY(!list.isModified());
}

void TestLaunchListModel::modifiedMeansDifferentFromTheFile_data()
{
    QTest::addColumn<QStringList>("entries");
    QTest::addColumn<int>("current");
    QTest::addColumn<QString>("step"); // steps, separated by "; "
    QTest::addColumn<bool>("modified");

    const QStringList abc{"A", "B", "C"};
    // Each row loads entries, marks them unmodified and applies its steps; the flag must then tell
    // whether the entries differ from those loaded.
    QTest::newRow("append") << abc << -1 << "append X" << true;
    // Undoing a change clears the flag again: up then down restores A, B, C, so nothing is
    // modified though two edits were made.
    QTest::newRow("up, then down") << abc << 1 << "up; down" << false;
    QTest::newRow("append, then remove it") << abc << -1 << "append X; remove 3" << false;
    // Emptying a one-entry list and appending the same A gives back the loaded contents.
    QTest::newRow("remove all, then the same again")
        << QStringList{"A"} << -1 << "removeAll; append A" << false;
    // With A current at 0, two moves down give B, C, A, a different order.
    QTest::newRow("two moves that change the order") << abc << 0 << "down; down" << true;
    QTest::newRow("insert") << abc << -1 << "insert 1 X" << true;
    QTest::newRow("remove the current entry") << abc << 1 << "remove" << true;
    QTest::newRow("remove at a position") << abc << -1 << "remove 2" << true;
    QTest::newRow("remove all") << abc << -1 << "removeAll" << true;
    QTest::newRow("move up") << abc << 1 << "up" << true;
    QTest::newRow("move down") << abc << 1 << "down" << true;
    // The two-line text is refused; it holds no space, so applyStep passes "X\nY" whole to append.
    QTest::newRow("refused append") << abc << -1 << "append X\nY" << false;
    // Steps that do nothing, such as a remove with no current entry or a move past either end,
    // leave the flag clear.
    QTest::newRow("remove with nothing current") << abc << -1 << "remove" << false;
    QTest::newRow("remove all of an empty list") << QStringList{} << -1 << "removeAll" << false;
    QTest::newRow("up at the top") << abc << 0 << "up" << false;
    QTest::newRow("down at the bottom") << abc << 2 << "down" << false;
}

void TestLaunchListModel::modifiedMeansDifferentFromTheFile()
{
    QFETCH(QStringList, entries);
    QFETCH(int, current);
    QFETCH(QString, step);
    QFETCH(bool, modified);
    LaunchListModel list;
    // A new model is unmodified; replaceAll sets the flag only when it brings entries, as an empty
    // replacement leaves an empty list empty.
    QVERIFY(!list.isModified());
    list.replaceAll(entries);
    QCOMPARE(list.isModified(), !entries.isEmpty());
    list.setCurrentIndex(current);
    list.markUnmodified();

    // Steps in one row are joined by "; ", so a single step may hold spaces, as "append X" does.
    for (const QString &oneStep : step.split("; "))
        applyStep(list, oneStep);
    QCOMPARE(list.isModified(), modified);
    // Changing only the selection afterwards must not alter the flag: the current index is not
    // part of what is compared.
    list.setCurrentIndex(list.count() - 1);
    QCOMPARE(list.isModified(), modified);
}

QTEST_GUILESS_MAIN(TestLaunchListModel)
#include "test_launch_list_model.moc"
