// Reports the processor time a run spends while it waits between two entries. A waiting run
// only has a timer armed, so this should stay near zero.
#include "core/launch/batch_run.h"
#include "core/launch/launch_list_model.h"

#include <QCoreApplication>
#include <QTimer>
#include <cstdio>
#include <ctime>

static double cpuSeconds()
{
    timespec t{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &t);
    return double(t.tv_sec) + double(t.tv_nsec) / 1e9;
}

int main(int argc, char *argv[])
{
    QCoreApplication app(argc, argv);
    const int seconds = argc > 1 ? std::atoi(argv[1]) : 10;
    LaunchListModel list;
    list.replaceAll({"first", "second"});
    BatchRun run(
        list, [](const QString &) {}, [] { return 18000; }, RunTimings{});
    run.start();

    const double cpuBefore = cpuSeconds();
    QTimer::singleShot(seconds * 1000, &app, &QCoreApplication::quit);
    app.exec();
    const double cpu = cpuSeconds() - cpuBefore;
    std::printf("run waiting %d s: %.4f s processor time, %.3f%% of one core%s\n", seconds, cpu,
                100.0 * cpu / seconds, run.isWaiting() ? "" : " (not waiting!)");
    return run.isWaiting() && cpu / seconds < 0.01 ? 0 : 1;
}
