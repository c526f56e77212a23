// The toolbar under real mouse moves and clicks: the hover zones at their exact edges, one
// button lit per move at most, the faces by setting and hover, and the sound button's action.
#include <QTest>

#include "tests/play/PlayRig.h"
#include "tests/support/doubles/BitmapOverrides.h"

using namespace play_test;

namespace {

// The hover flag of button `index`.
std::uint8_t Flag(const CGameSession& session, int index) {
    return session.toolbar().IsLit(index);
}

int LitCount(const CGameSession& view) {
    int lit = 0;
    for (int i = 0; i < 5; ++i)
        lit += Flag(view, i) != 0;
    return lit;
}

// Normal and lit faces of each button in a simple game with sounds and hints on.
constexpr int kNormal[5] = {142, 146, 144, 152, 163};
constexpr int kLit[5] = {143, 147, 145, 153, 164};

}  // namespace

class ToolbarTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFaces();
        InstallStrips(0);
    }

    void hoverZoneEdges_data() {
        QTest::addColumn<int>("button");
        QTest::addColumn<int>("x");
        QTest::addColumn<int>("y");
        QTest::addColumn<bool>("lit");
        // A 7 x 7 board at 40-pixel tiles: the view is 436 wide, faces start at 46 + 70 i, the
        // zones are the open intervals (43 + 70 i, 107 + 70 i) x (10, 75).
        for (int i = 0; i < 5; ++i) {
            const int face = 46 + 70 * i;
            const QByteArray b = "button " + QByteArray::number(i);
            QTest::newRow(b + ": two columns left of the face") << i << face - 2 << 40 << true;
            QTest::newRow(b + ": three columns left of the face") << i << face - 3 << 40 << false;
            QTest::newRow(b + ": one column left of the face") << i << face - 1 << 40 << true;
            QTest::newRow(b + ": face column 60") << i << face + 60 << 40 << true;
            QTest::newRow(b + ": face column 61") << i << face + 61 << 40 << false;
            QTest::newRow(b + ": face column 62") << i << face + 62 << 40 << false;
            QTest::newRow(b + ": the face's top row") << i << face + 30 << 10 << false;
            QTest::newRow(b + ": the row under the top") << i << face + 30 << 11 << true;
            QTest::newRow(b + ": the row below the face") << i << face + 30 << 74 << true;
            QTest::newRow(b + ": two rows below the face") << i << face + 30 << 75 << false;
        }
    }

    void hoverZoneEdges() {
        QFETCH(int, button);
        QFETCH(int, x);
        QFETCH(int, y);
        QFETCH(bool, lit);
        PlayRig rig;
        QVERIFY(rig.ok);
        QCOMPARE(rig.w().width(), 436);
        rig.MoveAway();

        rig.MoveTo(QPoint(x, y));
        QCOMPARE(Flag(rig.v(), button) != 0, lit);
        QCOMPARE(LitCount(rig.v()), lit ? 1 : 0);
        QCOMPARE(rig.FaceShown(button), lit ? kLit[button] : kNormal[button]);

        // Leaving again puts the normal face back.
        rig.MoveAway();
        QCOMPARE(LitCount(rig.v()), 0);
        QCOMPARE(rig.FaceShown(button), kNormal[button]);
    }

    // A move from one button straight onto another changes only the first flag that differs,
    // tested from the left, and redraws only that button; the next move finishes the change.
    void oneMoveLightsAtMostOneButton() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.MoveAway();
        const QPoint onNew(46 + 30, 40), onNewToo(46 + 31, 41);
        const QPoint onSound(116 + 30, 40);
        const QPoint onTileset(326 + 30, 40);

        // From the right-most button onto the left-most: both stay lit for one move.
        rig.MoveTo(onTileset);
        QCOMPARE(rig.v().toolbar().IsLit(render::kButtonTileset), 1);
        rig.MoveTo(onNew);
        QCOMPARE(rig.v().toolbar().IsLit(render::kButtonNew), 1);
        QCOMPARE(rig.v().toolbar().IsLit(render::kButtonTileset), 1);
        QCOMPARE(rig.FaceShown(0), 143);
        QCOMPARE(rig.FaceShown(4), 164);
        rig.MoveTo(onNewToo);
        QCOMPARE(rig.v().toolbar().IsLit(render::kButtonTileset), 0);
        QCOMPARE(rig.FaceShown(4), 163);

        // From button 0 onto button 1: button 0 goes dark first, button 1 lights at the next move.
        rig.MoveTo(onSound);
        QCOMPARE(rig.v().toolbar().IsLit(render::kButtonNew), 0);
        QCOMPARE(rig.v().toolbar().IsLit(render::kButtonSound), 0);
        QCOMPARE(rig.FaceShown(0), 142);
        QCOMPARE(rig.FaceShown(1), 146);
        rig.MoveTo(onSound + QPoint(1, 0));
        QCOMPARE(rig.v().toolbar().IsLit(render::kButtonSound), 1);
        QCOMPARE(rig.FaceShown(1), 147);
    }

    // With two flags set, a click goes to the one tested first (New before next tileset).
    void clickWithTwoLitButtonsTakesTheFirstInOrder() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.MoveAway();
        rig.MoveTo(QPoint(326 + 30, 40));  // next tileset
        rig.MoveTo(QPoint(46 + 30, 40));   // New, tileset still lit
        QVERIFY(rig.v().toolbar().IsLit(render::kButtonNew) &&
                rig.v().toolbar().IsLit(render::kButtonTileset));
        rig.Edit([](CPuzzle::State& s) { s.score = 55; });
        const int tileset = rig.v().settings().Tileset();
        rig.ClickAt(QPoint(46 + 30, 40));
        QCOMPARE(rig.board().Score(), 0);  // a new game
        QCOMPARE(rig.v().settings().Tileset(), tileset);
        QVERIFY(!rig.store.values.count("NTexture"));
    }

    void facesByState_data() {
        QTest::addColumn<int>("soundOff");  // as stored
        QTest::addColumn<int>("hideHints");
        QTest::addColumn<int>("gameType");
        QTest::addColumn<QList<int>>("faces");     // buttons 1..3 at rest
        QTest::addColumn<QList<int>>("litFaces");  // buttons 1..3 under the pointer
        QTest::newRow("sound on, hints on, simple")
            << 0 << 0 << 0 << QList<int>{146, 144, 152} << QList<int>{147, 145, 153};
        QTest::newRow("sound off, hints off, tournament")
            << 1 << 1 << 1 << QList<int>{148, 150, 154} << QList<int>{149, 151, 156};
        // Values no menu sets: the buttons show what the game does with them (silent, hints
        // drawn, a simple game).
        QTest::newRow("odd values 2")
            << 2 << 2 << 2 << QList<int>{148, 144, 152} << QList<int>{149, 145, 153};
        QTest::newRow("odd values -1")
            << -1 << -1 << -1 << QList<int>{148, 144, 152} << QList<int>{149, 145, 153};
    }

    void facesByState() {
        QFETCH(int, soundOff);
        QFETCH(int, hideHints);
        QFETCH(int, gameType);
        QFETCH(QList<int>, faces);
        QFETCH(QList<int>, litFaces);
        PlayRig rig({{"musicon", std::to_string(soundOff)},
                     {"HintON", std::to_string(hideHints)},
                     {"TypeOfGame", std::to_string(gameType)}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        QCOMPARE(rig.FaceShown(0), 142);
        QCOMPARE(rig.FaceShown(4), 163);
        for (int i = 1; i <= 3; ++i) {
            QCOMPARE(rig.FaceShown(i), faces[i - 1]);
            const QPoint on(46 + 70 * i + 30, 40);
            rig.MoveTo(on);
            rig.MoveTo(on + QPoint(1, 0));
            QCOMPARE(rig.FaceShown(i), litFaces[i - 1]);
            rig.MoveAway();
        }
    }

    // The sound button flips the setting, stores it, and redraws itself alone, at once, with
    // the new state in its lit face; the board and the other buttons are not drawn again.
    void soundButtonRedrawsOnlyItself() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.MoveAway();
        const QPoint onSound(116 + 30, 40);
        rig.MoveTo(onSound);
        rig.MoveTo(onSound + QPoint(1, 0));
        QCOMPARE(rig.FaceShown(1), 147);

        // New pictures for the tiles and for button 0: anything drawn again would show them.
        const QPoint cell = rig.CellCentre(3, 3);
        const QRgb tileBefore = rig.Pixel(cell.x(), cell.y());
        InstallStrips(50);
        test_support::OverrideBitmap(142, Solid(64, 64, qRgb(1, 2, 3)));
        const CPuzzle before = rig.board();
        FrameCounter counter(&rig.w());

        rig.ClickAt(onSound + QPoint(1, 0));
        QCOMPARE(rig.v().settings().SoundOff(), 1);
        QCOMPARE(rig.store.values["musicon"], std::string("1"));
        QCOMPARE(rig.FaceShown(1), 149);
        QCOMPARE(rig.Pixel(cell.x(), cell.y()), tileBefore);
        QCOMPARE(rig.FaceShown(0), 142);
        QCOMPARE(counter.frames, 1);
        QVERIFY(SameCells(before, rig.board()));
        QVERIFY(rig.sound.played.empty());

        rig.ClickAt(onSound + QPoint(1, 0));
        QCOMPARE(rig.v().settings().SoundOff(), 0);
        QCOMPARE(rig.store.values["musicon"], std::string("0"));
        QCOMPARE(rig.FaceShown(1), 147);
        QCOMPARE(rig.Pixel(cell.x(), cell.y()), tileBefore);

        InstallFaces();
        InstallStrips(0);
    }
};

QTEST_MAIN(ToolbarTest)
#include "ToolbarTest.moc"
