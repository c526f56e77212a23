// The accessible objects of the game view. The view is drawn, not made of widgets, so what it
// shows is described to the accessibility layer by these objects:
//
//   the view (pane "Quorbix board")
//     5 push buttons        the toolbar, named as their faces read, with a Press action
//     status text           score, moves left and, in a tournament, level and progress
//     table "Board"         rows x columns cells, each named by the tile it shows
//     notification          what the last turn did, shown anew after each turn
//
// Every object reads the game from the snapshot the board's speaker (BoardSpeaker.h) keeps, so
// nothing here changes the game or what it draws.
#pragma once

#include <QAccessible>
#include <QAccessibleWidget>
#include <QCoreApplication>
#include <QPointer>
#include <QStringList>
#include <algorithm>
#include <array>
#include <vector>

#include "a11y/AccessibleState.h"
#include "a11y/AccessibleTexts.h"
#include "render/Layout.h"
#include "render/ToolbarDraw.h"

class CMyQuorbixView;

namespace a11y {

constexpr int kEdge = BoardState::kMaxEdge;

class CBoardSpeaker;
class CAccessibleView;

// What every object inside the view shares: it has no QObject of its own (the view's interface
// owns it and registers it with the accessibility layer), it lives on the view's window, and it
// has no children unless it says so.
class CPart : public QAccessibleInterface {
public:
    explicit CPart(CAccessibleView& owner) : m_owner(owner) {}

    bool isValid() const override;
    QObject* object() const override { return nullptr; }
    QWindow* window() const override;
    QAccessibleInterface* parent() const override;
    QAccessibleInterface* childAt(int, int) const override { return nullptr; }
    QAccessibleInterface* child(int) const override { return nullptr; }
    int childCount() const override { return 0; }
    int indexOfChild(const QAccessibleInterface*) const override { return -1; }
    void setText(QAccessible::Text, const QString&) override {}

protected:
    const BoardState& State() const;
    CMyQuorbixView& View() const;
    // A rectangle of the game's drawing on the screen.
    QRect OnScreen(const QRect& game) const;

    CAccessibleView& m_owner;
};

// One toolbar button: a push button named as its face reads.
class CToolButton : public CPart, public QAccessibleActionInterface {
public:
    CToolButton(CAccessibleView& owner, int index) : CPart(owner), m_nIndex(index) {}

    QString text(QAccessible::Text t) const override;
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Button; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.focusable = false;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::ActionInterface ? static_cast<QAccessibleActionInterface*>(this)
                                                    : nullptr;
    }

    QStringList actionNames() const override { return {pressAction()}; }
    void doAction(const QString& name) override;
    QStringList keyBindingsForAction(const QString& name) const override;

private:
    int m_nIndex;
};

// A text of one short line, read only, as QAccessibleTextInterface: all of it, no selection, no
// caret, no attributes. An object that shows such a text says what it is (WholeText); the rest
// of the interface is here.
class CReadOnlyText : public QAccessibleTextInterface {
public:
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    QString text(int start, int end) const override {
        const QString all = WholeText();
        if (end < 0 || end > all.size())
            end = static_cast<int>(all.size());
        start = std::clamp(start, 0, end);
        return all.mid(start, end - start);
    }
    QString textBeforeOffset(int, QAccessible::TextBoundaryType, int* start,
                             int* end) const override {
        *start = *end = 0;
        return QString();
    }
    QString textAfterOffset(int, QAccessible::TextBoundaryType, int* start,
                            int* end) const override {
        *start = *end = characterCount();
        return QString();
    }
    QString textAtOffset(int offset, QAccessible::TextBoundaryType boundary, int* start,
                         int* end) const override {
        const QString all = WholeText();
        if (boundary == QAccessible::CharBoundary && offset >= 0 && offset < all.size()) {
            *start = offset;
            *end = offset + 1;
            return all.mid(offset, 1);
        }
        // One short line: every larger unit is all of it.
        *start = 0;
        *end = static_cast<int>(all.size());
        return all;
    }
    int characterCount() const override { return static_cast<int>(WholeText().size()); }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }

protected:
    virtual QString WholeText() const = 0;
};

// The status band as read-only text.
class CStatus : public CPart, public CReadOnlyText {
public:
    using CPart::CPart;
    using CReadOnlyText::text;

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? a11y::StatusText(State()) : QString();
    }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::StaticText; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TextInterface ? static_cast<QAccessibleTextInterface*>(this)
                                                  : nullptr;
    }

protected:
    QString WholeText() const override { return a11y::StatusText(State()); }
};

// What the last turn did: hidden until a text is shown, then shown anew for every text.
class CNotice : public CPart {
public:
    using CPart::CPart;

    QString text(QAccessible::Text t) const override {
        return t == QAccessible::Name ? m_strText : QString();
    }
    QRect rect() const override;
    QAccessible::Role role() const override { return QAccessible::Notification; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.invisible = !m_bShown;
        s.readOnly = true;
        return s;
    }

    void Show(const QString& text) {
        if (m_bShown) {
            m_bShown = false;
            QAccessibleEvent hide(this, QAccessible::ObjectHide);
            QAccessible::updateAccessibility(&hide);
        }
        m_strText = text;
        m_bShown = true;
        QAccessibleEvent name(this, QAccessible::NameChanged);
        QAccessible::updateAccessibility(&name);
        QAccessibleEvent show(this, QAccessible::ObjectShow);
        QAccessible::updateAccessibility(&show);
    }

private:
    QString m_strText;
    bool m_bShown = false;
};

class CBoardTable;

// One cell of the board.
class CCell : public CPart, public QAccessibleTableCellInterface {
public:
    CCell(CAccessibleView& owner, CBoardTable& table, int x, int y)
        : CPart(owner), m_table(table), m_nX(x), m_nY(y) {}

    bool isValid() const override {
        return CPart::isValid() && m_nX < State().cols && m_nY < State().rows;
    }
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return a11y::CellName(State(), m_nX, m_nY);
        if (t == QAccessible::Description)
            //: Where a cell of the board is: %1 its row, %2 its column, counted from 1.
            return QCoreApplication::translate("Accessible", "row %1, column %2")
                .arg(m_nY + 1)
                .arg(m_nX + 1);
        return QString();
    }
    QRect rect() const override {
        const int t = State().tile;
        return OnScreen(QRect(render::CellLeft(m_nX, t), render::CellTop(m_nY, t), t, t));
    }
    QAccessible::Role role() const override { return QAccessible::Cell; }
    QAccessible::State state() const override;
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableCellInterface
                   ? static_cast<QAccessibleTableCellInterface*>(this)
                   : nullptr;
    }

    bool isSelected() const override { return State().selX == m_nX && State().selY == m_nY; }
    QList<QAccessibleInterface*> columnHeaderCells() const override { return {}; }
    QList<QAccessibleInterface*> rowHeaderCells() const override { return {}; }
    int columnIndex() const override { return m_nX; }
    int rowIndex() const override { return m_nY; }
    int columnExtent() const override { return 1; }
    int rowExtent() const override { return 1; }
    QAccessibleInterface* table() const override;

private:
    CBoardTable& m_table;
    int m_nX;
    int m_nY;
};

// The board: a table of rows x columns cells, in rows from the top, each row from the left.
class CBoardTable : public CPart, public QAccessibleTableInterface {
public:
    explicit CBoardTable(CAccessibleView& owner) : CPart(owner) {
        for (int y = 0; y < kEdge; ++y)
            for (int x = 0; x < kEdge; ++x) {
                auto* cell = new CCell(owner, *this, x, y);
                m_cells[y * kEdge + x] = cell;
                m_ids[y * kEdge + x] = QAccessible::registerAccessibleInterface(cell);
            }
    }
    ~CBoardTable() override {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    CCell* Cell(int x, int y) const {
        return x >= 0 && y >= 0 && x < State().cols && y < State().rows ? m_cells[y * kEdge + x]
                                                                        : nullptr;
    }

    QAccessibleInterface* child(int index) const override {
        const int cols = State().cols;
        if (cols <= 0 || index < 0 || index >= cols * State().rows)
            return nullptr;
        return Cell(index % cols, index / cols);
    }
    int childCount() const override { return State().cols * State().rows; }
    int indexOfChild(const QAccessibleInterface* child) const override {
        const QAccessibleTableCellInterface* cell =
            child ? const_cast<QAccessibleInterface*>(child)->tableCellInterface() : nullptr;
        if (!cell || cell->table() != this || !child->isValid())
            return -1;
        return cell->rowIndex() * State().cols + cell->columnIndex();
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i)
            if (QAccessibleInterface* cell = child(i); cell->rect().contains(x, y))
                return cell;
        return nullptr;
    }
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            //: The name of the table of cells that is the game's board.
            return QCoreApplication::translate("Accessible", "Board");
        if (t == QAccessible::Description)
            //: The board's description: %1 its rows, %2 its columns (7 to 12 each).
            return QCoreApplication::translate(
                       "Accessible", "%1 rows by %2 columns; arrow keys move, Space swaps")
                .arg(State().rows)
                .arg(State().cols);
        return QString();
    }
    QRect rect() const override {
        const BoardState& s = State();
        return OnScreen(QRect(render::CellLeft(0, s.tile), render::CellTop(0, s.tile),
                              s.cols * s.tile, s.rows * s.tile));
    }
    QAccessible::Role role() const override { return QAccessible::Table; }
    QAccessible::State state() const override {
        QAccessible::State s;
        s.readOnly = true;
        return s;
    }
    void* interface_cast(QAccessible::InterfaceType type) override {
        return type == QAccessible::TableInterface ? static_cast<QAccessibleTableInterface*>(this)
                                                   : nullptr;
    }

    QAccessibleInterface* caption() const override { return nullptr; }
    QAccessibleInterface* summary() const override { return nullptr; }
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column, row); }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    QList<QAccessibleInterface*> selectedCells() const override {
        if (CCell* cell = Cell(State().selX, State().selY))
            return {cell};
        return {};
    }
    QString columnDescription(int column) const override {
        //: A column of the board, counted from 1 at the left.
        return QCoreApplication::translate("Accessible", "column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override {
        //: A row of the board, counted from 1 at the top.
        return QCoreApplication::translate("Accessible", "row %1").arg(row + 1);
    }
    int selectedColumnCount() const override { return 0; }
    int selectedRowCount() const override { return 0; }
    int columnCount() const override { return State().cols; }
    int rowCount() const override { return State().rows; }
    QList<int> selectedColumns() const override { return {}; }
    QList<int> selectedRows() const override { return {}; }
    bool isColumnSelected(int) const override { return false; }
    bool isRowSelected(int) const override { return false; }
    // The selection is the game's: a tile is selected by playing it, not from outside.
    bool selectRow(int) override { return false; }
    bool selectColumn(int) override { return false; }
    bool unselectRow(int) override { return false; }
    bool unselectColumn(int) override { return false; }
    // The cells are made once for the largest board and read the game when asked: a change of
    // the board leaves nothing here to update.
    void modelChange(QAccessibleTableModelChangeEvent*) override {}

private:
    std::array<CCell*, kEdge * kEdge> m_cells{};
    std::array<QAccessible::Id, kEdge * kEdge> m_ids{};
};

// The view itself: a pane of the toolbar's buttons, the status, the board and the notice.
class CAccessibleView : public QAccessibleWidget {
public:
    CAccessibleView(CMyQuorbixView& view, CBoardSpeaker& speaker);
    ~CAccessibleView() override {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The watcher goes with the view's children, a moment before this interface.
    bool Alive() const;
    CMyQuorbixView& GameView() const;
    const BoardState& State() const;
    CBoardTable& Table() const { return *m_table; }
    CStatus& Status() const { return *m_status; }
    CNotice& Notice() const { return *m_notice; }
    CToolButton& Button(int i) const { return *m_buttons[i]; }

    // The toolbar, the status, the board, the notice.
    int childCount() const override { return render::kToolbarButtons + 3; }
    QAccessibleInterface* child(int index) const override {
        if (index >= 0 && index < render::kToolbarButtons)
            return m_buttons[index];
        switch (index - render::kToolbarButtons) {
            case 0:
                return m_status;
            case 1:
                return m_table;
            case 2:
                return m_notice;
            default:
                return nullptr;
        }
    }
    int indexOfChild(const QAccessibleInterface* child) const override {
        for (int i = 0; i < childCount(); ++i)
            if (this->child(i) == child)
                return i;
        return -1;
    }
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* part = child(i);
            if (!part->state().invisible && part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }
    QAccessibleInterface* focusChild() const override;

private:
    template <class Part>
    Part* Keep(Part* part) {
        m_ids.push_back(QAccessible::registerAccessibleInterface(part));
        return part;
    }

    QPointer<CBoardSpeaker> m_speaker;
    std::array<CToolButton*, render::kToolbarButtons> m_buttons{};
    CStatus* m_status = nullptr;
    CBoardTable* m_table = nullptr;
    CNotice* m_notice = nullptr;
    std::vector<QAccessible::Id> m_ids;
};

}  // namespace a11y
