// The members of the accessible objects that read the view, its session or the speaker.
#include "a11y/AccessibleParts.h"

#include <QCoreApplication>

#include "a11y/BoardSpeaker.h"
#include "view/MyQuorbixView.h"

namespace a11y {

// Each part is passed through Keep, which registers it and stores its id; the destructor deletes
// the parts by those ids. CBoardTable registers its cells itself and deletes them in its own
// destructor, so they don't go through Keep.
CAccessibleView::CAccessibleView(CMyQuorbixView& view, CBoardSpeaker& speaker)
    : QAccessibleWidget(&view, QAccessible::Pane), m_speaker(&speaker) {
    for (int i = 0; i < render::kToolbarButtons; ++i)
        m_buttons[i] = Keep(new CToolButton(*this, i));
    m_status = Keep(new CStatus(*this));
    m_table = Keep(new CBoardTable(*this));
    m_notice = Keep(new CNotice(*this));
}

// Every part's isValid ends here, so all of them turn invalid together once the speaker is gone.
// The QPointer becomes null by itself when the speaker is destroyed.
bool CAccessibleView::Alive() const {
    return !m_speaker.isNull() && isValid();
}

CMyQuorbixView& CAccessibleView::GameView() const {
    return *static_cast<CMyQuorbixView*>(widget());
}

// Without a speaker the answer is a default snapshot with 0 columns and 0 rows, so the table then
// reports no cells and Cell returns null.
const BoardState& CAccessibleView::State() const {
    static const BoardState kNone;
    return m_speaker ? m_speaker->State() : kNone;
}

// While the keyboard cursor shows, the focus is on a cell inside the view: cursor (3, 2) gives the
// cell described as row 3, column 4.
QAccessibleInterface* CAccessibleView::focusChild() const {
    const BoardState& s = State();
    if (GameView().hasFocus() && s.cursorX >= 0)
        return m_table->Cell(s.cursorX, s.cursorY);
    return QAccessibleWidget::focusChild();
}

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

QRect CPart::OnScreen(const QRect& game) const {
    const QRect widget = View().ToWidget(game);
    // Only the corner goes through mapToGlobal; ToWidget has already scaled the size.
    return QRect(View().mapToGlobal(widget.topLeft()), widget.size());
}

QString CToolButton::text(QAccessible::Text t) const {
    const BoardState& s = State();
    switch (t) {
        // The flags are inverted: 0 stands for sound on and for hints shown, 1 for off and hidden.
        case QAccessible::Name: {
            // The face's caption, as the table has it, in the state the speaker last saw.
            const render::ToolbarState shown{s.soundOn ? 0 : 1, s.hintsShown ? 0 : 1, s.gameType};
            const char* name =
                render::kToolbar[m_nIndex].name[render::ToolbarButtonState(m_nIndex, shown)];
            return name ? QCoreApplication::translate("Toolbar", name) : QString();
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

QRect CToolButton::rect() const {
    // Undoes the zoom, since OnScreen expects the game's pixels: a view 800 wide at zoom 200 gives
    // 400.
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
    // Indexed by button, so the order must follow the toolbar's.
    static const char* const kKeys[render::kToolbarButtons] = {"Ctrl+N", "S", "H", "T", "Tab"};
    return {QString::fromLatin1(kKeys[m_nIndex])};
}

QRect CStatus::rect() const {
    const BoardState& s = State();
    return OnScreen(
        QRect(0, render::kBandTop, render::BoardWidth(s.cols, s.tile), render::kBandRows));
}

// The notice borrows the status band's place. The view's childAt tries the status first, so a
// point there finds the status.
QRect CNotice::rect() const {
    return m_owner.Status().rect();
}

QAccessibleInterface* CCell::parent() const {
    return &m_table;
}

QAccessibleInterface* CCell::table() const {
    return &m_table;
}

QAccessible::State CCell::state() const {
    const BoardState& s = State();
    QAccessible::State st;
    st.focusable = true;
    st.selectable = true;
    st.readOnly = true;
    // With no selection both coordinates are -1, which matches no cell.
    st.selected = s.selX == m_nX && s.selY == m_nY;
    // Needs the view's own focus, as focusChild does, so the two agree.
    st.focused = s.cursorX == m_nX && s.cursorY == m_nY && View().hasFocus();
    return st;
}

}  // namespace a11y
