/*
 * Checks that InstanceLock lets only one holder at a time take the lock in a data folder, and that
 * destroying the holder frees it. It also checks that a lock left by a process that has ended is
 * taken over, and that a folder where no file can be made gives Unavailable.
 */
#include "core/platform/instance_lock.h"

#include <QFile>
#include <QTemporaryDir>
#include <QTest>

#include <sys/wait.h>
#include <unistd.h>

Q_DECLARE_METATYPE(InstanceLock::Outcome)

class TestInstanceLock : public QObject
{
    Q_OBJECT

private slots:
    void oneHolderAtATime();
    void lockOfAnEndedProcessIsTakenOver();
    void folderThatTakesNoFileGoesWithoutLock();
};

void TestInstanceLock::oneHolderAtATime()
{
    QTemporaryDir dir;
    const QString dataPath = dir.path() + "/";
    // The first lock is held in a unique_ptr so it can be destroyed part way through. After reset,
    // the second object's retry succeeds.
    auto first = std::make_unique<InstanceLock>(dataPath);
    QCOMPARE(first->take(), InstanceLock::Outcome::Taken);
    InstanceLock second(dataPath);
    QCOMPARE(second.take(), InstanceLock::Outcome::HeldElsewhere);
    first.reset();
    QCOMPARE(second.take(), InstanceLock::Outcome::Taken);
}

// A process that ended without letting go (a crash, kill -9) blocks no later start.
void TestInstanceLock::lockOfAnEndedProcessIsTakenOver()
{
    QTemporaryDir dir;
    const QString dataPath = dir.path() + "/";
    // The child takes the lock and leaves through _exit, which skips destructors. The lock is
    // therefore never released the normal way, just as in a crash.
    const pid_t child = ::fork();
    QVERIFY(child >= 0);
    if (child == 0) {
        InstanceLock crashed(dataPath);
        ::_exit(crashed.take() == InstanceLock::Outcome::Taken ? 0 : 1);
    }
    int status = -1;
    QCOMPARE(::waitpid(child, &status, 0), child);
    QVERIFY(WIFEXITED(status) && WEXITSTATUS(status) == 0);
    // The lock file is still there, so a takeover cannot depend on the file being absent.
    QVERIFY(QFile::exists(dataPath + "orvella.lock"));

    InstanceLock next(dataPath);
    QCOMPARE(next.take(), InstanceLock::Outcome::Taken);
}

void TestInstanceLock::folderThatTakesNoFileGoesWithoutLock()
{
    // /proc takes no ordinary new file.
    InstanceLock lock("/proc/");
    QCOMPARE(lock.take(), InstanceLock::Outcome::Unavailable);
}

QTEST_GUILESS_MAIN(TestInstanceLock)
#include "test_instance_lock.moc"
