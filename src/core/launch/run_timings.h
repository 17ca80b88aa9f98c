#pragma once

#include <QtGlobal>
#include <chrono>
#include <functional>

// Milliseconds on a clock that never goes back, counted from any fixed point.
using MonotonicClock = std::function<qint64()>;

inline qint64 steadyClockMs()
{
    using namespace std::chrono;
    return duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count();
}

// Timer intervals in milliseconds, and the clock a wait is measured on; tests shorten the
// intervals and drive the clock so nothing waits for real seconds.
struct RunTimings
{
    int delayTickMs = 1000;                 // counts the delay between two entries, one second per tick
    int autoRunMs = 2500;                   // from start-up to the automatic run
    int exitMs = 300;                       // from the main window's close to the end of the process
    MonotonicClock clockMs = steadyClockMs; // no wait between two entries is shorter than the delay on it
};
