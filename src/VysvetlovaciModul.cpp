#include "VysvetlovaciModul.h"

#include "BazeDat.h"
#include "KomunikacniModul_texts.h"

#include <algorithm>

namespace VysvetlovaciModul {

using BazeDat::NUMBER_OF_TILES;
using BazeDat::WIDTH_OF_PLAY_BOARD;
using BazeZnalosti::DisplayBoard;
using BazeZnalosti::DisplayEntry;
using BazeZnalosti::Stack;
using BazeZnalosti::Step;

namespace {

// The row and column are the first 16 places of a node's neighbour list.
constexpr std::pair<int, int> row_positions{0, WIDTH_OF_PLAY_BOARD - 1};
constexpr std::pair<int, int> column_positions{WIDTH_OF_PLAY_BOARD - 1, 2 * (WIDTH_OF_PLAY_BOARD - 1)};

bool is_field(int index) { return index >= 0 && index < NUMBER_OF_TILES; }

void note(std::vector<int> &noted, int digit)
{
    if (digit != 0 && std::find(noted.begin(), noted.end(), digit) == noted.end())
        noted.push_back(digit);
}

// Takes the noted digits out of the possible ones and words the finding.
QString noted_digits_sentence(const QString &where, std::vector<int> noted, std::vector<int> &all_possible_colors)
{
    add_colors(all_possible_colors, noted);
    if (noted.empty())
        return KomunikacniModul::get_explanation_for_no_color(where);
    if (noted.size() == 1)
        return KomunikacniModul::get_explanation_for_one_color(where, noted.front());
    std::sort(noted.begin(), noted.end());
    return KomunikacniModul::get_explanation_for_more_colors(where, get_array_string(noted));
}

} // namespace

QString explain_solution_procedure(const Stack &stack)
{
    if (stack.empty())
        return QStringLiteral("Bylo zadáno vyřešené sudoku.");

    QString text = QStringLiteral("Postup k vyřešení sudoku je následující:\n");
    text.reserve(text.size() + int(stack.size()) * 160);
    int step = 0;
    for (const Step &record : stack)
        text += explain_step(++step, record);
    return text;
}

QString explain_step(int step, const Step &record)
{
    const std::vector<int> list = record.possible_colors.to_vector();
    if (list.size() == 1)
        return KomunikacniModul::possible_only_one_number(step, record.field, list.front());
    if (list.empty() || record.value != list.front())
        // The search tries a field's digits in ascending order, so the ones
        // before the assigned digit are those it had to abandon.
        return KomunikacniModul::possible_more_numbers_some_tested(step, record.field, get_array_string(list),
                                                                   get_numbers_before(list, record.value),
                                                                   record.value);
    return KomunikacniModul::possible_more_numbers(step, record.field, get_array_string(list), record.value);
}

QString get_array_string(const std::vector<int> &array)
{
    QString text;
    for (std::size_t i = 0; i < array.size(); ++i) {
        if (i != 0)
            text += QLatin1String(", ");
        text += QString::number(array[i]);
    }
    return text;
}

QString get_numbers_before(const std::vector<int> &array, int number)
{
    const auto end = std::find(array.begin(), array.end(), number);
    return get_array_string(std::vector<int>(array.begin(), end));
}

QString explain_tile_value_choice(const QString &coordinates, const BazeZnalosti::Sudoku &sudoku)
{
    const int index = coordinates_to_index(coordinates);
    const auto &nodes = sudoku.graph.nodes;
    if (index < 0 || index >= int(nodes.size()))
        return {};
    const BazeZnalosti::Node &node = nodes[static_cast<std::size_t>(index)];
    if (node.defined)
        return KomunikacniModul::value_entered_by_user(coordinates, node.value);

    const int step = get_step(sudoku.stack, index);
    if (step == 0)
        return {};

    const DisplayBoard snapshot = board_before_field(sudoku, index);
    return KomunikacniModul::sudoku_before_solution(coordinates, step)
        + BazeZnalosti::toStr(snapshot, KomunikacniModul::blank_field, KomunikacniModul::actual_position)
        + explain_values(sudoku, snapshot, index, node.value);
}

DisplayBoard board_before_field(const BazeZnalosti::Sudoku &sudoku, int index)
{
    // The board as the search saw it when it filled the field on the branch
    // that led to the solution: everything filled later, or not yet (a
    // solver that holds only the first step, as the hint's does), is blank.
    const auto &nodes = sudoku.graph.nodes;
    DisplayBoard snapshot;
    const auto at = [](int field) { return static_cast<std::size_t>(field); };
    for (int i = 0; i < NUMBER_OF_TILES; ++i) {
        const int value = i < int(nodes.size()) ? nodes[at(i)].value : 0;
        snapshot[at(i)] = value != 0 ? DisplayEntry::of_digit(value) : DisplayEntry::blank();
    }
    for (const Step &record : get_array_after(sudoku.stack, index))
        if (is_field(record.field))
            snapshot[at(record.field)] = DisplayEntry::blank();
    if (is_field(index))
        snapshot[at(index)] = DisplayEntry::position();
    return snapshot;
}

int coordinates_to_index(const QString &coordinates)
{
    if (coordinates.size() < 2)
        return -1;
    const int column = coordinates.at(0).toUpper().unicode() - u'A';
    const int row = coordinates.at(1).unicode() - u'0';
    if (column < 0 || column >= WIDTH_OF_PLAY_BOARD || row < 0 || row >= BazeDat::HEIGHT_OF_PLAY_BOARD)
        return -1;
    return row * WIDTH_OF_PLAY_BOARD + column;
}

Stack get_array_after(const Stack &array, int number)
{
    const auto own = std::find_if(array.begin(), array.end(),
                                  [number](const Step &record) { return record.field == number; });
    if (own == array.end())
        return {};
    return Stack(own + 1, array.end());
}

int get_step(const Stack &array, int number)
{
    const auto own = std::find_if(array.begin(), array.end(),
                                  [number](const Step &record) { return record.field == number; });
    return own == array.end() ? 0 : int(own - array.begin()) + 1;
}

QString explain_values(const BazeZnalosti::Sudoku &sudoku, const DisplayBoard &snapshot, int index, int index_value)
{
    if (index < 0 || index >= int(sudoku.graph.nodes.size()))
        return {};
    const BazeZnalosti::Node &node = sudoku.graph.nodes[static_cast<std::size_t>(index)];

    std::vector<int> possible(BazeDat::all_colors.begin(), BazeDat::all_colors.end());
    QString text = colors_in_row_or_column(node.neighbours, snapshot, possible, QStringLiteral("V řádku"),
                                           row_positions);
    text += colors_in_row_or_column(node.neighbours, snapshot, possible, QStringLiteral("Ve sloupci"),
                                    column_positions);
    text += colors_in_grid(node.grid, snapshot, possible);

    if (possible.size() == 1)
        text += KomunikacniModul::one_possible_color(possible.front());
    else
        text += KomunikacniModul::more_possible_colors(get_array_string(possible));

    if (!possible.empty() && index_value == possible.front())
        text += KomunikacniModul::what_algorithm_assigned_simple(index_value);
    else
        text += KomunikacniModul::what_algorithm_assigned_complicated(index_value,
                                                                      get_numbers_before(possible, index_value));
    return text;
}

QString colors_in_row_or_column(const std::vector<int> &neighbours, const DisplayBoard &sudoku,
                                std::vector<int> &all_possible_colors, const QString &where,
                                std::pair<int, int> index_range)
{
    // The explained field is never its own neighbour, so besides digits only
    // the blank marker can show up here.
    std::vector<int> noted;
    const int first = std::max(index_range.first, 0);
    const int last = std::min(index_range.second, int(neighbours.size()));
    for (int position = first; position < last; ++position) {
        const int field = neighbours[static_cast<std::size_t>(position)];
        if (!is_field(field))
            continue;
        const DisplayEntry entry = sudoku[static_cast<std::size_t>(field)];
        if (entry.kind() == DisplayEntry::Kind::blank)
            continue;
        note(noted, entry.digit());
    }
    return noted_digits_sentence(where, std::move(noted), all_possible_colors);
}

QString colors_in_grid(const std::vector<int> &grid, const DisplayBoard &sudoku, std::vector<int> &all_possible_colors)
{
    // The box list holds the explained field itself, which shows the
    // position marker; like the blank marker, it holds no digit to note.
    std::vector<int> noted;
    for (int field : grid) {
        if (!is_field(field))
            continue;
        const DisplayEntry entry = sudoku[static_cast<std::size_t>(field)];
        if (entry.kind() != DisplayEntry::Kind::digit)
            continue;
        note(noted, entry.digit());
    }
    return noted_digits_sentence(QStringLiteral("Ve čtverci 3x3"), std::move(noted), all_possible_colors);
}

void add_colors(std::vector<int> &array, const std::vector<int> &colors)
{
    for (int color : colors)
        array.erase(std::remove(array.begin(), array.end(), color), array.end());
}

} // namespace VysvetlovaciModul
