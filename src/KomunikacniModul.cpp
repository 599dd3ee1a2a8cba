#include "KomunikacniModul.h"

#include "BazeDat.h"
#include "KomunikacniModul_find_bar.h"
#include "KomunikacniModul_marks.h"

#include <QAction>
#include <QComboBox>
#include <QFont>
#include <QFontDatabase>
#include <QFontInfo>
#include <QFontMetricsF>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QIcon>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMessageBox>
#include <QPushButton>
#include <QStringList>
#include <QTextEdit>
#include <QToolButton>
#include <QVBoxLayout>

#include <algorithm>

namespace KomunikacniModul {

namespace {

constexpr int cell_point_size = 16;
// The column letters' row, at cells of full_cell_size.
constexpr int column_header_height = 20;

// Thick black lines frame the boxes and the board, thin grey ones part the
// other fields; odd fields get a light blue background, a checkerboard.
QString cell_style_sheet(int row, int column)
{
    const auto border = [](const char *side, bool thick) {
        return QStringLiteral("border-%1: %2;")
            .arg(QLatin1String(side), thick ? QStringLiteral("2px solid black") : QStringLiteral("1px solid gray"));
    };
    using BazeDat::BOX_HEIGHT;
    using BazeDat::BOX_WIDTH;
    QString style = border("top", row % BOX_HEIGHT == 0) + border("bottom", row % BOX_HEIGHT == BOX_HEIGHT - 1)
        + border("left", column % BOX_WIDTH == 0) + border("right", column % BOX_WIDTH == BOX_WIDTH - 1);
    if ((row * BazeDat::WIDTH_OF_PLAY_BOARD + column) % 2 == 1)
        style += QStringLiteral("background-color: lightblue;");
    return style;
}

// The board snapshot of a field explanation is a board drawn in text. Its
// bars and dashes line up only in a font in which the blank marker (U+2002),
// the digits, the position marker, the bars, the dashes and the space are all
// equally wide.
bool lines_up_board_snapshots(const QFont &font)
{
    if (!QFontInfo(font).fixedPitch())
        return false;
    // Fractional advances: layout adds them up, so a difference of a tenth of
    // a pixel moves a bar by a pixel a few fields on.
    const QFontMetricsF metrics(font);
    const qreal width = metrics.horizontalAdvance(QLatin1Char('0'));
    const QString characters = blank_field + actual_position + QStringLiteral("0123456789|- ");
    for (const QChar character : characters)
        if (metrics.horizontalAdvance(character) != width)
            return false;
    return true;
}

} // namespace

// The system's fixed-pitch font, when board snapshots line up in it. Not
// every system offers one that does: without a platform theme (the offscreen
// platform) the "fixed" font is the proportional default font, and a fixed
// font without an en space of its own borrows a glyph of another width from
// a fallback font. Then the fixed-pitch font that fontconfig calls
// monospace, or else the first installed one in which snapshots line up, at
// the system font's size.
QFont explanation_font()
{
    const QFont system = QFontDatabase::systemFont(QFontDatabase::FixedFont);
    if (lines_up_board_snapshots(system))
        return system;
    QFont font = system;
    font.setStyleHint(QFont::TypeWriter);
    font.setFamily(QStringLiteral("monospace"));
    if (lines_up_board_snapshots(font))
        return font;
    const QFontDatabase database;
    for (const QString &family : database.families()) {
        if (!database.isFixedPitch(family))
            continue;
        font.setFamily(family);
        if (lines_up_board_snapshots(font))
            return font;
    }
    return system;
}

NoLeadingZeroValidator::NoLeadingZeroValidator(int minimum, int maximum, QObject *parent)
    : QIntValidator(minimum, maximum, parent)
{
    setLocale(QLocale::c());
}

QValidator::State NoLeadingZeroValidator::validate(QString &input, int &position) const
{
    const State state = QIntValidator::validate(input, position);
    if (input.startsWith(QLatin1Char('0')))
        return Invalid;
    if (state == Intermediate && !input.isEmpty())
        return Invalid;
    return state;
}

SudokuBoard::SudokuBoard(QWidget *parent) : QWidget(parent) {}

SudokuGUI::SudokuGUI()
    : grid_layout(new QGridLayout)
    , board(new SudokuBoard(this))
    , solve_button(new QPushButton(solve_button_text, this))
    , sudoku_layout(new QVBoxLayout)
    , explanation_layout(new QVBoxLayout)
    , list_widget(new QComboBox(this))
    , coordination_list(new QComboBox(this))
    , explanation_button(new QPushButton(explanation_button_text, this))
    , explanation_area(new QTextEdit(this))
    , find_bar(new ExplanationFindBar(explanation_area, this))
    , layout(new QHBoxLayout)
    , copy_board_action(new QAction(copy_board_text, this))
    , back_to_puzzle_action(new QAction(back_to_puzzle_text, this))
    , hint_button(new QPushButton(hint_button_text, this))
    , hint_action(new QAction(hint_button_text, this))
    , candidates_action(new QAction(candidates_toggle_text, this))
    , candidates_button(new QToolButton(this))
    , step_bar(new StepBar(this))
{
    install_accessibility();
    grid_layout->setSpacing(0);
    // The board widget adds nothing around the grid; the window's layout
    // spaces it as it spaced the grid.
    grid_layout->setContentsMargins(0, 0, 0, 0);
    board->setLayout(grid_layout);
    board->setSizePolicy(QSizePolicy::Fixed, QSizePolicy::Fixed);
    board->setAccessibleName(board_name);
    initUI();
    create_step_view_controls();
    create_new_puzzle_menu();

    copy_board_action->setShortcut(QKeySequence(Qt::CTRL | Qt::SHIFT | Qt::Key_C));
    back_to_puzzle_action->setShortcut(QKeySequence::Undo);
    back_to_puzzle_action->setEnabled(false);
    // Return or Enter presses a focused button, as Space does.
    solve_button->setAutoDefault(true);
    explanation_button->setAutoDefault(true);
}

SudokuGUI::~SudokuGUI()
{
    // Used on its own, without a window to install the layout on: take the
    // layout here, so that it and its parentless labels go with this widget.
    if (!layout->parent())
        setLayout(layout);
}

void SudokuGUI::initUI()
{
    create_sudoku_layout();
    describe_cells();
    create_explanation_layout();
    // Room beyond what the board needs goes to the explanation.
    layout->addLayout(sudoku_layout, 0);
    layout->addLayout(explanation_layout, 1);
}

void SudokuGUI::create_sudoku_layout()
{
    using BazeDat::HEIGHT_OF_PLAY_BOARD;
    using BazeDat::WIDTH_OF_PLAY_BOARD;

    // The labels are the board's from the start, before they have a text,
    // so that a screen reader takes them for its headers from the first
    // look on.
    for (int row = 0; row < HEIGHT_OF_PLAY_BOARD; ++row) {
        auto *label = new QLabel(board);
        board->row_headers[static_cast<std::size_t>(row)] = label;
        // As wide as its text in the font and resolution at hand.
        label->setText(QString::number(row) + QLatin1Char(' '));
        grid_layout->addWidget(label, row + 1, 0);
    }
    for (int column = 0; column < WIDTH_OF_PLAY_BOARD; ++column) {
        auto *label = new QLabel(board);
        board->column_headers[static_cast<std::size_t>(column)] = label;
        label->setText(QString(QLatin1Char(BazeDat::alphabet[static_cast<std::size_t>(column)])));
        label->setFixedHeight(column_header_height);
        label->setAlignment(Qt::AlignCenter);
        grid_layout->addWidget(label, 0, column + 1);
    }
    for (int row = 0; row < HEIGHT_OF_PLAY_BOARD; ++row) {
        for (int column = 0; column < WIDTH_OF_PLAY_BOARD; ++column) {
            const int index = row * WIDTH_OF_PLAY_BOARD + column;
            auto *cell = new SudokuCell(board);
            cell->setMaxLength(1);
            cell->setAlignment(Qt::AlignCenter);
            cell->setValidator(new NoLeadingZeroValidator(1, BazeDat::NUMBER_OF_COLORS, cell));
            cell->setFixedWidth(full_cell_size);
            cell->setFixedHeight(full_cell_size);
            cell->setFont(cell_font(false));
            cell->setStyleSheet(cell_style_sheet(row, column));
            text_boxes[static_cast<std::size_t>(index)] = cell;
            board->cells[static_cast<std::size_t>(index)] = cell;
            grid_layout->addWidget(cell, row + 1, column + 1);

            cell->board_actions = {copy_board_action, back_to_puzzle_action};
            connect(cell, &QLineEdit::textChanged, this, &SudokuGUI::board_changed);
            connect(cell, &SudokuCell::paste_requested, this,
                    [this, index](QClipboard::Mode mode) { emit paste_requested(index, mode); });
            connect(cell, &SudokuCell::clicked, this, [this, index] { emit cell_clicked(index); });
            connect(cell, &SudokuCell::activated, this, [this, index] { emit cell_activated(index); });
            connect(cell, &SudokuCell::board_undo_requested, this, &SudokuGUI::board_undo_requested);
            connect(cell, &SudokuCell::board_redo_requested, this, &SudokuGUI::board_redo_requested);
            connect(cell, &SudokuCell::move_requested, this, [this, row, column](int rows, int columns) {
                // No wrap at the edges.
                const int to_row = std::clamp(row + rows, 0, HEIGHT_OF_PLAY_BOARD - 1);
                const int to_column = std::clamp(column + columns, 0, WIDTH_OF_PLAY_BOARD - 1);
                text_boxes[static_cast<std::size_t>(to_row * WIDTH_OF_PLAY_BOARD + to_column)]->setFocus(
                    Qt::OtherFocusReason);
            });
        }
    }
    sudoku_layout->addWidget(board);
    auto *buttons = new QHBoxLayout;
    buttons->addWidget(solve_button, 1);
    buttons->addWidget(hint_button);
    buttons->addWidget(candidates_button);
    sudoku_layout->addLayout(buttons);
    create_game_controls(buttons);
    // The buttons stay right under the board however tall the window.
    sudoku_layout->addStretch(1);
}

void SudokuGUI::create_explanation_layout()
{
    list_widget->addItem(print_process);
    list_widget->addItem(print_explanation_of_field_solution);

    for (int column = 0; column < BazeDat::WIDTH_OF_PLAY_BOARD; ++column)
        for (int row = 0; row < BazeDat::HEIGHT_OF_PLAY_BOARD; ++row)
            coordination_list->addItem(get_field_coordinate(row * BazeDat::WIDTH_OF_PLAY_BOARD + column));

    explanation_area->setReadOnly(true);
    explanation_area->setFont(explanation_font());
    explanation_button->setEnabled(false);
    coordination_list->setEnabled(false);
    list_widget->setAccessibleName(mode_box_name);
    coordination_list->setAccessibleName(coordinate_box_name);
    explanation_area->setAccessibleName(explanation_area_name);

    connect(list_widget, QOverload<int>::of(&QComboBox::activated), this, &SudokuGUI::comboBoxActivated);

    auto *choice_row = new QHBoxLayout;
    choice_row->addWidget(list_widget);
    choice_row->addWidget(coordination_list);
    // On Linux a screen reader names a combo box by the label whose buddy
    // it is, not by its accessible name. The boxes' contents say what they
    // are to the eye, so the labels stay hidden; they sit in the row, as
    // the boxes' siblings, and are sized to their text.
    for (QComboBox *box : {list_widget, coordination_list}) {
        auto *label = new QLabel(box->accessibleName(), this);
        label->setBuddy(box);
        label->hide();
        label->resize(label->sizeHint());
        choice_row->addWidget(label);
    }
    explanation_layout->addLayout(choice_row);
    explanation_layout->addWidget(explanation_button);
    explanation_layout->addWidget(step_bar);
    explanation_layout->addWidget(explanation_area);
    explanation_layout->addWidget(find_bar);
}

void SudokuGUI::change_solve_button_text()
{
    solve_button->setText(solve_button->text() == solve_button_text ? reset_button_text : solve_button_text);
}

void SudokuGUI::set_text_box_bold(int i) { text_boxes[static_cast<std::size_t>(i)]->setFont(cell_font(true)); }

void SudokuGUI::show_result(const BazeZnalosti::Graph &graph)
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        const BazeZnalosti::Node &node = graph.nodes[static_cast<std::size_t>(i)];
        QLineEdit *cell = text_boxes[static_cast<std::size_t>(i)];
        if (!node.defined)
            set_text_box_bold(i);
        cell->setText(QString::number(node.value));
        cell->setReadOnly(true);
    }
    // The texts were set before the cells became read-only.
    update_cell_descriptions();
    explanation_button->setEnabled(true);
}

void SudokuGUI::load_result(const BazeDat::Board &sudoku_array)
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        const int value = sudoku_array[static_cast<std::size_t>(i)];
        text_boxes[static_cast<std::size_t>(i)]->setText(value == 0 ? QString() : QString::number(value));
    }
}

void SudokuGUI::reset_play_board()
{
    explanation_button->setEnabled(false);
    explanation_area->clear();
    explanation_area->setAccessibleDescription(QString());
    for (SudokuCell *cell : text_boxes) {
        // Set rather than cleared: clearing would leave the solution's digit
        // in the cell's own undo.
        cell->setText(QString());
        cell->setFont(cell_font(false));
        cell->setReadOnly(false);
    }
    frame_field(-1);
}

QFont SudokuGUI::cell_font(bool bold) const
{
    QFont font;
    font.setBold(bold);
    if (current_cell_size == full_cell_size)
        font.setPointSize(cell_point_size);
    else
        font.setPointSizeF(cell_point_size * current_cell_size / double(full_cell_size));
    font.setFamily(QStringLiteral("Arial"));
    return font;
}

void SudokuGUI::set_cell_size(int size)
{
    size = std::clamp(size, minimum_cell_size, largest_cell_size);
    if (size == current_cell_size)
        return;
    current_cell_size = size;
    for (SudokuCell *cell : text_boxes) {
        cell->setFixedSize(size, size);
        const bool bold = cell->font().bold();
        cell->setFont(cell_font(bold));
    }
    scale_board_labels();
}

void SudokuGUI::scale_board_labels()
{
    // A board that grew for a reader who wants it large keeps its labels in
    // proportion; a shrunk one keeps them as they are, readable.
    const qreal scale = std::max(1.0, current_cell_size / double(full_cell_size));
    // A font of no settings of its own is the labels' inherited one.
    QFont font;
    if (scale > 1)
        font.setPointSizeF(QFont().pointSizeF() * scale);
    for (QLabel *label : board->row_headers)
        label->setFont(font);
    for (QLabel *label : board->column_headers) {
        label->setFont(font);
        label->setFixedHeight(qRound(column_header_height * scale));
    }
}

BazeDat::Board SudokuGUI::shown_board() const
{
    BazeDat::Board shown{};
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        const QString text = text_boxes[static_cast<std::size_t>(i)]->text();
        const bool digit = text.size() == 1 && text[0] >= QLatin1Char('1') && text[0] <= QLatin1Char('9');
        shown[static_cast<std::size_t>(i)] = digit ? text[0].unicode() - u'0' : 0;
    }
    return shown;
}

void SudokuGUI::mark_fields(const BazeZnalosti::FieldSet &fields, SudokuCell::Mark mark)
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        SudokuCell *cell = text_boxes[static_cast<std::size_t>(i)];
        const SudokuCell::Mark next = fields[static_cast<std::size_t>(i)] ? mark : SudokuCell::Mark::none;
        if (cell->mark() != next) {
            cell->set_mark(next);
            update_cell_description(i);
        }
    }
}

void SudokuGUI::mark_second_solution(const BazeDat::Board &shown, const BazeDat::Board &other)
{
    for (std::size_t i = 0; i < text_boxes.size(); ++i) {
        const bool differs = shown[i] != other[i];
        text_boxes[i]->set_mark(differs ? SudokuCell::Mark::second_solution : SudokuCell::Mark::none);
        if (differs)
            text_boxes[i]->set_alternative_digit(other[i]);
    }
    update_cell_descriptions();
}

void SudokuGUI::frame_field(int index)
{
    BazeZnalosti::FieldSet fields;
    if (index >= 0 && index < BazeDat::NUMBER_OF_TILES)
        fields.set(static_cast<std::size_t>(index));
    frame_fields(fields);
}

void SudokuGUI::frame_fields(const BazeZnalosti::FieldSet &fields)
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        SudokuCell *cell = text_boxes[static_cast<std::size_t>(i)];
        const bool framed = fields[static_cast<std::size_t>(i)];
        if (cell->is_framed() != framed) {
            cell->set_framed(framed);
            update_cell_description(i);
        }
    }
}

int SudokuGUI::framed_field() const
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i)
        if (text_boxes[static_cast<std::size_t>(i)]->is_framed())
            return i;
    return -1;
}

void SudokuGUI::describe_cells()
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
        QLineEdit *cell = text_boxes[static_cast<std::size_t>(i)];
        cell->setAccessibleName(get_field_coordinate(i));
        connect(cell, &QLineEdit::textChanged, this, [this, i] { update_cell_description(i); });
        update_cell_description(i);
    }
}

void SudokuGUI::update_cell_descriptions()
{
    for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i)
        update_cell_description(i);
}

void SudokuGUI::update_cell_description(int i)
{
    SudokuCell *cell = text_boxes[static_cast<std::size_t>(i)];
    // Only a digit 1-9 is acceptable input; a lone sign counts as empty, as
    // it does when the board is solved.
    QStringList parts;
    if (!cell->hasAcceptableInput())
        parts << cell_empty_description;
    else if (cell->is_entry())
        parts << cell_entry_description;
    else if (cell->isReadOnly() && cell->font().bold())
        parts << cell_solved_description;
    else
        parts << cell_given_description;
    // Then each mark in words, as the cues show it, and the candidates where
    // they are shown.
    // The notes come before what a check says of them.
    const bool notes_marked = cell->mark() == SudokuCell::Mark::notes_without_solution;
    if (cell->mark() == SudokuCell::Mark::second_solution && cell->alternative_digit() != 0)
        parts << cell_second_solution_digit_description(cell->alternative_digit());
    else if (cell->mark() == SudokuCell::Mark::wrong_entry && !cell->is_entry() && cell->alternative_digit() != 0)
        parts << cell_corrected_entry_description(cell->alternative_digit());
    else if (const QString *words = look_of(cell->mark()).description; words && !notes_marked)
        parts << *words;
    if (cell->is_framed())
        parts << *explained_field_look().description;
    QString description = parts.join(QStringLiteral(", ")) + candidates_description(i);
    if (notes_marked && cell->shows_notes())
        description += QStringLiteral(", ") + cell_notes_without_solution_description;
    // An unchanged description is not announced again.
    if (cell->accessibleDescription() != description)
        cell->setAccessibleDescription(description);
}

void SudokuGUI::comboBoxActivated() { coordination_list->setEnabled(list_widget->currentText() != print_process); }

void show_error_message(const QString &message)
{
    QMessageBox box;
    box.setIcon(QMessageBox::Critical);
    box.setWindowIcon(load_icon(error_message_box_icon));
    box.setText(message);
    box.setWindowTitle(QStringLiteral("Error"));
    box.setStandardButtons(QMessageBox::Ok);
    box.exec();
}

} // namespace KomunikacniModul
