// A person's techniques: the path and the rating over the graded sets (the
// generator's puzzles of each level), the hill-climbed set and the famous
// puzzles, median and worst per puzzle beside the search's own time; how
// many puzzles a second the rating reaches on an easy set; and how the
// levels fall among random puzzles with one solution, and how many of a
// hard set the techniques finish without the search.

#include "BazeZnalosti.h"
#include "BazeZnalosti_techniques.h"
#include "bench_times.h"
#include "boards.h"
#include "hill_climb.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <functional>
#include <random>
#include <string>

using BazeDat::Board;
using BazeZnalosti::Level;

namespace {

using BenchTimes::microseconds_of;
using BenchTimes::report_times;

std::vector<Board> graded_set(Level level, int count)
{
    std::vector<Board> puzzles;
    for (int number = 1; number <= count; ++number)
        puzzles.push_back(*BazeZnalosti::generate_puzzle(level, std::uint64_t(number)));
    return puzzles;
}

std::vector<Board> famous_puzzles()
{
    std::vector<Board> puzzles;
    for (const auto &named : Boards::famous())
        puzzles.push_back(named.board);
    return puzzles;
}

// The whole path (its rating included) and the search's solve of the same
// puzzles, each once per puzzle.
void BM_PathBesideSearch(benchmark::State &state, const std::function<std::vector<Board>()> &make)
{
    const std::vector<Board> puzzles = make();
    BazeZnalosti::Sudoku sudoku;
    std::vector<double> path_times, search_times;
    int searched = 0;
    for (auto _ : state)
        for (const Board &puzzle : puzzles) {
            path_times.push_back(microseconds_of([&] {
                const BazeZnalosti::HumanPath path = BazeZnalosti::human_path(puzzle);
                searched += path.end == BazeZnalosti::HumanPath::End::solved ? 0 : 1;
                benchmark::DoNotOptimize(path);
            }));
            search_times.push_back(microseconds_of([&] { benchmark::DoNotOptimize(sudoku.solve(puzzle)); }));
        }
    state.counters["puzzles"] = double(puzzles.size());
    state.counters["not_solved_by_techniques"] = double(searched);
    report_times(state, path_times, "path_");
    report_times(state, search_times, "search_");
}

// The rating alone, puzzle after puzzle, on the generator's easy puzzles.
void BM_RateEasySet(benchmark::State &state)
{
    const std::vector<Board> puzzles = graded_set(Level::easy, 200);
    std::size_t rated = 0;
    for (auto _ : state)
        for (const Board &puzzle : puzzles) {
            benchmark::DoNotOptimize(BazeZnalosti::rate_like_a_person(puzzle));
            ++rated;
        }
    state.counters["puzzles_per_second"] = benchmark::Counter(double(rated), benchmark::Counter::kIsRate);
}

// Random puzzles with one solution, fields emptied while it stays one: the
// share of each person's level, and of the very hard ones by the search's
// rating (a hard graded set) those the techniques finish without it.
void BM_LevelsOfRandomPuzzles(benchmark::State &state)
{
    std::mt19937 random(2024);
    std::array<int, 5> per_level{};
    int search_very_hard = 0, finished = 0, total = 0;
    for (auto _ : state)
        for (int i = 0; i < 1000; ++i) {
            const Board puzzle = Boards::random_unique_puzzle(random);
            const BazeZnalosti::HumanPath path = BazeZnalosti::human_path(puzzle);
            ++per_level[std::size_t(path.rating->level)];
            ++total;
            const auto sudoku = Boards::solved(puzzle);
            if (BazeZnalosti::rate(sudoku->stack).level == Level::very_hard) {
                ++search_very_hard;
                finished += path.end == BazeZnalosti::HumanPath::End::solved ? 1 : 0;
            }
        }
    const char *names[] = {"", "easy", "medium", "hard", "very_hard"};
    for (int level = 1; level <= 4; ++level)
        state.counters[std::string("share_") + names[level]] = double(per_level[std::size_t(level)]) / total;
    state.counters["search_very_hard"] = search_very_hard;
    state.counters["of_those_finished_by_techniques"] = finished;
}

struct Registration
{
    Registration()
    {
        const char *names[] = {"easy", "medium", "hard", "very_hard"};
        for (int level = 1; level <= BazeZnalosti::NUMBER_OF_LEVELS; ++level)
            benchmark::RegisterBenchmark((std::string("human_path/graded_") + names[level - 1]).c_str(),
                                         BM_PathBesideSearch, [level] { return graded_set(Level(level), 100); })
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("human_path/hill_climbed", BM_PathBesideSearch,
                                     [] { return HillClimb::benchmark_boards(); })
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("human_path/famous", BM_PathBesideSearch, famous_puzzles)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("human_rating/easy_set", BM_RateEasySet)->Unit(benchmark::kMillisecond);
        benchmark::RegisterBenchmark("human_rating/levels_of_random_puzzles", BM_LevelsOfRandomPuzzles)
            ->Iterations(1)
            ->Unit(benchmark::kMillisecond);
    }
};

} // namespace

// Registered at start, after the puzzle collection can be read.
static const Registration registration;
