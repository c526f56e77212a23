// The Game menu's commands by their numbers, as the main window sends them: what each changes,
// the text it stores, whether a new game starts, the tile size by screen height, the check
// marks; the toolbar's next-tileset and game-type buttons; and Help.
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "tests/play/PlayRig.h"
#include "view/Commands.h"
#include "view/HelpWindow.h"

using namespace play_test;

namespace {

// Marks a game in progress so a command that starts a new one can be seen.
void PlaySome(CPuzzle& board) {
    board.m_nScore = 77;
    board.m_nSelX = 1;
    board.m_nSelY = 2;
}

bool IsNewGame(const CPuzzle& board) {
    return board.GetScore() == 0 && board.SelX() == -1 && Settled(board);
}

// Every command with a check mark.
QList<int> MarkedCommands() {
    QList<int> all;
    for (int c : cmd::kSize)
        all << c;
    all << cmd::kEasy << cmd::kMiddle << cmd::kHard;
    for (int c : cmd::kTileset)
        all << c;
    all << cmd::kGetHints << cmd::kSimple << cmd::kTournament;
    return all;
}

QList<int> Checked(const CGameSession& view) {
    QList<int> marked;
    for (int c : MarkedCommands())
        if (view.IsCommandChecked(c))
            marked << c;
    return marked;
}

}  // namespace

class CommandsTest : public QObject {
    Q_OBJECT

private slots:
    void initTestCase() {
        InstallFaces();
        InstallStrips(0);
    }

    void sizeCommands_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("tile");
        QTest::newRow("7 x 7, low screen") << cmd::kSize[0] << 600 << 7 << 40;
        QTest::newRow("8 x 8") << cmd::kSize[1] << 768 << 8 << 40;
        QTest::newRow("9 x 9") << cmd::kSize[2] << 768 << 9 << 40;
        QTest::newRow("10 x 10, low screen") << cmd::kSize[3] << 600 << 10 << 40;
        QTest::newRow("11 x 11 at 680") << cmd::kSize[4] << 680 << 11 << 40;
        QTest::newRow("11 x 11 at 650") << cmd::kSize[4] << 650 << 11 << 40;
        QTest::newRow("11 x 11 at 649") << cmd::kSize[4] << 649 << 11 << 30;
        QTest::newRow("11 x 11 at 640") << cmd::kSize[4] << 640 << 11 << 30;
        QTest::newRow("12 x 12 at 768") << cmd::kSize[5] << 768 << 12 << 40;
        QTest::newRow("12 x 12 at 700") << cmd::kSize[5] << 700 << 12 << 40;
        QTest::newRow("12 x 12 at 699") << cmd::kSize[5] << 699 << 12 << 30;
        QTest::newRow("12 x 12 at 680") << cmd::kSize[5] << 680 << 12 << 30;
    }

    // A size command makes a new board of that size at the tile size the screen allows, stores
    // the size, and fits the window to the board.
    void sizeCommands() {
        QFETCH(int, command);
        QFETCH(int, screen);
        QFETCH(int, edge);
        QFETCH(int, tile);
        PlayRig rig({{"TypeOfGame", "1"}}, screen);
        QVERIFY(rig.ok);
        PlaySome(rig.board());

        rig.v().OnCommand(command);
        const CPuzzle& b = rig.board();
        QCOMPARE(rig.v().m_nSize, edge - 7);
        QCOMPARE(b.Cols(), edge);
        QCOMPARE(b.Rows(), edge);
        QCOMPARE(g_nTileSize, tile);
        QCOMPARE(b.m_nTileW, tile);
        QCOMPARE(b.m_bTournament, 1);  // the board keeps its game type
        QVERIFY(IsNewGame(b));
        QCOMPARE(rig.store.values["size"], std::to_string(edge - 7));
        QCOMPARE(rig.v().m_bLayoutPending, 0);
        QCOMPARE(rig.w().width(), (edge + 4) * tile - 4);
        QCOMPARE(rig.w().height(), edge * tile + 115 - 4);
        QCOMPARE(Checked(rig.v()).count(command), 1);
    }

    void difficultyCommands_data() {
        QTest::addColumn<int>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Easy") << cmd::kEasy << -1 << "-1";
        QTest::newRow("Middle") << cmd::kMiddle << 0 << "0";
        QTest::newRow("Hard") << cmd::kHard << 1 << "1";
    }

    // Each difficulty starts a new game, also when it is already the checked one, and stores
    // its value again.
    void difficultyCommands() {
        QFETCH(int, command);
        QFETCH(int, value);
        QFETCH(QString, stored);
        PlayRig rig({{"diff", stored.toStdString()}});
        QVERIFY(rig.ok);
        QVERIFY(rig.v().IsCommandChecked(command));
        for (int round = 0; round < 2; ++round) {
            PlaySome(rig.board());
            rig.store.values.erase("diff");
            rig.v().OnCommand(command);
            QCOMPARE(rig.v().Difficulty(), value);
            QCOMPARE(rig.board().Difficulty(), value);
            QVERIFY(IsNewGame(rig.board()));
            QCOMPARE(rig.store.values["diff"], stored.toStdString());
        }
        QCOMPARE(Checked(rig.v()).count(command), 1);
    }

    // A tileset changes only the pictures: the game, its level and selection go on.
    void tilesetCommands() {
        const int strips[8] = {157, 158, 159, 165, 166, 167, 172, 174};
        PlayRig rig({{"TypeOfGame", "1"}});
        QVERIFY(rig.ok);
        CPuzzle& b = rig.board();
        for (int k = 0; k < 8; ++k) {
            PlaySome(b);
            b.m_nLevel = 3;
            b.m_nProgress = 42;
            const CPuzzle before = b;
            rig.v().OnCommand(cmd::kTileset[k]);
            QCOMPARE(rig.v().m_nTileset, k);
            QCOMPARE(b.m_nTilesetBitmap, strips[k]);
            QCOMPARE(rig.store.values["NTexture"], std::to_string(k));
            QCOMPARE(b.GetScore(), 77);
            QCOMPARE(b.GetLevel(), 3);
            QCOMPARE(b.Progress(), 42);
            QCOMPARE(b.SelX(), 1);
            QVERIFY(std::memcmp(before.m_grid, b.m_grid, sizeof b.m_grid) == 0);
            QCOMPARE(Checked(rig.v()).count(cmd::kTileset[k]), 1);
        }
    }

    void nextTilesetButton_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("Bright to Signes") << 0 << 1;
        QTest::newRow("Metall to Snow") << 5 << 6;
        QTest::newRow("Snow back to Bright") << 6 << 0;
        QTest::newRow("Country to Bright") << 7 << 0;
        QTest::newRow("below the range") << -3 << 0;
        QTest::newRow("above the range") << 12 << 0;
    }

    void nextTilesetButton() {
        QFETCH(int, from);
        QFETCH(int, to);
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.MoveAway();
        rig.v().m_nTileset = from;
        PlaySome(rig.board());
        const QPoint onButton(326 + 30, 40);
        rig.MoveTo(onButton);
        rig.MoveTo(onButton + QPoint(1, 1));
        rig.ClickAt(onButton + QPoint(1, 1));
        QCOMPARE(rig.v().m_nTileset, to);
        QCOMPARE(rig.store.values["NTexture"], std::to_string(to));
        QCOMPARE(rig.board().GetScore(), 77);  // the game goes on
    }

    // From 0 the button passes every tileset but Country and comes back.
    void nextTilesetCycle() {
        PlayRig rig({{"NTexture", "0"}});
        QVERIFY(rig.ok);
        QList<int> seen;
        for (int i = 0; i < 8; ++i) {
            rig.v().OnNextTileset();
            seen << rig.v().m_nTileset;
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6, 0, 1}));
    }

    // "Get hints" and the hints button flip the same setting; the game goes on.
    void getHints() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.MoveAway();
        PlaySome(rig.board());
        QVERIFY(rig.v().IsCommandChecked(cmd::kGetHints));
        rig.v().OnCommand(cmd::kGetHints);
        QCOMPARE(rig.v().m_nHideHints, 1);
        QCOMPARE(rig.board().HideHints(), 1);
        QCOMPARE(rig.store.values["HintON"], std::string("1"));
        QVERIFY(!rig.v().IsCommandChecked(cmd::kGetHints));
        QCOMPARE(rig.FaceShown(2), 150);

        const QPoint onButton(186 + 30, 40);
        rig.MoveTo(onButton);
        rig.MoveTo(onButton + QPoint(1, 1));
        rig.ClickAt(onButton + QPoint(1, 1));
        QCOMPARE(rig.v().m_nHideHints, 0);
        QCOMPARE(rig.board().HideHints(), 0);
        QCOMPARE(rig.store.values["HintON"], std::string("0"));
        QVERIFY(rig.v().IsCommandChecked(cmd::kGetHints));
        QCOMPARE(rig.FaceShown(2), 145);
        QCOMPARE(rig.board().GetScore(), 77);
    }

    // The game type from the menu and from its button: stored, a new game of that type, and
    // the mark moves with it.
    void gameType() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.MoveAway();
        PlaySome(rig.board());
        rig.v().OnCommand(cmd::kTournament);
        QCOMPARE(rig.v().m_nGameType, 1);
        QCOMPARE(rig.board().m_bTournament, 1);
        QCOMPARE(rig.store.values["TypeOfGame"], std::string("1"));
        QVERIFY(IsNewGame(rig.board()));
        QCOMPARE(Checked(rig.v()).count(cmd::kTournament), 1);
        QCOMPARE(Checked(rig.v()).count(cmd::kSimple), 0);

        // The button in a tournament shows "Get Usual" and starts a simple game.
        const QPoint onButton(256 + 30, 40);
        rig.MoveTo(onButton);
        rig.MoveTo(onButton + QPoint(1, 1));
        QCOMPARE(rig.FaceShown(3), 156);
        PlaySome(rig.board());
        rig.ClickAt(onButton + QPoint(1, 1));
        QCOMPARE(rig.v().m_nGameType, 0);
        QCOMPARE(rig.board().m_bTournament, 0);
        QCOMPARE(rig.store.values["TypeOfGame"], std::string("0"));
        QVERIFY(IsNewGame(rig.board()));
        QCOMPARE(rig.FaceShown(3), 153);
        QVERIFY(rig.v().IsCommandChecked(cmd::kSimple));

        // And back to a tournament from the button.
        rig.ClickAt(onButton + QPoint(1, 1));
        QCOMPARE(rig.v().m_nGameType, 1);
        QVERIFY(rig.v().IsCommandChecked(cmd::kTournament));
    }

    void newGame() {
        PlayRig rig({{"TypeOfGame", "1"}});
        QVERIFY(rig.ok);
        PlaySome(rig.board());
        rig.board().m_nLevel = 4;
        rig.v().OnCommand(cmd::kNew);
        QVERIFY(IsNewGame(rig.board()));
        QCOMPARE(rig.board().GetLevel(), 0);
        QCOMPARE(rig.board().m_bTournament, 1);

        // A size outside the boards the game knows: no new board, but the game type still goes
        // onto the board.
        rig.v().m_nSize = 6;
        rig.v().m_nGameType = 0;
        PlaySome(rig.board());
        rig.v().OnNewGame();
        QCOMPARE(rig.board().GetScore(), 77);
        QCOMPARE(rig.board().m_bTournament, 0);
        QCOMPARE(rig.board().Cols(), 7);
    }

    // Marks follow the members whenever they are asked for.
    void checkMarks() {
        PlayRig rig;
        QVERIFY(rig.ok);
        CGameSession& v = rig.v();
        v.m_nSize = 3;
        v.m_nDifficulty = 1;
        v.m_nTileset = 7;
        v.m_nHideHints = 0;
        v.m_nGameType = 1;
        QCOMPARE(Checked(v), (QList<int>{cmd::kSize[3], cmd::kHard, cmd::kTileset[7],
                                         cmd::kGetHints, cmd::kTournament}));
        v.m_nSize = 6;  // stored outside the range: no size is marked
        v.m_nDifficulty = 0;
        v.m_nTileset = 0;
        v.m_nHideHints = 1;
        v.m_nGameType = 0;
        QCOMPARE(Checked(v), (QList<int>{cmd::kMiddle, cmd::kTileset[0], cmd::kSimple}));
        // Commands without a mark, and unknown numbers.
        for (int c : {cmd::kNew, cmd::kExit, cmd::kAbout, cmd::kHelp, cmd::kBestResults,
                      cmd::kTournamentBest, 0, -1, 99999})
            QVERIFY(!v.IsCommandChecked(c));
    }

    // Unknown command numbers and the main window's own commands change nothing.
    void unknownCommandsAreIgnored() {
        PlayRig rig;
        QVERIFY(rig.ok);
        PlaySome(rig.board());
        const auto stored = rig.store.values;
        for (int c : {0, -5, 32770, 32797, 32806, 99999, cmd::kExit, cmd::kAbout})
            rig.v().OnCommand(c);
        QCOMPARE(rig.board().GetScore(), 77);
        QVERIFY(rig.store.values == stored);
    }

    // Help opens the game's manual at its contents, in one window however often it is asked.
    void helpShowsContents() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.v().OnCommand(cmd::kHelp);
        auto helps = rig.w().window()->findChildren<HelpWindow*>();
        QCOMPARE(helps.size(), 1);
        HelpWindow* help = helps.front();
        QVERIFY(help->isVisible());
        QCOMPARE(help->browser()->source(), HelpWindow::ContentsUrl());
        const QString text = help->browser()->toPlainText();
        QVERIFY(text.contains("Contents"));
        for (const char* topic :
             {"How to play", "Scoring", "Simple games and tournaments", "buttons above the board",
              "The menus", "Best results", "Quorbix.conf", "rec.dat", "rect.dat"})
            QVERIFY2(text.contains(topic), topic);
        QCOMPARE(help->browser()->verticalScrollBar()->value(), 0);

        // Following a link and asking again brings the contents back, in the same window.
        help->browser()->setSource(QUrl("qrc:/help/index.html#files"));
        rig.v().OnCommand(cmd::kHelp);
        QCOMPARE(rig.w().window()->findChildren<HelpWindow*>().size(), 1);
        QCOMPARE(help->browser()->source(), HelpWindow::ContentsUrl());
        help->close();
    }

    // Without its manual, Help says so in a message box and the game goes on.
    void helpWithoutManual() {
        PlayRig rig;
        QVERIFY(rig.ok);
        PlaySome(rig.board());
        Q_CLEANUP_RESOURCE(quorbix_help);
        QString title, text;
        bool noIcon = false;
        ModalDriver driver([&](QWidget* modal) {
            if (auto* box = qobject_cast<QMessageBox*>(modal)) {
                title = box->windowTitle();
                text = box->text();
                noIcon = box->icon() == QMessageBox::NoIcon;
            }
            modal->close();
        });
        rig.v().OnCommand(cmd::kHelp);
        Q_INIT_RESOURCE(quorbix_help);
        QCOMPARE(driver.opened, 1);
        QCOMPARE(title, QString("Quorbix"));
        QCOMPARE(text, QString("Failed to launch help."));
        QVERIFY(noIcon);
        QVERIFY(rig.w().window()->findChildren<HelpWindow*>().isEmpty());
        QCOMPARE(rig.board().GetScore(), 77);
    }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
