// The watcher that speaks: it follows the game and tells the accessibility layer what changed.
// The keyboard cursor is the accessible focus: each move of it reports a focus change on the
// cell under it. After each turn the changed cells report their new names and the notice is
// shown with the turn's text, which a screen reader speaks at once. All of it is idle while no
// assistive technology listens.
#pragma once

#include <QObject>

#include "a11y/AccessibleState.h"

class CMyQuorbixView;
class QEvent;

namespace a11y {

// The object name of the view's speaker, by which the view's accessible interface finds it.
inline constexpr const char* kSpeakerName = "quorbix-accessible-board";

// Watches the game and tells the accessibility layer what changed. It keeps the state that the
// accessible objects show, read again at every change the window presents. A child of the view.
class CBoardSpeaker : public QObject {
public:
    explicit CBoardSpeaker(CMyQuorbixView& view);

    CMyQuorbixView& View() const { return m_view; }

    const BoardState& State();

    // The board's focus: the cell under the keyboard cursor while the view has the keyboard.
    void TellFocus();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    enum class Reason { Turn, Change };
    void Update(Reason reason);

    CMyQuorbixView& m_view;
    BoardState m_state;
    bool m_bStale = true;
};

}  // namespace a11y
