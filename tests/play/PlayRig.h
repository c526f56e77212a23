// What the playing tests share: a game view with injected services (an in-memory settings
// store, a sound player that only records, a chosen screen height, no frame holds, a fixed
// clock), pictures of known colours so a pixel tells which picture was drawn, a counter of the
// frames that reach the screen, and a driver for the modal dialogs that the end of a game opens.
#pragma once

#include <QApplication>
#include <QColor>
#include <QImage>
#include <QPainter>
#include <QPoint>
#include <QTest>
#include <QTimer>
#include <QWidget>
#include <cstring>
#include <ctime>
#include <functional>
#include <initializer_list>
#include <memory>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "engine/Puzzle.h"
#include "platform/Bitmaps.h"
#include "platform/Sound.h"
#include "savedgame/SavedGameStore.h"
#include "settings/SettingsStore.h"
#include "tests/support/BoardText.h"
#include "tests/support/TestSupport.h"
#include "tests/support/doubles/BitmapOverrides.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "view/MyQuorbixView.h"
#include "view/SessionLinks.h"

namespace play_test {

// --- The clock that seeds the generator ----------------------------------------------------------

using test_support::g_clockNow;
using test_support::TestClock;

// --- Pictures of known colours -----------------------------------------------------------------

// Toolbar faces: one solid colour each, its green channel the picture's number.
inline QRgb FaceColour(int face) {
    return qRgb(10, face, 200);
}

// Tile strips: kind k is a solid square; `shade` tells two sets of the same strip apart.
inline QRgb TileColour(int kind, int shade) {
    return qRgb(30 + 12 * kind, 90 + shade, 60);
}

inline QImage Solid(int w, int h, QRgb colour) {
    QImage image(w, h, QImage::Format_RGB32);
    image.fill(colour);
    return image;
}

inline void InstallFaces() {
    for (int face = 142; face <= 164; ++face)
        if (face != 155)
            test_support::OverrideBitmap(face, Solid(64, 64, FaceColour(face)));
}

inline constexpr int kStrips[8] = {157, 158, 159, 165, 166, 167, 172, 174};

inline void InstallStrips(int shade) {
    for (int strip : kStrips) {
        QImage image(600, 40, QImage::Format_RGB32);
        QPainter painter(&image);
        for (int k = 0; k < 15; ++k)
            painter.fillRect(40 * k, 0, 40, 40, QColor(TileColour(k, shade)));
        painter.end();
        test_support::OverrideBitmap(strip, image);
    }
}

using test_support::FrameCounter;
using test_support::ModalDriver;
using test_support::RecordingSound;

// --- The view ------------------------------------------------------------------------------------

class PlayRig {
public:
    // `stored`: settings in the store before the view reads them.
    explicit PlayRig(std::initializer_list<std::pair<std::string, std::string>> stored = {},
                     int screenHeight = 768, int frameHoldMs = 0,
                     std::shared_ptr<settings::SavedGameStore> savedGame = nullptr) {
        for (auto& [name, text] : stored)
            store.values[name] = text;
        screen = screenHeight;
        ViewServices services;
        services.store = &store;
        services.sound = &sound;
        services.screenHeight = [this] { return screen; };
        services.frameHoldMs = frameHoldMs;
        services.savedGame = std::move(savedGame);
        services.clock = &TestClock;
        view = std::make_unique<CMyQuorbixView>(services);
        // What the main frame connects: the dialogs, closing and the sounds.
        ConnectSession(view->session(), *view, services);
        view->OnCreate();
        view->show();
        ok = QTest::qWaitForWindowExposed(view.get());
        QCoreApplication::processEvents();
    }
    ~PlayRig() = default;
    PlayRig(const PlayRig&) = delete;
    PlayRig& operator=(const PlayRig&) = delete;

    CGameSession& v() { return view->session(); }
    CMyQuorbixView& w() { return *view; }
    const CPuzzle& board() const { return view->session().board(); }

    // Puts `b` in play (and on the screen).
    void Load(const CPuzzle& b) { v().LoadBoard(b); }
    // The board in play, changed by `change` (on its state), put in play again.
    template <class F>
    void Edit(F&& change) {
        CPuzzle::State s = board().GetState();
        change(s);
        CPuzzle b;
        b.SetState(s);
        Load(b);
    }
    // A hand-made board of `kinds` kinds in play (see test_support::FreshBoard).
    void UseRows(const std::vector<std::string>& rows, int kinds) {
        Load(test_support::FreshBoard(board(), rows, kinds));
    }
    // Draws the board in play again, as a turn does: the hint frames as drawn, not blinked.
    void Redraw() { Load(CPuzzle(board())); }

    QRgb Pixel(int x, int y) const { return view->surface().pixel(x, y) | 0xFF000000u; }

    // The picture that toolbar button `index` shows on the surface, by its colour; -1 when the
    // colour is none of the faces.
    int FaceShown(int index) const {
        const int x = (view->width() - 344) / 2 + 70 * index + 32;
        const QRgb colour = Pixel(x, 42);
        if (qRed(colour) != 10 || qBlue(colour) != 200)
            return -1;
        return qGreen(colour);
    }

    // Pixel centre of a cell of the board.
    QPoint CellCentre(int x, int y) const {
        return test_support::CellCentre(x, y, view->session().tileSize());
    }

    // Real input through the window system's events.
    void MoveTo(QPoint at) { QTest::mouseMove(view.get(), at); }
    // A click, and the turn it starts played to its end by the event loop.
    void ClickAt(QPoint at) {
        Press(at);
        WaitForRest();
    }
    void ClickCell(int x, int y) { ClickAt(CellCentre(x, y)); }
    // A click that does not wait for its turn.
    void Press(QPoint at) { QTest::mouseClick(view.get(), Qt::LeftButton, {}, at); }
    bool Busy() const { return view->session().turns().IsBusy(); }
    // Lets the event loop play the frames of a turn until the board is at rest.
    bool WaitForRest(int timeoutMs = 10000) {
        return QTest::qWaitFor([this] { return !Busy(); }, timeoutMs);
    }

    // Moves the pointer somewhere no button reacts to, so every hover flag is clear.
    void MoveAway() {
        MoveTo(QPoint(3, 300));
        MoveTo(QPoint(4, 301));
    }

    settings::MemorySettingsStore store;
    RecordingSound sound;
    int screen = 768;
    std::unique_ptr<CMyQuorbixView> view;
    bool ok = false;
};

using test_support::SameCells;
using test_support::Settled;

// Readies the last turn of a game: test_support::kLastMoveBoard in play with (2,5) selected, and
// the clock set so that the move onto (2,6) leaves no move. False when no such clock is found.
inline bool ReadyTheLastTurn(PlayRig& rig) {
    rig.MoveAway();
    rig.UseRows(test_support::kLastMoveBoard, 15);
    rig.ClickCell(2, 5);
    const std::time_t clock = test_support::FindClock(
        rig.board(), 2, 6, rig.v().settings().GameType(),
        [](const test_support::TurnOutcome& o) { return o.end == TurnEnd::GameOver; });
    if (clock == 0)
        return false;
    g_clockNow = clock;
    return true;
}

}  // namespace play_test
