/*
 * Checks where locateDataFolder puts the program's data folder, that it creates that folder, and
 * how dataFolderBelow joins a base folder and the folder name. Before each test, init points
 * XDG_DATA_HOME into a fresh temporary folder, so any folder that gets created lands there and
 * goes away with it. Afterwards, cleanup unsets the variable so it does not carry over to the next
 * test. The fallback test also changes HOME and the current folder. A scope guard restores both,
 * even when a check fails part way through.
 */
#include "core/platform/data_folder.h"
#include "support/file_helpers.h"

#include <QDir>
#include <QScopeGuard>
#include <QTemporaryDir>
#include <QTest>

class TestDataFolder : public QObject
{
    Q_OBJECT

private slots:
    void init();
    void cleanup();
    void createdWhenMissing();
    void existingFolderKeepsItsContents();
    void missingDataHomeIsCreatedFirst();
    void unusableDataHomeFallsBackToHome_data();
    void unusableDataHomeFallsBackToHome();
    void oneSeparatorAtTheEnd_data();
    void oneSeparatorAtTheEnd();

private:
    // init makes a new one before each test function and each data row, so every test starts
    // empty. Replacing the pointer deletes the previous temporary folder.
    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestDataFolder::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
    // encodeName gives the path in the local 8-bit form the environment holds, so non-ASCII paths
    // survive the round trip.
    qputenv("XDG_DATA_HOME", QFile::encodeName(m_dir->path()));
}

void TestDataFolder::cleanup()
{
    qunsetenv("XDG_DATA_HOME");
}

void TestDataFolder::createdWhenMissing()
{
    const QString path = locateDataFolder();
    // The returned path ends in exactly one separator, so a caller can append a file name to it
    // directly.
    QCOMPARE(path, m_dir->path() + "/Orvella/");
    QVERIFY(QFileInfo(path).isDir());
}

void TestDataFolder::existingFolderKeepsItsContents()
{
    QVERIFY(QDir(m_dir->path()).mkdir("Orvella"));
    const QString settings = m_dir->filePath("Orvella/settings.ini");
    QVERIFY(writeBytes(settings, "[Delay]\r\nupdownDelay=5\r\n"));

    const QString first = locateDataFolder();
    // A second lookup over a folder that already exists must return the same path and add nothing.
    const QString second = locateDataFolder();
    QCOMPARE(first, m_dir->path() + "/Orvella/");
    QCOMPARE(second, first);
    QCOMPARE(readBytes(settings), QByteArray("[Delay]\r\nupdownDelay=5\r\n"));
    // Locating the folder writes no file of its own there, so the settings file is the only entry.
    QCOMPARE(QDir(first).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList{"settings.ini"});
}

void TestDataFolder::missingDataHomeIsCreatedFirst()
{
    // Neither level exists yet, so the lookup has to create the whole chain and not just the last
    // folder.
    const QString home = m_dir->filePath("share/deeper");
    qputenv("XDG_DATA_HOME", QFile::encodeName(home));
    const QString path = locateDataFolder();
    QCOMPARE(path, home + "/Orvella/");
    QVERIFY(QFileInfo(path).isDir());
}

void TestDataFolder::unusableDataHomeFallsBackToHome_data()
{
    QTest::addColumn<QByteArray>("dataHome");
    // A null QByteArray means "unset", as opposed to the empty one in the next row. The test tells
    // the two apart with isNull.
    QTest::newRow("unset") << QByteArray();
    QTest::newRow("empty") << QByteArray("");
    QTest::newRow("relative") << QByteArray("share/deeper");
    QTest::newRow("relative to the current folder") << QByteArray("./share");
    // Only a shell expands a tilde. Taken from the environment, "~/share" is just a relative path.
    QTest::newRow("tilde, which nothing expands") << QByteArray("~/share");
}

// A relative XDG_DATA_HOME is invalid and ignored: the data lands in $HOME/.local/share, never
// below the folder the program was started in.
void TestDataFolder::unusableDataHomeFallsBackToHome()
{
    QFETCH(QByteArray, dataHome);
    // The guard captures both values before they change. It restores them on every return,
    // including the early return of a failed QVERIFY.
    const auto restore = qScopeGuard([savedHome = qgetenv("HOME"), savedFolder = QDir::currentPath()] {
        qputenv("HOME", savedHome);
        QDir::setCurrent(savedFolder);
    });
    const QString home = m_dir->filePath("home");
    const QString startFolder = m_dir->filePath("start");
    QVERIFY(QDir().mkpath(home) && QDir().mkpath(startFolder));
    qputenv("HOME", QFile::encodeName(home));
    if (dataHome.isNull())
        qunsetenv("XDG_DATA_HOME");
    else
        qputenv("XDG_DATA_HOME", dataHome);
    // The start folder is empty, so if a relative XDG_DATA_HOME were honoured it would leave
    // something there, and the last check would catch it.
    QVERIFY(QDir::setCurrent(startFolder));

    const QString path = locateDataFolder();
    QCOMPARE(path, home + "/.local/share/Orvella/");
    QVERIFY(QFileInfo(path).isDir());
    QCOMPARE(QDir(startFolder).entryList(QDir::NoDotAndDotDot | QDir::AllEntries), QStringList());
}

void TestDataFolder::oneSeparatorAtTheEnd_data()
{
    QTest::addColumn<QString>("base");
    QTest::addColumn<QString>("expected");

    // An empty base gives the same result as the root.
    QTest::newRow("no lookup result: the root form") << ""
                                                     << "/Orvella/";
    QTest::newRow("root") << "/"
                          << "/Orvella/";
    QTest::newRow("plain folder") << "/home/u/.local/share"
                                  << "/home/u/.local/share/Orvella/";
    // Trailing separators collapse to one before the folder name is added.
    QTest::newRow("folder ending with separators") << "/srv/data//"
                                                   << "/srv/data/Orvella/";
}

void TestDataFolder::oneSeparatorAtTheEnd()
{
    QFETCH(QString, base);
    QFETCH(QString, expected);
    QCOMPARE(dataFolderBelow(base), expected);
}

QTEST_GUILESS_MAIN(TestDataFolder)
#include "test_data_folder.moc"
