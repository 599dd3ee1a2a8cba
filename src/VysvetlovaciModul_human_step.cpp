// The sentence of each step of a person's path, made from the step record
// and the templates of the communication module: the technique's name, the
// pattern a learner can find on the board, and what it takes away.

#include "VysvetlovaciModul.h"

#include "KomunikacniModul_texts.h"

#include <algorithm>
#include <map>

namespace VysvetlovaciModul {

using BazeZnalosti::HumanStep;
using BazeZnalosti::Technique;
using BazeZnalosti::Unit;

namespace {

QString digits_listed(const std::vector<int> &digits)
{
    QStringList names;
    for (int digit : digits)
        names << QString::number(digit);
    return KomunikacniModul::listed(names);
}

// "odebereme 2 z pole C3 a 7 z pole C8": the eliminations by digit, or by
// field where that takes fewer words ("odebereme 1 a 5 z pole H8").
QString removed_by(const HumanStep &step)
{
    std::map<int, std::vector<int>> by_digit, by_field;
    for (const BazeZnalosti::Placement &elimination : step.eliminations) {
        by_digit[elimination.digit].push_back(elimination.field);
        by_field[elimination.field].push_back(elimination.digit);
    }
    QStringList parts;
    if (by_field.size() < by_digit.size()) {
        for (auto &[field, digits] : by_field) {
            std::sort(digits.begin(), digits.end());
            parts << KomunikacniModul::digits_from_field(digits_listed(digits), field);
        }
    } else {
        for (auto &[digit, fields] : by_digit) {
            std::sort(fields.begin(), fields.end());
            parts << KomunikacniModul::digit_from_fields(digit, fields);
        }
    }
    return KomunikacniModul::removing(parts);
}

// Lines of one kind in a sentence: "v řádcích 1 a 5", "ve sloupcích B a F".
QString lines_in_sentence(const std::vector<Unit> &lines)
{
    std::vector<int> indices;
    for (const Unit &line : lines)
        indices.push_back(line.index);
    return lines.front().kind == Unit::Kind::row ? KomunikacniModul::in_rows(indices)
                                                 : KomunikacniModul::in_columns(indices);
}

QString fish_sentence(const QString &name, const HumanStep &step)
{
    const auto half = static_cast<std::ptrdiff_t>(step.units.size() / 2);
    const std::vector<Unit> bases(step.units.begin(), step.units.begin() + half);
    const std::vector<Unit> covers(step.units.begin() + half, step.units.end());
    return KomunikacniModul::locked_step(name, lines_in_sentence(bases), step.digits.front(), lines_in_sentence(covers),
                                         removed_by(step));
}

QString x_chain_sentence(const QString &name, const HumanStep &step)
{
    const std::vector<int> &chain = step.pattern;
    QString text = KomunikacniModul::x_chain_start(name, step.digits.front(), chain[0], chain[1]);
    for (std::size_t i = 2; i + 1 < chain.size(); i += 2)
        text += KomunikacniModul::x_chain_link(chain[i], chain[i + 1]);
    return text + KomunikacniModul::x_chain_end(chain.front(), chain.back(), removed_by(step));
}

QString xy_chain_sentence(const QString &name, const HumanStep &step)
{
    const std::vector<int> &chain = step.pattern;
    const int end_digit = step.digits.back();
    QString text = KomunikacniModul::xy_chain_start(name, chain.front(), end_digit, step.digits.front());
    for (std::size_t i = 1; i < chain.size(); ++i)
        text += KomunikacniModul::xy_chain_link(chain[i], step.digits[i]);
    return text + KomunikacniModul::xy_chain_end(end_digit, chain.front(), chain.back(), removed_by(step));
}

} // namespace

QString explain_human_step(const HumanStep &step)
{
    const QString name = KomunikacniModul::technique_name(static_cast<int>(step.technique));
    const auto unit = [&step](std::size_t index) { return unit_in_sentence(step.units[index]); };
    switch (step.technique) {
    case Technique::naked_single:
        return KomunikacniModul::naked_single_step(name, step.pattern.front(), step.digits.front());
    case Technique::hidden_single:
        return KomunikacniModul::hidden_single_step(name, unit(0), step.digits.front(), step.pattern.front());
    case Technique::pointing:
    case Technique::claiming:
        return KomunikacniModul::locked_step(name, unit(0), step.digits.front(), unit(1), removed_by(step));
    case Technique::naked_pair:
    case Technique::naked_triple:
    case Technique::naked_quad:
        return KomunikacniModul::naked_subset_step(name, step.pattern, digits_listed(step.digits), unit(0),
                                                   removed_by(step));
    case Technique::hidden_pair:
    case Technique::hidden_triple:
    case Technique::hidden_quad:
        return KomunikacniModul::hidden_subset_step(name, unit(0), digits_listed(step.digits), step.pattern,
                                                    removed_by(step));
    case Technique::x_wing:
    case Technique::swordfish:
    case Technique::jellyfish:
        return fish_sentence(name, step);
    case Technique::skyscraper:
    case Technique::two_string_kite:
        return KomunikacniModul::two_links_step(name, step.digits.front(), unit(0), step.pattern[0], step.pattern[1],
                                                unit(1), step.pattern[2], step.pattern[3], unit(2), removed_by(step));
    case Technique::xy_wing:
        return KomunikacniModul::xy_wing_step(name, step.pattern[0], step.pattern[1], step.pattern[2], step.digits[0],
                                              step.digits[1], step.digits[2], removed_by(step));
    case Technique::xyz_wing:
        return KomunikacniModul::xyz_wing_step(name, step.pattern[0], step.pattern[1], step.pattern[2], step.digits[0],
                                               step.digits[1], step.digits[2], removed_by(step));
    case Technique::w_wing:
        return KomunikacniModul::w_wing_step(name, step.pattern[0], step.pattern[1], step.digits[0], step.digits[1],
                                             unit(0), step.pattern[2], step.pattern[3], removed_by(step));
    case Technique::x_chain:
        return x_chain_sentence(name, step);
    case Technique::xy_chain:
        return xy_chain_sentence(name, step);
    case Technique::contradiction:
        return KomunikacniModul::contradiction_step(name, step.pattern.front(), step.digits.front(),
                                                    forced_chain_reason(step.contradiction));
    case Technique::search:
        return KomunikacniModul::search_step_text(name, static_cast<int>(step.placements.size()));
    }
    return {};
}

QString explain_path_end(const BazeZnalosti::HumanPath &path)
{
    switch (path.end) {
    case BazeZnalosti::HumanPath::End::no_solution:
        return KomunikacniModul::path_without_solution;
    case BazeZnalosti::HumanPath::End::rules_broken:
        return KomunikacniModul::error_bad_input;
    case BazeZnalosti::HumanPath::End::searched:
        return path.solutions > 1 ? KomunikacniModul::path_of_several_solutions : QString();
    case BazeZnalosti::HumanPath::End::solved:
        break;
    }
    return {};
}

} // namespace VysvetlovaciModul
