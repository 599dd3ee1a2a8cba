// Printed pages: the layout works in the device's own pixels, from sizes in
// millimetres and points, so that a PDF at 1200 dpi and a printer at 300 dpi
// get the same page.

#include "KomunikacniModul_print.h"
#include "KomunikacniModul_loading_texts.h"

#include "BazeDat.h"
#include "KomunikacniModul.h"

#include <QFont>
#include <QFontMetricsF>
#include <QPagedPaintDevice>
#include <QPainter>
#include <QPdfWriter>
#include <QPen>
#include <QStringList>

#include <algorithm>
#include <array>
#include <bitset>
#include <cstdint>
#include <vector>

namespace KomunikacniModul {

namespace {

using VysvetlovaciModul::PuzzleStory;

constexpr int puzzles_per_page_side = 2; // four puzzles to a worksheet page
constexpr int solutions_per_page_side = 3; // nine solutions to a page

QFont text_font(qreal points, bool bold = false)
{
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setStyleHint(QFont::SansSerif);
    font.setPointSizeF(points);
    font.setBold(bold);
    return font;
}

// What the solve found, for the line under the grids.
QString outcome_text(const PuzzleStory &story)
{
    switch (story.outcome) {
    case PuzzleStory::Outcome::solved:
        return story.unique ? status_unique_solution : status_several_solutions;
    case PuzzleStory::Outcome::rules_broken:
        return error_bad_input;
    case PuzzleStory::Outcome::no_solution:
        break;
    }
    return error_no_solution;
}

// A worksheet keeps its solutions until their pages: a byte a field, and
// the caption.
struct KeptSolution
{
    PuzzleStory::Outcome outcome = PuzzleStory::Outcome::no_solution;
    bool unique = false;
    std::array<std::uint8_t, BazeDat::NUMBER_OF_TILES> digits{};
    std::bitset<BazeDat::NUMBER_OF_TILES> given;
    QString caption;

    KeptSolution(const PuzzleStory &story, const QString &solution_caption)
        : outcome(story.outcome)
        , unique(story.unique)
        , caption(solution_caption)
    {
        for (std::size_t i = 0; i < digits.size(); ++i) {
            digits[i] = static_cast<std::uint8_t>(story.solution[i]);
            given[i] = story.puzzle[i] != 0;
        }
    }

    PuzzleStory story() const
    {
        PuzzleStory story;
        story.outcome = outcome;
        story.unique = unique;
        for (std::size_t i = 0; i < digits.size(); ++i) {
            story.solution[i] = digits[i];
            story.puzzle[i] = given[i] ? digits[i] : 0;
        }
        return story;
    }
};

} // namespace

void set_up_page(QPagedPaintDevice &device)
{
    device.setPageSize(QPageSize(QPageSize::A4));
    device.setPageMargins(QMarginsF(15, 15, 15, 15), QPageLayout::Millimeter);
}

void set_up_pdf(QPdfWriter &writer)
{
    set_up_page(writer);
    writer.setTitle(main_window_title);
    writer.setCreator(main_window_title);
}

struct PrintedPages::Layout
{
    Layout(QPagedPaintDevice &paged, const QDate &day) : device(paged), painter(&paged), date(day) {}

    QPagedPaintDevice &device;
    QPainter painter;
    const QDate date;
    int pages = 1;
    // Where the next line goes; 0 on a page with nothing on it yet.
    qreal y = 0;
    bool page_used = false;

    qreal millimetres(qreal value) const { return value * device.logicalDpiY() / 25.4; }
    qreal width() const { return device.width(); }
    // What the page holds above its footer.
    qreal height() const { return device.height() - footer_height(); }

    QFont footer_font() const { return text_font(7.5); }
    qreal footer_height() const { return text_height(QStringLiteral("X"), footer_font()) + millimetres(3); }

    // The program, its version, the date and the page, small at the foot of
    // the page.
    void footer()
    {
        painter.setFont(footer_font());
        painter.setPen(Qt::darkGray);
        painter.drawText(QRectF(0, device.height() - footer_height(), width(), footer_height()),
                         Qt::AlignHCenter | Qt::AlignBottom,
                         document_footer(QStringLiteral(SUDOKU_VERSION), date, pages));
        painter.setPen(Qt::black);
    }

    void new_page()
    {
        if (!page_used)
            return;
        footer();
        device.newPage();
        ++pages;
        y = 0;
        page_used = false;
    }

    // Room for height more on this page, or a new page.
    void make_room(qreal needed)
    {
        if (page_used && y + needed > height())
            new_page();
    }

    QRectF text_bounds(const QString &text, const QFont &font, qreal text_width) const
    {
        return QFontMetricsF(font, &device).boundingRect(QRectF(0, 0, text_width, 1e9), Qt::TextWordWrap, text);
    }

    qreal text_height(const QString &text, const QFont &font) const
    {
        // An empty line keeps the height of one.
        return text_bounds(text.isEmpty() ? QStringLiteral(" ") : text, font, width()).height();
    }

    // One line of text, wrapped at the page's width.
    void line(const QString &text, const QFont &font)
    {
        const qreal height_needed = text_height(text, font);
        make_room(height_needed);
        painter.setFont(font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(0, y, width(), height_needed), Qt::TextWordWrap, text);
        y += height_needed;
        page_used = true;
    }

    void gap(qreal millimetres_high) { y += millimetres(millimetres_high); }

    // Lines that belong together, on one page where they fit on one.
    void block(const QStringList &lines, const QFont &font)
    {
        qreal total = 0;
        for (const QString &text : lines)
            total += text_height(text, font);
        if (total <= height())
            make_room(total);
        for (const QString &text : lines)
            line(text, font);
    }

    // The column letters above the square and the row digits to its left,
    // in a band as wide as band, as the window labels its board.
    void grid_labels(const QRectF &square, qreal band)
    {
        using BazeDat::HEIGHT_OF_PLAY_BOARD;
        using BazeDat::WIDTH_OF_PLAY_BOARD;
        const qreal field = square.width() / WIDTH_OF_PLAY_BOARD;
        QFont label_font = text_font(8);
        label_font.setPixelSize(std::max(1, static_cast<int>(band * 0.7)));
        painter.setFont(label_font);
        painter.setPen(Qt::darkGray);
        for (int column = 0; column < WIDTH_OF_PLAY_BOARD; ++column)
            painter.drawText(QRectF(square.left() + column * field, square.top() - band, field, band),
                             Qt::AlignHCenter | Qt::AlignVCenter,
                             QString(QLatin1Char(BazeDat::alphabet[static_cast<std::size_t>(column)])));
        for (int row = 0; row < HEIGHT_OF_PLAY_BOARD; ++row)
            painter.drawText(QRectF(square.left() - band, square.top() + row * field, band * 0.8, field),
                             Qt::AlignHCenter | Qt::AlignVCenter, QString::number(row));
        painter.setPen(Qt::black);
    }

    // The board in a square: thin lines between fields, thick ones around
    // the boxes and the board; the digits bold where bold says so.
    void grid(const QRectF &square, const BazeDat::Board &digits, const std::bitset<BazeDat::NUMBER_OF_TILES> &bold)
    {
        using BazeDat::HEIGHT_OF_PLAY_BOARD;
        using BazeDat::WIDTH_OF_PLAY_BOARD;
        const qreal field = square.width() / WIDTH_OF_PLAY_BOARD;
        QFont digit_font = text_font(10);
        digit_font.setPixelSize(std::max(1, static_cast<int>(field * 0.6)));
        QFont bold_font = digit_font;
        bold_font.setBold(true);
        painter.setPen(Qt::black);
        for (int i = 0; i < BazeDat::NUMBER_OF_TILES; ++i) {
            const int digit = digits[static_cast<std::size_t>(i)];
            if (digit == 0)
                continue;
            const QRectF cell(square.left() + (i % WIDTH_OF_PLAY_BOARD) * field,
                              square.top() + (i / WIDTH_OF_PLAY_BOARD) * field, field, field);
            painter.setFont(bold[static_cast<std::size_t>(i)] ? bold_font : digit_font);
            painter.drawText(cell, Qt::AlignCenter, QString::number(digit));
        }
        const qreal thin = std::max(1.0, millimetres(0.2));
        const qreal thick = std::max(2.0, millimetres(0.7));
        for (int k = 0; k <= WIDTH_OF_PLAY_BOARD; ++k) {
            const bool box_line = k % BazeDat::BOX_WIDTH == 0;
            painter.setPen(
                QPen(box_line ? Qt::black : Qt::darkGray, box_line ? thick : thin, Qt::SolidLine, Qt::SquareCap));
            const qreal x = square.left() + k * field;
            painter.drawLine(QPointF(x, square.top()), QPointF(x, square.bottom()));
        }
        for (int k = 0; k <= HEIGHT_OF_PLAY_BOARD; ++k) {
            const bool box_line = k % BazeDat::BOX_HEIGHT == 0;
            painter.setPen(
                QPen(box_line ? Qt::black : Qt::darkGray, box_line ? thick : thin, Qt::SolidLine, Qt::SquareCap));
            const qreal line_y = square.top() + k * field;
            painter.drawLine(QPointF(square.left(), line_y), QPointF(square.right(), line_y));
        }
    }

    // A caption and, under it, the board with its labels in a square of the
    // given side, or instead of the board the text when there is no board
    // to show.
    void captioned_grid(const QPointF &top_left, qreal side, const QString &caption, const BazeDat::Board *digits,
                        const std::bitset<BazeDat::NUMBER_OF_TILES> &bold, const QString &instead = QString())
    {
        const qreal caption_height = text_height(QStringLiteral("X"), text_font(11, true));
        // A caption wider than its grid is set smaller, down to 7 points,
        // and only then cut short.
        QFont caption_font = text_font(11, true);
        const qreal wide = QFontMetricsF(caption_font, &device).horizontalAdvance(caption);
        if (wide > side)
            caption_font.setPointSizeF(std::max(7.0, 0.95 * 11 * side / wide));
        painter.setFont(caption_font);
        painter.setPen(Qt::black);
        painter.drawText(QRectF(top_left.x(), top_left.y(), side, caption_height), Qt::AlignLeft | Qt::AlignBottom,
                         QFontMetricsF(caption_font, &device).elidedText(caption, Qt::ElideRight, side));
        const qreal top = top_left.y() + caption_height + millimetres(1.5);
        // The labels take a band of half a field.
        const qreal band = side / (BazeDat::WIDTH_OF_PLAY_BOARD * 2 + 1);
        const QRectF square(top_left.x() + band, top + band, side - band, side - band);
        if (digits) {
            grid_labels(square, band);
            grid(square, *digits, bold);
        } else {
            painter.setFont(text_font(10));
            painter.drawText(QRectF(top_left.x(), top, side, side),
                             static_cast<int>(Qt::TextWordWrap) | Qt::AlignLeft | Qt::AlignTop, instead);
        }
        page_used = true;
    }

    qreal captioned_grid_height(qreal side) const
    {
        return text_height(QStringLiteral("X"), text_font(11, true)) + millimetres(1.5) + side;
    }
};

PrintedPages::PrintedPages(QPagedPaintDevice &device, const QDate &date)
    : layout(std::make_unique<Layout>(device, date))
{}

PrintedPages::~PrintedPages()
{
    if (layout->painter.isActive())
        layout->painter.end();
}

bool PrintedPages::ok() const { return layout->painter.isActive(); }

int PrintedPages::page_count() const { return layout->pages; }

bool PrintedPages::finish()
{
    if (layout->painter.isActive())
        layout->footer();
    return layout->painter.end();
}

void PrintedPages::add_story(const PuzzleStory &story, const QString &title)
{
    Layout &page = *layout;
    page.new_page();
    if (!title.isEmpty()) {
        page.line(title, text_font(14, true));
        page.gap(3);
    }

    // The two grids side by side.
    const qreal gap = page.millimetres(10);
    const qreal side = std::min((page.width() - gap) / 2, page.millimetres(85));
    std::bitset<BazeDat::NUMBER_OF_TILES> solver_digits;
    for (std::size_t i = 0; i < story.puzzle.size(); ++i)
        solver_digits[i] = story.puzzle[i] == 0;
    const bool solved = story.outcome == PuzzleStory::Outcome::solved;
    page.make_room(page.captioned_grid_height(side));
    page.captioned_grid(QPointF(0, page.y), side, document_puzzle_heading, &story.puzzle, {});
    if (solved)
        page.captioned_grid(QPointF(side + gap, page.y), side, document_solution_heading, &story.solution,
                            solver_digits);
    page.y += page.captioned_grid_height(side);
    page.gap(5);
    page.line(outcome_text(story), text_font(10));
    if (!solved)
        return;

    page.gap(5);
    const QStringList procedure = story.procedure.split(QLatin1Char('\n'), Qt::SkipEmptyParts);
    for (int k = 0; k < procedure.size(); ++k)
        page.line(procedure[k], text_font(10, k == 0 && procedure.size() > 1));
    if (!story.person_path.empty()) {
        page.gap(5);
        page.line(person_path_heading, text_font(10, true));
        for (const QString &step : story.person_path)
            page.line(step, text_font(10));
    }

    if (story.field_explanations.empty())
        return;
    page.new_page();
    page.line(document_fields_heading, text_font(14, true));
    page.gap(4);
    QFont fixed = explanation_font();
    fixed.setPointSizeF(9.5);
    for (const QString &explanation : story.field_explanations) {
        QStringList lines = explanation.split(QLatin1Char('\n'));
        if (!lines.isEmpty() && lines.back().isEmpty())
            lines.removeLast();
        page.block(lines, fixed);
        // The given fields' one-line explanations stand closer together.
        page.gap(lines.size() > 1 ? 4 : 1);
    }
}

bool PrintedPages::add_worksheet(std::size_t count, const StorySource &story_of, const QStringList &heading,
                                 const Progress &progress)
{
    Layout &page = *layout;
    // Where this page's grids begin: under the heading on the first page.
    qreal top = 0;
    bool headed = heading.isEmpty();
    const auto place = [&](std::size_t index, int per_side, qreal &side) {
        const int on_page = static_cast<int>(index % static_cast<std::size_t>(per_side * per_side));
        if (on_page == 0) {
            page.new_page();
            top = 0;
            if (!headed) {
                for (int k = 0; k < heading.size(); ++k)
                    page.line(heading[k], k == 0 ? text_font(14, true) : text_font(10));
                page.gap(5);
                top = page.y;
                headed = true;
            }
        }
        const qreal gap = page.millimetres(10);
        const qreal cell_width = (page.width() - gap * (per_side - 1)) / per_side;
        const qreal cell_height = (page.height() - top - gap * (per_side - 1)) / per_side;
        side = std::min(cell_width, cell_height - page.captioned_grid_height(0) - page.millimetres(4));
        return QPointF((on_page % per_side) * (cell_width + gap), top + (on_page / per_side) * (cell_height + gap));
    };

    std::vector<KeptSolution> solutions;
    solutions.reserve(count);
    for (std::size_t i = 0; i < count; ++i) {
        if (progress && !progress(i, count))
            return false;
        const std::optional<WorksheetStory> puzzle = story_of(i);
        if (!puzzle)
            return false;
        qreal side = 0;
        const QPointF at = place(i, puzzles_per_page_side, side);
        page.captioned_grid(at, side, puzzle->caption, &puzzle->story.puzzle, {});
        solutions.emplace_back(puzzle->story, puzzle->solution_caption);
    }
    for (std::size_t i = 0; i < solutions.size(); ++i) {
        if (progress && !progress(count, count))
            return false;
        const PuzzleStory story = solutions[i].story();
        std::bitset<BazeDat::NUMBER_OF_TILES> solver_digits;
        for (std::size_t field = 0; field < story.puzzle.size(); ++field)
            solver_digits[field] = story.puzzle[field] == 0;
        qreal side = 0;
        const QPointF at = place(i, solutions_per_page_side, side);
        const bool solved = story.outcome == PuzzleStory::Outcome::solved;
        page.captioned_grid(at, side, solutions[i].caption, solved ? &story.solution : nullptr, solver_digits,
                            outcome_text(story));
    }
    return true;
}

} // namespace KomunikacniModul
