// The setter's marks on the board: where a second solution differs from the
// one shown, which givens could go without losing the one solution, and a
// smallest set of givens to remove from a puzzle without a solution. Each
// has a text colour with a contrast of at least 4.5:1 on white and on light
// blue, and a cue drawn over the cell that needs no colour vision: the second
// solution's digit small in the top right corner, a line under a given that
// can go, a stroke through a given to remove.

#include "KomunikacniModul.h"

#include <QFont>
#include <QFontMetrics>
#include <QPainter>

namespace KomunikacniModul {

namespace {

// Contrast on white and on light blue (#add8e6): 9.4 and 6.2.
const QColor second_solution_color(0x6a, 0x1b, 0x9a);
// 8.2 and 5.3.
const QColor removable_color(0x00, 0x5a, 0x4e);
// 8.3 and 5.4.
const QColor smallest_blame_color(0x9c, 0x00, 0x4f);

constexpr int cue_width = 2;

QString color_rule(const char *mark, const QColor &color)
{
    return QStringLiteral("KomunikacniModul--SudokuCell[mark=\"%1\"] { color: %2; }")
        .arg(QLatin1String(mark), color.name());
}

} // namespace

QString SudokuCell::setter_mark_rules()
{
    return color_rule("second_solution", second_solution_color) + color_rule("removable", removable_color)
        + color_rule("smallest_blame", smallest_blame_color);
}

void SudokuCell::set_alternative_digit(int digit)
{
    if (digit == second_digit)
        return;
    second_digit = digit;
    update();
}

void SudokuCell::paint_mark_cue()
{
    if (digit_mark != Mark::second_solution && digit_mark != Mark::removable && digit_mark != Mark::smallest_blame)
        return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::Antialiasing);
    // The digit's box: as wide and high as a digit of the cell's font,
    // centred, as the line edit draws it.
    const QFontMetrics metrics(font());
    const int digit_width = metrics.horizontalAdvance(QLatin1Char('8'));
    const int digit_height = metrics.ascent();
    const QRect digit(rect().center().x() - digit_width / 2, rect().center().y() - digit_height / 2, digit_width,
                      digit_height);

    switch (digit_mark) {
    case Mark::second_solution: {
        if (second_digit == 0)
            return;
        QFont small = font();
        small.setBold(true);
        small.setPointSizeF(font().pointSizeF() * 0.55);
        painter.setFont(small);
        painter.setPen(second_solution_color);
        const int inset = 5;
        painter.drawText(rect().adjusted(inset, inset - 1, -inset, -inset), Qt::AlignTop | Qt::AlignRight,
                         QString::number(second_digit));
        break;
    }
    case Mark::removable: {
        painter.setPen(QPen(removable_color, cue_width, Qt::SolidLine, Qt::FlatCap));
        const int below = digit.bottom() + 5;
        painter.drawLine(digit.left() - 3, below, digit.right() + 3, below);
        break;
    }
    case Mark::smallest_blame:
        painter.setPen(QPen(smallest_blame_color, cue_width, Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(digit.bottomLeft() + QPoint(-4, 4), digit.topRight() + QPoint(4, -4));
        break;
    case Mark::none:
    case Mark::clash:
    case Mark::blamed:
        break;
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
}

} // namespace KomunikacniModul
