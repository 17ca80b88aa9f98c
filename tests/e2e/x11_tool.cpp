// What the end-to-end tests ask of the X server on $DISPLAY that xdotool cannot do:
//   x11_tool wait-input-free [SECONDS]  waits until no client holds the pointer or the keyboard, or
//                                       until SECONDS (10 by default) have passed. A Qt pop-up, such
//                                       as the file-name completer, grabs both and lets go only a
//                                       moment after its dialog is unmapped: a click or key sent
//                                       inside that grab is lost.
//   x11_tool close WINDOW               asks window WINDOW (a decimal id) to close, as a window
//                                       manager's close box does (WM_DELETE_WINDOW); Xvfb has no
//                                       window manager to do it.
// Exit status: 0 done; 1 what it waited for did not come in time; 2 wrong arguments; 3 no display,
// or the connection to it was lost; 4 the X server refused a request (a window that does not
// exist). Any failure prints its reason on standard error.

#include <X11/Xlib.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <thread>

namespace {

enum ExitStatus { Done = 0, TimedOut = 1, WrongArguments = 2, NoDisplay = 3, Refused = 4 };

char g_refusal[256];

int recordRefusal(Display *display, XErrorEvent *error)
{
    XGetErrorText(display, error->error_code, g_refusal, sizeof g_refusal);
    return 0;
}

int lostDisplay(Display *)
{
    std::fprintf(stderr, "lost the connection to the display '%s'\n", XDisplayName(nullptr));
    std::exit(NoDisplay);
}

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

int waitInputFree(Display *display, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    bool free = inputFree(display);
    while (!free && std::chrono::steady_clock::now() < deadline) {
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
        free = inputFree(display);
    }
    if (free)
        return Done;
    std::fprintf(stderr, "another client still holds the pointer or the keyboard after %g s\n", seconds);
    return TimedOut;
}

int askToClose(Display *display, Window window)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(XInternAtom(display, "WM_DELETE_WINDOW", False));
    event.xclient.data.l[1] = CurrentTime;
    XSendEvent(display, window, False, NoEventMask, &event);
    XSync(display, False);
    if (!*g_refusal)
        return Done;
    std::fprintf(stderr, "the X server refused to pass window %lu the request to close: %s\n", window,
                 g_refusal);
    return Refused;
}

} // namespace

int main(int argc, char *argv[])
{
    const bool wait = argc >= 2 && argc <= 3 && std::strcmp(argv[1], "wait-input-free") == 0;
    const bool close = argc == 3 && std::strcmp(argv[1], "close") == 0;
    if (!wait && !close) {
        std::fprintf(stderr, "usage: x11_tool wait-input-free [SECONDS] | x11_tool close WINDOW\n");
        return WrongArguments;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display '%s'\n", XDisplayName(nullptr));
        return NoDisplay;
    }
    XSetErrorHandler(recordRefusal);
    XSetIOErrorHandler(lostDisplay);
    const int status = wait ? waitInputFree(display, argc > 2 ? std::atof(argv[2]) : 10)
                            : askToClose(display, Window(std::strtoul(argv[2], nullptr, 10)));
    XCloseDisplay(display);
    return status;
}
