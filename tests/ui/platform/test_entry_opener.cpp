/*
 * Checks how an entry (a web or mail address, or a local path) becomes a URL and the single text
 * handed to the desktop opener. The first two tests compare urlForEntry and openArgument against
 * table rows. The last one puts a recording xdg-open script first on PATH, opens five entries
 * through DesktopEntryOpener, and reads back the script's log to see how each entry arrived.
 */
#include "support/file_helpers.h"
#include "ui/platform/desktop_entry_opener.h"

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <QTest>

class TestEntryOpener : public QObject
{
    Q_OBJECT

private slots:
    void urlForEntry_data();
    void urlForEntry();
    void openArgument_data();
    void openArgument();
    void desktopOpenerHandsEachEntryAsOneArgument();
};

void TestEntryOpener::urlForEntry_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QUrl>("expected");
    const QString cwd = QDir::currentPath();
    QTest::newRow("https with query") << "https://example.org/a?q=1,2&r=x y"
                                      << QUrl("https://example.org/a?q=1,2&r=x y", QUrl::TolerantMode);
    QTest::newRow("mailto") << "mailto:someone@example.org" << QUrl("mailto:someone@example.org");
    QTest::newRow("absolute path") << "/tmp/my file,1.txt" << QUrl::fromLocalFile("/tmp/my file,1.txt");
    QTest::newRow("relative path made absolute")
        << "docs/a b.txt" << QUrl::fromLocalFile(cwd + "/docs/a b.txt");
    // A single letter before the colon is read as part of a relative path, not as a scheme, so the
    // current folder is put in front of it.
    QTest::newRow("one letter is a drive, not a scheme") << "C:x" << QUrl::fromLocalFile(cwd + "/C:x");
    // The "#" and "%20" are literal file name characters, so they stay in the path rather than
    // becoming a fragment or an escape.
    QTest::newRow("hash and percent stay in the path")
        << "/tmp/a#b%20c" << QUrl::fromLocalFile("/tmp/a#b%20c");
}

void TestEntryOpener::urlForEntry()
{
    QFETCH(QString, entry);
    QFETCH(QUrl, expected);
    QCOMPARE(::urlForEntry(entry), expected);
}

void TestEntryOpener::openArgument_data()
{
    QTest::addColumn<QString>("entry");
    QTest::addColumn<QString>("expected");
    QTest::newRow("address, encoded") << "https://example.org/a b?q=1,2"
                                      << "https://example.org/a%20b?q=1,2";
    QTest::newRow("local path, as a file URL") << "/tmp/a b.txt"
                                               << "file:///tmp/a%20b.txt";
    // In both of these rows the host holds blanks, and the entry comes back unchanged instead of
    // encoded.
    QTest::newRow("blanks where the host goes") << "https://  x"
                                                << "https://  x";
    QTest::newRow("a blank inside the host") << "https://exa mple.com"
                                             << "https://exa mple.com";
}

void TestEntryOpener::openArgument()
{
    QFETCH(QString, entry);
    QFETCH(QString, expected);
    QCOMPARE(::openArgument(entry), expected);
}

void TestEntryOpener::desktopOpenerHandsEachEntryAsOneArgument()
{
    QTemporaryDir dir;
    QVERIFY(dir.isValid());
    const QString log = dir.filePath("opened.log");
    // A stand-in xdg-open, first on PATH, that records how many arguments it got and each one.
    const QString script = dir.filePath("xdg-open");
    // Each run appends one line of the form "count|first argument" to the log, so an entry passed
    // as exactly one argument logs as "1|<entry>".
    QVERIFY(writeBytes(script, "#!/bin/sh\nprintf '%s|%s\\n' \"$#\" \"$1\" >> '" + log.toUtf8() + "'\n"));
    QVERIFY(QFile::setPermissions(script, QFile::permissions(script) | QFile::ExeOwner));
    // Prepending the folder makes the shell find this script before any system xdg-open.
    qputenv("PATH", dir.path().toUtf8() + ":" + qgetenv("PATH"));

    const QString file = dir.filePath("my file, v2.txt");
    const QStringList entries{file, dir.path(), "https://example.org/search?q=a,b&lang=en",
                              "mailto:someone@example.org", "https://exa mple.com"};
    DesktopEntryOpener opener;
    for (const QString &entry : entries)
        opener.open(entry);

    QStringList lines;
    // The script runs in a separate process, so the log is polled for up to 10000 ms until it
    // holds one line per entry.
    QTRY_VERIFY_WITH_TIMEOUT(
        [&] {
            lines = QString::fromUtf8(readBytes(log)).split('\n', Qt::SkipEmptyParts);
            return lines.size() == entries.size();
        }(),
        10000);
    // The opener processes may finish in any order, so both lists are sorted before they are
    // compared.
    lines.sort();
    QStringList expected{"1|" + QString::fromUtf8(QUrl::fromLocalFile(file).toEncoded()),
                         "1|" + QString::fromUtf8(QUrl::fromLocalFile(dir.path()).toEncoded()),
                         "1|https://example.org/search?q=a,b&lang=en", "1|mailto:someone@example.org",
                         "1|https://exa mple.com"};
    expected.sort();
    QCOMPARE(lines, expected);
    // mid(2) drops the "1|" prefix; decoding the logged file URL must give back the path with its
    // blank and comma intact.
    QCOMPARE(QUrl::fromEncoded(lines.filter("v2").first().mid(2).toUtf8()).toLocalFile(), file);
}

QTEST_GUILESS_MAIN(TestEntryOpener)
#include "test_entry_opener.moc"
