#include "core/launch/batch_run.h"

#include "core/launch/launch_list_model.h"

#include <algorithm>

BatchRun::BatchRun(LaunchListModel &list, Opener opener, DelaySource delaySeconds, const RunTimings &timings,
                   QObject *parent)
    : QObject(parent), m_list(list), m_open(std::move(opener)), m_delaySeconds(std::move(delaySeconds)),
      m_tickMs(timings.delayTickMs), m_clockMs(timings.clockMs)
{
    m_delayTimer.setObjectName(QStringLiteral("delayTimer"));
    connect(&m_delayTimer, &QTimer::timeout, this, &BatchRun::countDelayTick);
    // A run goes through the list it started on: once that list is replaced (another list file
    // opened), the run ends there, as if cancelled.
    connect(&m_list, &QAbstractItemModel::modelReset, this, &BatchRun::cancel);
    m_yieldTimer.setSingleShot(true);
    m_yieldTimer.setInterval(0);
    connect(&m_yieldTimer, &QTimer::timeout, this, [this] { proceed(Next::OpenEntry); });
}

bool BatchRun::start()
{
    if (m_running || m_list.isEmpty())
        return false;
    m_countedMs = 0;
    m_delayMs = m_delaySeconds() * 1000;
    m_cancelRequested = false;
    m_delayElapsed = false;
    m_running = true;
    ++m_runNumber;
    m_holds = 0;
    m_position = 0;
    m_lastPosition = m_list.count() - 1;
    m_heldStep = Next::Nothing;
    emit started();
    openEntry();
    return true;
}

void BatchRun::openEntry()
{
    // The bound taken at the start holds, and an entry beyond the list's current end (should the
    // list shrink under the run) is never opened.
    if (m_cancelRequested || m_position > std::min(m_lastPosition, m_list.count() - 1)) {
        finish();
        return;
    }
    m_list.setCurrentIndex(m_position);
    m_open(m_list.entry(m_position));
    // Nothing changes the delay during a run (its control is disabled), so the one taken at the
    // start decides; the count is read afresh, as entries may be added meanwhile.
    if (m_delayMs == 0 || m_position >= m_list.count() - 1) {
        afterEntry();
        return;
    }
    m_delayElapsed = false;
    m_waitStartMs = m_clockMs();
    m_delayTimer.start(m_tickMs);
}

void BatchRun::countDelayTick()
{
    if (m_cancelRequested)
        return;
    // The wake-up after an early last tick counts no further second.
    if (m_countedMs < m_delayMs)
        m_countedMs += 1000;
    if (m_countedMs < m_delayMs)
        return;
    // A coarse timer may tick a little early, so the ticks alone could end the wait short of the
    // delay: it ends once the clock has seen the whole delay, with one more wake-up for the rest.
    const qint64 leftMs = m_delayMs - (m_clockMs() - m_waitStartMs);
    if (leftMs > 0) {
        m_delayTimer.start(int(leftMs));
        return;
    }
    m_countedMs = 0;
    m_delayElapsed = true;
    m_delayTimer.stop();
    proceed(Next::AfterEntry);
}

void BatchRun::afterEntry()
{
    if (m_cancelRequested) {
        finish();
        return;
    }
    ++m_position;
    m_yieldTimer.start();
}

void BatchRun::proceed(Next next)
{
    if (!m_running)
        return;
    if (m_holds > 0) {
        m_heldStep = next;
        return;
    }
    if (next == Next::OpenEntry)
        openEntry();
    else
        afterEntry();
}

void BatchRun::cancel()
{
    if (!m_running)
        return;
    m_cancelRequested = true;
    m_delayTimer.stop();
    finish();
}

void BatchRun::abort()
{
    m_running = false;
    m_delayTimer.stop();
    m_yieldTimer.stop();
}

int BatchRun::hold()
{
    if (!m_running)
        return 0;
    ++m_holds;
    return m_runNumber;
}

void BatchRun::release(int runNumber)
{
    if (!m_running || runNumber != m_runNumber || --m_holds > 0)
        return;
    const Next held = std::exchange(m_heldStep, Next::Nothing);
    if (held != Next::Nothing)
        proceed(held);
}

void BatchRun::finish()
{
    abort();
    emit finished(m_cancelRequested);
}
