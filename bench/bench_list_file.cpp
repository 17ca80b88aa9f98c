/*
 * Times writing and reading a list file that holds the most entries a list allows. Each benchmark
 * works in its own temporary folder, which is removed on return, and both report entries handled
 * per second through the items-processed count.
 */
#include "core/launch/launch_list_model.h"
#include "core/launch/list_file.h"

#include <QTemporaryDir>

#include <benchmark/benchmark.h>

namespace {

// A full list of entries of typical length: paths and addresses of 40 to 90 characters.
QStringList fullList()
{
    QStringList entries;
    entries.reserve(LaunchListModel::kMaxEntries);
    for (int i = 0; i < LaunchListModel::kMaxEntries; ++i) {
        // Every third entry (i = 0, 3, 6, ...) is an address, and the others are paths.
        if (i % 3 == 0)
            entries.append(
                QStringLiteral("https://example.com/articles/2024/%1/index.html?ref=list,%1").arg(i));
        else
            entries.append(
                QStringLiteral("/home/someone/Documents/Projects/Orvella/notes/file-%1.txt").arg(i));
    }
    return entries;
}

void BM_WriteListFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.orvl"));
    const QStringList entries = fullList();
    for (auto _ : state) {
        if (!writeListFile(path, entries, &error))
            state.SkipWithError("write failed");
    }
    state.SetItemsProcessed(state.iterations() * entries.size());
}
BENCHMARK(BM_WriteListFile)->Unit(benchmark::kMillisecond);

void BM_ReadListFile(benchmark::State &state)
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("list.orvl"));
    // The file is written once before the timed loop, so each iteration times only the read.
    if (!writeListFile(path, fullList(), &error))
        state.SkipWithError("setup write failed");
    for (auto _ : state) {
        const ListFileContents contents = readListFile(path);
        benchmark::DoNotOptimize(contents.entries.size());
    }
    // The file holds kMaxEntries entries, so that count is reported for each read.
    state.SetItemsProcessed(state.iterations() * LaunchListModel::kMaxEntries);
}
BENCHMARK(BM_ReadListFile)->Unit(benchmark::kMillisecond);

} // namespace

BENCHMARK_MAIN();
