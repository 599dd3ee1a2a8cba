// What screen readers get of the window beyond Qt's own: the board as a
// table whose cells are the fields, with the labels as row and column
// headers; each field as a table cell with its coordinate, its digit and
// its state; the status note as a notification.

#include "KomunikacniModul.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QFontMetrics>

#include <algorithm>

namespace KomunikacniModul {

namespace {

using BazeDat::HEIGHT_OF_PLAY_BOARD;
using BazeDat::WIDTH_OF_PLAY_BOARD;

QAccessibleInterface *interface_of(QObject *object) { return QAccessible::queryAccessibleInterface(object); }

// The board's children in the order a table of item views has them: the
// column headers, then each row as its header and its nine cells.
constexpr int first_row_child = WIDTH_OF_PLAY_BOARD;
constexpr int row_children = WIDTH_OF_PLAY_BOARD + 1;

class AccessibleBoard : public QAccessibleWidget, public QAccessibleTableInterface
{
public:
    explicit AccessibleBoard(SudokuBoard *board) : QAccessibleWidget(board, QAccessible::Table) {}

    SudokuBoard *board() const { return static_cast<SudokuBoard *>(widget()); }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        if (type == QAccessible::TableInterface)
            return static_cast<QAccessibleTableInterface *>(this);
        return QAccessibleWidget::interface_cast(type);
    }

    int childCount() const override { return first_row_child + HEIGHT_OF_PLAY_BOARD * row_children; }

    QAccessibleInterface *child(int index) const override
    {
        if (index < 0 || index >= childCount())
            return nullptr;
        if (index < first_row_child)
            return interface_of(board()->column_headers[static_cast<std::size_t>(index)]);
        const int row = (index - first_row_child) / row_children;
        const int place = (index - first_row_child) % row_children;
        if (place == 0)
            return interface_of(board()->row_headers[static_cast<std::size_t>(row)]);
        return cellAt(row, place - 1);
    }

    int indexOfChild(const QAccessibleInterface *child) const override
    {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }

    QAccessibleInterface *caption() const override { return nullptr; }
    QAccessibleInterface *summary() const override { return nullptr; }
    QAccessibleInterface *cellAt(int row, int column) const override
    {
        if (row < 0 || row >= rowCount() || column < 0 || column >= columnCount())
            return nullptr;
        return interface_of(board()->cells[static_cast<std::size_t>(row * WIDTH_OF_PLAY_BOARD + column)]);
    }
    int selectedCellCount() const override { return 0; }
    QList<QAccessibleInterface *> selectedCells() const override { return {}; }
    QString columnDescription(int column) const override
    {
        return column >= 0 && column < columnCount() ? board()->column_headers[static_cast<std::size_t>(column)]->text()
                                                     : QString();
    }
    QString rowDescription(int row) const override
    {
        return row >= 0 && row < rowCount() ? board()->row_headers[static_cast<std::size_t>(row)]->text().trimmed()
                                            : QString();
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return WIDTH_OF_PLAY_BOARD; }
    int rowCount() const override { return HEIGHT_OF_PLAY_BOARD; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The table never changes its shape.
    void modelChange(QAccessibleTableModelChangeEvent *) override {}
};

// A row or column label of the board, named by its text without the space
// that sets it off from the cells.
class AccessibleHeader : public QAccessibleWidget
{
public:
    AccessibleHeader(QLabel *label, QAccessible::Role role) : QAccessibleWidget(label, role) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text().trimmed();
        return QAccessibleWidget::text(type);
    }
};

// A field: a table cell that holds the one-character line edit's text.
// Its name is the coordinate and its description the state, both set by
// SudokuGUI.
class AccessibleCell : public QAccessibleWidget,
                       public QAccessibleTextInterface,
                       public QAccessibleEditableTextInterface,
                       public QAccessibleTableCellInterface
{
public:
    explicit AccessibleCell(SudokuCell *cell) : QAccessibleWidget(cell, QAccessible::Cell) {}

    SudokuCell *cell() const { return static_cast<SudokuCell *>(widget()); }
    SudokuBoard *board() const { return qobject_cast<SudokuBoard *>(cell()->parentWidget()); }
    int index() const
    {
        const SudokuBoard *holder = board();
        if (!holder)
            return -1;
        const auto place = std::find(holder->cells.begin(), holder->cells.end(), cell());
        return place == holder->cells.end() ? -1 : int(place - holder->cells.begin());
    }

    void *interface_cast(QAccessible::InterfaceType type) override
    {
        switch (type) {
        case QAccessible::TextInterface:
            return static_cast<QAccessibleTextInterface *>(this);
        case QAccessible::EditableTextInterface:
            return static_cast<QAccessibleEditableTextInterface *>(this);
        case QAccessible::TableCellInterface:
            return static_cast<QAccessibleTableCellInterface *>(this);
        default:
            return QAccessibleWidget::interface_cast(type);
        }
    }

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Value)
            return cell()->text();
        return QAccessibleWidget::text(type);
    }

    QAccessible::State state() const override
    {
        QAccessible::State state = QAccessibleWidget::state();
        // A field of a game takes the player's digit through the game.
        const bool editable = !cell()->isReadOnly() || cell()->takes_entries();
        state.editable = editable;
        state.readOnly = !editable;
        state.selectableText = true;
        return state;
    }

    // --- Text
    void selection(int selection_index, int *start, int *end) const override
    {
        *start = *end = 0;
        if (selection_index == 0 && cell()->hasSelectedText()) {
            *start = cell()->selectionStart();
            *end = *start + int(cell()->selectedText().size());
        }
    }
    int selectionCount() const override { return cell()->hasSelectedText() ? 1 : 0; }
    void addSelection(int start, int end) override { setSelection(0, start, end); }
    void removeSelection(int) override { cell()->deselect(); }
    void setSelection(int, int start, int end) override { cell()->setSelection(start, end - start); }
    int cursorPosition() const override { return cell()->cursorPosition(); }
    void setCursorPosition(int position) override { cell()->setCursorPosition(position); }
    QString text(int start, int end) const override { return cell()->text().mid(start, end - start); }
    int characterCount() const override { return int(cell()->text().size()); }
    QRect characterRect(int offset) const override
    {
        // The text stands centred in the cell.
        const QString shown = cell()->text();
        if (offset < 0 || offset >= shown.size())
            return {};
        const QFontMetrics metrics(cell()->font());
        const int left = (cell()->width() - metrics.horizontalAdvance(shown)) / 2
            + metrics.horizontalAdvance(shown.left(offset));
        const QRect local(left, (cell()->height() - metrics.height()) / 2, metrics.horizontalAdvance(shown.at(offset)),
                          metrics.height());
        return QRect(cell()->mapToGlobal(local.topLeft()), local.size());
    }
    int offsetAtPoint(const QPoint &point) const override
    {
        const QString shown = cell()->text();
        for (int offset = 0; offset < shown.size(); ++offset)
            if (characterRect(offset).contains(point))
                return offset;
        return -1;
    }
    void scrollToSubstring(int, int) override {}
    QString attributes(int offset, int *start, int *end) const override
    {
        *start = 0;
        *end = characterCount();
        if (offset < 0 || offset > *end)
            *start = *end = -1;
        return QString();
    }

    // --- Editable text: through the cell, so that its validator decides,
    // or in a game the game.
    void deleteText(int start, int end) override
    {
        if (cell()->takes_entries()) {
            cell()->type_text(QString());
            return;
        }
        if (cell()->isReadOnly())
            return;
        cell()->setSelection(start, end - start);
        cell()->del();
    }
    void insertText(int offset, const QString &inserted) override
    {
        if (cell()->takes_entries()) {
            cell()->type_text(inserted);
            return;
        }
        if (cell()->isReadOnly())
            return;
        cell()->setCursorPosition(offset);
        cell()->insert(inserted);
    }
    void replaceText(int start, int end, const QString &replacement) override
    {
        if (cell()->takes_entries()) {
            cell()->type_text(replacement);
            return;
        }
        if (cell()->isReadOnly())
            return;
        cell()->setSelection(start, end - start);
        cell()->insert(replacement);
    }

    // --- Table cell
    bool isSelected() const override { return false; }
    QList<QAccessibleInterface *> columnHeaderCells() const override
    {
        const int field = index();
        if (field < 0)
            return {};
        return {interface_of(board()->column_headers[static_cast<std::size_t>(field % WIDTH_OF_PLAY_BOARD)])};
    }
    QList<QAccessibleInterface *> rowHeaderCells() const override
    {
        const int field = index();
        if (field < 0)
            return {};
        return {interface_of(board()->row_headers[static_cast<std::size_t>(field / WIDTH_OF_PLAY_BOARD)])};
    }
    int columnIndex() const override { return index() < 0 ? -1 : index() % WIDTH_OF_PLAY_BOARD; }
    int rowIndex() const override { return index() < 0 ? -1 : index() / WIDTH_OF_PLAY_BOARD; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface *table() const override { return board() ? interface_of(board()) : nullptr; }
};

// The status note: a notification, named by its text.
class AccessibleStatusNote : public QAccessibleWidget
{
public:
    explicit AccessibleStatusNote(StatusNote *note) : QAccessibleWidget(note, QAccessible::Notification) {}

    QString text(QAccessible::Text type) const override
    {
        if (type == QAccessible::Name)
            return static_cast<QLabel *>(widget())->text();
        return QAccessibleWidget::text(type);
    }
};

QAccessibleInterface *board_accessibility(const QString &, QObject *object)
{
    if (auto *cell = qobject_cast<SudokuCell *>(object))
        return new AccessibleCell(cell);
    if (auto *board = qobject_cast<SudokuBoard *>(object))
        return new AccessibleBoard(board);
    if (auto *note = qobject_cast<StatusNote *>(object))
        return new AccessibleStatusNote(note);
    if (auto *label = qobject_cast<QLabel *>(object)) {
        if (const auto *board = qobject_cast<SudokuBoard *>(label->parentWidget())) {
            const auto &rows = board->row_headers;
            if (std::find(rows.begin(), rows.end(), label) != rows.end())
                return new AccessibleHeader(label, QAccessible::RowHeader);
            const auto &columns = board->column_headers;
            if (std::find(columns.begin(), columns.end(), label) != columns.end())
                return new AccessibleHeader(label, QAccessible::ColumnHeader);
        }
    }
    return nullptr;
}

} // namespace

void install_accessibility()
{
    static const bool installed = [] {
        QAccessible::installFactory(board_accessibility);
        return true;
    }();
    Q_UNUSED(installed)
}

} // namespace KomunikacniModul
