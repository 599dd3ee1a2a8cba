// Every question a click asks, timed alone on every board of the question
// sets where the window asks it, brand-new (a solver as the window builds it)
// and warmed (after one earlier click), beside the search's own time; and the
// whole click with all its questions. Each board's time is the median of
// three runs, each on a solver of its own; the figures are the median and the
// worst over the boards, overall and per set, the worst board as the label.
//   taskset -c 2 build/bench/bench_solver --benchmark_filter='questions/|whole_click/'

#include "BazeZnalosti.h"
#include "BazeZnalosti_techniques.h"
#include "VysvetlovaciModul.h"
#include "boards.h"
#include "whole_click.h"

#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <functional>
#include <map>
#include <string>

using BazeDat::Board;
using BazeZnalosti::FieldSet;
using BazeZnalosti::Sudoku;

namespace {

// What a board is to the window, found once by a solver of its own.
struct ClickBoard
{
    QString set;
    Board board{};
    bool clash = false;
    std::optional<Board> solution;
    Sudoku::Solutions solutions = Sudoku::Solutions::none;
    bool none_to_blame = false;
};

const std::vector<ClickBoard> &click_boards()
{
    static const std::vector<ClickBoard> boards = [] {
        std::vector<ClickBoard> all;
        for (const auto &set : WholeClick::question_sets()) {
            for (const Board &board : set.boards) {
                ClickBoard click;
                click.set = set.name;
                click.board = board;
                click.clash = BazeZnalosti::clashing_fields(board).any();
                if (!click.clash) {
                    Sudoku sudoku;
                    if (Boards::solve(sudoku, board)) {
                        click.solution = sudoku.graph.board();
                        click.solutions = sudoku.count_solutions(board);
                    } else {
                        sudoku.reset_sudoku();
                        click.none_to_blame = sudoku.givens_to_blame(board).none();
                    }
                }
                all.push_back(click);
            }
        }
        return all;
    }();
    return boards;
}

enum class Question {
    search,
    count,
    other_solution,
    rating,
    removable_givens,
    proposal,
    givens_to_blame,
    smallest_set,
    hint
};

bool asked(Question question, const ClickBoard &board)
{
    switch (question) {
    case Question::search:
    case Question::hint:
        return true;
    case Question::count:
    case Question::other_solution:
    case Question::rating:
        return board.solution.has_value();
    case Question::removable_givens:
        return board.solution && board.solutions == Sudoku::Solutions::one;
    case Question::proposal:
        return board.solution && board.solutions == Sudoku::Solutions::several;
    case Question::givens_to_blame:
        return !board.clash && !board.solution;
    case Question::smallest_set:
        return !board.clash && !board.solution && board.none_to_blame;
    }
    return false;
}

void ask(Question question, Sudoku &sudoku, const ClickBoard &click)
{
    const Board &board = click.board;
    switch (question) {
    case Question::search:
        benchmark::DoNotOptimize(Boards::solve(sudoku, board));
        break;
    case Question::count:
        benchmark::DoNotOptimize(sudoku.count_solutions(board));
        break;
    case Question::other_solution:
        benchmark::DoNotOptimize(sudoku.other_solution(board, *click.solution));
        break;
    case Question::rating:
        benchmark::DoNotOptimize(BazeZnalosti::rate_like_a_person(board));
        break;
    case Question::removable_givens:
        benchmark::DoNotOptimize(sudoku.removable_givens(board, *click.solution));
        break;
    case Question::proposal:
        benchmark::DoNotOptimize(sudoku.givens_for_uniqueness(board, *click.solution));
        break;
    case Question::givens_to_blame:
        benchmark::DoNotOptimize(sudoku.givens_to_blame(board));
        break;
    case Question::smallest_set:
        benchmark::DoNotOptimize(sudoku.smallest_set_to_blame(board));
        break;
    case Question::hint:
        benchmark::DoNotOptimize(VysvetlovaciModul::find_hint(sudoku, board));
        break;
    }
}

constexpr int RUNS_PER_BOARD = 3;

double median_time(const std::function<std::unique_ptr<Sudoku>()> &solver, const std::function<void(Sudoku &)> &work)
{
    std::vector<double> times;
    for (int run = 0; run < RUNS_PER_BOARD; ++run) {
        const auto sudoku = solver();
        const auto start = std::chrono::steady_clock::now();
        work(*sudoku);
        times.push_back(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
    }
    std::sort(times.begin(), times.end());
    return times[times.size() / 2];
}

void report(benchmark::State &state, const std::vector<std::pair<const ClickBoard *, double>> &timed)
{
    if (timed.empty())
        return;
    std::vector<double> times;
    std::map<QString, double> worst_of_set;
    const ClickBoard *worst = nullptr;
    double worst_time = -1;
    for (const auto &[board, time] : timed) {
        times.push_back(time);
        worst_of_set[board->set] = std::max(worst_of_set[board->set], time);
        if (time > worst_time) {
            worst_time = time;
            worst = board;
        }
    }
    std::sort(times.begin(), times.end());
    state.counters["boards"] = double(times.size());
    state.counters["median_us"] = times[times.size() / 2];
    state.counters["worst_us"] = times.back();
    for (const auto &[set, time] : worst_of_set)
        state.counters[set.toStdString() + "_worst_us"] = time;
    state.SetLabel(Boards::format(worst->board).toStdString());
}

std::unique_ptr<Sudoku> solver_for(bool warmed) { return warmed ? WholeClick::warmed() : WholeClick::brand_new(); }

void BM_Question(benchmark::State &state, Question question, bool warmed)
{
    std::vector<std::pair<const ClickBoard *, double>> timed;
    for (auto _ : state)
        for (const ClickBoard &board : click_boards())
            if (asked(question, board))
                timed.emplace_back(&board,
                                   median_time([&] { return solver_for(warmed); },
                                               [&](Sudoku &sudoku) { ask(question, sudoku, board); }));
    report(state, timed);
}

void BM_WholeClick(benchmark::State &state, bool warmed)
{
    std::vector<std::pair<const ClickBoard *, double>> timed;
    for (auto _ : state)
        for (const ClickBoard &board : click_boards())
            timed.emplace_back(&board,
                               median_time([&] { return solver_for(warmed); },
                                           [&](Sudoku &sudoku) { WholeClick::click(sudoku, board.board); }));
    report(state, timed);
}

struct Registration
{
    Registration()
    {
        const std::pair<Question, const char *> questions[] = {
            {Question::search, "search"},
            {Question::count, "count"},
            {Question::other_solution, "other_solution"},
            {Question::rating, "rating"},
            {Question::removable_givens, "removable_givens"},
            {Question::proposal, "proposal"},
            {Question::givens_to_blame, "givens_to_blame"},
            {Question::smallest_set, "smallest_set_to_blame"},
            {Question::hint, "hint"},
        };
        for (const bool warmed : {false, true}) {
            const std::string solver = warmed ? "/warmed" : "/brand_new";
            for (const auto &[question, name] : questions)
                benchmark::RegisterBenchmark(("questions/" + std::string(name) + solver).c_str(), BM_Question, question,
                                             warmed)
                    ->Iterations(1)
                    ->Unit(benchmark::kMillisecond);
            benchmark::RegisterBenchmark(("whole_click" + solver).c_str(), BM_WholeClick, warmed)
                ->Iterations(1)
                ->Unit(benchmark::kMillisecond);
        }
    }
};

} // namespace

// Registered at start, after the puzzle collection can be read.
static const Registration registration;
