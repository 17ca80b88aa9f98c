#pragma once

#include "core/launch/run_timings.h"

class EntryOpener;
class FileDialogs;
class MessageBox;

// What the main window takes from outside. A service left out is the desktop's own, shown over
// the window; tests hand in recording stand-ins.
struct MainWindowServices
{
    EntryOpener *opener = nullptr;
    MessageBox *messages = nullptr;
    FileDialogs *dialogs = nullptr;
    RunTimings timings;
};
