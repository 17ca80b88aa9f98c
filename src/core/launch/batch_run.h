#pragma once

#include "core/launch/run_timings.h"

#include <QObject>
#include <QTimer>
#include <functional>
#include <utility>

class LaunchListModel;

// Opens every entry of the launch list, first to last, waiting the delay between two entries.
// The run never blocks: it returns to the event loop between entries and while it waits, and
// goes on from a timer. Replacing the whole list ends the run as a cancel does.
class BatchRun : public QObject
{
    Q_OBJECT

public:
    using Opener = std::function<void(const QString &entry)>;
    // The delay in whole seconds as the window shows it, read when a run starts.
    using DelaySource = std::function<int()>;

    BatchRun(LaunchListModel &list, Opener opener, DelaySource delaySeconds, const RunTimings &timings,
             QObject *parent = nullptr);

    bool isRunning() const { return m_running; }
    bool isWaiting() const { return m_delayTimer.isActive(); }

    // Starts a run over a non-empty list; emits started() before the first entry is opened.
    // Returns false, doing nothing, on an empty list or while a run is in progress.
    bool start();
    // Stops the run before its next entry; emits finished(true).
    void cancel();
    // Ends the run without a word: its window is going away.
    void abort();

    // Where the run stands: whether the current wait has run its course, whether Cancel was
    // pressed, the delay of this run, and how much of the current wait the ticks have counted.
    bool delayElapsed() const { return m_delayElapsed; }
    bool cancelRequested() const { return m_cancelRequested; }
    int delayMs() const { return m_delayMs; }
    int countedMs() const { return m_countedMs; }

public slots:
    void countDelayTick();

signals:
    void started();
    void finished(bool cancelled);

private:
    friend class RunHold;
    enum class Next { Nothing, OpenEntry, AfterEntry };

    // Holds the run in progress and returns its number; holds nothing and returns 0 while idle.
    int hold();
    // Releases a hold on run number runNumber; a hold on a run that has ended since is void.
    void release(int runNumber);

    void openEntry();
    void afterEntry();
    void proceed(Next next);
    void finish();

    LaunchListModel &m_list;
    Opener m_open;
    DelaySource m_delaySeconds;
    int m_tickMs;
    MonotonicClock m_clockMs;
    qint64 m_waitStartMs = 0;
    QTimer m_delayTimer{this};
    QTimer m_yieldTimer{this};

    bool m_running = false;
    int m_runNumber = 0;
    int m_position = 0;
    int m_lastPosition = -1;
    int m_holds = 0;
    Next m_heldStep = Next::Nothing;

    bool m_delayElapsed = false;
    bool m_cancelRequested = false;
    int m_delayMs = 0;
    // A second for each tick, however late it came: the wait counts ticks, not clock time.
    int m_countedMs = 0;
};

// Holds the run that is in progress as a modal command opens, for as long as the command is open:
// that run takes no next step while its delay goes on counting, and resumes when the last hold on
// it is released. A run that starts under the command is not held by it and runs to its end.
class RunHold
{
public:
    explicit RunHold(BatchRun &run) : m_run(run), m_heldRun(run.hold()) {}
    ~RunHold() { m_run.release(m_heldRun); }
    RunHold(const RunHold &) = delete;
    RunHold &operator=(const RunHold &) = delete;

private:
    BatchRun &m_run;
    int m_heldRun;
};
