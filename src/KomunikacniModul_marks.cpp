// The looks of the board's marks: digit colours, cues and their words.

#include "KomunikacniModul_marks.h"

#include <QFontMetricsF>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include <algorithm>
#include <array>

namespace KomunikacniModul {

namespace {

// In the order of SudokuCell::Mark. Red and a dark orange read apart for
// most eyes; for those that see them alike, the zigzag and the badge do. The
// setter's marks: violet with the other solution's digit in the corner, dark
// teal underlined, dark magenta struck through. A game's check: a darker red
// with a cross for the player's wrong digit, and for notes that lack the
// solution's digit the notes in that red over a square.
const std::array<MarkLook, 8> &digit_looks()
{
    static const std::array<MarkLook, 8> looks{{
        {"", QColor(), Cue::none, QColor(), nullptr},
        {"clash", QColor(0xb0, 0x00, 0x00), Cue::zigzag_underline, QColor(0xb0, 0x00, 0x00), &cell_clash_description},
        {"blamed", QColor(0x8a, 0x40, 0x00), Cue::corner_badge, QColor(0x8a, 0x40, 0x00), &cell_blamed_description},
        {"second_solution", QColor(0x6a, 0x1b, 0x9a), Cue::corner_digit, QColor(0x6a, 0x1b, 0x9a),
         &cell_second_solution_description},
        {"removable", QColor(0x00, 0x5a, 0x4e), Cue::straight_underline, QColor(0x00, 0x5a, 0x4e),
         &cell_removable_description},
        {"smallest_blame", QColor(0x9c, 0x00, 0x4f), Cue::diagonal_strike, QColor(0x9c, 0x00, 0x4f),
         &cell_smallest_blame_description},
        {"wrong_entry", QColor(0x9b, 0x00, 0x00), Cue::corner_cross, QColor(0x9b, 0x00, 0x00),
         &cell_wrong_entry_description},
        {"notes_without_solution", QColor(0x9b, 0x00, 0x00), Cue::corner_square, QColor(0x9b, 0x00, 0x00),
         &cell_notes_without_solution_description},
    }};
    return looks;
}

} // namespace

const MarkLook &look_of(SudokuCell::Mark mark)
{
    // A mark without a row of its own looks like none.
    const auto row = static_cast<std::size_t>(mark);
    return row < digit_looks().size() ? digit_looks()[row] : digit_looks()[0];
}

const MarkLook &explained_field_look()
{
    static const MarkLook look{"", QColor(), Cue::solid_frame, QColor(0x15, 0x70, 0x3a), &cell_explained_description};
    return look;
}

const MarkLook &focus_look()
{
    static const MarkLook look{"", QColor(), Cue::dashed_frame, QColor(0x00, 0x3c, 0x8f), nullptr};
    return look;
}

const MarkLook &entry_look()
{
    // A blue of its own, beside the givens' black, the candidates' pencil
    // blue and the focus frame's.
    static const MarkLook look{"", QColor(0x0b, 0x57, 0xa4), Cue::corner_dot, QColor(0x0b, 0x57, 0xa4),
                               &cell_entry_description};
    return look;
}

QString mark_style_rules()
{
    // The player's colour first, so that a mark's colour wins over it.
    QString rules =
        QStringLiteral("KomunikacniModul--SudokuCell[entry=\"true\"] { color: %1; }").arg(entry_look().digit.name());
    for (const MarkLook &look : digit_looks())
        if (look.digit.isValid())
            rules += QStringLiteral("KomunikacniModul--SudokuCell[mark=\"%1\"] { color: %2; }")
                         .arg(QLatin1String(look.name), look.digit.name());
    return rules;
}

void draw_cue(QPainter &painter, const QRect &cell, const QFont &font, Cue cue, const QColor &colour, int digit)
{
    // The shapes are laid out for a cell of 60 pixels and scale with it.
    const qreal scale = std::min(cell.width(), cell.height()) / 60.0;
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing, cue != Cue::solid_frame && cue != Cue::dashed_frame);
    // The digit's box, as wide and high as a digit of the cell's font and
    // centred on the cell, as the line edit draws it.
    const QFontMetricsF metrics(font);
    const qreal digit_width = metrics.horizontalAdvance(QLatin1Char('8'));
    const QRectF digit_box(cell.center().x() - digit_width / 2, cell.center().y() - metrics.ascent() / 2, digit_width,
                           metrics.ascent());
    switch (cue) {
    case Cue::none:
        break;
    case Cue::zigzag_underline: {
        // Under the digit, which the line edit centres on the cell.
        const qreal baseline = cell.center().y() + (metrics.ascent() - metrics.descent()) / 2;
        const qreal top = baseline + 3 * scale;
        const qreal depth = 3 * scale;
        const qreal step = 3 * scale;
        const qreal left = cell.center().x() - 9 * scale;
        QPolygonF line;
        for (int i = 0; i <= 6; ++i)
            line << QPointF(left + i * step, i % 2 == 0 ? top : top + depth);
        QPen pen(colour, std::max(1.5, 2 * scale));
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        painter.drawPolyline(line);
        break;
    }
    case Cue::corner_badge: {
        const qreal inset = 10 * scale;
        const qreal side = 13 * scale;
        const QPointF corner = QPointF(cell.topLeft()) + QPointF(inset, inset);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        QPolygonF badge;
        badge << corner << corner + QPointF(side, 0) << corner + QPointF(0, side);
        painter.drawPolygon(badge);
        break;
    }
    case Cue::corner_digit: {
        if (digit < 1 || digit > 9)
            break;
        // The digit in white on a badge of the mark's colour in the top
        // right corner, where the digit to blame has its triangle top left.
        const qreal side = 20 * scale;
        const qreal inset = 6 * scale;
        const QRectF badge(cell.right() + 1 - inset - side, cell.top() + inset, side, side);
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRoundedRect(badge, 3 * scale, 3 * scale);
        QFont small = font;
        small.setBold(true);
        small.setPixelSize(std::max(7, qRound(side * 0.8)));
        painter.setFont(small);
        painter.setPen(Qt::white);
        painter.drawText(badge, Qt::AlignCenter, QString::number(digit));
        break;
    }
    case Cue::straight_underline: {
        painter.setPen(QPen(colour, std::max(1.5, 2 * scale), Qt::SolidLine, Qt::FlatCap));
        const qreal below = digit_box.bottom() + 5 * scale;
        painter.drawLine(QPointF(digit_box.left() - 3 * scale, below), QPointF(digit_box.right() + 3 * scale, below));
        break;
    }
    case Cue::diagonal_strike:
        painter.setPen(QPen(colour, std::max(1.5, 2 * scale), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(digit_box.bottomLeft() + QPointF(-4 * scale, 4 * scale),
                         digit_box.topRight() + QPointF(4 * scale, -4 * scale));
        break;
    // The corner cues stand clear of the focus frame, whose dashes run 6 to
    // 8 pixels in from the edge.
    case Cue::corner_dot: {
        const qreal radius = 3 * scale;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawEllipse(QPointF(cell.right() + 1 - 13 * scale, cell.bottom() + 1 - 13 * scale), radius, radius);
        break;
    }
    case Cue::corner_cross: {
        const qreal side = 8 * scale;
        const QRectF box(cell.right() + 1 - 10 * scale - side, cell.top() + 10 * scale, side, side);
        painter.setPen(QPen(colour, std::max(1.5, 2.5 * scale), Qt::SolidLine, Qt::RoundCap));
        painter.drawLine(box.topLeft(), box.bottomRight());
        painter.drawLine(box.bottomLeft(), box.topRight());
        break;
    }
    case Cue::corner_square: {
        // Notes fill the cell; the square takes its very corner.
        const qreal side = 7 * scale;
        painter.setPen(Qt::NoPen);
        painter.setBrush(colour);
        painter.drawRect(QRectF(cell.left() + 2 * scale, cell.bottom() + 1 - 2 * scale - side, side, side));
        break;
    }
    case Cue::solid_frame: {
        const int width = std::max(2, qRound(3 * scale));
        QPen pen(colour, width);
        pen.setJoinStyle(Qt::MiterJoin);
        painter.setPen(pen);
        const int inset = width / 2 + 2;
        painter.drawRect(cell.adjusted(inset, inset, -inset - 1, -inset - 1));
        break;
    }
    case Cue::dashed_frame: {
        const int width = std::max(1, qRound(2 * scale));
        QPen pen(colour, width);
        pen.setDashPattern({2, 1.5});
        painter.setPen(pen);
        const int inset = qRound(7 * scale);
        painter.drawRect(cell.adjusted(inset, inset, -inset - 1, -inset - 1));
        break;
    }
    }
    painter.restore();
}

} // namespace KomunikacniModul
