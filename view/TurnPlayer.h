// Plays a turn frame by frame on the event loop.
//
// A turn is worked out at once (each step's board one frame); the player shows the click's frame
// and the first step at once, then each further step when the one before has been held for the
// frame time. It reports each frame as it begins (frameStarting, before it is drawn: the sound of
// a clearing step follows that signal, so the sound is under way as its frame reaches the screen)
// and once it is on the screen (framePresented), the end of the frames while the turn still holds
// the input (turnEnding: the game over's dialogs run there), and the turn's end at rest
// (turnFinished). Everything runs on the GUI thread; nothing here waits.
#pragma once

#include <QElapsedTimer>
#include <QObject>
#include <QTimer>
#include <cstddef>
#include <functional>
#include <vector>

#include "engine/Puzzle.h"

class CTurnPlayer : public QObject {
    Q_OBJECT

public:
    struct Frame {
        CPuzzle board;
        bool clearing = false;  // a clearing step: its sound starts with the frame
    };
    // Draws a frame's board and puts it on the screen.
    using Presenter = std::function<void(const CPuzzle& board)>;

    CTurnPlayer(int frameHoldMs, Presenter present);

    int FrameHoldMs() const { return m_nFrameHoldMs; }
    // Whether a turn is being played: its frames, or what runs at its end (turnEnding).
    bool IsBusy() const { return m_bBusy; }
    // The board on the screen while a turn plays; nullptr at rest.
    const CPuzzle* ShownBoard() const;
    // How the turn being played ends (Continue at rest).
    TurnEnd Ending() const { return m_end; }

    // Plays the frames of a turn that ends as `end` says. At least one frame.
    void Play(std::vector<Frame> frames, TurnEnd end);
    // Skips the frames left and ends the turn now (from the event loop: the end of a turn may
    // open dialogs).
    void FinishSoon();

signals:
    void frameStarting(int index, bool clearing);
    void framePresented(int index, bool clearing);
    void turnEnding(TurnEnd end, bool changed);
    void turnFinished();

private:
    void Present(std::size_t index);
    void OnFrameDue();
    // Starts the timer for frame `index` (from 2) at its due time.
    void StartTimerFor(std::size_t index);
    void Finish();

    int m_nFrameHoldMs;
    Presenter m_present;
    bool m_bBusy = false;
    std::vector<Frame> m_frames;
    std::size_t m_nShown = 0;
    TurnEnd m_end = TurnEnd::Continue;
    QElapsedTimer m_clock;
    QTimer m_timer;
};
