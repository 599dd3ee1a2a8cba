// The two explanations the user can ask for after a solve: the whole
// procedure and one field. The board is solved once, outside the timing.

#include "BazeZnalosti.h"
#include "KomunikacniModul_texts.h"
#include "VysvetlovaciModul.h"
#include "boards.h"

#include <QStringList>

#include <benchmark/benchmark.h>

#include <memory>

using BazeDat::Board;
using BazeZnalosti::Sudoku;

namespace {

const Board golden_nugget = Boards::famous_board(QStringLiteral("golden-nugget"));

void explain_procedure(benchmark::State &state, const Board &board)
{
    const auto sudoku = Boards::solved(board);
    if (!sudoku) {
        state.SkipWithError("board not solved");
        return;
    }
    for (auto _ : state)
        benchmark::DoNotOptimize(VysvetlovaciModul::explain_solution_procedure(sudoku->stack));
    state.counters["steps"] = double(sudoku->stack.size());
}

void explain_field(benchmark::State &state, const Board &board, const char *coordinates)
{
    const auto sudoku = Boards::solved(board);
    if (!sudoku) {
        state.SkipWithError("board not solved");
        return;
    }
    const QString field = QString::fromLatin1(coordinates);
    for (auto _ : state)
        benchmark::DoNotOptimize(VysvetlovaciModul::explain_tile_value_choice(field, *sudoku));
}

// All 81 fields one after another; the time per field is the figure to read.
void explain_every_field(benchmark::State &state, const Board &board)
{
    const auto sudoku = Boards::solved(board);
    if (!sudoku) {
        state.SkipWithError("board not solved");
        return;
    }
    QStringList coordinates;
    for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field)
        coordinates << KomunikacniModul::get_field_coordinate(field);
    for (auto _ : state)
        for (const QString &field : coordinates)
            benchmark::DoNotOptimize(VysvetlovaciModul::explain_tile_value_choice(field, *sudoku));
    state.counters["per_field"] = benchmark::Counter(double(state.iterations()) * coordinates.size(),
                                                     benchmark::Counter::kIsRate | benchmark::Counter::kInvert);
}

} // namespace

BENCHMARK_CAPTURE(explain_procedure, sample, Boards::sample())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_procedure, empty, Boards::empty())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_procedure, four_in_field_zero, Boards::four_in_field_zero())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_procedure, golden_nugget, golden_nugget)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_field, sample_C0, Boards::sample(), "C0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_field, sample_A0_given, Boards::sample(), "A0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_field, four_in_field_zero_E4, Boards::four_in_field_zero(), "E4")
    ->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_field, golden_nugget_A0, golden_nugget, "A0")->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_every_field, empty, Boards::empty())->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(explain_every_field, golden_nugget, golden_nugget)->Unit(benchmark::kMicrosecond);
