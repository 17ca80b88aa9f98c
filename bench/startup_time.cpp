// Starts a program in the X server of $DISPLAY and prints, in milliseconds from its start, when its
// first top-level window was mapped ("shown") and when the first pixels were drawn into that window
// ("drawn"), then the processor time the program had used by then. The program is killed once
// drawn; its processor time is less swayed than the others by other work on the machine.
//
// "Drawn" comes from the X DAMAGE extension, which reports drawing as the server carries it out.
// Answers to client messages do not tell: a Qt program answers them before it paints. The damage
// is tracked on the root window, set up before the program starts, so no drawing can slip in
// before the tracking: with no compositing manager redirecting windows off the screen, the root's
// damage covers everything drawn on it, and only what falls inside the mapped window counts. Qt's
// windows have no background of their own, so the server paints nothing into them at mapping; the
// first drawing there is the program's frame.
#include <X11/Xlib.h>
#include <X11/extensions/Xdamage.h>

#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>

#include <cstdio>
#include <ctime>
#include <unordered_map>

extern char **environ;

namespace {

double milliseconds()
{
    timespec t{};
    clock_gettime(CLOCK_MONOTONIC, &t);
    return double(t.tv_sec) * 1e3 + double(t.tv_nsec) / 1e6;
}

struct Area
{
    int left = 0;
    int top = 0;
    int right = 0;
    int bottom = 0;

    bool overlaps(const Area &other) const
    {
        return left < other.right && other.left < right && top < other.bottom && other.top < bottom;
    }
};

// The inside of a window, in root coordinates, as a create or configure event describes it.
Area insideOf(int x, int y, int width, int height, int border)
{
    return {x + border, y + border, x + border + width, y + border + height};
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
    int damageEvent = 0;
    int damageError = 0;
    int damageMajor = 1;
    int damageMinor = 1;
    if (!XDamageQueryExtension(display, &damageEvent, &damageError) ||
        !XDamageQueryVersion(display, &damageMajor, &damageMinor)) {
        std::fprintf(stderr, "startup_time: the X server has no DAMAGE extension\n");
        return 2;
    }
    const Window root = DefaultRootWindow(display);
    // Without a window manager a program's windows are the root's children: their creation,
    // placing and mapping are seen here, in the order the server carried them out.
    XSelectInput(display, root, SubstructureNotifyMask);
    XDamageCreate(display, root, XDamageReportRawRectangles);
    XSync(display, False);

    const double start = milliseconds();
    pid_t child = 0;
    if (posix_spawnp(&child, argv[1], nullptr, nullptr, argv + 1, environ) != 0) {
        std::fprintf(stderr, "startup_time: cannot start %s\n", argv[1]);
        return 2;
    }

    std::unordered_map<Window, Area> insides;
    double mapped = -1;
    double drawn = -1;
    Window window = 0;
    int status = 0;
    while (drawn < 0) {
        while (drawn < 0 && XPending(display) > 0) {
            XEvent event;
            XNextEvent(display, &event);
            if (event.type == CreateNotify && event.xcreatewindow.parent == root) {
                const XCreateWindowEvent &e = event.xcreatewindow;
                insides[e.window] = insideOf(e.x, e.y, e.width, e.height, e.border_width);
            } else if (event.type == ConfigureNotify && event.xconfigure.event == root) {
                const XConfigureEvent &e = event.xconfigure;
                insides[e.window] = insideOf(e.x, e.y, e.width, e.height, e.border_width);
            } else if (event.type == MapNotify && window == 0 && event.xmap.event == root &&
                       !event.xmap.override_redirect) {
                mapped = milliseconds() - start;
                window = event.xmap.window;
            } else if (event.type == damageEvent + XDamageNotify && window != 0) {
                const XRectangle &r = reinterpret_cast<const XDamageNotifyEvent &>(event).area;
                const Area damaged{r.x, r.y, r.x + r.width, r.y + r.height};
                if (damaged.overlaps(insides[window]))
                    drawn = milliseconds() - start;
            }
        }
        if (drawn >= 0)
            break;
        if (waitpid(child, &status, WNOHANG) == child) {
            std::fprintf(stderr, "startup_time: %s ended before it drew a window\n", argv[1]);
            return 1;
        }
        if (milliseconds() - start > 60000) {
            std::fprintf(stderr, "startup_time: %s drew no window within a minute\n", argv[1]);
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
    std::printf("%.1f %.1f %.1f\n", mapped, drawn, processor);
    XCloseDisplay(display);
    return 0;
}
