// The game view's life: construction from the stored settings, window creation, the paint, the
// window fit and the blinking timer. The main window is the real one, on the offscreen platform.
#include <QtTest>
#include <string>
#include <vector>

#include "SyntheticArt.h"
#include "app/MainFrame.h"
#include "platform/Sound.h"
#include "settings/SettingsStore.h"
#include "tests/support/TestServices.h"
#include "tests/support/TestSupport.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "view/Commands.h"
#include "view/MyQuorbixView.h"
#include "view/SessionLinks.h"

namespace {

using test_support::RecordingSound;

std::vector<std::uint32_t> Pixels(const platform::Surface& s) {
    std::vector<std::uint32_t> v;
    for (int y = 0; y < s.height(); ++y)
        for (int x = 0; x < s.width(); ++x)
            v.push_back(s.pixel(x, y));
    return v;
}

}  // namespace

class TestView : public QObject {
    Q_OBJECT

    settings::MemorySettingsStore m_store;
    RecordingSound m_sound;
    int m_screenHeight = 768;

    ViewServices Services() {
        return test_support::QuickServices(m_store, m_sound, [this] { return m_screenHeight; });
    }

private slots:
    void initTestCase() { art::Install(); }
    void init() {
        m_store.values.clear();
        m_sound.played.clear();
        m_screenHeight = 768;
    }

    // A first start: 7 x 7 at Easy, Plastic, 40-pixel tiles, sounds on, hints shown, simple.
    void firstStartUsesTheDefaults() {
        CMyQuorbixView view(Services());
        view.OnCreate();
        const settings::SessionSettings& settings = view.session().settings();
        QCOMPARE(settings.Size(), 0);
        QVERIFY(settings.Difficulty() == engine::Difficulty::Easy);
        QCOMPARE(settings.SoundOff(), 0);
        QCOMPARE(settings.HideHints(), 0);
        QCOMPARE(settings.Tileset(), 4);
        QCOMPARE(settings.GameType(), 0);
        QCOMPARE(view.session().tileSize(), 40);
        QVERIFY(m_sound.isEnabled());
        const CPuzzle& board = view.session().board();
        QCOMPARE(board.Cols(), 7);
        QCOMPARE(board.Rows(), 7);
        QVERIFY(board.Difficulty() == engine::Difficulty::Easy);
        QCOMPARE(board.HideHints(), 0);
        QCOMPARE(board.Tileset(), 4);
        QVERIFY(!board.IsTournament());
        QCOMPARE(board.Level(), 0);
        QVERIFY(m_sound.played.empty());
    }

    // The first board follows every stored setting.
    void firstBoardFollowsTheStoredSettings() {
        m_store.values = {{"NTexture", "2"}, {"size", "3"},   {"diff", "1"},
                          {"musicon", "1"},  {"HintON", "1"}, {"TypeOfGame", "1"}};
        CMyQuorbixView view(Services());
        ConnectSession(view.session(), view, Services());  // the sound follows the session
        view.OnCreate();
        QCOMPARE(view.session().settings().Tileset(), 2);
        QCOMPARE(view.session().settings().SoundOff(), 1);
        QVERIFY(!m_sound.isEnabled());
        QCOMPARE(view.session().settings().GameType(), 1);
        const CPuzzle& board = view.session().board();
        QCOMPARE(board.Cols(), 10);
        QCOMPARE(board.Rows(), 10);
        QVERIFY(board.Difficulty() == engine::Difficulty::Hard);
        QCOMPARE(board.HideHints(), 1);
        QCOMPARE(board.Tileset(), 2);
        QVERIFY(board.IsTournament());
        QCOMPARE(board.Level(), 0);
    }

    // Tiles of 30 pixels only for 11 x 11 on a screen below 650 pixels and 12 x 12 below 700.
    void tileSizeByScreenHeight_data() {
        QTest::addColumn<int>("screen");
        QTest::addColumn<QString>("size");
        QTest::addColumn<int>("tile");
        QTest::newRow("600, 12 x 12") << 600 << "5" << 30;
        QTest::newRow("600, 10 x 10") << 600 << "3" << 40;
        QTest::newRow("640, 11 x 11") << 640 << "4" << 30;
        QTest::newRow("649, 11 x 11") << 649 << "4" << 30;
        QTest::newRow("650, 11 x 11") << 650 << "4" << 40;
        QTest::newRow("680, 11 x 11") << 680 << "4" << 40;
        QTest::newRow("699, 11 x 11") << 699 << "4" << 40;
        QTest::newRow("700, 11 x 11") << 700 << "4" << 40;
        QTest::newRow("699, 12 x 12") << 699 << "5" << 30;
        QTest::newRow("700, 12 x 12") << 700 << "5" << 40;
        QTest::newRow("768, 12 x 12") << 768 << "5" << 40;
        QTest::newRow("400, 7 x 7") << 400 << "0" << 40;
    }
    void tileSizeByScreenHeight() {
        QFETCH(int, screen);
        QFETCH(QString, size);
        QFETCH(int, tile);
        m_screenHeight = screen;
        m_store.values = {{"size", size.toStdString()}};
        CMyQuorbixView view(Services());
        view.OnCreate();
        QCOMPARE(view.session().tileSize(), tile);
    }

    // The main window's client area is (W + 4) T x H T + 115, the view 4 pixels smaller inside
    // its sunken edge; the window keeps its top-left corner.
    void windowFitsTheBoard_data() {
        QTest::addColumn<int>("size");
        QTest::addColumn<int>("tile");
        QTest::addColumn<QSize>("client");
        QTest::newRow("7 x 7") << 0 << 40 << QSize(440, 395);
        QTest::newRow("8 x 8") << 1 << 40 << QSize(480, 435);
        QTest::newRow("9 x 9") << 2 << 40 << QSize(520, 475);
        QTest::newRow("10 x 10") << 3 << 40 << QSize(560, 515);
        QTest::newRow("11 x 11") << 4 << 40 << QSize(600, 555);
        QTest::newRow("12 x 12") << 5 << 40 << QSize(640, 595);
        QTest::newRow("11 x 11 at 30") << 4 << 30 << QSize(450, 445);
        QTest::newRow("12 x 12 at 30") << 5 << 30 << QSize(480, 475);
    }
    void windowFitsTheBoard() {
        QFETCH(int, size);
        QFETCH(int, tile);
        QFETCH(QSize, client);
        CMainFrame frame(Services());
        frame.move(100, 120);
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CMyQuorbixView* view = frame.view();
        // From the biggest board down and back up, so both directions are covered. The screen's
        // height chooses the tile size: 600 pixels give 30-pixel tiles to the two largest boards.
        for (int from : {5, 0}) {
            m_screenHeight = 768;
            view->session().Handle(cmd::SizeCommand(from));
            m_screenHeight = tile == 30 ? 600 : 768;
            view->session().Handle(cmd::SizeCommand(size));
            QCOMPARE(view->session().tileSize(), tile);
            QCOMPARE(frame.centralWidget()->size(), client);
            QCOMPARE(view->size(), client - QSize(4, 4));
            QCOMPARE(view->surface().width(), client.width() - 4);
            QCOMPARE(view->surface().height(), client.height() - 4);
            QCOMPARE(frame.pos(), QPoint(100, 120));
            QCOMPARE(frame.minimumSize(), frame.maximumSize());
        }
    }

    // The paint: rows 0..104 in the top colour where nothing else is drawn, the view's background
    // under the board, the main window's title emptied.
    void paintFillsTheTopAndEmptiesTheTitle() {
        m_store.values = {{"size", "5"}};
        CMainFrame frame(Services());
        frame.setWindowTitle(QStringLiteral("Quorbix"));
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CMyQuorbixView* view = frame.view();
        QTRY_COMPARE(view->size(), QSize(636, 591));
        // Right of the 560-pixel band: the top fill, beside and below the move digits (570..629).
        QTRY_COMPARE(view->surface().pixel(632, 80), 0x90C4F4u);
        QCOMPARE(view->surface().pixel(600, 100), 0x90C4F4u);
        QCOMPARE(view->surface().pixel(0, 0), 0x90C4F4u);
        QCOMPARE(view->surface().pixel(635, 104), 0x90C4F4u);
        const std::uint32_t background = view->palette().color(QPalette::Base).rgb() & 0xFFFFFF;
        QCOMPARE(view->surface().pixel(300, 105 + 480 + 2), background);
        QCOMPARE(view->surface().pixel(300, 90), art::kBand);
        QCOMPARE(frame.windowTitle(), QString());
        // What the screen shows is the surface.
        const QImage shown = view->grab().toImage();
        QCOMPARE(shown.pixel(632, 80) & 0xFFFFFF, 0x90C4F4u);
        QCOMPARE(shown.pixel(300, 200) & 0xFFFFFF, view->surface().pixel(300, 200));
    }

    // Each tick inverts the hint frames once: two ticks restore the screen; with hints hidden a
    // tick changes nothing.
    void timerTogglesTheFrames_data() {
        QTest::addColumn<QString>("hideHints");
        QTest::addColumn<bool>("blinks");
        QTest::newRow("hints shown") << "0" << true;
        QTest::newRow("hints hidden") << "1" << false;
    }
    void timerTogglesTheFrames() {
        QFETCH(QString, hideHints);
        QFETCH(bool, blinks);
        m_store.values = {{"HintON", hideHints.toStdString()}};
        CMainFrame frame(Services());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CMyQuorbixView* view = frame.view();
        view->session().LoadBoard(CPuzzle(view->session().board()));  // drawn afresh
        const auto visible = Pixels(view->surface());
        view->session().Handle(input::Tick{});
        QCOMPARE(Pixels(view->surface()) != visible, blinks);
        view->session().Handle(input::Tick{});
        QVERIFY(Pixels(view->surface()) == visible);
    }

    // The view's own one-second timer blinks the frames.
    void timerIsRunning() {
        CMainFrame frame(Services());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        CMyQuorbixView* view = frame.view();
        view->session().LoadBoard(CPuzzle(view->session().board()));
        const auto visible = Pixels(view->surface());
        QTRY_VERIFY_WITH_TIMEOUT(Pixels(view->surface()) != visible, 5000);
    }
};

QTEST_MAIN(TestView)
#include "ViewTest.moc"
