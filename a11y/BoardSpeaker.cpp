/*
 * Turns changes in the game into accessibility events. Signals from the view and the session lead
 * to Update, which reads a fresh board state, compares it with the one kept in m_state and reports
 * the differences: cells, selection, status, buttons, focus and finally the spoken notice. While
 * no assistive technology is active, the kept state is only marked stale, and State reads it again
 * on demand. Focus is also told when the view regains the keyboard.
 */
#include "a11y/BoardSpeaker.h"

#include <QAccessible>
#include <QEvent>
#include <QTimer>
#include <algorithm>

#include "a11y/AccessibleParts.h"
#include "view/GameSession.h"
#include "view/MyQuorbixView.h"

namespace a11y {

namespace {

// Null both when the view has no interface and when it has one of another type, so callers test
// the result.
CAccessibleView* AccessibleOf(QWidget& view) {
    return dynamic_cast<CAccessibleView*>(QAccessible::queryAccessibleInterface(&view));
}

void Tell(QAccessibleInterface* part, QAccessible::Event what) {
    if (part == nullptr)
        return;
    QAccessibleEvent event(part, what);
    QAccessible::updateAccessibility(&event);
}

}  // namespace

// The view is the parent and deletes the speaker, so m_view needs no null check.
CBoardSpeaker::CBoardSpeaker(CMyQuorbixView& view) : QObject(&view), m_view(view) {
    setObjectName(QLatin1String(kSpeakerName));
    CGameSession& session = view.session();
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

// The reference is to m_state itself, so a later Update changes what it shows; copy it to keep an
// old state.
const BoardState& CBoardSpeaker::State() {
    if (m_bStale) {
        m_state = ReadBoard(m_view.session());
        m_bStale = false;
    }
    return m_state;
}

bool CBoardSpeaker::eventFilter(QObject* watched, QEvent* event) {
    // When the view takes the keyboard back (a dialog closed, the window activated), the
    // cursor's cell takes the focus after the view's own focus report.
    if (watched == &m_view && event->type() == QEvent::FocusIn && QAccessible::isActive())
        QTimer::singleShot(0, this, [this] { TellFocus(); });
    // False lets the view handle the event as usual.
    return false;
}

void CBoardSpeaker::TellFocus() {
    if (!QAccessible::isActive() || !m_view.hasFocus())
        return;
    const BoardState& s = State();
    if (s.cursorX < 0)
        return;
    if (CAccessibleView* view = AccessibleOf(m_view))
        Tell(view->Table().Cell(s.cursorX, s.cursorY), QAccessible::Focus);
}

void CBoardSpeaker::Update(Reason reason) {
    if (!QAccessible::isActive()) {
        // Nobody listens: the state is read when it is next asked for.
        m_bStale = true;
        return;
    }
    // Without a state known before, there is nothing to compare: it becomes the start.
    const bool known = !m_bStale;
    // A copy, because the next line overwrites m_state. State() also clears m_bStale, so known has
    // to be taken before this call.
    const BoardState before = State();
    m_state = ReadBoard(m_view.session());
    const BoardState& after = m_state;
    CAccessibleView* view = AccessibleOf(m_view);
    // m_state is already the new state here, so the next Update has a start to compare with.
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
        // The smallest rectangle around the changed cells. If (2, 5) and (4, 3) change, it spans
        // rows 3 to 5 and columns 2 to 4, unchanged cells between them included. With no change,
        // bottom stays -1 and no table event is sent.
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
            // The event's state bits name what changed, not the new value, so the same event suits
            // the cell that lost the selection and the one that gained it.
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
        // Reported as a replacement of the whole text from position 0.
        QAccessibleTextUpdateEvent text(&view->Status(), 0, a11y::StatusText(before), status);
        QAccessible::updateAccessibility(&text);
    }
    if (after.soundOn != before.soundOn)
        Tell(&view->Button(render::kButtonSound), QAccessible::NameChanged);
    if (after.hintsShown != before.hintsShown)
        Tell(&view->Button(render::kButtonHints), QAccessible::NameChanged);
    if (after.gameType != before.gameType)
        Tell(&view->Button(render::kButtonType), QAccessible::NameChanged);

    // A new board size counts as a move even at the same coordinates, since the cell there is
    // another. TellFocus gets the state just read, because m_bStale is false by now.
    if (after.cursorX >= 0 && (after.cursorX != before.cursorX || after.cursorY != before.cursorY ||
                               after.cols != before.cols || after.rows != before.rows))
        TellFocus();

    const QString said =
        reason == Reason::Turn ? a11y::TurnText(before, after) : a11y::ChangeText(before, after);
    if (!said.isEmpty())
        view->Notice().Show(said);
}

}  // namespace a11y
