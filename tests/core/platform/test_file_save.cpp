#include "core/platform/file_save.h"
#include "support/file_helpers.h"
#include "support/file_size_limit.h"
#include "support/unprivileged_user.h"

#include <QDir>
#include <QFileInfo>
#include <QTemporaryDir>
#include <QTest>

#include <QScopeGuard>

#include <sys/mount.h>
#include <sys/stat.h>
#include <unistd.h>

namespace {

ino_t inodeOf(const QString &path)
{
    struct stat status
    {
    };
    return ::stat(QFile::encodeName(path).constData(), &status) == 0 ? status.st_ino : 0;
}

} // namespace

class TestFileSave : public QObject
{
    Q_OBJECT

private slots:
    void init();

    void writesTheWholeFile_data();
    void writesTheWholeFile();
    void fullDiskKeepsTheFormerFile_data();
    void fullDiskKeepsTheFormerFile();
    void readOnlyFileInReadOnlyFolderIsLeftAlone();
    void onlyRegularFilesAreWritten_data();
    void onlyRegularFilesAreWritten();
    void readOnlyFileIsNotReplaced();
    void fullDiskKeepsTheFormerFileWrittenInPlace();
    void fileThatCannotBeReplacedIsKept();
    void missingFolderIsNotCreated();

private:
    QString filePath() const { return m_dir->filePath("file.txt"); }
    // Runs save with the folder closed to new files, as the ordinary user who owns the file.
    bool saveInReadOnlyFolder(const QByteArray &bytes, QString *error);

    std::unique_ptr<QTemporaryDir> m_dir;
};

void TestFileSave::init()
{
    m_dir = std::make_unique<QTemporaryDir>();
    QVERIFY(m_dir->isValid());
}

bool TestFileSave::saveInReadOnlyFolder(const QByteArray &bytes, QString *error)
{
    const UnprivilegedUser user({m_dir->path(), filePath()});
    if (!user.isReady() || !QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::ExeOwner))
        return false;
    const bool saved = saveFile(filePath(), bytes, error);
    QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner);
    return saved;
}

void TestFileSave::writesTheWholeFile_data()
{
    QTest::addColumn<QByteArray>("before");
    QTest::addColumn<QByteArray>("bytes");
    QTest::addColumn<bool>("readOnlyFolder");

    QTest::newRow("new file") << QByteArray() << QByteArray("a\r\nb\r\n") << false;
    for (const bool readOnlyFolder : {false, true}) {
        const char *how = readOnlyFolder ? "written in place in a read-only folder" : "replaced by renaming";
        QTest::addRow("longer than before, %s", how)
            << QByteArray("old") << QByteArray(100'000, 'n') << readOnlyFolder;
        QTest::addRow("shorter than before, %s", how)
            << QByteArray(100'000, 'o') << QByteArray("new") << readOnlyFolder;
        QTest::addRow("nothing, %s", how) << QByteArray("old") << QByteArray() << readOnlyFolder;
    }
}

void TestFileSave::writesTheWholeFile()
{
    QFETCH(QByteArray, before);
    QFETCH(QByteArray, bytes);
    QFETCH(bool, readOnlyFolder);

    if (!before.isEmpty())
        QVERIFY(writeBytes(filePath(), before));
    const ino_t inode = inodeOf(filePath());
    QString error;
    const bool saved =
        readOnlyFolder ? saveInReadOnlyFolder(bytes, &error) : saveFile(filePath(), bytes, &error);
    QVERIFY2(saved, qPrintable(error));
    QCOMPARE(error, QString());
    QCOMPARE(readBytes(filePath()), bytes);
    // Where the folder takes new files, a new file takes the former one's place; where it does not,
    // the file itself is written.
    QCOMPARE(inodeOf(filePath()) == inode, readOnlyFolder);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file.txt"});
}

void TestFileSave::fullDiskKeepsTheFormerFile_data()
{
    QTest::addColumn<bool>("readOnlyFolder");

    QTest::newRow("replaced by renaming") << false;
    QTest::newRow("written in place") << true;
}

// The new contents are small, as a settings file is: they wait in a buffer until the last flush,
// the write that fails.
void TestFileSave::fullDiskKeepsTheFormerFile()
{
    QFETCH(bool, readOnlyFolder);

    const QByteArray before("[Options]\r\nchkOpenList=0\r\n");
    QVERIFY(writeBytes(filePath(), before));
    const QByteArray bytes = before + QByteArray(500, 'x');
    bool saved = true;
    QString error;
    {
        const FileSizeLimit limit(before.size() + 10);
        QVERIFY(limit.isReady());
        saved = readOnlyFolder ? saveInReadOnlyFolder(bytes, &error) : saveFile(filePath(), bytes, &error);
    }
    QVERIFY(!saved);
    QVERIFY2(error.contains("File too large"), qPrintable(error));
    QCOMPARE(readBytes(filePath()), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{"file.txt"});
}

void TestFileSave::readOnlyFileInReadOnlyFolderIsLeftAlone()
{
    const QByteArray before("old\r\n");
    QVERIFY(writeBytes(filePath(), before));
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner));
    QString error;
    QVERIFY(!saveInReadOnlyFolder("new\r\n", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(filePath()), before);
}

void TestFileSave::onlyRegularFilesAreWritten_data()
{
    QTest::addColumn<QString>("kind");

    QTest::newRow("folder") << "folder";
    QTest::newRow("FIFO") << "fifo";
    QTest::newRow("link to a FIFO") << "link";
}

void TestFileSave::onlyRegularFilesAreWritten()
{
    QFETCH(QString, kind);

    const QString fifo = m_dir->filePath("fifo");
    QVERIFY(::mkfifo(QFile::encodeName(fifo).constData(), 0600) == 0);
    QVERIFY(QDir(m_dir->path()).mkdir("folder"));
    QVERIFY(QFile::link(fifo, m_dir->filePath("link")));

    const QString path = m_dir->filePath(kind);
    QString error;
    QVERIFY(!saveFile(path, "new\r\n", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo(path).isFile());
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden | QDir::System).size(), 2);
}

// Renaming a new file over a read-only one would write it all the same.
void TestFileSave::readOnlyFileIsNotReplaced()
{
    const QByteArray before("old\r\n");
    QVERIFY(writeBytes(filePath(), before));
    QVERIFY(QFile::setPermissions(filePath(), QFile::ReadOwner | QFile::ReadOther));
    QString error;
    {
        const UnprivilegedUser user({m_dir->path(), filePath()});
        QVERIFY(user.isReady());
        QVERIFY(!saveFile(filePath(), "new\r\n", &error));
    }
    QCOMPARE(error, "the file is read-only");
    QCOMPARE(readBytes(filePath()), before);
}

// Written in place, a file on a file system that finds room only as it is written (tmpfs) keeps
// its former contents on a full disk only because the room is taken before the first byte: a
// write that ran out of room half way would leave part of each version.
void TestFileSave::fullDiskKeepsTheFormerFileWrittenInPlace()
{
    if (::geteuid() != 0)
        QSKIP("a small file system of its own needs root to mount");
    const QString disk = m_dir->filePath("disk");
    QVERIFY(QDir().mkdir(disk));
    if (::mount("orvella-test", QFile::encodeName(disk).constData(), "tmpfs", 0, "size=256k,mode=0755") != 0)
        QSKIP("no tmpfs could be mounted here");
    const auto unmount = qScopeGuard([&disk] { ::umount2(QFile::encodeName(disk).constData(), MNT_DETACH); });
    QVERIFY(QFile::setPermissions(m_dir->path(), QFile::ReadOwner | QFile::WriteOwner | QFile::ExeOwner |
                                                     QFile::ReadOther | QFile::ExeOther));
    const QString path = disk + "/list.orvl";
    const QByteArray before(20'000, 'o');
    QVERIFY(writeBytes(path, before));
    {
        QFile filler(disk + "/filler");
        QVERIFY(filler.open(QIODevice::WriteOnly | QIODevice::Unbuffered));
        const QByteArray block(4096, 'f');
        while (filler.write(block) == block.size()) {
        }
    }
    QString error;
    bool saved = true;
    {
        // The file is the user's; the folder, root's, takes no new file from them.
        const UnprivilegedUser user({path});
        QVERIFY(user.isReady());
        saved = saveFile(path, QByteArray(100'000, 'n'), &error);
    }
    QVERIFY(!saved);
    QVERIFY2(error.contains("no room"), qPrintable(error));
    QVERIFY(readBytes(path) == before);
}

// A file whose name is as long as a name may be leaves no room for the longer name the new file
// takes beside it on its way into place. The folder takes new files, so the file is not written
// where it stands either.
void TestFileSave::fileThatCannotBeReplacedIsKept()
{
    const QString path = m_dir->filePath(longestFileName());
    const QByteArray before("old\r\n");
    QVERIFY(writeBytes(path, before));
    QString error;
    QVERIFY(!saveFile(path, "new\r\n", &error));
    QVERIFY(!error.isEmpty());
    QCOMPARE(readBytes(path), before);
    QCOMPARE(QDir(m_dir->path()).entryList(QDir::Files | QDir::Hidden), QStringList{longestFileName()});
}

void TestFileSave::missingFolderIsNotCreated()
{
    QString error;
    QVERIFY(!saveFile(m_dir->filePath("missing/file.txt"), "new\r\n", &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!QFileInfo::exists(m_dir->filePath("missing")));
}

QTEST_GUILESS_MAIN(TestFileSave)
#include "test_file_save.moc"
