// What a cell draws over its line edit while the search is watched on the
// board: the candidates of an empty field, the mark of a field without any,
// and the shade of the row, column and box of a step's field. Everything is
// measured from the cell's own rectangle and font, so that it scales with
// the cell.

#include "KomunikacniModul.h"
#include "KomunikacniModul_marks.h"

#include <QPainter>

namespace KomunikacniModul {

namespace {

// Pencil blue, dark enough to read on the light blue fields.
const QColor candidate_color(0x1f, 0x4e, 0x79);
// What cannot go here is drawn in the red of a clash, which reads at 4.5:1
// on both backgrounds; a stroke through it says so without the colour.
QColor no_candidate_color() { return look_of(SudokuCell::Mark::clash).digit; }
// Translucent, so that the light blue of every other field shows through.
const QColor shade_color(0x40, 0x40, 0x80, 0x30);

// The candidates stand inside the frame of an explained field, which keeps
// a tenth of the cell free on each side.
QRectF candidate_area(const QRect &cell)
{
    const qreal inset = cell.width() / 10.0;
    return QRectF(cell).adjusted(inset, inset, -inset, -inset);
}

} // namespace

void SudokuCell::show_candidates(BazeZnalosti::CandidateList candidates, BazeZnalosti::CandidateList rejected)
{
    if (candidates_shown && !small_digits_are_notes && candidates == candidate_list && rejected == rejected_list)
        return;
    candidates_shown = true;
    small_digits_are_notes = false;
    candidate_list = candidates;
    rejected_list = rejected;
    update();
}

void SudokuCell::hide_candidates()
{
    if (!candidates_shown)
        return;
    candidates_shown = false;
    small_digits_are_notes = false;
    candidate_list = {};
    rejected_list = {};
    update();
}

void SudokuCell::set_shaded(bool shade)
{
    if (shade == shaded)
        return;
    shaded = shade;
    update();
}

void SudokuCell::paint_step_marks(QPainter &painter) const
{
    if (shaded)
        painter.fillRect(rect(), shade_color);
    if (!candidates_shown || !text().isEmpty())
        return;

    // The frame is drawn after these marks with the painter as it was.
    painter.save();
    painter.setRenderHint(QPainter::Antialiasing);
    const QRectF area = candidate_area(rect());
    if (candidate_list.empty()) {
        // A circle crossed by a stroke: nothing fits here.
        const qreal size = area.height() * 0.6;
        QPen pen(no_candidate_color(), std::max<qreal>(1.5, size / 8));
        painter.setPen(pen);
        const QRectF circle(area.center() - QPointF(size / 2, size / 2), QSizeF(size, size));
        painter.drawEllipse(circle);
        painter.drawLine(circle.bottomLeft() + QPointF(size * 0.15, -size * 0.15),
                         circle.topRight() + QPointF(-size * 0.15, size * 0.15));
        painter.restore();
        return;
    }

    // A third of the area per digit, the digit about three quarters as high.
    const qreal width = area.width() / 3;
    const qreal height = area.height() / 3;
    QFont small = font();
    small.setBold(false);
    small.setPixelSize(std::max(6, qRound(height * 0.8)));
    painter.setFont(small);
    // Notes a check marks take the mark's colour.
    const QColor marked = look_of(digit_mark).digit;
    const QColor colour = small_digits_are_notes && marked.isValid() ? marked : candidate_color;
    for (int digit : candidate_list.to_vector()) {
        const int place = digit - 1;
        const QRectF box(area.left() + (place % 3) * width, area.top() + (place / 3) * height, width, height);
        const bool rejected = rejected_list.contains(digit);
        painter.setPen(rejected ? no_candidate_color() : colour);
        painter.drawText(box, Qt::AlignCenter, QString::number(digit));
        if (rejected) {
            // Corner to corner of the digit's third, well beyond the digit's
            // own strokes, so that the stroke reads as one.
            const QRectF strike = box.adjusted(width * 0.06, height * 0.06, -width * 0.06, -height * 0.06);
            painter.setPen(QPen(no_candidate_color(), std::max<qreal>(1.25, height / 12)));
            painter.drawLine(strike.bottomLeft(), strike.topRight());
        }
    }
    painter.restore();
}

} // namespace KomunikacniModul
