// Prints the text on the clipboard of the X server on $DISPLAY, so that the end-to-end tests can
// read what a message box says once they have copied it there:
//   clipboard_text [SECONDS]  waits up to SECONDS (10 by default) for the clipboard's owner to hand
//                             over its text as UTF-8; exits 1 when nobody owns the clipboard or no
//                             text came in time.

#include <X11/Xlib.h>

#include <chrono>
#include <climits>
#include <cstdio>
#include <cstdlib>
#include <thread>

namespace {

// Asks the clipboard's owner for its text and waits for the answer; false when none came.
bool receiveText(Display *display, Window window, Atom property, double seconds)
{
    XConvertSelection(display, XInternAtom(display, "CLIPBOARD", False),
                      XInternAtom(display, "UTF8_STRING", False), property, window, CurrentTime);
    XFlush(display);
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::duration<double>(seconds);
    XEvent event{};
    while (!XCheckTypedWindowEvent(display, window, SelectionNotify, &event)) {
        if (std::chrono::steady_clock::now() >= deadline) {
            std::fprintf(stderr, "the clipboard's owner did not answer within %g s\n", seconds);
            return false;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    if (event.xselection.property == None) {
        std::fprintf(stderr, "the clipboard holds no text\n");
        return false;
    }
    return true;
}

bool printText(Display *display, Window window, Atom property)
{
    Atom type = None;
    int format = 0;
    unsigned long count = 0;
    unsigned long after = 0;
    unsigned char *data = nullptr;
    if (XGetWindowProperty(display, window, property, 0, LONG_MAX / 4, True, AnyPropertyType, &type, &format,
                           &count, &after, &data) != Success)
        return false;
    // A text too long for one property comes in pieces (INCR), which no message box needs.
    const bool whole = type != XInternAtom(display, "INCR", False) && format == 8;
    if (whole)
        std::fwrite(data, 1, count, stdout);
    else
        std::fprintf(stderr, "the clipboard's text did not come in one piece\n");
    if (data)
        XFree(data);
    return whole;
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc > 2) {
        std::fprintf(stderr, "usage: clipboard_text [SECONDS]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "cannot open the display '%s'\n", XDisplayName(nullptr));
        return 2;
    }
    const Window window = XCreateSimpleWindow(display, DefaultRootWindow(display), 0, 0, 1, 1, 0, 0, 0);
    const Atom property = XInternAtom(display, "CLIPBOARD_TEXT", False);
    const bool printed = receiveText(display, window, property, argc > 1 ? std::atof(argv[1]) : 10) &&
                         printText(display, window, property);
    XDestroyWindow(display, window);
    XCloseDisplay(display);
    return printed ? 0 : 1;
}
