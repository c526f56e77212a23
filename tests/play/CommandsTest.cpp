// The Game menu's commands by their numbers, as the main window sends them: what each changes,
// the text it stores, whether a new game starts, the tile size by screen height, the check
// marks; the toolbar's next-tileset and game-type buttons; and Help.
#include <QLabel>
#include <QMessageBox>
#include <QScrollBar>
#include <QTest>
#include <QTextBrowser>

#include "tests/play/PlayRig.h"
#include "tests/support/doubles/BitmapOverrides.h"
#include "view/Commands.h"
#include "view/HelpWindow.h"

using namespace play_test;

namespace {

using cmd::Command;

// Marks a game in progress so a command that starts a new one can be seen.
void PlaySome(PlayRig& rig) {
    rig.Edit([](CPuzzle::State& s) {
        s.score = 77;
        s.selX = 1;
        s.selY = 2;
    });
}

bool IsNewGame(const CPuzzle& board) {
    return board.Score() == 0 && board.SelX() == -1 && Settled(board);
}

// Every command with a check mark.
QList<Command> MarkedCommands() {
    QList<Command> all;
    for (int i = 0; i < cmd::kSizeCommands; ++i)
        all << cmd::SizeCommand(i);
    all << Command::Easy << Command::Middle << Command::Hard;
    for (int i = 0; i < cmd::kTilesetCommands; ++i)
        all << cmd::TilesetCommand(i);
    all << Command::GetHints << Command::Simple << Command::Tournament;
    return all;
}

QList<Command> Checked(const CGameSession& view) {
    QList<Command> marked;
    for (Command c : MarkedCommands())
        if (view.IsCommandChecked(c))
            marked << c;
    return marked;
}

// A number no menu item carries.
Command Unknown(int n) {
    return static_cast<Command>(n);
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
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("screen");
        QTest::addColumn<int>("edge");
        QTest::addColumn<int>("tile");
        QTest::newRow("7 x 7, low screen") << 0 << 600 << 7 << 40;
        QTest::newRow("8 x 8") << 1 << 768 << 8 << 40;
        QTest::newRow("9 x 9") << 2 << 768 << 9 << 40;
        QTest::newRow("10 x 10, low screen") << 3 << 600 << 10 << 40;
        QTest::newRow("11 x 11 at 680") << 4 << 680 << 11 << 40;
        QTest::newRow("11 x 11 at 650") << 4 << 650 << 11 << 40;
        QTest::newRow("11 x 11 at 649") << 4 << 649 << 11 << 30;
        QTest::newRow("11 x 11 at 640") << 4 << 640 << 11 << 30;
        QTest::newRow("12 x 12 at 768") << 5 << 768 << 12 << 40;
        QTest::newRow("12 x 12 at 700") << 5 << 700 << 12 << 40;
        QTest::newRow("12 x 12 at 699") << 5 << 699 << 12 << 30;
        QTest::newRow("12 x 12 at 680") << 5 << 680 << 12 << 30;
    }

    // A size command makes a new board of that size at the tile size the screen allows, stores
    // the size, and fits the window to the board.
    void sizeCommands() {
        QFETCH(int, size);
        QFETCH(int, screen);
        QFETCH(int, edge);
        QFETCH(int, tile);
        const Command command = cmd::SizeCommand(size);
        PlayRig rig({{"TypeOfGame", "1"}}, screen);
        QVERIFY(rig.ok);
        PlaySome(rig);

        rig.v().Handle(command);
        const CPuzzle& b = rig.board();
        QCOMPARE(rig.v().settings().Size(), edge - 7);
        QCOMPARE(b.Cols(), edge);
        QCOMPARE(b.Rows(), edge);
        QCOMPARE(rig.v().tileSize(), tile);
        QVERIFY(b.IsTournament());  // the board keeps its game type
        QVERIFY(IsNewGame(b));
        QCOMPARE(rig.store.values["size"], std::to_string(edge - 7));
        QCOMPARE(rig.w().width(), (edge + 4) * tile - 4);
        QCOMPARE(rig.w().height(), edge * tile + 115 - 4);
        QCOMPARE(Checked(rig.v()).count(command), 1);
    }

    void difficultyCommands_data() {
        QTest::addColumn<Command>("command");
        QTest::addColumn<int>("value");
        QTest::addColumn<QString>("stored");
        QTest::newRow("Easy") << Command::Easy << -1 << "-1";
        QTest::newRow("Middle") << Command::Middle << 0 << "0";
        QTest::newRow("Hard") << Command::Hard << 1 << "1";
    }

    // Each difficulty starts a new game, also when it is already the checked one, and stores
    // its value again.
    void difficultyCommands() {
        QFETCH(Command, command);
        QFETCH(int, value);
        QFETCH(QString, stored);
        PlayRig rig({{"diff", stored.toStdString()}});
        QVERIFY(rig.ok);
        QVERIFY(rig.v().IsCommandChecked(command));
        for (int round = 0; round < 2; ++round) {
            PlaySome(rig);
            rig.store.values.erase("diff");
            rig.v().Handle(command);
            QCOMPARE(engine::Key(rig.v().settings().Difficulty()), value);
            QCOMPARE(engine::Key(rig.board().Difficulty()), value);
            QVERIFY(IsNewGame(rig.board()));
            QCOMPARE(rig.store.values["diff"], stored.toStdString());
        }
        QCOMPARE(Checked(rig.v()).count(command), 1);
    }

    // A tileset changes only the pictures: the game, its level and selection go on, drawn from
    // the tileset's own strip.
    void tilesetCommands() {
        PlayRig rig({{"TypeOfGame", "1"}});
        QVERIFY(rig.ok);
        // Each strip in a shade of its own, so a cell's colour tells which strip drew it.
        for (int k = 0; k < 8; ++k) {
            QImage image(600, 40, QImage::Format_RGB32);
            QPainter painter(&image);
            for (int kind = 0; kind < 15; ++kind)
                painter.fillRect(40 * kind, 0, 40, 40, QColor(TileColour(kind, 10 * k)));
            painter.end();
            test_support::OverrideBitmap(kStrips[k], image);
        }
        const CPuzzle& b = rig.board();
        const QPoint cell = rig.CellCentre(3, 3);
        for (int k = 0; k < 8; ++k) {
            PlaySome(rig);
            rig.Edit([](CPuzzle::State& s) {
                s.level = 3;
                s.progress = 42;
            });
            const CPuzzle before = b;
            rig.v().Handle(cmd::TilesetCommand(k));
            QCOMPARE(rig.v().settings().Tileset(), k);
            QCOMPARE(b.Tileset(), k);
            QCOMPARE(rig.Pixel(cell.x(), cell.y()), TileColour(b.Cell(3, 3), 10 * k) | 0xFF000000u);
            QCOMPARE(rig.store.values["NTexture"], std::to_string(k));
            QCOMPARE(b.Score(), 77);
            QCOMPARE(b.Level(), 3);
            QCOMPARE(b.Progress(), 42);
            QCOMPARE(b.SelX(), 1);
            QVERIFY(SameCells(before, b));
            QCOMPARE(Checked(rig.v()).count(cmd::TilesetCommand(k)), 1);
        }
        InstallStrips(0);
    }

    void nextTilesetButton_data() {
        QTest::addColumn<int>("from");
        QTest::addColumn<int>("to");
        QTest::newRow("Bright to Signes") << 0 << 1;
        QTest::newRow("Metall to Snow") << 5 << 6;
        QTest::newRow("Snow back to Bright") << 6 << 0;
        QTest::newRow("Country to Bright") << 7 << 0;
        // A stored tileset outside the range is Bright.
        QTest::newRow("below the range") << -3 << 1;
        QTest::newRow("above the range") << 12 << 1;
    }

    void nextTilesetButton() {
        QFETCH(int, from);
        QFETCH(int, to);
        PlayRig rig({{"NTexture", std::to_string(from)}});
        QVERIFY(rig.ok);
        rig.MoveAway();
        PlaySome(rig);
        const QPoint onButton(326 + 30, 40);
        rig.MoveTo(onButton);
        rig.MoveTo(onButton + QPoint(1, 1));
        rig.ClickAt(onButton + QPoint(1, 1));
        QCOMPARE(rig.v().settings().Tileset(), to);
        QCOMPARE(rig.store.values["NTexture"], std::to_string(to));
        QCOMPARE(rig.board().Score(), 77);  // the game goes on
    }

    // From 0 the button passes every tileset but Country and comes back.
    void nextTilesetCycle() {
        PlayRig rig({{"NTexture", "0"}});
        QVERIFY(rig.ok);
        QList<int> seen;
        for (int i = 0; i < 8; ++i) {
            rig.v().Handle(input::ToolbarPress{render::kButtonTileset});
            seen << rig.v().settings().Tileset();
        }
        QCOMPARE(seen, (QList<int>{1, 2, 3, 4, 5, 6, 0, 1}));
    }

    // "Get hints" and the hints button flip the same setting; the game goes on.
    void getHints() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.MoveAway();
        PlaySome(rig);
        QVERIFY(rig.v().IsCommandChecked(Command::GetHints));
        rig.v().Handle(Command::GetHints);
        QCOMPARE(rig.v().settings().HideHints(), 1);
        QCOMPARE(rig.board().HideHints(), 1);
        QCOMPARE(rig.store.values["HintON"], std::string("1"));
        QVERIFY(!rig.v().IsCommandChecked(Command::GetHints));
        QCOMPARE(rig.FaceShown(2), 150);

        const QPoint onButton(186 + 30, 40);
        rig.MoveTo(onButton);
        rig.MoveTo(onButton + QPoint(1, 1));
        rig.ClickAt(onButton + QPoint(1, 1));
        QCOMPARE(rig.v().settings().HideHints(), 0);
        QCOMPARE(rig.board().HideHints(), 0);
        QCOMPARE(rig.store.values["HintON"], std::string("0"));
        QVERIFY(rig.v().IsCommandChecked(Command::GetHints));
        QCOMPARE(rig.FaceShown(2), 145);
        QCOMPARE(rig.board().Score(), 77);
    }

    // The game type from the menu and from its button: stored, a new game of that type, and
    // the mark moves with it.
    void gameType() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.MoveAway();
        PlaySome(rig);
        rig.v().Handle(Command::Tournament);
        QCOMPARE(rig.v().settings().GameType(), 1);
        QVERIFY(rig.board().IsTournament());
        QCOMPARE(rig.store.values["TypeOfGame"], std::string("1"));
        QVERIFY(IsNewGame(rig.board()));
        QCOMPARE(Checked(rig.v()).count(Command::Tournament), 1);
        QCOMPARE(Checked(rig.v()).count(Command::Simple), 0);

        // The button in a tournament shows "Get Usual" and starts a simple game.
        const QPoint onButton(256 + 30, 40);
        rig.MoveTo(onButton);
        rig.MoveTo(onButton + QPoint(1, 1));
        QCOMPARE(rig.FaceShown(3), 156);
        PlaySome(rig);
        rig.ClickAt(onButton + QPoint(1, 1));
        QCOMPARE(rig.v().settings().GameType(), 0);
        QVERIFY(!rig.board().IsTournament());
        QCOMPARE(rig.store.values["TypeOfGame"], std::string("0"));
        QVERIFY(IsNewGame(rig.board()));
        QCOMPARE(rig.FaceShown(3), 153);
        QVERIFY(rig.v().IsCommandChecked(Command::Simple));

        // And back to a tournament from the button.
        rig.ClickAt(onButton + QPoint(1, 1));
        QCOMPARE(rig.v().settings().GameType(), 1);
        QVERIFY(rig.v().IsCommandChecked(Command::Tournament));
    }

    void newGame() {
        PlayRig rig({{"TypeOfGame", "1"}});
        QVERIFY(rig.ok);
        PlaySome(rig);
        rig.Edit([](CPuzzle::State& s) { s.level = 4; });
        rig.v().Handle(Command::New);
        QVERIFY(IsNewGame(rig.board()));
        QCOMPARE(rig.board().Level(), 0);
        QVERIFY(rig.board().IsTournament());
    }

    void checkMarks_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("diff");
        QTest::addColumn<int>("tileset");
        QTest::addColumn<int>("hideHints");
        QTest::addColumn<int>("gameType");
        QTest::addColumn<QList<Command>>("marked");
        QTest::newRow("10 x 10, Hard, Country, hints, tournament")
            << 3 << 1 << 7 << 0 << 1
            << QList<Command>{cmd::SizeCommand(3), Command::Hard, cmd::TilesetCommand(7),
                              Command::GetHints, Command::Tournament};
        // A size stored outside the range is the first size.
        QTest::newRow("size outside the range, Middle, Bright, no hints, simple")
            << 6 << 0 << 0 << 1 << 0
            << QList<Command>{cmd::SizeCommand(0), Command::Middle, cmd::TilesetCommand(0),
                              Command::Simple};
    }

    // The marks follow the stored settings; commands without a mark and unknown numbers have
    // none.
    void checkMarks() {
        QFETCH(int, size);
        QFETCH(int, diff);
        QFETCH(int, tileset);
        QFETCH(int, hideHints);
        QFETCH(int, gameType);
        QFETCH(QList<Command>, marked);
        PlayRig rig({{"size", std::to_string(size)},
                     {"diff", std::to_string(diff)},
                     {"NTexture", std::to_string(tileset)},
                     {"HintON", std::to_string(hideHints)},
                     {"TypeOfGame", std::to_string(gameType)}});
        QVERIFY(rig.ok);
        QCOMPARE(Checked(rig.v()), marked);
        for (Command c : {Command::New, Command::Exit, Command::About, Command::Help,
                          Command::BestResults, Command::TournamentBest, Command::ZoomIn,
                          Command::ZoomOut, Command::ActualSize, Unknown(-1), Unknown(99999)})
            QVERIFY(!rig.v().IsCommandChecked(c));
    }

    // Unknown command numbers and the main window's own commands change nothing.
    void unknownCommandsAreIgnored() {
        PlayRig rig;
        QVERIFY(rig.ok);
        PlaySome(rig);
        const auto stored = rig.store.values;
        for (Command c : {Unknown(-5), Unknown(int(Command::ActualSize) + 1), Unknown(32770),
                          Unknown(99999), Command::Exit, Command::About})
            rig.v().Handle(c);
        QCOMPARE(rig.board().Score(), 77);
        QVERIFY(rig.store.values == stored);
    }

    // Help opens the game's manual at its contents, in one window however often it is asked.
    void helpShowsContents() {
        PlayRig rig;
        QVERIFY(rig.ok);
        rig.v().Handle(Command::Help);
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
        rig.v().Handle(Command::Help);
        QCOMPARE(rig.w().window()->findChildren<HelpWindow*>().size(), 1);
        QCOMPARE(help->browser()->source(), HelpWindow::ContentsUrl());
        help->close();
    }

    // Without its manual, Help says so in a message box and the game goes on.
    void helpWithoutManual() {
        PlayRig rig;
        QVERIFY(rig.ok);
        PlaySome(rig);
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
        rig.v().Handle(Command::Help);
        Q_INIT_RESOURCE(quorbix_help);
        QCOMPARE(driver.opened, 1);
        QCOMPARE(title, QString("Quorbix"));
        QCOMPARE(text, QString("Failed to launch help."));
        QVERIFY(noIcon);
        QVERIFY(rig.w().window()->findChildren<HelpWindow*>().isEmpty());
        QCOMPARE(rig.board().Score(), 77);
    }
};

QTEST_MAIN(CommandsTest)
#include "CommandsTest.moc"
