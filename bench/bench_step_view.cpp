// The step view and the hint in the window of the full edition, on the
// offscreen platform: a step change as the user makes it (the 81 cells, the
// candidates, the text area, and the window painted once), for every step of
// the hardest boards, of the search's procedure and of the person's path;
// and every press of the staged hint on a board typed into the cells and in
// a game.
//   build/bench/bench_window

#include "InferencniModul.h"
#include "bench_times.h"
#include "boards.h"
#include "window_benchmarks.h"

#include <QAction>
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

// Each press of the staged hint, from the first (which finds the step)
// through the stages to the one that applies it, on a board typed into the
// cells or, in a game, played from its givens.
void hint(benchmark::State &state, const Board &board, bool playing)
{
    MainWindow window;
    window.show();
    std::vector<double> times;
    for (auto _ : state) {
        if (window.is_playing())
            window.leave_game_action();
        // A board changed since the last hint gets a new one.
        window.scene->load_result(Board{});
        window.scene->load_result(board);
        if (playing) {
            window.play_game_action();
            if (!window.is_playing()) {
                state.SkipWithError("no game");
                return;
            }
        }
        for (int press = 0; press < 4; ++press) {
            const auto start = std::chrono::steady_clock::now();
            window.hint_action();
            window.repaint();
            times.push_back(BenchTimes::microseconds_since(start));
            if (window.hint_stage() == 0)
                break;
        }
    }
    BenchTimes::report_times(state, times, "", "presses");
}

// The person's path walked as the search's procedure is: the first move
// makes the path, each later one shows its step.
void person_walk(benchmark::State &state, const Board &board)
{
    MainWindow window;
    window.show();
    type_and_solve(window, board);
    if (window.state() != MainWindow::State::solved || window.sudoku.stack.empty()) {
        state.SkipWithError("board not solved");
        return;
    }
    window.scene->step_bar->person_path_action->trigger();
    std::vector<double> firsts, times;
    for (auto _ : state) {
        // The path is made anew for each round, as after a new solve.
        window.solution_button_action();
        type_and_solve(window, board);
        QApplication::processEvents();
        for (int step = 1;; ++step) {
            const auto start = std::chrono::steady_clock::now();
            window.next_step_action();
            window.repaint();
            (step == 1 ? firsts : times).push_back(BenchTimes::microseconds_since(start));
            if (window.shown_step() != step)
                break;
        }
    }
    BenchTimes::report_times(state, firsts, "first_", "walks");
    BenchTimes::report_times(state, times, "", "steps");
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
        benchmark::RegisterBenchmark(("window_hint/" + named.name).c_str(), hint, named.board, false)
            ->Iterations(20)
            ->Unit(benchmark::kMicrosecond);
        if (!named.solvable || !Boards::has_unique_solution(named.board))
            continue;
        benchmark::RegisterBenchmark(("window_hint_game/" + named.name).c_str(), hint, named.board, true)
            ->Iterations(20)
            ->Unit(benchmark::kMicrosecond);
        benchmark::RegisterBenchmark(("window_person_walk/" + named.name).c_str(), person_walk, named.board)
            ->Iterations(3)
            ->Unit(benchmark::kMillisecond);
    }
}
