// Reading a puzzle file far larger than any puzzle, as the window reads it
// (PuzzleFile::read): about a given number of megabytes of lines the reader
// skips, then the nine rows of the sample. The time should grow with the
// size and the memory not at all; the counters give the memory of a read as
// the growth of the resident set (the kernel's high-water mark, reset
// first) and, with the heap counter preloaded, as the most heap bytes it held
// at once:
//   LD_PRELOAD=build/bench/libheap_counter.so build/bench/bench_solver --benchmark_filter=read_large_file
// Below it, a large collection of one-line puzzles opened and its last
// puzzle read.

#include "InferencniModul_puzzle_file.h"
#include "boards.h"
#include "heap_counter.h"

#include <QByteArray>
#include <QFile>
#include <QTemporaryDir>

#include <benchmark/benchmark.h>

#include <dlfcn.h>

#include <cstring>
#include <fstream>
#include <map>
#include <optional>
#include <string>
#include <utility>

using InferencniModul::PuzzleFile;

namespace {

constexpr long long megabyte = 1000 * 1000;

// Short lines, all skipped: titles of fewer than nine pieces, whose every
// piece is judged, and rows with a space at the end, which give ten; or one
// line as long as the whole preamble.
enum Filler { short_lines = 0, one_long_line = 1 };

QByteArray filler_block(Filler filler)
{
    if (filler == one_long_line)
        return QByteArray(int(megabyte), 'y');
    // 50 bytes, so that a megabyte holds whole lines.
    const QByteArray lines("Sudoku, nedelni noviny, str 12\n5 3 0 0 7 0 0 0 0 \n");
    return lines.repeated(int(megabyte / lines.size()));
}

// The file for a size and a filler, written once for every run that asks
// for it, into a folder that goes when the program ends.
QString large_file(int megabytes, Filler filler)
{
    static const QTemporaryDir folder;
    static std::map<std::pair<int, int>, QString> files;
    QString &path = files[{megabytes, filler}];
    if (!path.isEmpty())
        return path;

    path = folder.filePath(QStringLiteral("%1MB_%2.txt").arg(megabytes).arg(int(filler)));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    const QByteArray block = filler_block(filler);
    for (int written = 0; written < megabytes; ++written)
        file.write(block);
    if (filler == one_long_line)
        file.write("\n");
    file.write(Boards::rows_of(Boards::sample()));
    if (!file.flush())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// One field of /proc/self/status in KiB, or -1.
long long status_kib(const std::string &field)
{
    std::ifstream status("/proc/self/status");
    std::string name;
    long long value = 0;
    while (status >> name) {
        if (name == field + ":" && status >> value)
            return value;
    }
    return -1;
}

// A function of the preloaded heap counter, or null when it is not there.
template <typename Function> Function *heap_counter_function(const char *name)
{
    Function *function = nullptr;
    if (void *const symbol = ::dlsym(RTLD_DEFAULT, name))
        std::memcpy(&function, &symbol, sizeof function);
    return function;
}

// Sets the resident set's high-water mark to what is resident now.
bool reset_peak_rss()
{
    std::ofstream clear_refs("/proc/self/clear_refs");
    return bool(clear_refs << "5" << std::flush);
}

void read_large_file(benchmark::State &state)
{
    const int megabytes = int(state.range(0));
    const QString path = large_file(megabytes, Filler(state.range(1)));

    // The memory of one read, outside the timing.
    const bool rss_reset = reset_peak_rss();
    const long long rss_before = status_kib("VmRSS");
    const auto start_heap_counter = heap_counter_function<decltype(heap_counter_start)>("heap_counter_start");
    const auto stop_heap_counter = heap_counter_function<decltype(heap_counter_stop)>("heap_counter_stop");
    if (start_heap_counter && stop_heap_counter)
        start_heap_counter();
    const PuzzleFile measured = PuzzleFile::read(path);
    if (start_heap_counter && stop_heap_counter) {
        const long long peak_heap = stop_heap_counter();
        if (peak_heap < 0) {
            state.SkipWithError("too many heap blocks held at once to count");
            return;
        }
        state.counters["peak_heap_KiB"] = double(peak_heap) / 1024;
    }
    if (rss_reset)
        state.counters["rss_growth_KiB"] = double(status_kib("VmHWM") - rss_before);
    if (measured.status != PuzzleFile::Status::loaded || measured.board != Boards::sample()) {
        state.SkipWithError("the puzzle after the skipped lines was not loaded");
        return;
    }

    for (auto _ : state)
        benchmark::DoNotOptimize(PuzzleFile::read(path));
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

// A collection of about a given number of megabytes: the famous puzzles,
// each with its name, over and over, a comment before every hundredth.
QString large_collection(int megabytes)
{
    static const QTemporaryDir folder;
    static std::map<int, QString> files;
    QString &path = files[megabytes];
    if (!path.isEmpty())
        return path;

    QByteArray block;
    int puzzles = 0;
    while (block.size() < megabyte) {
        for (const Boards::NamedBoard &named : Boards::famous()) {
            if (puzzles++ % 100 == 0)
                block += "# sbírka, strana " + QByteArray::number(puzzles / 100 + 1) + "\n";
            block += Boards::format(named.board).toLatin1() + ' ' + named.name.toUtf8() + '\n';
        }
    }
    path = folder.filePath(QStringLiteral("collection_%1MB.txt").arg(megabytes));
    QFile file(path);
    if (!file.open(QIODevice::WriteOnly))
        qFatal("cannot write %s", qPrintable(path));
    for (int written = 0; written < megabytes; ++written)
        file.write(block);
    // The last puzzle, told apart from the others.
    file.write(Boards::format(Boards::solved_sample()).toLatin1() + "\n");
    if (!file.flush())
        qFatal("cannot write %s", qPrintable(path));
    return path;
}

// Opening a collection as the window does (one pass: the nine-row form
// judged, the puzzle lines indexed) and moving to its last puzzle, read
// again from its place in the file. The counters give the puzzles found and
// the memory of an opening: the resident set's growth and, with the heap
// counter preloaded, the most heap bytes held at once, the index included:
//   LD_PRELOAD=build/bench/libheap_counter.so build/bench/bench_solver --benchmark_filter=open_large_collection
void open_large_collection(benchmark::State &state)
{
    const QString path = large_collection(int(state.range(0)));

    const bool rss_reset = reset_peak_rss();
    const long long rss_before = status_kib("VmRSS");
    const auto start_heap_counter = heap_counter_function<decltype(heap_counter_start)>("heap_counter_start");
    const auto stop_heap_counter = heap_counter_function<decltype(heap_counter_stop)>("heap_counter_stop");
    if (start_heap_counter && stop_heap_counter)
        start_heap_counter();
    std::optional<BazeDat::Board> last;
    std::size_t puzzles = 0;
    {
        const PuzzleFile measured = PuzzleFile::read(path);
        puzzles = measured.collection.size();
        if (puzzles > 0)
            last = measured.collection.puzzle(puzzles - 1);
    }
    if (start_heap_counter && stop_heap_counter) {
        const long long peak_heap = stop_heap_counter();
        if (peak_heap < 0) {
            state.SkipWithError("too many heap blocks held at once to count");
            return;
        }
        state.counters["peak_heap_KiB"] = double(peak_heap) / 1024;
    }
    if (rss_reset)
        state.counters["rss_growth_KiB"] = double(status_kib("VmHWM") - rss_before);
    state.counters["puzzles"] = double(puzzles);
    if (!last || *last != Boards::solved_sample()) {
        state.SkipWithError("the last puzzle of the collection was not read");
        return;
    }

    for (auto _ : state) {
        const PuzzleFile file = PuzzleFile::read(path);
        benchmark::DoNotOptimize(file.collection.puzzle(file.collection.size() - 1));
    }
    state.SetBytesProcessed(state.iterations() * QFile(path).size());
}

} // namespace

BENCHMARK(open_large_collection)->ArgName("MB")->Arg(1)->Arg(10)->Arg(100)->Unit(benchmark::kMillisecond);

BENCHMARK(read_large_file)
    ->ArgNames({"MB", "one_long_line"})
    ->ArgsProduct({{1, 10, 100}, {short_lines, one_long_line}})
    ->Unit(benchmark::kMillisecond);
