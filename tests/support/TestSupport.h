// What the window tests share: a sound player that records what it is asked to play, a counter
// of the frames a widget puts on the screen, a driver for modal dialogs, and what the window tests
// add to the hand-made boards of BoardText.h.
#pragma once

#include <QApplication>
#include <QObject>
#include <QPoint>
#include <QStringList>
#include <QTimer>
#include <QWidget>
#include <functional>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "tests/support/BoardText.h"

namespace test_support {

// Records every sound started (while enabled); with `frames` set, also how many frames had been
// shown at that moment.
class RecordingSound : public platform::ISound {
public:
    std::vector<std::string> played;
    const int* frames = nullptr;
    std::vector<int> atFrame;

    // What was played, as a list of names.
    QStringList names() const;

protected:
    void Start(platform::SoundId id) override;
};

// Counts the paints of a widget: every frame that reaches the screen.
class FrameCounter : public QObject {
public:
    explicit FrameCounter(QWidget* widget);
    ~FrameCounter() override;
    int frames = 0;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QWidget* m_widget;
};

// Runs `act` on the next modal window that opens (other than `except`), from inside that
// window's own event loop. Polls, so it does not matter whether the timer fires before or after
// exec() has shown the window. acted() tells whether it ran.
class ModalDriver {
public:
    explicit ModalDriver(std::function<void(QWidget*)> act, QWidget* except = nullptr);
    int opened = 0;
    bool acted() const { return opened > 0; }

private:
    std::function<void(QWidget*)> m_act;
    QWidget* m_except;
    QTimer m_timer;
};

// --- Hand-made boards and their cells ----------------------------------------------------------

// `board` with the cells of `rows` (as SetRows) and `kinds` kinds of tile, nothing scored, no
// progress and nothing selected: a game just begun on a hand-made board. Everything else (size,
// difficulty, game type, level, tileset, hints) stays as `board` has it.
CPuzzle FreshBoard(const CPuzzle& board, const std::vector<std::string>& rows, int kinds);

// A 7 x 7 board of 15 kinds whose only move is (2,5) down onto (2,6), making N N N in the bottom
// row. After it the board holds 15 kinds in a pattern without pairs, so the refilled board
// usually has no move left: the last turn of a game (test_support::FindClock picks a clock for
// which it is).
inline const std::vector<std::string> kLastMoveBoard = {
    "ADGJMAD",  //
    "HKNBEHK",  //
    "OCFILOC",  //
    "GJMADGJ",  //
    "NBEHKNB",  //
    "FINOCFI",  //
    "NNDGJMA",  //
};

// Whether two boards hold the same tiles in every cell.
bool SameCells(const CPuzzle& a, const CPuzzle& b);

// Whether every cell of the board holds a tile and none lies in a run.
bool Settled(const CPuzzle& board);

// The centre of cell (x, y) in the game's pixels, at tile size `tile`.
QPoint CellCentre(int x, int y, int tile);

}  // namespace test_support
