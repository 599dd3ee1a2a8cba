// A layout that holds: resized, the board keeps its labels beside it and
// the solve button under it, grows with the window and leaves the text area
// its share; on a screen too small for the window at its scale, the cells
// shrink with their fonts so that the whole window fits; where it fits,
// nothing changes. The note after a solve shows whole at every scale.
// Run at the scale factors 1, 1.25 and 2 (QT_SCALE_FACTOR); each screen is
// tried at its own scale.

#include "BazeDat.h"
#include "InferencniModul.h"
#include "KomunikacniModul.h"
#include "boards.h"
#include "window_helpers.h"

#include <QApplication>
#include <QLabel>
#include <QPalette>
#include <QScreen>
#include <QStandardPaths>
#include <QStatusBar>
#include <QTextEdit>
#include <QToolButton>
#include <QtTest>

#include <cmath>

using InferencniModul::MainWindow;
using namespace WindowHelpers;

namespace {

QRect area(const MainWindow &window, const QWidget *widget)
{
    return QRect(widget->mapTo(&window, QPoint(0, 0)), widget->size());
}

// A title bar and borders as a window manager adds them.
const QMargins frame(4, 30, 4, 4);

qreal scale() { return QGuiApplication::primaryScreen()->devicePixelRatio(); }

} // namespace

class LayoutTest : public QObject
{
    Q_OBJECT

private slots:
    void initTestCase();
    void resized_data();
    void resized();
    void fitsTheScreen_data();
    void fitsTheScreen();
    void notesReadWhole_data();
    void notesReadWhole();
    void startsFittedToItsScreen();
};

void LayoutTest::initTestCase() { QStandardPaths::setTestModeEnabled(true); }

void LayoutTest::resized_data()
{
    QTest::addColumn<QSize>("size");
    // The cells' side: 0 for larger than at the opening and smaller than at
    // the largest.
    QTest::addColumn<int>("cells");
    QTest::newRow("as it opens: 60") << QSize(1000, 500) << 60;
    QTest::newRow("larger: the board grows") << QSize(1400, 900) << 0;
    QTest::newRow("a whole large screen: the largest board") << QSize(1920, 1080) << 96;
}

// The board where it opens, its labels against it and the solve button
// right under it, whatever the window's size; it grows by at most half of
// the width the window has beyond its least and the text area takes the
// rest. Made small again, the window takes the board back to 60.
void LayoutTest::resized()
{
    QFETCH(QSize, size);
    QFETCH(int, cells);
    if (scale() != 1) {
        QTest::qSkip("sizes in pixels of the unscaled screen", __FILE__, __LINE__);
        return;
    }

    MainWindow window;
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QPoint opening = area(window, cell(window, 0)).topLeft();
    // The board and the text area's widths in a window of its least size.
    const QSize least = window.minimumSizeHint();
    window.resize(least);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const int least_text_width = window.scene->explanation_area->width();
    const int least_board_width = window.scene->board->width();
    window.resize(size);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    const QSize shown = window.size();
    QVERIFY(shown.width() >= size.width() && shown.height() >= size.height());

    const QRect a0 = area(window, cell(window, 0));
    const int side = a0.width();
    qInfo("window %dx%d: cells of %d pixels", shown.width(), shown.height(), side);
    if (cells != 0)
        QCOMPARE(side, cells);
    else
        QVERIFY2(side > 60 && side < 96, qPrintable(QString::number(side)));
    QCOMPARE(a0.size(), QSize(side, side));
    QCOMPARE(window.scene->cell_size(), side);
    QVERIFY(std::abs(cell(window, 80)->font().pointSizeF() - 16.0 * side / 60) < 0.01);
    // As large as the rule lets it be: one pixel more would take more than
    // half the room beyond the least width, or more than the room beyond
    // the least height; the labels, which grow with the cells, may cost a
    // few pixels.
    const int wider = (shown.width() - least.width()) / 2;
    const int higher = shown.height() - least.height();
    const int allowed = std::min(96, 60 + std::min(wider, higher) / 9);
    QVERIFY2(side <= allowed && side >= std::min(allowed, 96) - 3,
             qPrintable(QStringLiteral("%1 of %2").arg(side).arg(allowed)));
    // Of the width beyond the least, the text area keeps at least as much
    // as the board takes.
    const int board_gain = window.scene->board->width() - least_board_width;
    const int text_gain = window.scene->explanation_area->width() - least_text_width;
    QVERIFY2(text_gain >= board_gain, qPrintable(QStringLiteral("%1 and %2").arg(text_gain).arg(board_gain)));
    // Where it was at the opening size: the board does not drift, only its
    // labels grow with it.
    if (side == 60)
        QCOMPARE(a0.topLeft(), opening);
    const QRect board = a0.united(area(window, cell(window, 80)));
    for (int row = 0; row < 9; ++row) {
        const QRect label = area(window, window.scene->board->row_headers[static_cast<std::size_t>(row)]);
        QVERIFY2(board.left() - label.right() <= 2, qPrintable(QString::number(board.left() - label.right())));
        QCOMPARE(label.center().y(), area(window, cell(window, row * 9)).center().y());
    }
    for (int column = 0; column < 9; ++column) {
        const QRect label = area(window, window.scene->board->column_headers[static_cast<std::size_t>(column)]);
        QVERIFY(board.top() - label.bottom() <= 2);
        QCOMPARE(label.center().x(), area(window, cell(window, column)).center().x());
    }
    const QRect solve = area(window, window.scene->solve_button);
    QVERIFY2(solve.top() > board.bottom() && solve.top() - board.bottom() <= 12,
             qPrintable(QString::number(solve.top() - board.bottom())));
    QVERIFY(std::abs(solve.left() - area(window, window.scene->board).left()) <= 2);
    // ŘEŠIT, Nápověda and Možné číslice in one row as wide as the board.
    const QRect last_button = area(window, window.scene->candidates_button);
    QCOMPARE(last_button.top(), solve.top());
    QVERIFY(std::abs(last_button.right() - board.right()) <= 2);
    // The explanation side takes every pixel beyond the board's.
    const QRect text = area(window, window.scene->explanation_area);
    QVERIFY(text.left() > board.right());
    QVERIFY(window.width() - text.right() <= 12);
    QVERIFY(text.left() - board.right() <= 20);
    QVERIFY(area(window, window.statusBar()).top() - text.bottom() <= 12);

    // The window may be made as small as it opened, and the board follows.
    QCOMPARE(window.minimumSizeHint(), least);
    window.resize(least);
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    QCOMPARE(window.size(), least);
    QCOMPARE(area(window, cell(window, 0)).size(), QSize(60, 60));
    QCOMPARE(cell(window, 80)->font().pointSize(), 16);
}

void LayoutTest::fitsTheScreen_data()
{
    QTest::addColumn<QSize>("screen"); // in device pixels
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<bool>("shrinks");

    QTest::newRow("1280 by 800 at 100 %: as it is") << QSize(1280, 800) << 1.0 << false;
    QTest::newRow("1920 by 1080 at 100 %: as it is") << QSize(1920, 1080) << 1.0 << false;
    QTest::newRow("640 by 480 at 100 %: the least board") << QSize(640, 480) << 1.0 << true;
    QTest::newRow("1024 by 768 at 125 %") << QSize(1024, 768) << 1.25 << true;
    QTest::newRow("1280 by 1024 at 125 %: as it is") << QSize(1280, 1024) << 1.25 << false;
    QTest::newRow("1920 by 1080 at 200 %") << QSize(1920, 1080) << 2.0 << true;
    QTest::newRow("2560 by 1600 at 200 %: as it is") << QSize(2560, 1600) << 2.0 << false;
}

// The screen's available area in the window's own pixels, less a panel of
// 32 at the top: the whole window, frame and all, fits it, the cells and
// their fonts shrunk together and no smaller than readable; the window's
// size and place stay as they were where it fits.
void LayoutTest::fitsTheScreen()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, factor);
    QFETCH(bool, shrinks);
    if (!qFuzzyCompare(scale(), factor)) {
        QTest::qSkip("tried at its own scale factor", __FILE__, __LINE__);
        return;
    }

    const QRect available(0, 32, int(screen.width() / factor), int(screen.height() / factor) - 32);
    MainWindow window;
    window.fit_to(available, frame);
    window.show();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);

    const int size = window.scene->cell_size();
    qInfo("cells of %d pixels, window %dx%d", size, window.width(), window.height());
    if (!shrinks) {
        QCOMPARE(size, 60);
        QCOMPARE(window.width(), 1000);
        // Where it was unless it reached beyond the screen's edge there.
        if (available.contains(QRect(100, 100, 1000, window.height()).marginsAdded(frame)))
            QCOMPARE(window.geometry().topLeft(), QPoint(100, 100));
    } else {
        QVERIFY(size < 60);
        QVERIFY(size >= KomunikacniModul::SudokuGUI::minimum_cell_size);
        // Only as small as the screen needs: one pixel more would not fit,
        // unless the board is already at its least.
        if (size > KomunikacniModul::SudokuGUI::minimum_cell_size) {
            const QSize least = window.minimumSizeHint();
            QVERIFY(least.height() + frame.top() + frame.bottom() + 9 > available.height()
                    || least.width() + frame.left() + frame.right() + 9 > available.width());
        }
    }
    for (int i = 0; i < 81; ++i)
        QCOMPARE(area(window, cell(window, i)).size(), QSize(size, size));
    const qreal point_size = cell(window, 40)->font().pointSizeF();
    QVERIFY(std::abs(point_size - 16.0 * size / 60) < 0.01);

    // The whole window, and so its solve button and status bar, on the
    // screen's available area when the board could shrink far enough.
    const QRect outer = window.geometry().marginsAdded(frame);
    if (size > KomunikacniModul::SudokuGUI::minimum_cell_size || available.contains(outer)) {
        QVERIFY2(
            available.contains(outer),
            qPrintable(
                QStringLiteral("%1,%2 %3x%4").arg(outer.x()).arg(outer.y()).arg(outer.width()).arg(outer.height())));
    }
    const QRect solve = area(window, window.scene->solve_button);
    QVERIFY(solve.bottom() < area(window, window.statusBar()).top());
    QVERIFY(area(window, window.statusBar()).bottom() < window.height());

    // A solution's digits in bold, at the shrunk size too.
    type_board(window, Boards::sample());
    click_solve(window);
    QVERIFY(cell(window, 40)->font().bold());
    QVERIFY(std::abs(cell(window, 40)->font().pointSizeF() - point_size) < 0.01);
    click_solve(window);
    QVERIFY(std::abs(cell(window, 40)->font().pointSizeF() - point_size) < 0.01);
}

void LayoutTest::notesReadWhole_data()
{
    QTest::addColumn<QSize>("screen"); // in device pixels; empty for the window as it opens
    QTest::addColumn<qreal>("factor");
    QTest::addColumn<bool>("dark");

    QTest::newRow("as it opens, 1000 pixels wide") << QSize() << 1.0 << false;
    QTest::newRow("1024 by 768 at 125 %") << QSize(1024, 768) << 1.25 << false;
    QTest::newRow("1920 by 1080 at 200 %") << QSize(1920, 1080) << 2.0 << false;
    QTest::newRow("a dark theme with a larger font") << QSize(1280, 800) << 1.0 << true;
}

// The note after a solve that the status bar once cut off: read back from
// its widget, every word of it, and the widget as high as its wrapped text,
// wholly in the window and under nothing else.
void LayoutTest::notesReadWhole()
{
    QFETCH(QSize, screen);
    QFETCH(qreal, factor);
    QFETCH(bool, dark);
    if (!qFuzzyCompare(scale(), factor)) {
        QTest::qSkip("tried at its own scale factor", __FILE__, __LINE__);
        return;
    }
    // The application's look as it was, back whatever the outcome.
    struct Restored
    {
        const QPalette palette = QApplication::palette();
        const QFont font = QApplication::font();
        ~Restored()
        {
            QApplication::setPalette(palette);
            QApplication::setFont(font);
        }
    } restored;
    const QFont &font = restored.font;
    if (dark) {
        // As qt5ct's "darker" scheme and a larger desktop font give it.
        QPalette darker(QColor(0x30, 0x30, 0x30), QColor(0x20, 0x20, 0x20));
        darker.setColor(QPalette::WindowText, QColor(0xd0, 0xd0, 0xd0));
        darker.setColor(QPalette::Text, QColor(0xd0, 0xd0, 0xd0));
        QApplication::setPalette(darker);
        QFont larger = font;
        larger.setPointSizeF(font.pointSizeF() * 1.3);
        QApplication::setFont(larger);
    }

    {
        MainWindow window;
        if (screen.isValid())
            window.fit_to(QRect(0, 32, int(screen.width() / factor), int(screen.height() / factor) - 32), frame);
        window.show();
        QVERIFY(QTest::qWaitForWindowExposed(&window));
        type_board(window,
                   Boards::parse("000000000600095000098000060800060003400803001700020006060000280000419005000080079"));
        click_solve(window);
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        QCOMPARE(window.puzzle_note->text(),
                 QStringLiteral("Obtížnost: velmi těžké, techniky nestačí a je třeba zkoušet. Malá číslice v rohu "
                                "pole je z jiného řešení. Doplníte-li 3 do pole A0, bude mít sudoku jediné řešení."));
        const QString problem = note_not_readable(window);
        QVERIFY2(problem.isEmpty(), qPrintable(problem));
        // Wrapped on more than one line where the text area is narrow.
        qInfo("note %dx%d in a window of %dx%d", window.puzzle_note->width(), window.puzzle_note->height(),
              window.width(), window.height());
        // The status bar keeps its one line.
        QCOMPARE(window.status_message->text(),
                 QStringLiteral("Sudoku má více než jedno řešení; zobrazeno je první nalezené."));
    }
}

// As the program starts it, on the offscreen platform's screen of 800 by
// 600 pixels, too small for the window at its own size: the window fits the
// screen's area, its cells shrunk; at a scale where even the least cells
// cannot fit, the cells are at their least and the window starts on the
// screen.
void LayoutTest::startsFittedToItsScreen()
{
    MainWindow window;
    window.show_fitted();
    QVERIFY(QTest::qWaitForWindowExposed(&window));
    const QRect available = window.screen()->availableGeometry();
    QCOMPARE(available.size(), QSize(qRound(800 / scale()), qRound(600 / scale())));
    const QRect outer = window.frameGeometry();
    const QString shown = QStringLiteral("%1x%2 at %3,%4, cells of %5")
                              .arg(outer.width())
                              .arg(outer.height())
                              .arg(outer.x())
                              .arg(outer.y())
                              .arg(window.scene->cell_size());
    QVERIFY2(window.scene->cell_size() < 60, qPrintable(shown));
    if (qFuzzyCompare(scale(), 1.0))
        QVERIFY2(available.contains(outer), qPrintable(shown));
    else
        QVERIFY2(window.scene->cell_size() == KomunikacniModul::SudokuGUI::minimum_cell_size
                     && available.contains(outer.topLeft()),
                 qPrintable(shown));
}

QTEST_MAIN(LayoutTest)
#include "tst_layout.moc"
