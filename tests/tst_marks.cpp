// Marks beyond colour: every marked digit reads at 4.5:1 or more against
// its own cell's background and every cue at 3:1, measured from the colours
// the cells are drawn with; each mark draws a cue of its own shape, so that
// in grey, as a deuteranope or a monochrome screen shows them, no two marks
// look alike.

#include "BazeDat.h"
#include "BazeZnalosti.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "KomunikacniModul_marks.h"
#include "window_helpers.h"

#include <QImage>
#include <QStandardPaths>
#include <QtTest>

#include <cmath>
#include <map>
#include <utility>

using InferencniModul::MainWindow;
using Mark = KomunikacniModul::SudokuCell::Mark;
using namespace WindowHelpers;
namespace K = KomunikacniModul;

Q_DECLARE_METATYPE(Mark)

namespace {

bool draws(const QImage &image, const QColor &colour) { return image_draws(image, colour, 24); }

// The image as a deuteranope sees it (Machado, Oliveira and Fernandes 2009,
// full severity), then in grey: what is left when colour is not told apart.
QImage without_colour(const QImage &image)
{
    QImage grey(image.size(), QImage::Format_Grayscale8);
    for (int y = 0; y < image.height(); ++y)
        for (int x = 0; x < image.width(); ++x) {
            const QColor pixel = image.pixelColor(x, y);
            const double r = pixel.redF(), g = pixel.greenF(), b = pixel.blueF();
            const double dr = std::clamp(0.367322 * r + 0.860646 * g - 0.227968 * b, 0.0, 1.0);
            const double dg = std::clamp(0.280085 * r + 0.672501 * g + 0.047413 * b, 0.0, 1.0);
            const double db = std::clamp(-0.011820 * r + 0.042940 * g + 0.968881 * b, 0.0, 1.0);
            const int level = qGray(int(dr * 255), int(dg * 255), int(db * 255));
            grey.setPixelColor(x, y, QColor(level, level, level));
        }
    return grey;
}

// Pixels whose grey differs clearly between two images of a cell.
int differing_pixels(const QImage &a, const QImage &b)
{
    int count = 0;
    for (int y = 0; y < a.height(); ++y)
        for (int x = 0; x < a.width(); ++x)
            if (std::abs(qGray(a.pixel(x, y)) - qGray(b.pixel(x, y))) > 60)
                ++count;
    return count;
}

enum class Look {
    plain,
    clash,
    blamed,
    explained,
    focused,
    second_solution,
    removable,
    smallest_blame,
    entry,
    wrong_entry,
    notes,
    notes_without_solution
};

// Cell 12 (white) or 13 (light blue) holding a 5, with one look; the notes'
// looks hold the notes 2 and 6 instead.
QImage cell_with(Look look, bool light_blue)
{
    MainWindow window;
    window.show();
    if (!QTest::qWaitForWindowActive(&window))
        qFatal("the window never became active");
    const int index = light_blue ? 13 : 12;
    K::SudokuCell *shown = cell(window, index);
    shown->setText(QStringLiteral("5"));
    cell(window, 0)->setFocus();
    switch (look) {
    case Look::plain:
        break;
    case Look::clash:
        shown->set_mark(Mark::clash);
        break;
    case Look::blamed:
        shown->set_mark(Mark::blamed);
        break;
    case Look::explained:
        shown->set_framed(true);
        break;
    case Look::focused:
        shown->setFocus();
        break;
    case Look::second_solution:
        shown->set_mark(Mark::second_solution);
        shown->set_alternative_digit(7);
        break;
    case Look::removable:
        shown->set_mark(Mark::removable);
        break;
    case Look::smallest_blame:
        shown->set_mark(Mark::smallest_blame);
        break;
    case Look::entry:
        shown->set_entry(true);
        break;
    case Look::wrong_entry:
        shown->set_entry(true);
        shown->set_mark(Mark::wrong_entry);
        break;
    case Look::notes:
        shown->clear();
        shown->show_notes(BazeZnalosti::CandidateList::fromDigits({2, 6}));
        break;
    case Look::notes_without_solution:
        shown->clear();
        shown->show_notes(BazeZnalosti::CandidateList::fromDigits({2, 6}));
        shown->set_mark(Mark::notes_without_solution);
        break;
    }
    return shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
}

// The same cell in grey, drawn once per look and background: each is
// compared with every other look, and a window per drawing would take
// minutes under the sanitizers.
QImage grey_cell_with(Look look, bool light_blue)
{
    static std::map<std::pair<Look, bool>, QImage> drawn;
    const auto key = std::make_pair(look, light_blue);
    auto found = drawn.find(key);
    if (found == drawn.end())
        found = drawn.emplace(key, without_colour(cell_with(look, light_blue))).first;
    return found->second;
}

} // namespace

Q_DECLARE_METATYPE(Look)

class MarksTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void contrast_data();
    void contrast();
    void distinctWithoutColour_data();
    void distinctWithoutColour();
    void cuesScaleWithTheCell();
    void rejectedCandidateStruckThrough_data();
    void rejectedCandidateStruckThrough();
    void blameTriangleSize_data();
    void blameTriangleSize();
};

void MarksTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void MarksTest::contrast_data()
{
    QTest::addColumn<Look>("look");
    QTest::addColumn<bool>("light_blue");
    QTest::addColumn<QColor>("colour");
    QTest::addColumn<double>("least");

    const struct
    {
        const char *name;
        Look look;
        QColor colour;
        double least;
    } rows[] = {
        {"clash digit", Look::clash, K::look_of(Mark::clash).digit, 4.5},
        {"clash zigzag", Look::clash, K::look_of(Mark::clash).cue_colour, 3.0},
        {"blamed digit", Look::blamed, K::look_of(Mark::blamed).digit, 4.5},
        {"blamed badge", Look::blamed, K::look_of(Mark::blamed).cue_colour, 3.0},
        {"explained field's frame", Look::explained, K::explained_field_look().cue_colour, 3.0},
        {"focus frame", Look::focused, K::focus_look().cue_colour, 3.0},
        {"second solution's digit", Look::second_solution, K::look_of(Mark::second_solution).digit, 4.5},
        // The other solution's digit in the corner is text too.
        {"second solution's corner digit", Look::second_solution, K::look_of(Mark::second_solution).cue_colour, 4.5},
        {"removable digit", Look::removable, K::look_of(Mark::removable).digit, 4.5},
        {"removable underline", Look::removable, K::look_of(Mark::removable).cue_colour, 3.0},
        {"smallest set's digit", Look::smallest_blame, K::look_of(Mark::smallest_blame).digit, 4.5},
        {"smallest set's stroke", Look::smallest_blame, K::look_of(Mark::smallest_blame).cue_colour, 3.0},
        {"player's digit", Look::entry, K::entry_look().digit, 4.5},
        {"player's dot", Look::entry, K::entry_look().cue_colour, 3.0},
        {"wrong digit", Look::wrong_entry, K::look_of(Mark::wrong_entry).digit, 4.5},
        {"wrong digit's cross", Look::wrong_entry, K::look_of(Mark::wrong_entry).cue_colour, 3.0},
        // Small digits are text too.
        {"notes without the solution's digit", Look::notes_without_solution,
         K::look_of(Mark::notes_without_solution).digit, 4.5},
        {"their square", Look::notes_without_solution, K::look_of(Mark::notes_without_solution).cue_colour, 3.0},
    };
    for (const auto &row : rows)
        for (const bool light_blue : {false, true})
            QTest::newRow(qPrintable(
                QStringLiteral("%1 on %2").arg(QLatin1String(row.name), light_blue ? "light blue" : "white")))
                << row.look << light_blue << row.colour << row.least;
}

// Digits at 4.5:1 (text), cues and frames at 3:1 (graphics), against the
// background the cell is drawn with; and the colour is the one drawn.
void MarksTest::contrast()
{
    QFETCH(Look, look);
    QFETCH(bool, light_blue);
    QFETCH(QColor, colour);
    QFETCH(double, least);

    const QImage image = cell_with(look, light_blue);
    // A point inside every frame and clear of the digit and the cues.
    const QColor background = image.pixelColor(image.width() / 4, image.height() * 3 / 4);
    QCOMPARE(background, light_blue ? QColor(0xad, 0xd8, 0xe6) : QColor(Qt::white));
    QVERIFY(draws(image, colour));
    const double ratio = contrast_ratio(colour, background);
    qInfo("%s on %s: %.2f:1", qPrintable(colour.name()), qPrintable(background.name()), ratio);
    QVERIFY2(ratio >= least, qPrintable(QString::number(ratio)));
}

void MarksTest::distinctWithoutColour_data()
{
    QTest::addColumn<Look>("first");
    QTest::addColumn<Look>("second");
    QTest::addColumn<bool>("light_blue");
    const Look looks[] = {Look::plain,   Look::clash,           Look::blamed,    Look::explained,
                          Look::focused, Look::second_solution, Look::removable, Look::smallest_blame,
                          Look::entry,   Look::wrong_entry,     Look::notes,     Look::notes_without_solution};
    const char *names[] = {"plain",          "clash",           "blamed",    "explained",
                           "focused",        "second solution", "removable", "smallest set",
                           "player's digit", "wrong digit",     "notes",     "notes without the solution's digit"};
    constexpr int count = static_cast<int>(std::size(looks));
    for (int a = 0; a < count; ++a)
        for (int b = a + 1; b < count; ++b)
            for (const bool light_blue : {false, true})
                QTest::newRow(qPrintable(
                    QStringLiteral("%1 and %2 on %3")
                        .arg(QLatin1String(names[a]), QLatin1String(names[b]), light_blue ? "light blue" : "white")))
                    << looks[a] << looks[b] << light_blue;
}

// The same 5 in the same cell under two looks, through a deuteranope's eyes
// and in grey: the two still differ in a shape of some size.
void MarksTest::distinctWithoutColour()
{
    QFETCH(Look, first);
    QFETCH(Look, second);
    QFETCH(bool, light_blue);

    const QImage a = grey_cell_with(first, light_blue);
    const QImage b = grey_cell_with(second, light_blue);
    const int differing = differing_pixels(a, b);
    QVERIFY2(differing >= 40, qPrintable(QString::number(differing)));
}

// On a board shrunk for a small screen the cues shrink with the cells and
// stay inside them.
void MarksTest::cuesScaleWithTheCell()
{
    MainWindow window;
    window.scene->set_cell_size(K::SudokuGUI::minimum_cell_size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    K::SudokuCell *shown = cell(window, 12);
    shown->setText(QStringLiteral("5"));
    shown->set_mark(Mark::blamed);
    const QImage image = shown->grab().toImage();
    QCOMPARE(image.size(), QSize(36, 36) * image.devicePixelRatio());
    QVERIFY(draws(image, K::look_of(Mark::blamed).cue_colour));
    shown->set_mark(Mark::clash);
    QVERIFY(draws(shown->grab().toImage(), K::look_of(Mark::clash).cue_colour));
}

void MarksTest::rejectedCandidateStruckThrough_data()
{
    QTest::addColumn<int>("digit");
    for (int digit : {1, 3, 5, 8})
        QTest::newRow(qPrintable(QStringLiteral("candidate %1").arg(digit))) << digit;
}

// A candidate the search rejected is struck through, not only coloured: the
// red of the stroke reaches beyond the ink of the digit itself.
void MarksTest::rejectedCandidateStruckThrough()
{
    QFETCH(int, digit);
    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    K::SudokuCell *shown = cell(window, 12);
    const auto only = BazeZnalosti::CandidateList::fromDigits({digit});
    shown->show_candidates(only);
    const QImage plain = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown->show_candidates(only, only);
    const QImage struck = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    shown->hide_candidates();
    const QImage empty = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);

    // The digit's ink: where the plain candidate differs from the empty
    // cell, one pixel around for the edges of its strokes.
    QRect ink;
    for (int y = 0; y < plain.height(); ++y)
        for (int x = 0; x < plain.width(); ++x)
            if (plain.pixel(x, y) != empty.pixel(x, y))
                ink |= QRect(x, y, 1, 1);
    QVERIFY(!ink.isEmpty());
    ink.adjust(-1, -1, 1, 1);
    const QColor red = K::look_of(Mark::clash).digit;
    int beyond = 0;
    for (int y = 0; y < struck.height(); ++y)
        for (int x = 0; x < struck.width(); ++x) {
            const QColor pixel = struck.pixelColor(x, y);
            const int distance = std::abs(pixel.red() - red.red()) + std::abs(pixel.green() - red.green())
                + std::abs(pixel.blue() - red.blue());
            if (distance < 90 && !ink.contains(x, y))
                ++beyond;
        }
    QVERIFY2(beyond >= 3, qPrintable(QString::number(beyond)));
}

void MarksTest::blameTriangleSize_data()
{
    QTest::addColumn<int>("cell_size");
    QTest::newRow("a cell of 60 pixels") << 60;
    QTest::newRow("a cell of 36 pixels") << 36;
}

// The triangle of a given digit to blame: a right triangle in the top left
// corner, its legs 13 pixels long in a cell of 60 and shrinking with the
// cell, so that it is seen at a glance beside the digit.
void MarksTest::blameTriangleSize()
{
    QFETCH(int, cell_size);
    MainWindow window;
    window.scene->set_cell_size(cell_size);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    K::SudokuCell *shown = cell(window, 12);
    shown->setText(QStringLiteral("5"));
    shown->set_mark(Mark::blamed);
    const QImage image = shown->grab().toImage().convertToFormat(QImage::Format_RGB32);
    // Only the corner's quarter, apart from the digit.
    const QColor cue = K::look_of(Mark::blamed).cue_colour;
    const double ratio = image.devicePixelRatio();
    const int quarter = image.width() * 2 / 5;
    QRect box;
    int inked = 0;
    for (int y = 0; y < quarter; ++y)
        for (int x = 0; x < quarter; ++x) {
            const QColor pixel = image.pixelColor(x, y);
            if (std::abs(pixel.red() - cue.red()) + std::abs(pixel.green() - cue.green())
                    + std::abs(pixel.blue() - cue.blue())
                < 60) {
                box |= QRect(x, y, 1, 1);
                ++inked;
            }
        }
    const double leg = 13.0 * cell_size / K::SudokuGUI::full_cell_size * ratio;
    // The edges blend into the background on a fractional scale.
    const double slack = 1.5 * ratio + 0.5;
    QVERIFY2(std::abs(box.width() - leg) <= slack && std::abs(box.height() - leg) <= slack,
             qPrintable(QStringLiteral("%1 x %2, legs of %3 wanted").arg(box.width()).arg(box.height()).arg(leg)));
    // Half a square of the legs: a triangle, not a square or a line.
    QVERIFY2(std::abs(inked - leg * leg / 2) <= leg * slack, qPrintable(QString::number(inked)));
}

QTEST_MAIN(MarksTest)
#include "tst_marks.moc"
