// Playing with the keyboard and by dragging, under real key and mouse events: the cursor and its
// edges, Space and Enter as a click on the cursor's cell, Esc, the cursor's own pixels and their
// clean removal, keys waiting for a turn, the toolbar's keys and tooltips; a drag that swaps, a
// drag back to the start, a drag toward a far cell.
#include <QMessageBox>
#include <QPushButton>
#include <QTest>
#include <optional>

#include "platform/Timings.h"
#include "render/Layout.h"
#include "tests/play/PlayRig.h"
#include "view/Commands.h"

using namespace play_test;

namespace {

using test_support::TurnOutcome;

// The chain-reaction board, nothing scored.
void UseBoard(PlayRig& rig) {
    rig.UseRows(test_support::kChainBoard, 6);
}

// What a click on cell (x, y) does to the board in play at the clock of now.
TurnOutcome Expected(PlayRig& rig, int x, int y) {
    return test_support::Simulate(rig.board(), x, y, 0, g_clockNow);
}

void Key(PlayRig& rig, Qt::Key key, int times = 1) {
    for (int i = 0; i < times; ++i)
        QTest::keyClick(&rig.w(), key);
}

// The keyboard cursor's cell; (-1, -1) while it is hidden.
QPoint Cursor(PlayRig& rig) {
    const std::optional<render::Cell> cell = rig.v().cursor();
    return cell ? QPoint(cell->x, cell->y) : QPoint(-1, -1);
}

// What the screen shows of a view rectangle, and what the surface holds there.
QImage Shown(PlayRig& rig, const QRect& r) {
    return rig.w().grab(r).toImage().convertToFormat(QImage::Format_RGB32);
}
QImage Drawn(PlayRig& rig, const QRect& r) {
    return rig.v().surface().image().copy(r).convertToFormat(QImage::Format_RGB32);
}

// A drag with the left button from one view pixel to another.
void Drag(PlayRig& rig, QPoint from, QPoint to) {
    QTest::mousePress(&rig.w(), Qt::LeftButton, {}, from);
    QTest::mouseMove(&rig.w(), to);
    QTest::mouseRelease(&rig.w(), Qt::LeftButton, {}, to);
    rig.WaitForRest();
}

}  // namespace

class KeyboardDragTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFaces();
        InstallStrips(0);
    }

    // The view has the keys from the start. The first arrow shows the cursor on the top-left
    // cell without moving it; the next ones move it a cell and stop at the edges; a click on the
    // board hides it until the next arrow.
    void cursorMovesAndStopsAtTheEdges() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        QVERIFY(rig.w().hasFocus() || !QGuiApplication::focusWindow());
        QVERIFY(rig.v().cursorRect().isNull());
        Key(rig, Qt::Key_Right);
        QCOMPARE(Cursor(rig), QPoint(0, 0));
        Key(rig, Qt::Key_Right, 3);
        QCOMPARE(Cursor(rig), QPoint(3, 0));
        Key(rig, Qt::Key_Up);
        QCOMPARE(Cursor(rig), QPoint(3, 0));
        Key(rig, Qt::Key_Down, 10);
        QCOMPARE(Cursor(rig), QPoint(3, 6));
        Key(rig, Qt::Key_Right, 10);
        QCOMPARE(Cursor(rig), QPoint(6, 6));
        Key(rig, Qt::Key_Left, 10);
        QCOMPARE(Cursor(rig), QPoint(0, 6));
        QCOMPARE(rig.v().cursorRect(), QRect(80, 105 + 6 * 40, 40, 40));

        rig.MoveAway();
        rig.ClickCell(4, 4);
        QVERIFY(rig.v().cursorRect().isNull());
        Key(rig, Qt::Key_Down);
        QCOMPARE(Cursor(rig), QPoint(0, 0));
    }

    // Space and Enter act as a click on the cursor's cell: select, deselect, and the swap with
    // its whole turn; Esc drops the selection.
    void spaceAndEnterClickTheCursorCell() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        UseBoard(rig);
        Key(rig, Qt::Key_Down);
        Key(rig, Qt::Key_Down, 6);
        Key(rig, Qt::Key_Right);  // (1,6)
        Key(rig, Qt::Key_Space);
        QCOMPARE(rig.board().SelX(), 1);
        QCOMPARE(rig.board().SelY(), 6);
        // The selection is drawn where the cursor is: the shrunk tile of kind A in the middle.
        QCOMPARE(rig.Pixel(80 + 40 + 20, 105 + 6 * 40 + 20), TileColour(0, 0) | 0xFF000000u);
        Key(rig, Qt::Key_Escape);
        QCOMPARE(rig.board().SelX(), -1);
        Key(rig, Qt::Key_Enter);
        QCOMPARE(rig.board().SelX(), 1);
        Key(rig, Qt::Key_Return);
        QCOMPARE(rig.board().SelX(), -1);

        Key(rig, Qt::Key_Space);
        Key(rig, Qt::Key_Left);  // (0,6)
        const TurnOutcome expected = Expected(rig, 0, 6);
        Key(rig, Qt::Key_Return);
        QVERIFY(rig.WaitForRest());
        QCOMPARE(rig.board().Score(), expected.score);
        QVERIFY(SameCells(expected.board, rig.board()));
        QCOMPARE(rig.board().SelX(), -1);
        QVERIFY(Settled(rig.board()));
    }

    // The cursor is a frame of its own on the screen, over the surface: white ring, black edges,
    // the tile's middle untouched. Moving it away shows the surface again exactly, also where a
    // hint frame is inverted at that moment.
    void cursorPixelsAndTheirRemoval() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        UseBoard(rig);
        QCOMPARE(rig.board().FindMoves().IsHinted(1, 6), 1);
        Key(rig, Qt::Key_Down);
        Key(rig, Qt::Key_Down, 6);
        Key(rig, Qt::Key_Right);
        const QRect cell = rig.v().cursorRect();
        QCOMPARE(cell, QRect(120, 345, 40, 40));
        // Blink: the hint frame under the cursor is inverted now.
        rig.v().Handle(input::Tick{});
        const QImage shown = Shown(rig, cell);
        const QImage drawn = Drawn(rig, cell);
        QCOMPARE(shown.pixel(3, 20) & 0xFFFFFFu, 0xFFFFFFu);   // the ring, left side
        QCOMPARE(shown.pixel(20, 36) & 0xFFFFFFu, 0xFFFFFFu);  // bottom side
        QCOMPARE(shown.pixel(0, 20) & 0xFFFFFFu, 0u);          // its edge
        QCOMPARE(shown.pixel(6, 20) & 0xFFFFFFu, drawn.pixel(6, 20) & 0xFFFFFFu);  // inside it
        QCOMPARE(shown.pixel(20, 20), drawn.pixel(20, 20));  // the tile's middle
        QVERIFY(shown != drawn);

        Key(rig, Qt::Key_Up);
        QCOMPARE(Shown(rig, cell), Drawn(rig, cell));
        rig.v().Handle(input::Tick{});
        QCOMPARE(Shown(rig, cell), Drawn(rig, cell));
        const QRect now = rig.v().cursorRect();
        rig.ClickCell(5, 0);  // a click hides it
        QCOMPARE(Shown(rig, now), Drawn(rig, now));
    }

    // Keys pressed while a turn plays wait for it, in order with the clicks.
    void keysWaitForTheTurn() {
        PlayRig rig({{"diff", "1"}}, 768, timing::kFrameHoldMs);
        QVERIFY(rig.ok);
        rig.MoveAway();
        UseBoard(rig);
        rig.ClickCell(1, 6);
        rig.Press(rig.CellCentre(0, 6));
        QVERIFY(rig.Busy());
        Key(rig, Qt::Key_Right);
        Key(rig, Qt::Key_Right);
        Key(rig, Qt::Key_Space);
        QVERIFY(rig.v().cursorRect().isNull());
        QVERIFY(rig.WaitForRest());
        QCOMPARE(Cursor(rig), QPoint(1, 0));
        QCOMPARE(rig.board().SelX(), 1);
        QCOMPARE(rig.board().SelY(), 0);
    }

    // S, H, T and Tab act as the sound, hints, game type and next-tileset buttons; every button
    // tells what it does, with its key.
    void toolbarKeysAndTips() {
        PlayRig rig;
        QVERIFY(rig.ok);
        Key(rig, Qt::Key_S);
        QCOMPARE(rig.v().settings().SoundOff(), 1);
        QCOMPARE(rig.store.values["musicon"], std::string("1"));
        QVERIFY(!rig.sound.isEnabled());
        Key(rig, Qt::Key_H);
        QCOMPARE(rig.v().settings().HideHints(), 1);
        Key(rig, Qt::Key_T);
        QCOMPARE(rig.v().settings().GameType(), 1);
        QVERIFY(rig.board().IsTournament());
        Key(rig, Qt::Key_Tab);
        QCOMPARE(rig.v().settings().Tileset(), 5);
        QVERIFY(rig.w().hasFocus() || !QGuiApplication::focusWindow());

        const char* keys[] = {"Ctrl+N", "(S)", "(H)", "(T)", "(Tab)"};
        for (int i = 0; i < 5; ++i)
            QVERIFY2(ToolbarTip(i, rig.v().settings()).contains(QLatin1String(keys[i])), keys[i]);
        QVERIFY(ToolbarTip(1, rig.v().settings()).contains(QLatin1String("off: switch it on")));
    }

    // A new board never keeps the keyboard cursor off its cells: from the far corner of a 12 x 12
    // board, choosing 7 x 7 leaves the cursor on the new far corner, and Space acts there.
    void cursorStaysOnASmallerBoard() {
        PlayRig rig({{"size", "5"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        Key(rig, Qt::Key_Right);
        Key(rig, Qt::Key_Right, 11);
        Key(rig, Qt::Key_Down, 11);
        QCOMPARE(Cursor(rig), QPoint(11, 11));
        rig.v().Handle(cmd::SizeCommand(0));
        QCOMPARE(rig.board().Cols(), 7);
        QCOMPARE(Cursor(rig), QPoint(6, 6));
        Key(rig, Qt::Key_Space);
        rig.WaitForRest();
        QCOMPARE(rig.board().SelX(), 6);
        QCOMPARE(rig.board().SelY(), 6);
        Key(rig, Qt::Key_Left);
        QCOMPARE(Cursor(rig), QPoint(5, 6));
    }

    // A press made on one board never swaps on the next: New (or a change of game type) while
    // the button is held ends the drag, and the release over a neighbour does nothing.
    void newBoardEndsADrag() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        UseBoard(rig);
        QTest::mousePress(&rig.w(), Qt::LeftButton, {}, rig.CellCentre(1, 6));
        rig.WaitForRest();
        rig.v().Handle(cmd::Command::New);
        // The new game happens to hold the same cells: the press's move would be a move on it.
        UseBoard(rig);
        const CPuzzle fresh = rig.board();
        QVERIFY(!fresh.HasSelection());
        QTest::mouseMove(&rig.w(), rig.CellCentre(0, 6));
        QTest::mouseRelease(&rig.w(), Qt::LeftButton, {}, rig.CellCentre(0, 6));
        rig.WaitForRest();
        QVERIFY(SameCells(rig.board(), fresh));
        QVERIFY(!rig.board().HasSelection());
        QCOMPARE(rig.board().Score(), 0);
    }

    // T alone never throws away a game with moves made: it asks, and No keeps the game; Yes, or
    // a game without a move, changes the type as the button does. The button itself never asks.
    void gameTypeKeyAsksAfterAMove() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        Key(rig, Qt::Key_T);  // nothing played yet: no question
        QCOMPARE(rig.v().settings().GameType(), 1);
        Key(rig, Qt::Key_T);
        QCOMPARE(rig.v().settings().GameType(), 0);

        UseBoard(rig);
        rig.ClickCell(1, 6);
        rig.ClickCell(0, 6);
        const CPuzzle played = rig.board();
        QVERIFY(played.Score() > 0);
        for (const bool yes : {false, true}) {
            ModalDriver driver([yes](QWidget* modal) {
                auto* box = qobject_cast<QMessageBox*>(modal);
                QVERIFY(box != nullptr);
                QVERIFY(box->text().contains(QLatin1String("will be lost")));
                box->button(yes ? QMessageBox::Yes : QMessageBox::No)->click();
            });
            Key(rig, Qt::Key_T);
            QCOMPARE(driver.opened, 1);
            QCOMPARE(rig.v().settings().GameType(), yes ? 1 : 0);
            QCOMPARE(rig.board().Score(), yes ? 0 : played.Score());
        }
        // The button does what it says at once.
        ModalDriver none([](QWidget* modal) { modal->close(); });
        rig.v().Handle(input::ToolbarPress{render::kButtonType});
        QCOMPARE(none.opened, 0);
        QCOMPARE(rig.v().settings().GameType(), 0);
    }

    // T pressed again and again while a turn plays acts once: asked after the turn, Yes gives
    // a tournament, which a second T does not turn straight back into a simple game.
    void gameTypeKeyRepeatedDuringATurnActsOnce() {
        PlayRig rig({{"diff", "1"}}, 768, timing::kFrameHoldMs);
        QVERIFY(rig.ok);
        rig.MoveAway();
        UseBoard(rig);
        rig.ClickCell(1, 6);
        rig.Press(rig.CellCentre(0, 6));
        QVERIFY(rig.Busy());
        Key(rig, Qt::Key_T, 2);
        ModalDriver driver([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            box->button(QMessageBox::Yes)->click();
        });
        QVERIFY(rig.WaitForRest());
        QCoreApplication::processEvents();
        QCOMPARE(driver.opened, 1);
        QCOMPARE(rig.v().settings().GameType(), 1);
        QVERIFY(rig.board().IsTournament());
        QCOMPARE(rig.board().Score(), 0);
        // The next turn's T is a key of its own.
        Key(rig, Qt::Key_T);
        QCOMPARE(rig.v().settings().GameType(), 0);
    }

    // A drag from a tile toward a neighbour makes the move of a click on each; one that ends on
    // the pressed tile is a plain click; one toward a far cell or off the board does nothing and
    // leaves nothing selected.
    void dragToSwap() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        UseBoard(rig);
        const CPuzzle before = rig.board();

        // Back onto the pressed tile, however far it went meanwhile: a plain click.
        Drag(rig, rig.CellCentre(1, 6) + QPoint(-15, 0), rig.CellCentre(1, 6) + QPoint(15, 0));
        QCOMPARE(rig.board().SelX(), 1);
        QCOMPARE(rig.board().SelY(), 6);
        rig.ClickCell(1, 6);
        QCOMPARE(rig.board().SelX(), -1);

        // Toward a far cell, and off the board: nothing moves and nothing stays selected.
        Drag(rig, rig.CellCentre(1, 6), rig.CellCentre(3, 6));
        QCOMPARE(rig.board().SelX(), -1);
        Drag(rig, rig.CellCentre(1, 6), rig.CellCentre(0, 5));
        QCOMPARE(rig.board().SelX(), -1);
        Drag(rig, rig.CellCentre(0, 6), QPoint(20, 300));
        QCOMPARE(rig.board().SelX(), -1);
        QVERIFY(SameCells(before, rig.board()));

        // A drag beyond a third of a tile into the neighbour: the swap and its turn.
        CPuzzle selected = rig.board();
        selected.Select(1, 6);
        const TurnOutcome expected = test_support::Simulate(selected, 0, 6, 0, g_clockNow);
        Drag(rig, rig.CellCentre(1, 6), rig.CellCentre(0, 6) + QPoint(6, 0));
        QCOMPARE(rig.board().Score(), expected.score);
        QVERIFY(SameCells(expected.board, rig.board()));
        QCOMPARE(rig.board().SelX(), -1);
        QVERIFY(Settled(rig.board()));
    }

    // Dragging the tile that was already selected swaps it too.
    void dragTheSelectedTile() {
        PlayRig rig({{"diff", "1"}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        UseBoard(rig);
        rig.ClickCell(1, 6);
        const TurnOutcome expected = Expected(rig, 0, 6);
        Drag(rig, rig.CellCentre(1, 6), rig.CellCentre(0, 6));
        QCOMPARE(rig.board().Score(), expected.score);
        QVERIFY(SameCells(expected.board, rig.board()));
    }
};

QTEST_MAIN(KeyboardDragTest)
#include "KeyboardDragTest.moc"
