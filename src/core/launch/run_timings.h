#pragma once

// Timer intervals in milliseconds; tests shorten them so nothing waits for real seconds.
struct RunTimings
{
    int delayTickMs = 1000; // counts the delay between two entries, one second per tick
    int autoRunMs = 2500;   // from start-up to the automatic run
    int exitMs = 300;       // from the main window's close to the end of the process
};
