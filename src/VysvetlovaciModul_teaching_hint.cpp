// The hint that teaches: the first step a person would take from the board
// as it stands, told a little more with each press, so that a learner can
// stop as soon as the step is seen. A wrong digit of the player's or notes
// that lack the solution's digit come first: a step found on them could be
// false.

#include "VysvetlovaciModul.h"

#include "KomunikacniModul_texts.h"

#include <algorithm>

namespace VysvetlovaciModul {

using Answer = TeachingHint::Answer;

namespace {

constexpr int stages_of_a_step = 4;
constexpr int stages_of_a_fix = 2;

TeachingHint answer_of_search(BazeZnalosti::Sudoku &solver, const BazeDat::Board &board)
{
    TeachingHint hint;
    hint.search = find_hint(solver, board);
    switch (hint.search.answer) {
    case Hint::Answer::next_step:
        hint.answer = Answer::search;
        break;
    case Hint::Answer::clash:
        hint.answer = Answer::clash;
        break;
    case Hint::Answer::no_solution:
        hint.answer = Answer::no_solution;
        break;
    case Hint::Answer::solved:
        hint.answer = Answer::solved;
        break;
    }
    return hint;
}

// The fields of the pattern, ascending, as a learner looks for them.
std::vector<int> pattern_fields(const BazeZnalosti::HumanStep &step)
{
    std::vector<int> fields = step.pattern;
    std::sort(fields.begin(), fields.end());
    fields.erase(std::unique(fields.begin(), fields.end()), fields.end());
    return fields;
}

HintStage stage_of_step(const BazeZnalosti::HumanStep &step, int stage)
{
    HintStage shown;
    shown.text = explain_technique_and_place(step) + QLatin1Char('\n');
    shown.status = KomunikacniModul::hint_next_shows_fields;
    if (stage >= 2) {
        shown.text += KomunikacniModul::hint_pattern(pattern_fields(step)) + QLatin1Char('\n');
        shown.status = KomunikacniModul::hint_next_shows_step;
    }
    if (stage >= 3) {
        shown.text += explain_human_step(step) + QLatin1Char('\n');
        shown.status = step.placements.empty()
            ? KomunikacniModul::hint_next_removes
            : KomunikacniModul::hint_next_places(step.placements.front().field, step.placements.front().digit);
    }
    if (stage >= stages_of_a_step)
        shown.status = step.placements.empty()
            ? KomunikacniModul::hint_removed_status(removals_in_words(step))
            : KomunikacniModul::hint_written_status(step.placements.front().field, step.placements.front().digit);
    return shown;
}

} // namespace

int TeachingHint::stages() const
{
    switch (answer) {
    case Answer::step:
        return stages_of_a_step;
    case Answer::wrong_entry:
    case Answer::notes_without_solution:
    case Answer::search:
        return stages_of_a_fix;
    case Answer::clash:
    case Answer::no_solution:
    case Answer::solved:
        break;
    }
    return 1;
}

TeachingHint find_teaching_hint(BazeZnalosti::Sudoku &solver, const HintQuestion &question)
{
    const BazeDat::Board &board = question.board;
    if (question.solution) {
        const BazeDat::Board &solution = *question.solution;
        for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
            const auto at = static_cast<std::size_t>(field);
            if (board[at] != 0 && board[at] != solution[at]) {
                TeachingHint hint;
                hint.answer = Answer::wrong_entry;
                hint.field = field;
                hint.digit = board[at];
                return hint;
            }
        }
        for (int field = 0; field < BazeDat::NUMBER_OF_TILES; ++field) {
            const auto at = static_cast<std::size_t>(field);
            if (board[at] == 0 && !question.candidates[at].contains(solution[at])) {
                TeachingHint hint;
                hint.answer = Answer::notes_without_solution;
                hint.field = field;
                return hint;
            }
        }
    }
    const auto step = BazeZnalosti::next_human_step(board, question.candidates);
    if (!step || step->technique == BazeZnalosti::Technique::search)
        return answer_of_search(solver, board);
    TeachingHint hint;
    hint.answer = Answer::step;
    hint.step = *step;
    // The digits the step was found on: those kept, less what the board's
    // rules rule out.
    hint.grid = BazeZnalosti::candidate_grid_of(board);
    for (std::size_t field = 0; field < hint.grid.candidates.size(); ++field)
        hint.grid.candidates[field] = BazeZnalosti::CandidateList::fromMask(
            static_cast<std::uint16_t>(hint.grid.candidates[field].mask() & question.candidates[field].mask()));
    return hint;
}

HintStage explain_hint_stage(const TeachingHint &hint, int stage)
{
    HintStage shown;
    switch (hint.answer) {
    case Answer::step:
        return stage_of_step(hint.step, stage);
    case Answer::search:
        shown.text = KomunikacniModul::hint_only_search + QLatin1Char('\n') + hint.search.text;
        shown.status = stage < stages_of_a_fix
            ? KomunikacniModul::hint_shown_status(hint.search.step.field, hint.search.step.value)
            : KomunikacniModul::hint_written_status(hint.search.step.field, hint.search.step.value);
        break;
    case Answer::wrong_entry:
        shown.text = KomunikacniModul::hint_wrong_entry(hint.field, hint.digit) + QLatin1Char('\n');
        shown.status = stage < stages_of_a_fix ? KomunikacniModul::hint_next_erases(hint.field)
                                               : KomunikacniModul::hint_erased_status(hint.field, hint.digit);
        break;
    case Answer::notes_without_solution:
        shown.text = KomunikacniModul::hint_notes_without_solution(hint.field) + QLatin1Char('\n');
        shown.status = stage < stages_of_a_fix ? KomunikacniModul::hint_next_refills(hint.field)
                                               : KomunikacniModul::hint_refilled_status(hint.field);
        break;
    case Answer::clash:
        shown.text = KomunikacniModul::hint_clash;
        break;
    case Answer::no_solution:
        shown.text = KomunikacniModul::hint_no_solution;
        break;
    case Answer::solved:
        shown.text = KomunikacniModul::hint_solved;
        break;
    }
    return shown;
}

} // namespace VysvetlovaciModul
