// Waits until no client of the X server on $DISPLAY holds the pointer or the keyboard, or until the
// seconds given as the one argument (10 by default) have passed; exits 0 when both were free.
// A Qt pop-up, such as the file-name completer, grabs both and lets go only a moment after its
// dialog is unmapped: a click or key sent inside that grab goes to a window Qt has discarded.
// xdotool cannot take a grab, so the end-to-end tests ask this program between two steps.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Takes the pointer and then the keyboard on the root window, and gives back whatever it took.
// Only a grab of our own that succeeded shows that no other client held one.
bool inputFree(Display *display)
{
    const Window root = DefaultRootWindow(display);
    const bool pointer = XGrabPointer(display, root, False, 0, GrabModeAsync, GrabModeAsync, None, None,
                                      CurrentTime) == GrabSuccess;
    const bool keyboard = pointer && XGrabKeyboard(display, root, False, GrabModeAsync, GrabModeAsync,
                                                   CurrentTime) == GrabSuccess;
    if (keyboard)
        XUngrabKeyboard(display, CurrentTime);
    if (pointer)
        XUngrabPointer(display, CurrentTime);
    XSync(display, False);
    return keyboard;
}

} // namespace

int main(int argc, char *argv[])
{
    const double seconds = argc > 1 ? std::atof(argv[1]) : 10;
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display '%s'\n", XDisplayName(nullptr));
        return 2;
    }
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool free = inputFree(display);
    while (!free && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        free = inputFree(display);
    }
    XCloseDisplay(display);
    if (!free)
        std::fprintf(stderr, "another client still holds the pointer or the keyboard after %g s\n", seconds);
    return free ? 0 : 1;
}
