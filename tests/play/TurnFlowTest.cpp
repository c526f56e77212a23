// One turn on the board under real clicks: selecting, a refused swap, a swap with two chain
// reactions drawn frame by frame with its sounds, a tournament level passed, and the end of a
// game.
#include <QTemporaryDir>
#include <QTest>
#include <numeric>

#include "platform/Timings.h"

#include "tests/play/PlayRig.h"
#include "view/Commands.h"

using namespace play_test;

namespace {

using test_support::FindClock;
using test_support::kChainBoard;
using test_support::kChainFrames;
using test_support::kChainPoints;
using test_support::kLastMoveBoard;
using test_support::Simulate;
using test_support::TurnOutcome;

// Starts the chain-reaction turn with the real frame time and returns while it plays;
// `expected`, when given, receives what the turn ends with.
bool StartChainTurn(PlayRig& rig, TurnOutcome* expected = nullptr) {
    if (!rig.ok)
        return false;
    rig.MoveAway();
    rig.UseRows(kChainBoard, 6);
    rig.ClickCell(1, 6);
    if (expected)
        *expected = Simulate(rig.board(), 0, 6, 0, g_clockNow);
    rig.Press(rig.CellCentre(0, 6));
    return rig.Busy();
}

}  // namespace

class TurnFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFaces();
        InstallStrips(0);
    }

    // A click that only selects: one frame, no clearing, no sound, and the generator seeded
    // from the clock. A second click on the cell drops the selection; a click beside the board
    // changes nothing.
    void selectingClick() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        rig.UseRows(kChainBoard, 6);
        const CPuzzle before = rig.board();
        FrameCounter counter(&rig.w());

        g_clockNow = 4242;
        const int firstDraw = engine::Random(4242).Next();
        rig.ClickCell(2, 3);
        QCOMPARE(rig.board().SelX(), 2);
        QCOMPARE(rig.board().SelY(), 3);
        QCOMPARE(counter.frames, 1);
        QVERIFY(rig.sound.played.empty());
        QVERIFY(SameCells(before, rig.board()));
        QCOMPARE(rig.board().Score(), 0);
        engine::Random generator = rig.board().Generator();
        QCOMPARE(generator.Next(), firstDraw);

        rig.ClickCell(2, 3);
        QCOMPARE(rig.board().SelX(), -1);
        QCOMPARE(rig.board().SelY(), -1);
        QCOMPARE(counter.frames, 2);

        rig.ClickAt(QPoint(10, 200));  // the left side panel
        QCOMPARE(rig.board().SelX(), -1);
        QCOMPARE(counter.frames, 3);
        QVERIFY(SameCells(before, rig.board()));
    }

    // A refused swap and a click on a diagonal cell leave the board and the selection alone;
    // the next neighbour is tried from the same first cell.
    void refusedSwapKeepsSelection() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        rig.UseRows(kChainBoard, 6);
        const CPuzzle before = rig.board();
        rig.ClickCell(1, 6);

        CPuzzle probe = rig.board();
        probe.TrySwap(1, 5);
        QCOMPARE(probe.SelX(), 1);  // (1,6) with (1,5) makes no run

        FrameCounter counter(&rig.w());
        rig.ClickCell(1, 5);
        QCOMPARE(counter.frames, 1);
        QCOMPARE(rig.board().SelX(), 1);
        QCOMPARE(rig.board().SelY(), 6);
        QVERIFY(SameCells(before, rig.board()));

        rig.ClickCell(0, 5);  // diagonal
        QCOMPARE(counter.frames, 2);
        QCOMPARE(rig.board().SelX(), 1);
        QCOMPARE(rig.board().SelY(), 6);
        QVERIFY(SameCells(before, rig.board()));
        QVERIFY(rig.sound.played.empty());

        const TurnOutcome expected = Simulate(rig.board(), 0, 6, 0, g_clockNow);
        rig.ClickCell(0, 6);  // the move
        QCOMPARE(rig.board().SelX(), -1);
        QCOMPARE(rig.board().Score(), expected.score);
        QVERIFY(SameCells(expected.board, rig.board()));
        QVERIFY(Settled(rig.board()));
    }

    void swapWithTwoChainReactions_data() {
        QTest::addColumn<int>("soundOff");
        QTest::addColumn<int>("progress");
        QTest::newRow("sounds on") << 0 << 0;
        QTest::newRow("sounds off") << 1 << 0;
        // A simple game never changes level, however far past the target it is.
        QTest::newRow("simple game far past the level target") << 0 << 100000;
    }

    // Every clearing pass plays "MOVE" just before its own frame, every falling and refill step
    // is a frame of its own, and the turn ends on a settled board.
    void swapWithTwoChainReactions() {
        QFETCH(int, soundOff);
        QFETCH(int, progress);
        PlayRig rig({{"diff", "1"}, {"musicon", std::to_string(soundOff)}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        rig.UseRows(kChainBoard, 6);
        rig.Edit([&](CPuzzle::State& s) { s.progress = progress; });
        rig.ClickCell(1, 6);
        QCOMPARE(rig.board().SelX(), 1);

        const std::time_t clock = FindClock(rig.board(), 0, 6, 0, [&](const TurnOutcome& o) {
            return o.clears == 3 && o.score == kChainPoints && o.end == TurnEnd::Continue;
        });
        QVERIFY(clock != 0);
        const TurnOutcome expected = Simulate(rig.board(), 0, 6, 0, clock);

        FrameCounter counter(&rig.w());
        rig.sound.frames = &counter.frames;
        g_clockNow = clock;
        rig.ClickCell(0, 6);

        QCOMPARE(counter.frames, kChainFrames);
        if (soundOff == 0) {
            QCOMPARE(rig.sound.played, (std::vector<std::string>{"MOVE", "MOVE", "MOVE"}));
            // After the click's frame; after the 7 frames of the first pass; after the 3 of
            // the second.
            QCOMPARE(rig.sound.atFrame, (std::vector<int>{1, 8, 11}));
        } else {
            QVERIFY(rig.sound.played.empty());
        }
        QCOMPARE(rig.board().Score(), kChainPoints);
        QCOMPARE(rig.board().Level(), 0);
        QVERIFY(SameCells(expected.board, rig.board()));
        QVERIFY(Settled(rig.board()));
        rig.sound.frames = nullptr;
    }

    // With the real frame time the event loop plays the turn: the click returns with the cascade
    // under way, the frames come in order, and a command and a click that arrive meanwhile wait
    // and are handled in order after the last frame.
    void framesPlayedByTheEventLoop() {
        PlayRig rig({{"diff", "1"}, {"NTexture", "3"}}, 768, timing::kFrameHoldMs);
        QVERIFY(rig.ok);
        rig.MoveAway();
        rig.UseRows(kChainBoard, 6);
        rig.ClickCell(1, 6);
        const QPoint target = rig.CellCentre(0, 6);
        const std::time_t clock = FindClock(rig.board(), 0, 6, 0, [&](const TurnOutcome& o) {
            return o.clears == 3 && o.end == TurnEnd::Continue;
        });
        QVERIFY(clock != 0);

        std::vector<int> order;
        connect(&rig.v(), &CGameSession::framePresented, this,
                [&](int index) { order.push_back(index); });
        g_clockNow = clock;
        rig.Press(target);
        QVERIFY(rig.Busy());
        QCOMPARE(order, (std::vector<int>{0, 1}));  // the swap and the first clearing

        rig.w().session().Handle(cmd::TilesetCommand(6));
        rig.Press(rig.CellCentre(3, 3));
        QCOMPARE(rig.v().settings().Tileset(), 3);
        QVERIFY(rig.WaitForRest());

        // Every frame of the turn, then the one frame of the queued click that selects.
        std::vector<int> all(kChainFrames);
        std::iota(all.begin(), all.end(), 0);
        all.push_back(0);
        QCOMPARE(order, all);
        QCOMPARE(rig.sound.played.size(), std::size_t{3});
        QCOMPARE(rig.v().settings().Tileset(), 6);
        QCOMPARE(rig.store.values["NTexture"], std::string("6"));
        QCOMPARE(rig.board().SelX(), 3);
        QCOMPARE(rig.board().SelY(), 3);
    }

    // Blink ticks that fall inside a turn become one tick after it: two of them leave the hint
    // frames inverted once.
    void ticksDuringATurnBecomeOne() {
        PlayRig rig({{"diff", "1"}}, 768, timing::kFrameHoldMs);
        QVERIFY(StartChainTurn(rig));
        rig.v().Handle(input::Tick{});
        rig.v().Handle(input::Tick{});
        QVERIFY(rig.WaitForRest());
        const QImage blinked = rig.v().surface().image().copy();
        rig.Redraw();  // the frames as drawn, not inverted
        QVERIFY(rig.board().CountMoves() > 0);
        QVERIFY(rig.v().surface().image() != blinked);
        rig.v().Handle(input::Tick{});
        QCOMPARE(rig.v().surface().image(), blinked);
    }

    // Closing the window during a cascade closes it at once, and the view can go away with its
    // turn unfinished: the game it keeps is the board the turn ends with, and no frame of the
    // turn comes after it.
    void closingDuringACascade() {
        QTemporaryDir dir;
        auto kept = std::make_shared<settings::SavedGameStore>(dir.path());
        PlayRig rig({{"diff", "1"}}, 768, timing::kFrameHoldMs, kept);
        TurnOutcome expected;
        QVERIFY(StartChainTurn(rig, &expected));
        QVERIFY(rig.w().close());
        QVERIFY(!rig.w().isVisible());
        rig.view.reset();
        QTest::qWait(2 * timing::kFrameHoldMs);

        CPuzzle saved;
        engine::SavedGameSettings settings;
        QCOMPARE(kept->Load(saved, settings), settings::SavedGameStore::LoadOutcome::Loaded);
        QVERIFY(SameCells(saved, expected.board));
        QCOMPARE(saved.Score(), expected.score);
        QCOMPARE(saved.SelX(), -1);
    }

    // A tournament turn that passes the target starts the next level at once, even when it
    // leaves no move: the score carries over, the level counts up, the progress starts again.
    void tournamentLevelChange() {
        PlayRig rig({{"diff", "0"}, {"TypeOfGame", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        rig.UseRows(kLastMoveBoard, 15);
        const CPuzzle& b = rig.board();
        QVERIFY(b.IsTournament());
        // Equal to the target is not yet complete.
        rig.Edit([](CPuzzle::State& s) {
            s.score = 1000;
            s.progress = s.levelTarget;
        });
        QVERIFY(!b.IsLevelComplete());
        rig.ClickCell(2, 5);

        const std::time_t clock = FindClock(rig.board(), 2, 6, 0, [](const TurnOutcome& o) {
            return o.end == TurnEnd::GameOver;  // as a simple game this turn would end it
        });
        QVERIFY(clock != 0);
        ModalDriver driver([](QWidget* modal) { modal->close(); });
        FrameCounter counter(&rig.w());
        g_clockNow = clock;
        rig.ClickCell(2, 6);

        QCOMPARE(driver.opened, 0);
        QCOMPARE(b.Level(), 1);
        QCOMPARE(b.Score(), 1000 + 3 * 2);
        QCOMPARE(b.Progress(), 0);
        QCOMPARE(b.SelX(), -1);
        QCOMPARE(b.SelY(), -1);
        QVERIFY(b.IsTournament());
        QVERIFY(Settled(b));
        QVERIFY(b.CountMoves() > 0);
        // Click, clearing, one fall, one refill, then the new level's board.
        QCOMPARE(counter.frames, 5);
    }

    void gameEnds_data() {
        QTest::addColumn<QString>("gameType");
        QTest::newRow("simple game") << "0";
        QTest::newRow("tournament before its target") << "1";
    }

    // A turn that leaves no move ends the game: the end-of-game dialog comes up inside the
    // turn, a click on the board meanwhile starts no second turn but waits for the new game.
    void gameEnds() {
        QFETCH(QString, gameType);
        PlayRig rig({{"diff", "0"}, {"TypeOfGame", gameType.toStdString()}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        rig.UseRows(kLastMoveBoard, 15);
        rig.ClickCell(2, 5);
        const int tournament = gameType.toInt();
        const std::time_t clock =
            FindClock(rig.board(), 2, 6, tournament,
                      [](const TurnOutcome& o) { return o.end == TurnEnd::GameOver; });
        QVERIFY(clock != 0);

        const CPuzzle* board = &rig.board();
        bool selectionDuringDialog = false;
        bool gridKeptDuringDialog = false;
        ModalDriver driver([&](QWidget* modal) {
            const CPuzzle during = *board;
            rig.Press(rig.CellCentre(3, 3));
            selectionDuringDialog = board->HasSelection();
            gridKeptDuringDialog = SameCells(during, *board);
            modal->close();
        });
        g_clockNow = clock;
        rig.ClickCell(2, 6);

        QCOMPARE(driver.opened, 1);
        QVERIFY(!selectionDuringDialog);
        QVERIFY(gridKeptDuringDialog);
        QCOMPARE(rig.sound.played.front(), std::string("MOVE"));
        // The new game: nothing scored, a settled board with a move, the same type and size.
        QCOMPARE(board->Score(), 0);
        QCOMPARE(board->Level(), 0);
        QCOMPARE(board->Cols(), 7);
        QCOMPARE(int(board->IsTournament()), tournament);
        QVERIFY(Settled(*board));
        QVERIFY(board->CountMoves() > 0);

        // The click made on the finished board while its dialog was open was for that board:
        // the new one does not take it.
        QVERIFY(!board->HasSelection());
    }

    // Clicks and keys made during the last cascade of a game belong to the board that ends:
    // dropped with it, while a menu command made meanwhile still runs after the dialogs.
    void inputDuringTheLastCascadeIsDropped() {
        PlayRig rig({{"diff", "0"}}, 768, timing::kFrameHoldMs);
        QVERIFY(rig.ok);
        QVERIFY(ReadyTheLastTurn(rig));
        ModalDriver driver([](QWidget* modal) { modal->close(); });
        rig.Press(rig.CellCentre(2, 6));
        QVERIFY(rig.Busy());
        rig.Press(rig.CellCentre(4, 4));
        QTest::keyClick(&rig.w(), Qt::Key_Right);
        QTest::keyClick(&rig.w(), Qt::Key_Space);
        rig.v().Handle(cmd::TilesetCommand(2));
        QVERIFY(rig.WaitForRest());
        QCOMPARE(driver.opened, 1);
        QCOMPARE(rig.board().Score(), 0);  // the new game
        QVERIFY(!rig.board().HasSelection());
        QVERIFY(rig.v().cursorRect().isNull());
        QCOMPARE(rig.v().settings().Tileset(), 2);
    }

    // After the end-of-game dialogs the new board shows its hint frames for a whole phase: the
    // blink ticks that came while the dialogs were open do not invert them at once.
    void blinkStartsAfreshAfterTheEndOfAGame() {
        PlayRig rig({{"diff", "0"}});
        QVERIFY(rig.ok);
        QVERIFY(ReadyTheLastTurn(rig));
        ModalDriver driver([&rig](QWidget* modal) {
            rig.v().Handle(input::Tick{});
            rig.v().Handle(input::Tick{});
            rig.v().Handle(input::Tick{});
            modal->close();
        });
        rig.ClickCell(2, 6);
        QCOMPARE(driver.opened, 1);
        const QImage shown = rig.v().surface().image().copy();
        QVERIFY(rig.board().CountMoves() > 0);
        rig.Redraw();  // the new board with its frames as drawn
        QCOMPARE(shown, rig.v().surface().image());
    }
};

QTEST_MAIN(TurnFlowTest)
#include "TurnFlowTest.moc"
