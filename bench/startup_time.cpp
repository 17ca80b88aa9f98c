// Starts a program in the X server of $DISPLAY and prints, in milliseconds from its start, when its
// first top-level window was mapped and when the program then answered a ping sent to that window,
// then the processor time the program had used by then. X delivers events in order, so by the
// answer the program has handled the window's first expose and drawn it. The program is killed
// at the answer; its processor time is less swayed than the others by other work on the machine.
#include <X11/Xlib.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <ctime>

extern char **environ;

namespace {

double milliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

void sendPing(Display *display, Window window, Atom protocols, Atom ping)
{
    XEvent event{};
    event.xclient.type = ClientMessage;
    event.xclient.window = window;
    event.xclient.message_type = protocols;
    event.xclient.format = 32;
    event.xclient.data.l[0] = long(ping);
    event.xclient.data.l[1] = CurrentTime;
    event.xclient.data.l[2] = long(window);
    XSendEvent(display, window, False, NoEventMask, &event);
    XFlush(display);
}

} // namespace

int main(int argc, char *argv[])
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: startup_time PROGRAM [ARGUMENT...]\n");
        return 2;
    }
    Display *display = XOpenDisplay(nullptr);
    if (!display) {
        std::fprintf(stderr, "startup_time: no X display\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    const Atom protocols = XInternAtom(display, "WM_PROTOCOLS", False);
    const Atom ping = XInternAtom(display, "_NET_WM_PING", False);
    // Without a window manager a program's windows are the root's children: their mapping is seen
    // here. A ping's answer goes to the root for the structure-notify mask.
    XSelectInput(display, root, SubstructureNotifyMask | StructureNotifyMask);
    XSync(display, False);

    const double start = milliseconds();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "startup_time: cannot start %s\n", argv[1]);
        return 2;
    }

    double mapped = -1;
    double answered = -1;
    Window window = 0;
    int status = 0;
    while (answered < 0) {
        while (answered < 0 && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == MapNotify && window == 0 && event.xmap.event == root &&
                !event.xmap.override_redirect) {
                mapped = milliseconds() - start;
                window = event.xmap.window;
                sendPing(display, window, protocols, ping);
            } else if (event.type == ClientMessage && event.xclient.message_type == protocols &&
                       Atom(event.xclient.data.l[0]) == ping && Window(event.xclient.data.l[2]) == window) {
                answered = milliseconds() - start;
            }
        }
        if (answered >= 0)
            break;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "startup_time: %s ended before it showed a window\n", argv[1]);
            return 1;
        }
        if (milliseconds() - start > 60000) {
            std::fprintf(stderr, "startup_time: %s showed no window within a minute\n", argv[1]);
            kill(child, SIGKILL);
            waitpid(child, &status, 0);
            return 1;
        }
        pollfd connection{ConnectionNumber(display), POLLIN, 0};
        poll(&connection, 1, 50);
    }
    kill(child, SIGKILL);
    rusage usage{};
    wait4(child, &status, 0, &usage);
    const double processor = double(usage.ru_utime.tv_sec + usage.ru_stime.tv_sec) * 1e3 +
                             double(usage.ru_utime.tv_usec + usage.ru_stime.tv_usec) / 1e3;
    std::printf("%.1f %.1f %.1f\n", mapped, answered, processor);
    XCloseDisplay(display);
    return 0;
}
