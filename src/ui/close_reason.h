#pragma once

// Why the main window is asked to close.
enum class CloseReason {
    User,     // the close box, Alt+F4, File > Exit
    RunEnded, // a run that was not cancelled, with the automatic close ticked
    Signal,   // kill, Ctrl+C in a terminal, a hang-up
    Session,  // the desktop session ends
};

// Whether someone is there to answer a question, so that the close may ask and wait.
constexpr bool isAttended(CloseReason reason)
{
    return reason == CloseReason::User || reason == CloseReason::RunEnded;
}
