// The step view and the hint in the window of the full edition, on the
// offscreen platform: a step change as the user makes it (the 81 cells, the
// candidates, the text area, and the window painted once), for every step of
// the hardest boards, and a hint pressed on a board typed into the cells.
//   build/bench/bench_window

#include "InferencniModul.h"
#include "bench_times.h"
#include "boards.h"
#include "window_benchmarks.h"

#include <QApplication>
#include <QTextEdit>

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <string>

using BazeDat::Board;
using InferencniModul::MainWindow;

namespace {

// Solved as the user solves it: typed into the cells, then ŘEŠIT.
void type_and_solve(MainWindow &window, const Board &board)
{
    window.scene->load_result(board);
    window.solution_button_action();
}

void step_view(benchmark::State &state, const Board &board)
{
    MainWindow window;
    window.show();
    type_and_solve(window, board);
    const int steps = static_cast<int>(window.sudoku.stack.size());
    if (window.state() != MainWindow::State::solved || steps == 0) {
        state.SkipWithError("board not solved");
        return;
    }
    std::vector<double> times;
    for (auto _ : state) {
        times.clear();
        window.leave_step_view_action();
        QApplication::processEvents();
        for (int step = 1; step <= steps; ++step) {
            const auto start = std::chrono::steady_clock::now();
            window.next_step_action();
            window.repaint();
            times.push_back(BenchTimes::microseconds_since(start));
        }
    }
    BenchTimes::report_times(state, times, "", "steps");
}

void hint(benchmark::State &state, const Board &board)
{
    MainWindow window;
    window.show();
    window.scene->load_result(board);
    std::vector<double> times;
    for (auto _ : state) {
        // A board changed since the last hint gets a new one.
        window.scene->load_result(Board{});
        window.scene->load_result(board);
        const auto start = std::chrono::steady_clock::now();
        window.hint_action();
        window.repaint();
        times.push_back(BenchTimes::microseconds_since(start));
    }
    BenchTimes::report_times(state, times, "", "hints");
}

} // namespace

std::vector<WindowBenchmarkBoard> window_benchmark_boards()
{
    std::vector<WindowBenchmarkBoard> boards{{"four_in_field_zero", Boards::four_in_field_zero(), true}};
    for (const auto &famous : Boards::famous())
        boards.push_back(
            {famous.name.toStdString(), famous.board, !famous.name.startsWith(QLatin1String("no-solution"))});
    for (const auto &trap : Boards::plain_search_traps())
        boards.push_back({"plain_trap_" + std::to_string(trap.plain_assignments), trap.board, trap.solvable});
    for (const auto &trap : Boards::completion_search_traps())
        boards.push_back({"completion_trap_" + std::to_string(trap.plain_assignments), trap.board, trap.solvable});
    return boards;
}

void register_step_view_benchmarks()
{
    for (const WindowBenchmarkBoard &named : window_benchmark_boards()) {
        // A board without a solution would stop at the error box.
        if (named.solvable)
            benchmark::RegisterBenchmark(("window_step_view/" + named.name).c_str(), step_view, named.board)
                ->Iterations(5)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark(("window_hint/" + named.name).c_str(), hint, named.board)
            ->Iterations(20)
            ->Unit(benchmark::kMicrosecond);
    }
}
