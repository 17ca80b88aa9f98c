#pragma once

#include "core/launch/run_timings.h"

class EntryOpener;
class FileDialogs;
class MessageBox;

// What the main window takes from outside; tests hand in recording stand-ins.
struct MainWindowServices
{
    EntryOpener &opener;
    MessageBox &messages;
    FileDialogs &dialogs;
    RunTimings timings;
};
