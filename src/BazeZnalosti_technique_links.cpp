// Two strong links of one digit (lines where it has exactly two places)
// with one end of each in a unit of their own: those two ends cannot both
// hold the digit, so one of the other two ends does, and a field that sees
// both of them cannot. A skyscraper joins two rows by a column (or two
// columns by a row); a two-string kite joins a row and a column by a box.

#include "BazeZnalosti_technique_grid.h"

namespace BazeZnalosti::techniques {

using digits::mask_sizes;

namespace {

constexpr int LINES = BazeDat::HEIGHT_OF_PLAY_BOARD;

// The two fields of a line where digit has exactly two places; false when
// it has more, fewer or is there already.
bool strong_link(const Grid &grid, int unit, int digit, std::array<int, 2> &ends)
{
    const std::uint16_t places = places_of(grid, unit, digit);
    if (mask_sizes[places] != 2 || unit_holds(grid, unit, digit))
        return false;
    std::size_t count = 0;
    const auto &fields = unit_fields(unit);
    for (std::size_t place = 0; place < fields.size(); ++place)
        if (places & (1U << place))
            ends[count++] = fields[place];
    return true;
}

// The step of links (first, its other end) and (second, its other end),
// joined by the shared unit of first and second.
void add_linked(const Grid &grid, Technique technique, const std::array<int, 3> &units_named,
                const std::array<int, 4> &ends, int digit, std::vector<HumanStep> &found)
{
    HumanStep step;
    step.technique = technique;
    for (int unit : units_named)
        step.units.push_back(units::unit_of_number(unit));
    step.pattern.assign(ends.begin(), ends.end());
    step.digits = {digit};
    if (eliminate_from(grid, step, digit, fields_seeing_all(grid, digit, {ends[1], ends[3]}))) {
        sort_eliminations(step);
        found.push_back(step);
    }
}

void find_skyscrapers_of(const Grid &grid, int digit, int first_line, std::vector<HumanStep> &found)
{
    const auto across = [first_line](int field) { return first_line == 0 ? column_of(field) : row_of(field); };
    const int first_across = first_line == 0 ? LINES : 0;
    for (int one = 0; one < LINES; ++one) {
        std::array<int, 2> a{};
        if (!strong_link(grid, first_line + one, digit, a))
            continue;
        for (int two = one + 1; two < LINES; ++two) {
            std::array<int, 2> b{};
            if (!strong_link(grid, first_line + two, digit, b))
                continue;
            for (std::size_t i = 0; i < 2; ++i)
                for (std::size_t j = 0; j < 2; ++j)
                    if (across(a[i]) == across(b[j]) && across(a[1 - i]) != across(b[1 - j]))
                        add_linked(grid, Technique::skyscraper,
                                   {first_line + one, first_line + two, first_across + across(a[i])},
                                   {a[i], a[1 - i], b[j], b[1 - j]}, digit, found);
        }
    }
}

} // namespace

void find_skyscrapers(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int digit = 1; digit <= BazeDat::NUMBER_OF_COLORS; ++digit) {
        find_skyscrapers_of(grid, digit, 0, found);
        find_skyscrapers_of(grid, digit, LINES, found);
    }
}

void find_two_string_kites(const Grid &grid, std::vector<HumanStep> &found)
{
    for (int digit = 1; digit <= BazeDat::NUMBER_OF_COLORS; ++digit)
        for (int row = 0; row < LINES; ++row) {
            std::array<int, 2> a{};
            if (!strong_link(grid, row, digit, a))
                continue;
            for (int column = 0; column < LINES; ++column) {
                std::array<int, 2> b{};
                if (!strong_link(grid, LINES + column, digit, b) || column_of(a[0]) == column
                    || column_of(a[1]) == column || row_of(b[0]) == row || row_of(b[1]) == row)
                    continue;
                for (std::size_t i = 0; i < 2; ++i)
                    for (std::size_t j = 0; j < 2; ++j)
                        if (box_of(a[i]) == box_of(b[j]))
                            add_linked(grid, Technique::two_string_kite, {row, LINES + column, units::box_unit(a[i])},
                                       {a[i], a[1 - i], b[j], b[1 - j]}, digit, found);
            }
        }
}

} // namespace BazeZnalosti::techniques
