// The frames of a turn on the event loop.
#include "view/TurnPlayer.h"

#include <algorithm>
#include <utility>

CTurnPlayer::CTurnPlayer(int frameHoldMs, Presenter present)
    : m_nFrameHoldMs(frameHoldMs), m_present(std::move(present)) {
    m_timer.setSingleShot(true);
    m_timer.setTimerType(Qt::PreciseTimer);
    connect(&m_timer, &QTimer::timeout, this, &CTurnPlayer::OnFrameDue);
}

const CPuzzle* CTurnPlayer::ShownBoard() const {
    return m_bBusy && m_nShown < m_frames.size() ? &m_frames[m_nShown].board : nullptr;
}

void CTurnPlayer::Play(std::vector<Frame> frames, TurnEnd end) {
    if (frames.empty())
        return;
    m_frames = std::move(frames);
    m_end = end;
    m_bBusy = true;
    m_clock.start();
    // The click's frame, then at once the first step of the cascade; every step after that
    // follows when the one before has been held for the frame time.
    Present(0);
    if (m_frames.size() > 1) {
        Present(1);
        StartTimerFor(2);
    } else {
        Finish();
    }
}

void CTurnPlayer::FinishSoon() {
    if (!m_bBusy || m_frames.empty())
        return;
    m_timer.stop();
    QTimer::singleShot(0, this, [this] {
        if (m_bBusy && !m_frames.empty() && !m_timer.isActive())
            Finish();
    });
}

void CTurnPlayer::Present(std::size_t index) {
    m_nShown = index;
    emit frameStarting(static_cast<int>(index), m_frames[index].clearing);
    m_present(m_frames[index].board);
    emit framePresented(static_cast<int>(index), m_frames[index].clearing);
}

void CTurnPlayer::OnFrameDue() {
    const std::size_t next = m_nShown + 1;
    if (next >= m_frames.size()) {
        Finish();
        return;
    }
    Present(next);
    StartTimerFor(next + 1);
}

void CTurnPlayer::StartTimerFor(std::size_t index) {
    // Frame k (from 1) is due k - 1 frame times after the turn began: waiting for the due time
    // rather than a fixed interval keeps a late frame (or the drawing of the two first ones)
    // from delaying all that follow. The wait is rounded to the nearest millisecond, not down.
    const qint64 dueNs = static_cast<qint64>(index - 1) * m_nFrameHoldMs * 1000000;
    const qint64 leftNs = std::max<qint64>(0, dueNs - m_clock.nsecsElapsed());
    m_timer.start(static_cast<int>((leftNs + 500000) / 1000000));
}

void CTurnPlayer::Finish() {
    // A click that only selected changed nothing that is kept.
    const bool changed = m_frames.size() > 1;
    const TurnEnd end = m_end;
    m_frames.clear();
    m_nShown = 0;
    // Still busy here: what the end of the turn runs (the end of a game, its dialogs) holds the
    // input as the frames did.
    emit turnEnding(end, changed);
    m_end = TurnEnd::Continue;
    m_bBusy = false;
    emit turnFinished();
}
