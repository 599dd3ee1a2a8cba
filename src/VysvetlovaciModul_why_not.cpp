// Why each digit that the search rejected for a field leads to no solution,
// told from the board as it stood at that step.
//
// The search tried the field's digits in ascending order, so a digit before
// the one it kept led to a branch without a solution: the board before the
// step with that digit in the field has none. Where forced steps show it, the
// line names them and the dead end they reach (BazeZnalosti's
// find_forced_contradiction: the shortest such chain it finds); otherwise it
// says that only a full search shows it.

#include "VysvetlovaciModul.h"

#include "KomunikacniModul_texts.h"

namespace VysvetlovaciModul {

using BazeZnalosti::ForcedContradiction;
using BazeZnalosti::Step;
using BazeZnalosti::Unit;

QString unit_in_sentence(const Unit &unit)
{
    switch (unit.kind) {
    case Unit::Kind::row:
        return KomunikacniModul::why_not_row(unit.index);
    case Unit::Kind::column:
        return KomunikacniModul::why_not_column(unit.index);
    case Unit::Kind::box: {
        const auto fields = BazeZnalosti::fields_of(unit);
        return KomunikacniModul::why_not_box(fields.front(), fields.back());
    }
    }
    return {};
}

QString forced_chain_reason(const ForcedContradiction &found)
{
    QStringList steps;
    for (const BazeZnalosti::ForcedStep &step : found.chain)
        steps << (steps.isEmpty() ? KomunikacniModul::why_not_first_forced_step(step.field, step.digit)
                                  : KomunikacniModul::why_not_next_forced_step(step.field, step.digit));
    const bool after_steps = !steps.isEmpty();
    const QString dead_end = found.end == ForcedContradiction::End::field_without_candidate
        ? KomunikacniModul::why_not_field_without_candidate(found.field, after_steps)
        : KomunikacniModul::why_not_digit_without_field(unit_in_sentence(found.unit), found.digit, after_steps);
    return KomunikacniModul::why_not_reason(steps, dead_end);
}

QString explain_why_not(const BazeDat::Board &board, int field, int digit)
{
    const ForcedContradiction found = BazeZnalosti::find_forced_contradiction(board, field, digit);
    if (found.end == ForcedContradiction::End::none_found)
        return KomunikacniModul::why_not_only_full_search(digit, field);
    return KomunikacniModul::why_not_line(digit, field, forced_chain_reason(found));
}

QString explain_rejected_digits(const BazeZnalosti::Sudoku &sudoku, int step)
{
    if (step < 1 || step > int(sudoku.stack.size()))
        return {};
    const Step &record = sudoku.stack[static_cast<std::size_t>(step - 1)];
    const BazeDat::Board board = board_before_step(sudoku, step);
    QString text;
    for (int digit : record.possible_colors.to_vector()) {
        if (digit >= record.value)
            break;
        text += explain_why_not(board, record.field, digit);
    }
    return text;
}

QString explain_field(const QString &coordinates, const BazeZnalosti::Sudoku &sudoku)
{
    QString text = explain_tile_value_choice(coordinates, sudoku);
    const int index = coordinates_to_index(coordinates);
    if (text.isEmpty() || index < 0 || sudoku.graph.nodes[static_cast<std::size_t>(index)].defined)
        return text;
    return text + explain_rejected_digits(sudoku, get_step(sudoku.stack, index));
}

} // namespace VysvetlovaciModul
