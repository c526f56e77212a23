// The view's accessible objects and the watcher that keeps them in step with the game.
#include "view/AccessibleBoard.h"

#include <QAccessible>
#include <QAccessibleWidget>
#include <QEvent>
#include <QPointer>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <algorithm>
#include <array>
#include <memory>
#include <vector>

#include "render/Layout.h"
#include "render/ToolbarDraw.h"
#include "res/ResourceTable.h"
#include "res/TileNames.h"
#include "view/Commands.h"
#include "view/MyQuorbixView.h"

// ---- Texts --------------------------------------------------------------------------------------

namespace a11y {

namespace {

// The singular is a text of its own because the string is built here, not looked up as a plural
// form: 1 gives "1 move left", 0 gives "0 moves left".
QString Moves(int moves) {
    return moves == 1 ? QStringLiteral("1 move left") : QStringLiteral("%1 moves left").arg(moves);
}

// A negative coordinate stands for no selection. TurnText and ChangeText ask this of the state
// before and after, and tell a selection made, moved or dropped by comparing the two answers.
bool HasSelection(const BoardState& s) {
    return s.selX >= 0 && s.selY >= 0;
}

// The position must lie on the board, as nothing is checked here: CellName tests the bounds first,
// and TurnText asks only for a selected tile. A value that has no name in the tileset reads
// "empty".
QString TileAt(const BoardState& s, int x, int y) {
    const char* name = res::TileName(s.tileset, s.At(x, y));
    return name ? QString::fromLatin1(name) : QStringLiteral("empty");
}

}  // namespace

// This is both the name a cell reports and what Update compares to find the cells that changed, so
// anything added to the text is announced by itself when it changes. A position off the board
// gives an empty string.
QString CellName(const BoardState& s, int x, int y) {
    if (x < 0 || y < 0 || x >= s.cols || y >= s.rows)
        return QString();
    // Hints add to the name only while they are shown, and only where the cell holds a value of
    // zero or more, so a hole is not called "empty, movable". The hint array is indexed by row
    // first, unlike At(x, y).
    QString name = TileAt(s, x, y);
    if (s.hintsShown && s.hinted[y][x] && s.At(x, y) >= 0)
        name += QStringLiteral(", movable");
    return name;
}

// Built from the state at every call and kept nowhere, so CStatus and Update agree on it. A plain
// game gives "Score 120, 8 moves left."; a tournament at level 2 with 40 of 100 points gives
// "Score 120, 8 moves left, level 2, 40 of 100 points."
QString StatusText(const BoardState& s) {
    QString text = QStringLiteral("Score %1, %2").arg(s.score).arg(Moves(s.moves));
    if (s.tournament)
        text += QStringLiteral(", level %1, %2 of %3 points")
                    .arg(s.level)
                    .arg(s.progress)
                    .arg(s.levelTarget);
    return text + QLatin1Char('.');
}

// Compares the states around a turn. A change of board, score or level counts as a played move and
// is told as points gained, level passed, then the standing: from 40 to 55 points with 6 moves
// left it reads "15 points. Score 55, 6 moves left." Otherwise the turn changed only the selection
// or was refused, and the selection and cursor tell which. An empty result means there is nothing
// to announce.
QString TurnText(const BoardState& before, const BoardState& after) {
    if (!after.SameBoard(before) || after.score != before.score || after.level != before.level) {
        const std::int32_t gained = after.score - before.score;
        QString text;
        if (gained > 0)
            text = gained == 1 ? QStringLiteral("1 point. ")
                               : QStringLiteral("%1 points. ").arg(gained);
        if (after.tournament && after.level > before.level)
            text += QStringLiteral("Level passed! Now level %1, target %2. ")
                        .arg(after.level)
                        .arg(after.levelTarget);
        // Appended to what the turn earned, so the last gain is still heard: a move from 90 to 100
        // that leaves no moves reads "10 points. No moves left: game over. Score 100."
        if (after.moves == 0)
            return text + QStringLiteral("No moves left: game over. Score %1.").arg(after.score);
        return text + QStringLiteral("Score %1, %2.").arg(after.score).arg(Moves(after.moves));
    }
    // The board stands as it was: a selection made or taken back, or a swap refused.
    const bool had = HasSelection(before);
    const bool has = HasSelection(after);
    // A selection that jumps from one tile to another is told as the new one, without a word about
    // the old one being cleared.
    if (has && (!had || after.selX != before.selX || after.selY != before.selY))
        return TileAt(after, after.selX, after.selY) + QStringLiteral(" selected.");
    if (had && !has)
        return QStringLiteral("Selection cleared.");
    if (had && has) {
        // The tile asked for is the one under the keyboard cursor (a click hides the cursor).
        const int dx = after.cursorX - after.selX;
        const int dy = after.cursorY - after.selY;
        // A squared distance of 1 means a direct neighbour: selection (3,4) and cursor (4,4) give
        // 1, the diagonal (4,5) gives 2, the same cell 0. The test for a hidden cursor is needed
        // because x = -1 would otherwise count as a neighbour of a tile in column 0 of the same
        // row.
        if (after.cursorX >= 0 && dx * dx + dy * dy == 1)
            return QStringLiteral("No line: not swapped.");
        return QStringLiteral("Not swapped: choose a neighbour of the selected tile.");
    }
    return QString();
}

// Tells what happened outside a turn. Several changes at once are joined into one text, such as
// "Hints shown. Sound off.", because each call of Show replaces the notice before it. A changed
// board with a score other than 0 adds nothing here.
QString ChangeText(const BoardState& before, const BoardState& after) {
    QStringList said;
    if (!after.SameBoard(before) && after.score == 0) {
        said << QStringLiteral("New %1game, %2 by %3, %4.")
                    .arg(after.tournament ? QStringLiteral("tournament ") : QString())
                    .arg(after.cols)
                    .arg(after.rows)
                    .arg(Moves(after.moves));
    } else if (HasSelection(before) && !HasSelection(after) && after.SameBoard(before)) {
        said << QStringLiteral("Selection cleared.");
    }
    // The remainder keeps the index inside the table of tilesets even when the number has run past
    // its end.
    if (after.tileset != before.tileset)
        said << QStringLiteral("Tileset %1.")
                    .arg(QString::fromLatin1(
                        res::kTilesets[after.tileset % res::kTilesetCount].name));
    if (after.hintsShown != before.hintsShown)
        said << (after.hintsShown ? QStringLiteral("Hints shown.")
                                  : QStringLiteral("Hints hidden."));
    if (after.soundOn != before.soundOn)
        said << (after.soundOn ? QStringLiteral("Sound on.") : QStringLiteral("Sound off."));
    return said.join(QLatin1Char(' '));
}

}  // namespace a11y

// ---- The accessible objects ---------------------------------------------------------------------

namespace {

// The name is the link between a view and its watcher: the constructor of CBoardSpeaker sets it
// and MakeAccessible searches for it. No other direct child of the view may carry it, since the
// object found is cast without a check.
constexpr const char* kSpeakerName = "quorbix-accessible-board";
constexpr int kEdge = BoardState::kMaxEdge;

class CBoardSpeaker;
class CAccessibleView;

// What every object inside the view shares: it has no QObject of its own (the view's interface
// owns it and registers it with the accessibility layer), it lives on the view's window, and it
// has no children unless it says so.
class CPart : public QAccessibleInterface {
public:
    // Kept as a reference, so a part must not outlive its owner. CAccessibleView deletes its parts
    // in its destructor, and the table deletes the cells in the same way.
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
    // The cast must come before the pointer becomes a void*: with two base classes the action
    // interface lies at another address than the object's first base, and returning plain `this`
    // would hand out the wrong one. The other classes with a second interface do the same.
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

// The status band as read-only text.
class CStatus : public CPart, public QAccessibleTextInterface {
public:
    using CPart::CPart;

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

    // QAccessibleTextInterface: the whole text, no selection, no caret.
    void selection(int, int* start, int* end) const override { *start = *end = 0; }
    int selectionCount() const override { return 0; }
    void addSelection(int, int) override {}
    void removeSelection(int) override {}
    void setSelection(int, int, int) override {}
    int cursorPosition() const override { return 0; }
    void setCursorPosition(int) override {}
    // An end that is negative or too large means the end of the text, and the start is then held
    // between 0 and that end. For "Score 5, 1 move left." (21 characters) the range (6, -1)
    // becomes (6, 21) and gives "5, 1 move left."; (30, -1) gives an empty string.
    QString text(int start, int end) const override {
        const QString all = a11y::StatusText(State());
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
        const QString all = a11y::StatusText(State());
        if (boundary == QAccessible::CharBoundary && offset >= 0 && offset < all.size()) {
            *start = offset;
            *end = offset + 1;
            return all.mid(offset, 1);
        }
        // The status is one short line: every larger unit is all of it.
        *start = 0;
        *end = static_cast<int>(all.size());
        return all;
    }
    int characterCount() const override {
        return static_cast<int>(a11y::StatusText(State()).size());
    }
    QRect characterRect(int) const override { return QRect(); }
    int offsetAtPoint(const QPoint&) const override { return -1; }
    void scrollToSubstring(int, int) override {}
    QString attributes(int, int* start, int* end) const override {
        *start = 0;
        *end = characterCount();
        return QString();
    }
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

    // A notice already on show is hidden first, so that each text arrives as a new appearance and
    // not as a silent edit, even when the same words come twice. The flag and the text are set
    // before their events go out, because a listener may ask state() or text() while it handles
    // one.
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

    // Cells exist for the largest board, so those beyond the present size stay allocated but
    // report themselves invalid. They become valid again when the board grows, without being made
    // anew.
    bool isValid() const override {
        return CPart::isValid() && m_nX < State().cols && m_nY < State().rows;
    }
    QAccessibleInterface* parent() const override;
    QString text(QAccessible::Text t) const override {
        if (t == QAccessible::Name)
            return a11y::CellName(State(), m_nX, m_nY);
        // Counted from 1 for the listener, while m_nX and m_nY count from 0: the cell at x = 4, y
        // = 2 is "row 3, column 5".
        if (t == QAccessible::Description)
            return QStringLiteral("row %1, column %2").arg(m_nY + 1).arg(m_nX + 1);
        return QString();
    }
    // Computed in the units of the game's drawing, with the present tile size as the edge.
    // OnScreen then turns it into screen pixels, so zoom and window position need no care here.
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
    // Cells are laid out with a fixed stride of kEdge, whatever the present width, so a position
    // keeps its object when the board changes size. Registering hands each cell to the
    // accessibility layer, and the id is kept because the cell is deleted through it.
    explicit CBoardTable(CAccessibleView& owner) : CPart(owner) {
        for (int y = 0; y < kEdge; ++y)
            for (int x = 0; x < kEdge; ++x) {
                auto* cell = new CCell(owner, *this, x, y);
                m_cells[y * kEdge + x] = cell;
                m_ids[y * kEdge + x] = QAccessible::registerAccessibleInterface(cell);
            }
    }
    // Deleting by id both unregisters and frees the cell. A plain delete would leave the layer
    // with a dangling pointer.
    ~CBoardTable() override {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The one place that checks a position against the present board. Callers pass coordinates
    // that may be negative, such as a missing selection, and rely on nullptr coming back.
    CCell* Cell(int x, int y) const {
        return x >= 0 && y >= 0 && x < State().cols && y < State().rows ? m_cells[y * kEdge + x]
                                                                        : nullptr;
    }

    // The index runs over the present columns, not over the stride of m_cells: with 10 columns,
    // child 23 is x = 3, y = 2, stored at 2 * kEdge + 3. The test for cols comes first and also
    // keeps the division from dividing by zero.
    QAccessibleInterface* child(int index) const override {
        const int cols = State().cols;
        if (cols <= 0 || index < 0 || index >= cols * State().rows)
            return nullptr;
        return Cell(index % cols, index / cols);
    }
    int childCount() const override { return State().cols * State().rows; }
    // The reverse of child(). An invalid cell must be turned away, since its number would belong
    // to another: with 10 columns, x = 12 in row 0 would give 12, which is column 2 of row 1. The
    // const_cast is needed because tableCellInterface() is not a const member.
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
            return QStringLiteral("Board");
        if (t == QAccessible::Description)
            return QStringLiteral("%1 rows by %2 columns; arrow keys move, Space swaps")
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
    // The interface names the row first, Cell takes x first, so the arguments change places.
    QAccessibleInterface* cellAt(int row, int column) const override { return Cell(column, row); }
    int selectedCellCount() const override { return static_cast<int>(selectedCells().size()); }
    // The game has at most one selected tile, so the list holds one cell or none;
    // selectedCellCount() takes its number from here.
    QList<QAccessibleInterface*> selectedCells() const override {
        if (CCell* cell = Cell(State().selX, State().selY))
            return {cell};
        return {};
    }
    QString columnDescription(int column) const override {
        return QStringLiteral("column %1").arg(column + 1);
    }
    QString rowDescription(int row) const override { return QStringLiteral("row %1").arg(row + 1); }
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

// Watches the game and tells the accessibility layer what changed. It keeps the state that the
// accessible objects show, read again at every change the window presents.
class CBoardSpeaker : public QObject {
public:
    // Being a child of the view ties the watcher's life to it, and being the context of each
    // connection ends those calls when it goes. Each signal only triggers Update, which finds out
    // for itself what changed.
    explicit CBoardSpeaker(CMyQuorbixView& view) : QObject(&view), m_view(view) {
        setObjectName(QLatin1String(kSpeakerName));
        CGameSession& session = view.session();
        // Frames presented while a turn plays are passed over here. Only the first is reported,
        // through framePresented, and turnFinished catches up with the rest. Between those two the
        // objects go on showing the state read at the first frame.
        connect(&view, &CMyQuorbixView::presented, this, [this] {
            // A turn's frames are told as one turn, when its first frame shows.
            if (!m_view.session().turns().IsBusy())
                Update(Reason::Change);
        });
        connect(&session, &CGameSession::framePresented, this, [this](int index) {
            if (index == 0)
                Update(Reason::Turn);
        });
        connect(&session, &CGameSession::turnFinished, this, [this] { Update(Reason::Change); });
        view.installEventFilter(this);
    }

    CMyQuorbixView& View() const { return m_view; }

    // Reads the game only if the kept copy is stale; otherwise callers get the state of the last
    // Update. Objects asked during an event therefore all answer from one and the same state.
    const BoardState& State() {
        if (m_bStale) {
            m_state = ReadBoard(m_view.session());
            m_bStale = false;
        }
        return m_state;
    }

    // The board's focus: the cell under the keyboard cursor while the view has the keyboard.
    void TellFocus();

protected:
    // Only watches: returning false lets the event go on to the view. The zero timer puts the
    // report behind the events now being handled, and TellFocus checks the focus again by then, as
    // it may have moved on.
    bool eventFilter(QObject* watched, QEvent* event) override {
        // When the view takes the keyboard back (a dialog closed, the window activated), the
        // cursor's cell takes the focus after the view's own focus report.
        if (watched == &m_view && event->type() == QEvent::FocusIn && QAccessible::isActive())
            QTimer::singleShot(0, this, [this] { TellFocus(); });
        return false;
    }

private:
    enum class Reason { Turn, Change };
    void Update(Reason reason);

    CMyQuorbixView& m_view;
    BoardState m_state;
    bool m_bStale = true;
};

// The view's own accessible object and the root of the parts. It makes and owns the buttons,
// status, table and notice, and gives them the game's state through the watcher. Parts hold no
// state of the game, so all of them change together when the watcher reads anew.
class CAccessibleView : public QAccessibleWidget {
public:
    CAccessibleView(CMyQuorbixView& view, CBoardSpeaker& speaker)
        : QAccessibleWidget(&view, QAccessible::Pane), m_speaker(&speaker) {
        for (int i = 0; i < render::kToolbarButtons; ++i)
            m_buttons[i] = Keep(new CToolButton(*this, i));
        m_status = Keep(new CStatus(*this));
        m_table = Keep(new CBoardTable(*this));
        m_notice = Keep(new CNotice(*this));
    }
    // Only the direct parts are listed in m_ids. Deleting the table runs its destructor, which
    // deletes the cells.
    ~CAccessibleView() override {
        for (QAccessible::Id id : m_ids)
            QAccessible::deleteAccessibleInterface(id);
    }

    // The watcher goes with the view's children, a moment before this interface.
    bool Alive() const { return !m_speaker.isNull() && isValid(); }
    CMyQuorbixView& GameView() const { return *static_cast<CMyQuorbixView*>(widget()); }
    // Once the watcher is gone, a default state stands in, so a part asked late by the
    // accessibility layer still has something to read.
    const BoardState& State() const {
        static const BoardState kNone;
        return m_speaker ? m_speaker->State() : kNone;
    }
    CBoardTable& Table() const { return *m_table; }
    CStatus& Status() const { return *m_status; }
    CNotice& Notice() const { return *m_notice; }
    CToolButton& Button(int i) const { return *m_buttons[i]; }

    // The toolbar, the status, the board, the notice.
    int childCount() const override { return render::kToolbarButtons + 3; }
    // The numbers here and in childCount() belong together: a new part needs both, and its place
    // in the order also decides which one childAt() finds first.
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
    // The point is in screen coordinates, as the parts' rectangles are. The status and the notice
    // share one rectangle, and since the status has the lower index it is the one found, even
    // while the notice is visible.
    QAccessibleInterface* childAt(int x, int y) const override {
        for (int i = 0; i < childCount(); ++i) {
            QAccessibleInterface* part = child(i);
            if (!part->state().invisible && part->rect().contains(x, y))
                return part;
        }
        return nullptr;
    }
    // The cursor is no widget and has no focus of its own, so the cell under it is named as the
    // focus while the view has the keyboard. With the cursor hidden, the widget's usual answer
    // stands.
    QAccessibleInterface* focusChild() const override {
        const BoardState& s = State();
        if (GameView().hasFocus() && s.cursorX >= 0)
            return m_table->Cell(s.cursorX, s.cursorY);
        return QAccessibleWidget::focusChild();
    }

private:
    template <class Part>
    Part* Keep(Part* part) {
        m_ids.push_back(QAccessible::registerAccessibleInterface(part));
        return part;
    }

    // A QPointer, because the watcher is destroyed with the view's children and this interface may
    // be asked once more after that; it then reads as null instead of dangling.
    QPointer<CBoardSpeaker> m_speaker;
    std::array<CToolButton*, render::kToolbarButtons> m_buttons{};
    CStatus* m_status = nullptr;
    CBoardTable* m_table = nullptr;
    CNotice* m_notice = nullptr;
    std::vector<QAccessible::Id> m_ids;
};

// ---- CPart and the objects' members
// ---------------------------------------------------------------

bool CPart::isValid() const {
    return m_owner.Alive();
}

QWindow* CPart::window() const {
    return m_owner.window();
}

QAccessibleInterface* CPart::parent() const {
    return &m_owner;
}

const BoardState& CPart::State() const {
    return m_owner.State();
}

CMyQuorbixView& CPart::View() const {
    return m_owner.GameView();
}

// ToWidget gives position and size within the widget. Going on to the screen only moves the
// rectangle, so just the corner is mapped.
QRect CPart::OnScreen(const QRect& game) const {
    const QRect widget = View().ToWidget(game);
    return QRect(View().mapToGlobal(widget.topLeft()), widget.size());
}

QString CToolButton::text(QAccessible::Text t) const {
    const BoardState& s = State();
    switch (t) {
        // Three of the names depend on the state and have a matching NameChanged in Update; a
        // further name of that kind needs one there too. The type button names the game it
        // switches to, not the one being played.
        case QAccessible::Name:
            switch (m_nIndex) {
                case render::kButtonNew:
                    return QStringLiteral("New");
                case render::kButtonSound:
                    return s.soundOn ? QStringLiteral("Sound ON") : QStringLiteral("Sound OFF");
                case render::kButtonHints:
                    return s.hintsShown ? QStringLiteral("Hint ON") : QStringLiteral("Hint OFF");
                case render::kButtonType:
                    return s.gameType == 1 ? QStringLiteral("Get Usual")
                                           : QStringLiteral("Get Tour");
                case render::kButtonTileset:
                    return QStringLiteral("Next tileset");
                default:
                    return QString();
            }
        case QAccessible::Description:
            return ToolbarTip(m_nIndex, View().session().settings());
        case QAccessible::Accelerator: {
            const QStringList keys = keyBindingsForAction(pressAction());
            return keys.isEmpty() ? QString() : keys.front();
        }
        default:
            return QString();
    }
}

// The toolbar's origin depends on the width in the drawing's units, so the zoom is divided out
// first: a view 1200 wide at zoom 150 counts as 800. OnScreen applies the zoom again to the
// result.
QRect CToolButton::rect() const {
    const int width = View().width() * 100 / View().zoom();
    return OnScreen(QRect(render::ToolbarOrigin(width) + render::kButtonPitch * m_nIndex,
                          render::kToolbarTop, render::kButtonSize, render::kButtonSize));
}

void CToolButton::doAction(const QString& name) {
    if (name != pressAction())
        return;
    // What a click on the button does, held like a click while a turn plays.
    View().session().Handle(input::ToolbarPress{m_nIndex});
}

QStringList CToolButton::keyBindingsForAction(const QString& name) const {
    if (name != pressAction())
        return {};
    // Indexed by the button's number, as the names in text() are, so the order must follow the
    // buttons. If the number of buttons grows without a key added here, the new entry is null and
    // its binding is an empty string.
    static const char* const kKeys[render::kToolbarButtons] = {"Ctrl+N", "S", "H", "T", "Tab"};
    return {QString::fromLatin1(kKeys[m_nIndex])};
}

QRect CStatus::rect() const {
    const BoardState& s = State();
    return OnScreen(
        QRect(0, render::kBandTop, render::BoardWidth(s.cols, s.tile), render::kBandRows));
}

QRect CNotice::rect() const {
    return m_owner.Status().rect();
}

QAccessibleInterface* CCell::parent() const {
    return &m_table;
}

QAccessibleInterface* CCell::table() const {
    return &m_table;
}

// The focused flag needs the view to have the keyboard as well as the cursor on this cell, the
// same condition under which focusChild() names a cell. With the keyboard elsewhere no cell claims
// the focus.
QAccessible::State CCell::state() const {
    const BoardState& s = State();
    QAccessible::State st;
    st.focusable = true;
    st.selectable = true;
    st.readOnly = true;
    st.selected = s.selX == m_nX && s.selY == m_nY;
    st.focused = s.cursorX == m_nX && s.cursorY == m_nY && View().hasFocus();
    return st;
}

// ---- The watcher --------------------------------------------------------------------------------

CAccessibleView* AccessibleOf(QWidget& view) {
    // Asking may create the interface through MakeAccessible on the spot. The checked cast gives
    // nullptr when the view is served by some other interface, and the callers then tell nothing.
    return dynamic_cast<CAccessibleView*>(QAccessible::queryAccessibleInterface(&view));
}

// Accepts nullptr so that the result of Cell(), which may be empty, can be passed straight in.
void Tell(QAccessibleInterface* part, QAccessible::Event what) {
    if (part == nullptr)
        return;
    QAccessibleEvent event(part, what);
    QAccessible::updateAccessibility(&event);
}

// Does nothing without a listener, without the keyboard or with the cursor hidden, so callers need
// not check these first.
void CBoardSpeaker::TellFocus() {
    if (!QAccessible::isActive() || !m_view.hasFocus())
        return;
    const BoardState& s = State();
    if (s.cursorX < 0)
        return;
    if (CAccessibleView* view = AccessibleOf(m_view))
        Tell(view->Table().Cell(s.cursorX, s.cursorY), QAccessible::Focus);
}

// Compares the state last told with the present one and sends an event for each difference: first
// the cells and the selection, then the status and the buttons, then the focus, and the spoken
// notice last. The reason only chooses the wording of that notice.
void CBoardSpeaker::Update(Reason reason) {
    if (!QAccessible::isActive()) {
        // Nobody listens: the state is read when it is next asked for.
        m_bStale = true;
        return;
    }
    // Without a state known before, there is nothing to compare: it becomes the start.
    const bool known = !m_bStale;
    // A copy, not a reference: State() returns m_state, which the next line overwrites. Whether a
    // state was known is noted before this call, because State() clears the stale flag.
    const BoardState before = State();
    // Read directly, since State() would now return the kept copy. It comes before any event, so a
    // listener that asks an object back already gets the new values. It is also kept when the
    // function returns early, as the start for the next comparison.
    m_state = ReadBoard(m_view.session());
    const BoardState& after = m_state;
    CAccessibleView* view = AccessibleOf(m_view);
    if (view == nullptr || !known)
        return;

    CBoardTable& table = view->Table();
    if (after.cols != before.cols || after.rows != before.rows) {
        // Another size: every cell is another.
        QAccessibleTableModelChangeEvent reset(&table,
                                               QAccessibleTableModelChangeEvent::ModelReset);
        QAccessible::updateAccessibility(&reset);
        Tell(&table, QAccessible::ObjectReorder);
    } else {
        // The limits start inside out, so the first changed cell sets all four, and a bottom still
        // at -1 means nothing changed. Changes at x = 2, y = 1 and x = 5, y = 3 give rows 1 to 3
        // and columns 2 to 5.
        int top = kEdge, left = kEdge, bottom = -1, right = -1;
        for (int y = 0; y < after.rows; ++y)
            for (int x = 0; x < after.cols; ++x) {
                if (a11y::CellName(after, x, y) == a11y::CellName(before, x, y))
                    continue;
                Tell(table.Cell(x, y), QAccessible::NameChanged);
                top = std::min(top, y);
                bottom = std::max(bottom, y);
                left = std::min(left, x);
                right = std::max(right, x);
            }
        if (bottom >= 0) {
            QAccessibleTableModelChangeEvent changed(&table,
                                                     QAccessibleTableModelChangeEvent::DataChanged);
            changed.setFirstRow(top);
            changed.setLastRow(bottom);
            changed.setFirstColumn(left);
            changed.setLastColumn(right);
            QAccessible::updateAccessibility(&changed);
        }
        if (after.selX != before.selX || after.selY != before.selY) {
            // The event says which flag changed, not its new value, so the same one serves the
            // tile that lost the selection and the tile that gained it. Listeners read the value
            // from the cell.
            QAccessible::State selected;
            selected.selected = true;
            for (CCell* cell :
                 {table.Cell(before.selX, before.selY), table.Cell(after.selX, after.selY)})
                if (cell != nullptr) {
                    QAccessibleStateChangeEvent event(cell, selected);
                    QAccessible::updateAccessibility(&event);
                }
        }
    }

    const QString status = a11y::StatusText(after);
    if (status != a11y::StatusText(before)) {
        Tell(&view->Status(), QAccessible::NameChanged);
        // The status is offered both as a name and as text, so both kinds of listener are told.
        // The old text is reported as replaced whole, from offset 0.
        QAccessibleTextUpdateEvent text(&view->Status(), 0, a11y::StatusText(before), status);
        QAccessible::updateAccessibility(&text);
    }
    if (after.soundOn != before.soundOn)
        Tell(&view->Button(render::kButtonSound), QAccessible::NameChanged);
    if (after.hintsShown != before.hintsShown)
        Tell(&view->Button(render::kButtonHints), QAccessible::NameChanged);
    if (after.gameType != before.gameType)
        Tell(&view->Button(render::kButtonType), QAccessible::NameChanged);

    // A new board size reports the focus again even if the cursor kept its coordinates, as the
    // table was reset just before.
    if (after.cursorX >= 0 && (after.cursorX != before.cursorX || after.cursorY != before.cursorY ||
                               after.cols != before.cols || after.rows != before.rows))
        TellFocus();

    const QString said =
        reason == Reason::Turn ? a11y::TurnText(before, after) : a11y::ChangeText(before, after);
    if (!said.isEmpty())
        view->Notice().Show(said);
}

// The factory is asked about objects of all kinds. Returning nullptr for one that is not a game
// view, or a view without a watcher, leaves it to Qt's other factories.
QAccessibleInterface* MakeAccessible(const QString&, QObject* object) {
    auto* view = qobject_cast<CMyQuorbixView*>(object);
    if (view == nullptr)
        return nullptr;
    // Searched as a plain QObject by name, because CBoardSpeaker has no Q_OBJECT macro and cannot
    // be searched for by type.
    auto* speaker =
        view->findChild<QObject*>(QLatin1String(kSpeakerName), Qt::FindDirectChildrenOnly);
    if (speaker == nullptr)
        return nullptr;
    return new CAccessibleView(*view, *static_cast<CBoardSpeaker*>(speaker));
}

}  // namespace

// Call it once per view: the factory is shared by the whole process and installed the first time
// only, but each call adds a watcher, and two on one view would announce everything twice.
void InstallAccessibleBoard(CMyQuorbixView& view) {
    static bool installed = false;
    if (!installed) {
        QAccessible::installFactory(MakeAccessible);
        installed = true;
    }
    // Not leaked: the view is its QObject parent and deletes it.
    new CBoardSpeaker(view);
}
