// What the end-to-end tests ask of the X server on $DISPLAY that xdotool cannot do:
//   x11_tool wait-input-free [SECONDS]  waits until no client holds the pointer or the keyboard, or
//                                       until SECONDS (10 by default) have passed. A Qt pop-up, such
//                                       as the file-name completer, grabs both and lets go only a
//                                       moment after its dialog is unmapped: a click or key sent
//                                       inside that grab is lost.
//   x11_tool wait-shown TITLE [SECONDS] waits until a window titled exactly TITLE is shown, or until
//                                       SECONDS (10 by default) have passed; prints its id and the
//                                       time it was seen shown, in clock ticks since boot as the
//                                       start times in /proc/PID/stat count them. It listens for the
//                                       window's mapping, so the time is that of the mapping unless
//                                       the window was shown before it began.
//   x11_tool close WINDOW               asks window WINDOW (a decimal id) to close, as a window
//                                       manager's close box does (WM_DELETE_WINDOW); Xvfb has no
//                                       window manager to do it.
// Exit status: 0 done; 1 what it waited for did not come in time; 2 wrong arguments; 3 no display,
// or the connection to it was lost; 4 the X server refused a request (a window that does not
// exist). Any failure prints its reason on standard error.

#include <X11/Xlib.h>

#include <poll.h>
#include <time.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <string>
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

// Clock ticks since boot, the unit and clock of a process's start time in /proc/PID/stat.
long long ticksSinceBoot()
{
    timespec now{};
    clock_gettime(CLOCK_BOOTTIME, &now);
    const long long hz = sysconf(_SC_CLK_TCK);
    return now.tv_sec * hz + now.tv_nsec / (1000000000 / hz);
}

// The window's title: _NET_WM_NAME in UTF-8, or WM_NAME when it has none. Empty for a window that
// has gone.
std::string titleOf(Display *display, Window window)
{
    for (const char *property : {"_NET_WM_NAME", "WM_NAME"}) {
        Atom type = None;
        int format = 0;
        unsigned long count = 0;
        unsigned long left = 0;
        unsigned char *data = nullptr;
        const int read = XGetWindowProperty(display, window, XInternAtom(display, property, False), 0, 1024,
                                            False, AnyPropertyType, &type, &format, &count, &left, &data);
        std::string title = read == Success && data && format == 8
                                ? std::string(reinterpret_cast<const char *>(data), count)
                                : std::string();
        if (data)
            XFree(data);
        if (type != None)
            return title;
    }
    return {};
}

bool shownWithTitle(Display *display, Window window, const char *title)
{
    XWindowAttributes attributes{};
    return XGetWindowAttributes(display, window, &attributes) && attributes.map_state == IsViewable &&
           titleOf(display, window) == title;
}

// A top-level window titled TITLE that is shown now, or None.
Window findShown(Display *display, const char *title)
{
    Window root = None;
    Window parent = None;
    Window *children = nullptr;
    unsigned int count = 0;
    Window found = None;
    if (XQueryTree(display, DefaultRootWindow(display), &root, &parent, &children, &count)) {
        for (unsigned int i = 0; i < count && found == None; ++i) {
            if (shownWithTitle(display, children[i], title))
                found = children[i];
        }
        XFree(children);
    }
    return found;
}

int waitShown(Display *display, const char *title, double seconds)
{
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    // Without a window manager, top-level windows are the root window's children: their mapping
    // reaches us as it happens.
    XSelectInput(display, DefaultRootWindow(display), SubstructureNotifyMask);
    XSync(display, False);
    Window shown = findShown(display, title);
    while (shown == None) {
        while (shown == None && XPending(display)) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && titleOf(display, event.xmap.window) == title)
                shown = event.xmap.window;
        }
        const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(
            deadline - std::chrono::steady_clock::now());
        if (shown != None || left.count() <= 0)
            break;
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, int(left.count()) + 1);
    }
    if (shown == None) {
        std::fprintf(stderr, "no window titled '%s' was shown within %g s\n", title, seconds);
        return TimedOut;
    }
    std::printf("%lu %lld\n", shown, ticksSinceBoot());
    return Done;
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
    const std::string command = argc >= 2 ? argv[1] : "";
    const bool waitFree = command == "wait-input-free" && argc <= 3;
    const bool waitShownTitle = command == "wait-shown" && (argc == 3 || argc == 4);
    const bool close = command == "close" && argc == 3;
    if (!waitFree && !waitShownTitle && !close) {
        std::fprintf(stderr,
                     "usage: x11_tool wait-input-free [SECONDS] | x11_tool wait-shown TITLE [SECONDS] | "
                     "x11_tool close WINDOW\n");
        return WrongArguments;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display '%s'\n", XDisplayName(nullptr));
        return NoDisplay;
    }
    XSetErrorHandler(recordRefusal);
    XSetIOErrorHandler(lostDisplay);
    int status = Done;
    if (waitFree)
        status = waitInputFree(display, argc > 2 ? std::atof(argv[2]) : 10);
    else if (waitShownTitle)
        status = waitShown(display, argv[2], argc > 3 ? std::atof(argv[3]) : 10);
    else
        status = askToClose(display, Window(std::strtoul(argv[2], nullptr, 10)));
    XCloseDisplay(display);
    return status;
}
