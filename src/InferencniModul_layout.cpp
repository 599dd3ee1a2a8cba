// The board's size: on a screen too small for the window the board shrinks
// so that the whole window fits, and in a window larger than it needs the
// board grows with it.

#include "InferencniModul.h"

#include <QGridLayout>
#include <QGuiApplication>
#include <QHBoxLayout>
#include <QLayout>
#include <QScreen>
#include <QStyle>
#include <QVBoxLayout>
#include <QWindow>

#include <algorithm>

namespace InferencniModul {

namespace {

// The window's least size, with the layouts made to take the cells' size
// at once, shown or not.
QSize least_size(MainWindow &window)
{
    KomunikacniModul::SudokuGUI &scene = *window.scene;
    scene.grid_layout->invalidate();
    scene.board->updateGeometry();
    scene.sudoku_layout->invalidate();
    scene.layout->invalidate();
    window.central_widget->updateGeometry();
    window.layout()->invalidate();
    return window.minimumSizeHint();
}

bool fits(QSize size, QSize room) { return size.width() <= room.width() && size.height() <= room.height(); }

// The least size of the window's contents with the cells as they are now,
// whatever least size the central widget is given.
QSize least_contents_size(MainWindow &window)
{
    least_size(window);
    return window.scene->layout->minimumSize();
}

} // namespace

void MainWindow::show_fitted()
{
    fit_to_screen();
    show();
    connect(windowHandle(), &QWindow::screenChanged, this, &MainWindow::fit_to_screen);
}

void MainWindow::fit_to_screen()
{
    QScreen *screen = windowHandle() ? windowHandle()->screen() : QGuiApplication::screenAt(geometry().center());
    if (!screen)
        screen = QGuiApplication::primaryScreen();
    if (!screen)
        return;
    QMargins frame = windowHandle() ? windowHandle()->frameMargins() : QMargins();
    if (frame.isNull()) {
        // Not shown yet: a title bar and thin borders, as window managers
        // draw them.
        const int border = style()->pixelMetric(QStyle::PM_MdiSubWindowFrameWidth);
        const int title = style()->pixelMetric(QStyle::PM_TitleBarHeight);
        frame = QMargins(border, title + border, border, border);
    }
    fit_to(screen->availableGeometry(), frame);
}

void MainWindow::fit_to(const QRect &available, const QMargins &frame)
{
    using KomunikacniModul::SudokuGUI;
    const QSize room(available.width() - frame.left() - frame.right(),
                     available.height() - frame.top() - frame.bottom());

    // Measured again from the cells: the contents' least size set for a
    // grown board would hide what smaller cells need.
    central_widget->setMinimumSize(0, 0);
    least_contents = QSize();
    scene->set_cell_size(SudokuGUI::full_cell_size);
    QSize least = least_size(*this);
    if (!fits(least, room)) {
        // The board is nine cells each way, and only the cells shrink.
        const int excess = std::max(least.width() - room.width(), least.height() - room.height());
        const int rows = BazeDat::HEIGHT_OF_PLAY_BOARD;
        for (int size = SudokuGUI::full_cell_size - (excess + rows - 1) / rows;; --size) {
            scene->set_cell_size(size);
            least = least_size(*this);
            if (fits(least, room) || scene->cell_size() == SudokuGUI::minimum_cell_size)
                break;
        }
    }

    least_cell_size = scene->cell_size();
    grow_board();

    // A maximised or full-screen window is the window manager's to place.
    if (isMaximized() || isFullScreen())
        return;
    // The size asked for where it fits, else as much as fits, and never less
    // than the window needs; then the whole window, frame and all, moved
    // into the area where it can be. A window that fits stays as it is.
    const QSize wanted = this->size().expandedTo(least);
    if (available.contains(QRect(geometry().topLeft(), wanted).marginsAdded(frame)))
        return;
    const QSize size = wanted.boundedTo(room).expandedTo(least);
    const int outer_width = size.width() + frame.left() + frame.right();
    const int outer_height = size.height() + frame.top() + frame.bottom();
    const int left = std::clamp(geometry().left() - frame.left(), available.left(),
                                std::max(available.left(), available.left() + available.width() - outer_width));
    const int top = std::clamp(geometry().top() - frame.top(), available.top(),
                               std::max(available.top(), available.top() + available.height() - outer_height));
    setGeometry(QRect(QPoint(left + frame.left(), top + frame.top()), size));
}

void MainWindow::grow_board()
{
    using KomunikacniModul::SudokuGUI;
    if (!least_contents.isValid()) {
        // Cells made smaller before the first measure stay the least.
        least_cell_size = std::min(least_cell_size, scene->cell_size());
        scene->set_cell_size(least_cell_size);
        least_contents = least_contents_size(*this);
        // The window's least size stays the one of the least cells, so that
        // it can be made smaller again and the cells shrink back with it.
        central_widget->setMinimumSize(least_contents);
    }
    // A board shrunk for a small screen has no room to grow on it.
    if (least_cell_size < SudokuGUI::full_cell_size)
        return;
    const QSize room = central_widget->size();
    const int wider = (room.width() - least_contents.width()) / 2;
    const int higher = room.height() - least_contents.height();
    int size = std::clamp(least_cell_size + std::min(wider, higher) / BazeDat::HEIGHT_OF_PLAY_BOARD, least_cell_size,
                          SudokuGUI::largest_cell_size);
    if (size == scene->cell_size())
        return;
    // The labels grow with the cells: a pixel less until the whole board
    // fits.
    for (;; --size) {
        scene->set_cell_size(size);
        if (size == least_cell_size || fits(least_contents_size(*this), room))
            break;
    }
}

void MainWindow::resizeEvent(QResizeEvent *event)
{
    QMainWindow::resizeEvent(event);
    grow_board();
}

} // namespace InferencniModul
