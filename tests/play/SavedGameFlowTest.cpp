// The unfinished game kept across runs of the game: saved after a turn that moved tiles and when
// the window closes, restored at the next start when the settings match (the board drawn exactly
// as it was), set aside otherwise, removed by New and by the end of a game; a damaged file gives
// a new board and one line.
#include <QFile>
#include <QLineEdit>
#include <QMessageBox>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTest>

#include "platform/Timings.h"
#include "tests/play/PlayRig.h"
#include "view/Commands.h"

using namespace play_test;

namespace {

struct Folder {
    QTemporaryDir dir;
    std::vector<std::string> lines;
    std::shared_ptr<settings::SavedGameStore> kept = std::make_shared<settings::SavedGameStore>(
        dir.path(), [this](const std::string& l) { lines.push_back(l); });
    settings::SavedGameStore& store = *kept;
    bool Exists() const { return QFile::exists(store.path()); }
    // Whether the game is kept, once the session's writes have reached the disk.
    bool Kept(PlayRig& rig) const {
        rig.v().FlushSavedGame(5000);
        return Exists();
    }
};

const std::initializer_list<std::pair<std::string, std::string>> kHard = {{"diff", "1"},
                                                                          {"TypeOfGame", "1"}};

// A game with a turn played on it: its board moved and scored.
void PlayATurn(PlayRig& rig) {
    rig.MoveAway();
    rig.Edit([](CPuzzle::State& s) {
        s.kinds = 6;
        s.selX = s.selY = -1;
    });
    CPuzzle board = rig.board();
    test_support::SetRows(board, test_support::kChainBoard);
    rig.Load(board);
    rig.ClickCell(1, 6);
    rig.ClickCell(0, 6);
}

// A turn that ends the game: the last move of test_support::kLastMoveBoard.
bool PlayTheLastTurn(PlayRig& rig) {
    if (!ReadyTheLastTurn(rig))
        return false;
    rig.ClickCell(2, 6);
    return true;
}

QImage Screen(PlayRig& rig) {
    rig.Redraw();
    return rig.v().surface().image().copy();
}

}  // namespace

class SavedGameFlowTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFaces();
        InstallStrips(0);
    }

    // Saved after the turn; the next start with the same settings plays on from it: board,
    // score, level, bar and moves as they were, drawn pixel for pixel the same.
    void savedAfterATurnAndRestoredAtStart() {
        Folder folder;
        QImage before;
        CPuzzle played;
        {
            PlayRig rig(kHard, 768, 0, folder.kept);
            QVERIFY(rig.ok);
            QVERIFY(!folder.Kept(rig));
            rig.ClickCell(3, 3);  // only selects: nothing to keep yet
            QVERIFY(!folder.Kept(rig));
            rig.ClickCell(3, 3);
            PlayATurn(rig);
            QVERIFY(rig.board().Score() > 0);
            QVERIFY(folder.Kept(rig));
            QVERIFY(QFile::remove(folder.store.path()));  // closing the window saves it again
            played = rig.board();
            before = Screen(rig);
        }  // closing the window keeps the game as it stands
        PlayRig next(kHard, 768, 0, folder.kept);
        QVERIFY(next.ok);
        const CPuzzle& b = next.board();
        QVERIFY(SameCells(b, played));
        QCOMPARE(b.Score(), played.Score());
        QCOMPARE(b.Level(), played.Level());
        QCOMPARE(b.Progress(), played.Progress());
        QCOMPARE(b.LevelTarget(), played.LevelTarget());
        QCOMPARE(b.Kinds(), played.Kinds());
        QVERIFY(b.IsTournament());
        QCOMPARE(Screen(next), before);
        QVERIFY(folder.lines.empty());
    }

    // A game brought back with points won is a game with moves made: T asks before it gives
    // it up, and No keeps it (as it is kept on disk).
    void gameTypeKeyAsksForARestoredGame() {
        Folder folder;
        int score = 0;
        {
            PlayRig rig(kHard, 768, 0, folder.kept);
            PlayATurn(rig);
            score = rig.board().Score();
            QVERIFY(score > 0);
        }
        PlayRig next(kHard, 768, 0, folder.kept);
        QCOMPARE(next.board().Score(), score);
        ModalDriver driver([](QWidget* modal) {
            auto* box = qobject_cast<QMessageBox*>(modal);
            QVERIFY(box != nullptr);
            box->button(QMessageBox::No)->click();
        });
        QTest::keyClick(&next.w(), Qt::Key_T);
        QCOMPARE(driver.opened, 1);
        QCOMPARE(next.v().settings().GameType(), 1);
        QCOMPARE(next.board().Score(), score);
        QVERIFY(folder.Kept(next));
    }

    // A saved game of another board size is not played: a new board, the file set aside.
    void otherSettingsGiveANewBoard() {
        Folder folder;
        CPuzzle played;
        {
            PlayRig rig(kHard, 768, 0, folder.kept);
            PlayATurn(rig);
            played = rig.board();
        }
        PlayRig next({{"diff", "1"}, {"TypeOfGame", "1"}, {"size", "2"}}, 768, 0, folder.kept);
        QCOMPARE(next.board().Cols(), 9);
        QCOMPARE(next.board().Score(), 0);
        QVERIFY(!folder.Exists());
        QVERIFY(QFile::exists(folder.store.asidePath({1, 0, engine::Difficulty::Hard, 4})));
        QCOMPARE(folder.lines.size(), std::size_t{1});
    }

    // New and the end of a game drop the kept game; a size command does too.
    void newAndTheEndOfAGameRemoveIt() {
        Folder folder;
        PlayRig rig(kHard, 768, 0, folder.kept);
        PlayATurn(rig);
        QVERIFY(folder.Kept(rig));
        rig.w().session().Handle(cmd::Command::New);
        QVERIFY(!folder.Kept(rig));

        PlayATurn(rig);
        QVERIFY(folder.Kept(rig));
        ModalDriver driver([](QWidget* modal) { modal->close(); });
        QVERIFY(PlayTheLastTurn(rig));
        QCOMPARE(driver.opened, 1);
        QCOMPARE(rig.board().Score(), 0);  // the new game
        QVERIFY(!folder.Kept(rig));

        PlayATurn(rig);
        QVERIFY(folder.Kept(rig));
        rig.w().session().Handle(cmd::SizeCommand(1));
        QVERIFY(!folder.Kept(rig));
    }

    // Closing the window during the last cascade of a game never loses its result: the turn is
    // played out, the end of the game runs (the name is asked for and the result stored), and
    // then the window closes, keeping the new game it had started.
    void closingDuringTheLastTurnKeepsTheResult() {
        Folder folder;
        QFile::remove(QStringLiteral("rec.dat"));
        PlayRig rig({{"diff", "0"}}, 768, timing::kFrameHoldMs, folder.kept);
        QVERIFY(rig.ok);
        QVERIFY(ReadyTheLastTurn(rig));
        ModalDriver driver([](QWidget* modal) {
            auto* name = modal->findChild<QLineEdit*>();
            QVERIFY(name != nullptr);
            name->setText(QStringLiteral("Closer"));
            QMetaObject::invokeMethod(modal, "accept");
        });
        rig.Press(rig.CellCentre(2, 6));
        QVERIFY(rig.Busy());
        // As the application does when its window closes: a closed window is destroyed.
        if (!rig.view->close())
            QVERIFY(QTest::qWaitFor([&rig] { return !rig.view->isVisible(); }, 10000));
        rig.view.reset();
        QCOMPARE(driver.opened, 1);
        QFile records(QStringLiteral("rec.dat"));
        QVERIFY(records.open(QIODevice::ReadOnly));
        QVERIFY(records.readAll().contains("Closer"));
        CPuzzle kept;
        engine::SavedGameSettings settings;
        QCOMPARE(folder.store.Load(kept, settings), settings::SavedGameStore::LoadOutcome::Loaded);
        QCOMPARE(kept.Score(), 0);
    }

    // A stored tileset the game does not have is read as tileset 0, so the game in play is kept
    // after every turn like any other.
    void storedTilesetOutOfRangeStillSaves() {
        Folder folder;
        PlayRig rig({{"diff", "1"}, {"TypeOfGame", "1"}, {"NTexture", "9"}}, 768, 0, folder.kept);
        QVERIFY(rig.ok);
        QCOMPARE(rig.v().settings().Tileset(), 0);
        PlayATurn(rig);
        QVERIFY(folder.Kept(rig));
        QVERIFY(folder.lines.empty());
    }

    // A damaged file: a new board and one line, and the next turn saves a sound one again.
    void damagedFileGivesANewBoard() {
        Folder folder;
        {
            PlayRig rig(kHard, 768, 0, folder.kept);
            PlayATurn(rig);
        }
        QFile file(folder.store.path());
        QVERIFY(file.open(QIODevice::ReadWrite));
        file.seek(30);
        file.write("\x7f", 1);
        file.close();
        PlayRig next(kHard, 768, 0, folder.kept);
        QVERIFY(next.ok);
        QCOMPARE(next.board().Score(), 0);
        QVERIFY(Settled(next.board()));
        QCOMPARE(folder.lines.size(), std::size_t{1});
        PlayATurn(next);
        QVERIFY(folder.Kept(next));
        CPuzzle probe;
        engine::SavedGameSettings kept;
        QCOMPARE(folder.store.Load(probe, kept), settings::SavedGameStore::LoadOutcome::Loaded);
        QCOMPARE(probe.Score(), next.board().Score());
    }
};

QTEST_MAIN(SavedGameFlowTest)
#include "SavedGameFlowTest.moc"
