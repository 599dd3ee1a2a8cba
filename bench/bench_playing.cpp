// A game in the window of the full edition, on the offscreen platform: a
// digit typed into a cell as a keyboard sends it, with every empty field's
// notes filled in and wrong digits marked as they are typed, up to the
// window painted once: the game's move, the notes it takes away from its
// row, column and box, the marks of the whole board and the status. Each
// round plays the whole board, a wrong digit and then the right one in every
// empty field, on the hardest boards.
//   build/bench/bench_window --benchmark_filter=window_entry

#include "InferencniModul.h"
#include "bench_times.h"
#include "boards.h"
#include "window_benchmarks.h"

#include <QAction>
#include <QApplication>
#include <QKeyEvent>

namespace {

using BazeDat::Board;
using InferencniModul::MainWindow;

void type_digit(KomunikacniModul::SudokuCell *cell, int digit)
{
    const auto key = static_cast<Qt::Key>(Qt::Key_0 + digit);
    QKeyEvent press(QEvent::KeyPress, key, Qt::NoModifier, QString::number(digit));
    QApplication::sendEvent(cell, &press);
    QKeyEvent release(QEvent::KeyRelease, key, Qt::NoModifier, QString::number(digit));
    QApplication::sendEvent(cell, &release);
}

void entries(benchmark::State &state, const Board &board)
{
    MainWindow window;
    window.show();
    window.scene->show_errors_action->setChecked(true);
    std::vector<double> times;
    for (auto _ : state) {
        if (window.is_playing())
            window.leave_game_action();
        window.scene->load_result(board);
        window.play_game_action();
        if (!window.is_playing()) {
            state.SkipWithError("no game");
            return;
        }
        window.notes_filled_action();
        const Board solution = window.game()->solution();
        for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
            if (window.game()->is_given(field))
                continue;
            const int right = solution[static_cast<std::size_t>(field)];
            for (const int digit : {right % BazeDat::NUMBER_OF_COLORS + 1, right}) {
                KomunikacniModul::SudokuCell *cell = window.scene->text_boxes[static_cast<std::size_t>(field)];
                const auto start = std::chrono::steady_clock::now();
                type_digit(cell, digit);
                window.repaint();
                times.push_back(BenchTimes::microseconds_since(start));
            }
        }
        if (!window.game()->is_solved()) {
            state.SkipWithError("board not solved");
            return;
        }
    }
    BenchTimes::report_times(state, times, "", "entries");
}

} // namespace

void register_playing_benchmarks()
{
    for (const WindowBenchmarkBoard &named : window_benchmark_boards())
        // A game needs a puzzle with exactly one solution.
        if (named.solvable && Boards::has_unique_solution(named.board))
            benchmark::RegisterBenchmark(("window_entry/" + named.name).c_str(), entries, named.board)
                ->Iterations(2)
                ->Unit(benchmark::kMillisecond);
}
