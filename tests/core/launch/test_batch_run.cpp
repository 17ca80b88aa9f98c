/*
 * Drives BatchRun through a list model with a fake clock and a delay timer that never fires on its
 * own, so each test decides exactly when ticks arrive and what the clock reads. The cases check
 * the order of opened entries, the counting of the delay against both ticks and clock, cancel and
 * abort, replacement of the list during a run, and RunHold. The pending step after each entry only
 * runs when the test processes events through settle.
 */
#include "core/launch/batch_run.h"
#include "core/launch/launch_list_model.h"

#include <QSignalSpy>
#include <QTest>
#include <optional>

namespace {

// One day in milliseconds, used as the tick interval, so the real timer never fires while a test
// runs.
constexpr int kNeverMs = 24 * 3600 * 1000;

// A run whose delay timer never fires by itself and whose clock stands still: the test delivers
// every tick and moves the clock.
struct RunFixture
{
    explicit RunFixture(const QStringList &entries, int delaySeconds) : delay(delaySeconds)
    {
        list.replaceAll(entries);
    }
    // Ticks on time, a second apart.
    void tick(int times = 1)
    {
        for (int i = 0; i < times; ++i) {
            // The clock moves before the tick is delivered, so each tick sees exactly 1000 ms more
            // than the one before.
            nowMs += 1000;
            run.countDelayTick();
        }
    }
    // Lets the run's pending step (the return to the event loop after an entry) happen.
    void settle() { QCoreApplication::processEvents(); }
    QTimer *delayTimer() { return run.findChild<QTimer *>("delayTimer"); }

    LaunchListModel list;
    QStringList opened;
    int delay;
    qint64 nowMs = 0;
    // run is declared after list, opened, delay and nowMs, so they exist before its lambdas
    // capture them. The delay is read through a lambda, so a test can change delay between waits.
    BatchRun run{list, [this](const QString &entry) { opened.append(entry); }, [this] { return delay; },
                 RunTimings{.delayTickMs = kNeverMs, .clockMs = [this] { return nowMs; }}};
    QSignalSpy finished{&run, &BatchRun::finished};
};

bool finishedCancelled(const QSignalSpy &spy)
{
    // True only for exactly one finished emission whose first argument is true; a normal end
    // passes false.
    return spy.size() == 1 && spy.first().first().toBool();
}

} // namespace

class TestBatchRun : public QObject
{
    Q_OBJECT

private slots:
    void opensInOrderWithoutWaitingAtDelayZero();
    void waitsTheDelayInTicksBetweenEntries();
    void waitEndsWhenTheClockHasSeenTheDelay_data();
    void waitEndsWhenTheClockHasSeenTheDelay();
    void earlyTickWakesTheRunOnceMoreForTheRest();
    void singleEntryEndsWithoutWaiting();
    void cancelDuringWaitStopsBeforeNextEntry();
    void cancelRightAfterAnEntryOpensNothingMore();
    void ticksAfterCancelChangeNothing();
    void startDuringRunIsDropped();
    void emptyListDoesNotStart();
    void replacedListEndsTheRunAsCancelled_data();
    void replacedListEndsTheRunAsCancelled();
    void entryAppendedDuringWaitIsNotOpened();
    void holdKeepsTheRunUntilTheLastRelease();
    void runStartedUnderAHoldIsNotHeld_data();
    void runStartedUnderAHoldIsNotHeld();
    void abortEndsSilently();
};

void TestBatchRun::opensInOrderWithoutWaitingAtDelayZero()
{
    // At delay 0, start opens A at once, and B and C follow only through the event loop.
    RunFixture f({"A", "B", "C"}, 0);
    QVERIFY(f.run.start());
    QCOMPARE(f.opened, QStringList{"A"});
    QVERIFY(!f.run.isWaiting());
    QTRY_COMPARE(f.finished.size(), 1);
    QCOMPARE(f.opened, (QStringList{"A", "B", "C"}));
    QCOMPARE(f.finished.first().first().toBool(), false);
    QCOMPARE(f.list.currentIndex(), 2);
    QVERIFY(!f.run.isRunning());
}

void TestBatchRun::waitsTheDelayInTicksBetweenEntries()
{
    RunFixture f({"A", "B", "C"}, 2);
    f.run.start();
    // A delay of 2 seconds gives 2000 ms.
    QCOMPARE(f.run.delayMs(), 2000);
    QCOMPARE(f.opened, QStringList{"A"});
    QVERIFY(f.run.isWaiting());
    f.tick();
    f.settle();
    QCOMPARE(f.opened, QStringList{"A"});
    QCOMPARE(f.run.countedMs(), 1000);
    f.tick();
    // The second tick completes the delay and resets the count to 0, but B only opens once events
    // are processed.
    QVERIFY(f.run.delayElapsed());
    QCOMPARE(f.run.countedMs(), 0);
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    QCOMPARE(f.list.currentIndex(), 1);
    f.tick(2);
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B", "C"}));
    QVERIFY(!f.run.isWaiting());
    // The run finishes in a further pass of the event loop after C has opened.
    f.settle();
    QCOMPARE(f.finished.size(), 1);
}

void TestBatchRun::waitEndsWhenTheClockHasSeenTheDelay_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<QList<qint64>>("wakeUps");

    QTest::newRow("ticks on time, 1 s") << 1 << QList<qint64>{1000};
    QTest::newRow("ticks on time, 2 s") << 2 << QList<qint64>{1000, 2000};
    QTest::newRow("early tick, 1 s") << 1 << QList<qint64>{954, 1000};
    // For example, with a 2 s delay, two ticks are counted by 1904 ms, but the clock is still
    // short of 2000, so B waits for the wake-up at 2000.
    QTest::newRow("early ticks, 2 s") << 2 << QList<qint64>{952, 1904, 2000};
    QTest::newRow("the wake-up for the rest early too") << 1 << QList<qint64>{954, 998, 1000};
    // Each tick counts one second, however late it comes. At 3500 the clock is past 3 s but only
    // two ticks have been counted, so B opens at 4500.
    QTest::newRow("late tick still counts one second") << 3 << QList<qint64>{2500, 3500, 4500};
}

// The timer wakes the run at these clock readings (ms after the wait began); B opens at the last
// of them and not before, so no wait is shorter than the delay.
void TestBatchRun::waitEndsWhenTheClockHasSeenTheDelay()
{
    QFETCH(int, delay);
    QFETCH(QList<qint64>, wakeUps);
    RunFixture f({"A", "B"}, delay);
    f.run.start();
    for (const qint64 wakeUp : wakeUps) {
        QCOMPARE(f.opened, QStringList{"A"});
        f.nowMs = wakeUp;
        f.run.countDelayTick();
        f.settle();
    }
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    QCOMPARE(f.run.countedMs(), 0);
}

// No polling: an early last tick sets one wake-up for the milliseconds still missing, and the
// next wait ticks once a second again.
void TestBatchRun::earlyTickWakesTheRunOnceMoreForTheRest()
{
    RunFixture f({"A", "B", "C"}, 2);
    f.run.start();
    f.nowMs = 952;
    f.run.countDelayTick();
    // After the first early tick the timer keeps its one-second interval; it is not reprogrammed.
    QCOMPARE(f.delayTimer()->interval(), kNeverMs);
    f.nowMs = 1904;
    f.run.countDelayTick();
    QVERIFY(f.delayTimer()->isActive());
    // The short wake-up is 2000 - 1904 = 96 ms, the part of the delay the clock has not yet seen.
    QCOMPARE(f.delayTimer()->interval(), 96);
    QCOMPARE(f.run.countedMs(), 2000);
    QVERIFY(!f.run.delayElapsed());

    f.nowMs = 2000;
    f.run.countDelayTick();
    QVERIFY(f.run.delayElapsed());
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    QVERIFY(f.delayTimer()->isActive());
    // The wait after B is back on the plain tick interval.
    QCOMPARE(f.delayTimer()->interval(), kNeverMs);
}

void TestBatchRun::singleEntryEndsWithoutWaiting()
{
    RunFixture f({"A"}, 5);
    f.run.start();
    // There is no wait after the last entry, even with a 5 s delay.
    QVERIFY(!f.run.isWaiting());
    f.settle();
    QCOMPARE(f.finished.size(), 1);
    QCOMPARE(f.opened, QStringList{"A"});
}

void TestBatchRun::cancelDuringWaitStopsBeforeNextEntry()
{
    RunFixture f({"A", "B", "C", "D"}, 10);
    f.run.start();
    // Ten ticks complete the 10 s delay after A, so B opens.
    f.tick(10);
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    f.tick(3);
    f.run.cancel();
    // Cancel emits finished at once, in the middle of the wait, without waiting for the event
    // loop.
    QVERIFY(finishedCancelled(f.finished));
    QVERIFY(!f.run.isWaiting());
    f.tick(10);
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    // The current row stays on B, the last entry that was opened.
    QCOMPARE(f.list.currentIndex(), 1);
}

void TestBatchRun::cancelRightAfterAnEntryOpensNothingMore()
{
    RunFixture f({"A", "B", "C"}, 0);
    f.run.start();
    // The cancel comes before the pending step runs, so B is never opened.
    f.run.cancel();
    f.settle();
    QCOMPARE(f.opened, QStringList{"A"});
    QVERIFY(finishedCancelled(f.finished));
}

void TestBatchRun::ticksAfterCancelChangeNothing()
{
    RunFixture f({"A", "B"}, 3);
    f.run.start();
    f.tick();
    f.run.cancel();
    QVERIFY(f.run.cancelRequested());
    const int elapsed = f.run.countedMs();
    f.tick(5);
    // Once cancelled, ticks no longer add to the counted time.
    QCOMPARE(f.run.countedMs(), elapsed);
}

void TestBatchRun::startDuringRunIsDropped()
{
    RunFixture f({"A", "B"}, 1);
    f.run.start();
    // A second start during a run returns false and opens nothing.
    QVERIFY(!f.run.start());
    QCOMPARE(f.opened, QStringList{"A"});
    f.tick();
    f.settle();
    // The first settle opens B and the second one ends the run.
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    QCOMPARE(f.finished.size(), 1);
}

void TestBatchRun::emptyListDoesNotStart()
{
    RunFixture f({}, 0);
    QSignalSpy started(&f.run, &BatchRun::started);
    // start refuses an empty list and emits no started signal.
    QVERIFY(!f.run.start());
    QCOMPARE(started.size(), 0);
    QVERIFY(!f.run.isRunning());
}

void TestBatchRun::replacedListEndsTheRunAsCancelled_data()
{
    QTest::addColumn<int>("delay");
    QTest::addColumn<QStringList>("replacement");
    QTest::addColumn<bool>("held");

    QTest::newRow("longer list, during a wait") << 1 << QStringList{"W", "X", "Y", "Z"} << false;
    QTest::newRow("shorter list, during a wait") << 1 << QStringList{"X"} << false;
    QTest::newRow("emptied, during a wait") << 1 << QStringList{} << false;
    QTest::newRow("same entries again") << 1 << QStringList{"A", "B", "C"} << false;
    QTest::newRow("after an entry, no delay") << 0 << QStringList{"W", "X", "Y", "Z"} << false;
    QTest::newRow("while a dialog holds the run") << 1 << QStringList{"W", "X", "Y", "Z"} << true;
}

// Opening another list (or the same one again) replaces the list a run was going through: the run
// ends there, as if cancelled.
void TestBatchRun::replacedListEndsTheRunAsCancelled()
{
    QFETCH(int, delay);
    QFETCH(QStringList, replacement);
    QFETCH(bool, held);
    RunFixture f({"A", "B", "C"}, delay);
    f.run.start();
    {
        std::optional<RunHold> hold;
        if (held)
            hold.emplace(f.run);
        f.list.replaceAll(replacement);
        QVERIFY(finishedCancelled(f.finished));
        QVERIFY(!f.run.isRunning());
        QVERIFY(!f.run.isWaiting());
    }
    f.tick(5);
    f.settle();
    QCOMPARE(f.opened, QStringList{"A"});
    QCOMPARE(f.finished.size(), 1);
    // The replacement list has no current row.
    QCOMPARE(f.list.currentIndex(), -1);
}

void TestBatchRun::entryAppendedDuringWaitIsNotOpened()
{
    RunFixture f({"A", "B"}, 3);
    f.run.start();
    // X is added behind B during the wait after A.
    f.list.append("X");
    f.tick(3);
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    QVERIFY2(f.run.isWaiting(), "B is no longer the last entry, so a wait follows it");
    f.tick(3);
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    // X is never opened; the run ends after the wait that follows B.
    QCOMPARE(f.finished.size(), 1);
}

void TestBatchRun::holdKeepsTheRunUntilTheLastRelease()
{
    RunFixture f({"A", "B"}, 2);
    f.run.start();
    {
        RunHold outer(f.run);
        {
            RunHold inner(f.run);
            // The delay completes while both holds are taken.
            f.tick(2);
            f.settle();
            QVERIFY(f.run.delayElapsed());
        }
        f.settle();
        // Releasing the inner hold is not enough; B stays closed while the outer hold remains.
        QCOMPARE(f.opened, QStringList{"A"});
    }
    f.settle();
    // B opens once the outer hold is released and events are processed.
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
}

void TestBatchRun::runStartedUnderAHoldIsNotHeld_data()
{
    QTest::addColumn<bool>("earlierRun");
    QTest::newRow("hold taken while idle") << false;
    QTest::newRow("hold taken during an earlier run") << true;
}

// A hold binds to the run in progress as it is taken: a run that starts under it opens every
// entry, and its release does nothing to that run.
void TestBatchRun::runStartedUnderAHoldIsNotHeld()
{
    QFETCH(bool, earlierRun);
    RunFixture f({"A", "B", "C"}, 1);
    {
        std::optional<RunHold> hold;
        if (earlierRun) {
            f.run.start();
            // The hold is taken on the earlier run, which is then cancelled; opened is cleared so
            // that only the new run's entries are counted.
            hold.emplace(f.run);
            f.run.cancel();
            f.opened.clear();
        } else {
            hold.emplace(f.run);
        }
        QVERIFY(f.run.start());
        f.tick();
        f.settle();
        QVERIFY(f.run.isWaiting());
    }
    // The hold is released mid-run, and the new run still goes on to C.
    QCOMPARE(f.opened, (QStringList{"A", "B"}));
    f.tick();
    f.settle();
    f.settle();
    QCOMPARE(f.opened, (QStringList{"A", "B", "C"}));
    QVERIFY(!f.run.isRunning());
}

void TestBatchRun::abortEndsSilently()
{
    RunFixture f({"A", "B"}, 0);
    f.run.start();
    // abort ends the run without emitting finished and without opening anything more.
    f.run.abort();
    f.settle();
    QCOMPARE(f.opened, QStringList{"A"});
    QCOMPARE(f.finished.size(), 0);
    QVERIFY(!f.run.isRunning());
}

// Runs the tests with a QCoreApplication, whose event loop settle relies on.
QTEST_GUILESS_MAIN(TestBatchRun)
#include "test_batch_run.moc"
