// The main window: its menus, check marks, shortcuts and frame, and the About box.
#include <QDesktopServices>
#include <QLabel>
#include <QMenuBar>
#include <QPushButton>
#include <QSet>
#include <QWindow>
#include <QtTest>

#include "app/AboutDlg.h"
#include "app/LateSound.h"
#include "app/MainFrame.h"
#include "platform/Sound.h"
#include "settings/SettingsStore.h"
#include "tests/support/TestServices.h"
#include "tests/support/doubles/MemorySettingsStore.h"
#include "view/Commands.h"

namespace {

using cmd::Command;

// Lets the view services have a sound player without an audio device: each Start is dropped.
class SilentSound : public platform::ISound {
public:
    void Start(platform::SoundId) override {}
};

// Separators are left out, so positions in the result can differ from positions in the menu. In
// the Game menu "Zoom in" is text 5, while action 5 is the separator before it.
QStringList Texts(const QList<QAction*>& actions) {
    QStringList texts;
    for (QAction* a : actions)
        if (!a->isSeparator())
            texts << a->text();
    return texts;
}

// Looks one level deep and compares the whole text, ampersands included. The callers use the
// result without testing for null, so a renamed submenu must be renamed in their calls too.
QMenu* Submenu(QMenu* menu, const QString& title) {
    for (QAction* a : menu->actions())
        if (a->menu() && a->text() == title)
            return a->menu();
    return nullptr;
}

}  // namespace

// Receives the addresses that QDesktopServices would open in a browser.
class UrlCatcher : public QObject {
    Q_OBJECT
public:
    QList<QUrl> urls;
public slots:
    // QDesktopServices finds this slot by its name and calls it with one QUrl, so the name and the
    // signature must agree with the setUrlHandler call.
    void open(const QUrl& url) { urls << url; }
};

class TestShell : public QObject {
    Q_OBJECT

    settings::MemorySettingsStore m_store;
    SilentSound m_sound;

    // Builds on the one shared store, so values a test puts into m_store must be there before it
    // constructs its frame. The store and the sound are members and outlive the frames, which are
    // locals of the tests.
    ViewServices Services() { return test_support::QuickServices(m_store, m_sound); }

private slots:
    // QtTest runs this before each test function, so the settings one test stores do not reach the
    // next.
    void init() { m_store.values.clear(); }

    void menusInTheirOrder() {
        CMainFrame frame(Services());
        QMenuBar* bar = frame.menuBar();
        // The ampersands are part of text(). The order matters beyond this check, because other
        // tests fetch the Game menu as action 1 of the bar.
        QCOMPARE(Texts(bar->actions()), (QStringList{"&File", "Game", "&Help"}));
        QMenu* file = bar->actions()[0]->menu();
        QMenu* game = bar->actions()[1]->menu();
        QMenu* help = bar->actions()[2]->menu();
        QCOMPARE(Texts(file->actions()), (QStringList{"&New", "E&xit"}));
        QCOMPARE(Texts(game->actions()),
                 (QStringList{"Size of game", "Number of colors", "Tilesets", "Get hints",
                              "Type of game", "Zoom in", "Zoom out", "Actual size"}));
        // The zoom items come after a separator.
        QVERIFY(game->actions()[5]->isSeparator());
        QCOMPARE(Texts(Submenu(game, "Size of game")->actions()),
                 (QStringList{"7 x 7", "8 x 8", "9 x 9", "10 x 10", "11 x 11", "12 x 12"}));
        QCOMPARE(Texts(Submenu(game, "Number of colors")->actions()),
                 (QStringList{"Easy", "Middle", "Hard"}));
        QCOMPARE(Texts(Submenu(game, "Tilesets")->actions()),
                 (QStringList{"Bright", "Signes", "Egiptian", "Primitive art", "Plastic", "Metall",
                              "Snow", "Country"}));
        QCOMPARE(Texts(Submenu(game, "Type of game")->actions()),
                 (QStringList{"Simple", "Tournament"}));
        QCOMPARE(Texts(help->actions()),
                 (QStringList{"&About ...", "Help", "Best results", "Tournament best"}));
    }

    // Every command has its item; the Game items carry check marks, the others never.
    void commandsAndShortcuts() {
        CMainFrame frame(Services());
        std::vector<Command> checkable;
        for (int i = 0; i < cmd::kSizeCommands; ++i)
            checkable.push_back(cmd::SizeCommand(i));
        for (int i = 0; i < cmd::kTilesetCommands; ++i)
            checkable.push_back(cmd::TilesetCommand(i));
        for (Command n : {Command::Easy, Command::Middle, Command::Hard, Command::GetHints,
                          Command::Simple, Command::Tournament})
            checkable.push_back(n);
        // The message carries the command's number, since a failure inside the loop would
        // otherwise not tell which command has no item.
        for (Command n : checkable) {
            QVERIFY2(frame.action(n), qPrintable(QString::number(int(n))));
            QVERIFY(frame.action(n)->isCheckable());
        }
        for (Command n : {Command::New, Command::Exit, Command::About, Command::Help,
                          Command::BestResults, Command::TournamentBest}) {
            QVERIFY2(frame.action(n), qPrintable(QString::number(int(n))));
            QVERIFY(!frame.action(n)->isCheckable());
        }
        // Indexes count from 0 and sizes from 7, so index 3 is 7 + 3 = 10.
        QCOMPARE(frame.action(cmd::SizeCommand(3))->text(), QStringLiteral("10 x 10"));
        QCOMPARE(frame.action(cmd::TilesetCommand(2))->text(), QStringLiteral("Egiptian"));
        QCOMPARE(frame.action(Command::New)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_N));
        QCOMPARE(frame.action(Command::Help)->shortcut(), QKeySequence(Qt::Key_F1));
        // The lists are compared in order, the first being the primary shortcut. On many keyboards
        // plus is Shift with the equals key, so the second sequence makes zooming in work without
        // Shift.
        QCOMPARE(frame.action(Command::ZoomIn)->shortcuts(),
                 (QList<QKeySequence>{QKeySequence(Qt::CTRL | Qt::Key_Plus),
                                      QKeySequence(Qt::CTRL | Qt::Key_Equal)}));
        QCOMPARE(frame.action(Command::ZoomOut)->shortcut(),
                 QKeySequence(Qt::CTRL | Qt::Key_Minus));
        QCOMPARE(frame.action(Command::ActualSize)->shortcut(), QKeySequence(Qt::CTRL | Qt::Key_0));
        // The zoom items sit in the Game menu too, but they are actions without a state to mark.
        for (Command n : {Command::ZoomIn, Command::ZoomOut, Command::ActualSize})
            QVERIFY(!frame.action(n)->isCheckable());
        // The numbers just outside the commands must give null, not a neighbouring item. The
        // second check takes ActualSize as the highest command, so it has to change if one is
        // added after it.
        QVERIFY(!frame.action(static_cast<Command>(-1)));
        QVERIFY(!frame.action(static_cast<Command>(int(Command::ActualSize) + 1)));
    }

    // Opening a menu sets each mark from the view, whatever the marks showed before.
    void checkMarksFollowTheView() {
        m_store.values = {{"size", "2"}, {"diff", "0"}, {"NTexture", "6"}, {"TypeOfGame", "1"}};
        CMainFrame frame(Services());
        QMenuBar* bar = frame.menuBar();
        QMenu* game = bar->actions()[1]->menu();
        std::vector<QMenu*> menus{game};
        for (QAction* a : game->actions())
            if (a->menu())
                menus.push_back(a->menu());
        // Starting from marks that are set shows whether the update also clears them; one that
        // only set marks would pass from a blank start.
        for (QAction* a : frame.findChildren<QAction*>())
            if (a->isCheckable())
                a->setChecked(true);
        // Emitting the signal runs the update without opening a popup. The Game menu itself is in
        // the list because "Get hints" is directly in it.
        for (QMenu* m : menus)
            emit m->aboutToShow();
        CMyQuorbixView* view = frame.view();
        for (Command n : {cmd::SizeCommand(0), cmd::SizeCommand(2), Command::Easy, Command::Middle,
                          cmd::TilesetCommand(6), cmd::TilesetCommand(4), Command::GetHints,
                          Command::Simple, Command::Tournament})
            QCOMPARE(frame.action(n)->isChecked(), view->session().IsCommandChecked(n));
    }

    // No maximise button and a size the player cannot change; Exit closes at once.
    void frameAndExit() {
        CMainFrame frame(Services());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QVERIFY(!(frame.windowFlags() & Qt::WindowMaximizeButtonHint));
        QVERIFY(frame.windowFlags() & Qt::WindowMinimizeButtonHint);
        QVERIFY(frame.windowFlags() & Qt::WindowCloseButtonHint);
        // The size may settle only after some events have been handled, so the comparison is
        // retried until it holds or times out.
        QTRY_COMPARE(frame.centralWidget()->size(), QSize(440, 395));
        QCOMPARE(frame.minimumSize(), frame.maximumSize());
        // No events are processed between the trigger and the check, so the frame has to be hidden
        // by the time trigger() returns.
        frame.action(Command::Exit)->trigger();
        QVERIFY(!frame.isVisible());
    }

    // A maximise or full-screen request, from a window manager or a title bar, leaves the window
    // at its size and in its normal state.
    void refusesMaximiseAndFullScreen() {
        CMainFrame frame(Services());
        frame.show();
        QVERIFY(QTest::qWaitForWindowExposed(&frame));
        QTRY_COMPARE(frame.centralWidget()->size(), QSize(440, 395));
        // Taken only after the central widget has reached its size, otherwise the later
        // comparisons would use a passing value.
        const QSize size = frame.size();
        for (Qt::WindowState state : {Qt::WindowMaximized, Qt::WindowFullScreen}) {
            // Goes to the QWindow beneath the widget, past QWidget's own functions;
            // showMaximized() below covers the widget's side.
            frame.windowHandle()->setWindowStates(state);
            // Runs the event loop so that the state change and the frame's answer to it are
            // handled before the checks.
            QTest::qWait(20);
            QCOMPARE(frame.size(), size);
            QCOMPARE(frame.windowState(), Qt::WindowNoState);
        }
        frame.showMaximized();
        QTest::qWait(20);
        QCOMPARE(frame.size(), size);
        QCOMPARE(frame.windowState(), Qt::WindowNoState);
    }

    // In a Game menu only the checked item shows a mark; an unchecked item shows no empty box.
    void onlyTheCheckedItemShowsAMark() {
        // Styles draw check marks differently, and the test counts pixels, so the style is fixed.
        // It is set for the whole application and stays for the tests that follow.
        QApplication::setStyle(QStringLiteral("Fusion"));
        m_store.values = {{"size", "2"}};
        CMainFrame frame(Services());
        QMenu* size = Submenu(frame.menuBar()->actions()[1]->menu(), "Size of game");
        // Unlike exec(), popup() returns at once, so the test can go on while the menu is open.
        size->popup(QPoint(0, 0));
        QVERIFY(QTest::qWaitForWindowExposed(size));
        const QImage image = size->grab().toImage();
        // The colours in the column of the marks, a square at the left of an item's row.
        auto markColours = [&](Command command) {
            const QRect row = size->actionGeometry(frame.action(command));
            QSet<QRgb> colours;
            // The margins keep the row's edges out of the count. For a row 20 pixels high at (0,
            // 0), bottom() is 19, so y runs from 2 to 17 and x from 2 to 19.
            for (int y = row.top() + 2; y < row.bottom() - 1; ++y)
                for (int x = row.left() + 2; x < row.left() + row.height(); ++x)
                    colours.insert(image.pixel(x, y));
            return colours.size();
        };
        QVERIFY(frame.action(cmd::SizeCommand(2))->isChecked());
        QVERIFY(markColours(cmd::SizeCommand(2)) > 1);
        for (Command n : {cmd::SizeCommand(1), cmd::SizeCommand(3), cmd::SizeCommand(5)}) {
            QVERIFY(!frame.action(n)->isChecked());
            // One colour means bare background; the outline of an empty box would add at least a
            // second.
            QCOMPARE(markColours(n), 1);
        }
        size->hide();
    }

    // The player the game starts with plays nothing until the desktop's player is attached, then
    // plays through it; switched off, it plays through nothing. While sounds are off the
    // desktop's player is not even opened: that waits until they are switched on.
    void lateSoundPlaysOnceAttached() {
        // Writes to a vector outside itself, because the player is handed over as a unique_ptr and
        // the test keeps no hold on it.
        struct Recorder : platform::ISound {
            std::vector<platform::SoundId>* played;
            explicit Recorder(std::vector<platform::SoundId>* p) : played(p) {}
            void Start(platform::SoundId id) override { played->push_back(id); }
        };
        for (const bool offAtFirst : {false, true}) {
            // Declared before the sound, and so destroyed after it: the recorder points to this
            // vector and the factory refers to both locals.
            std::vector<platform::SoundId> played;
            int opened = 0;
            CLateSound sound;
            sound.setEnabled(!offAtFirst);
            // Played before anything is attached, this sound is lost and not kept for later: Move
            // is in neither expected list.
            sound.Play(platform::SoundId::Move);
            QVERIFY(!sound.isAttached());
            // Receives a factory, not a finished player, so that opening can wait. With sounds on
            // it runs within this call; with sounds off it runs at the first setEnabled(true).
            sound.Attach([&] {
                ++opened;
                return std::make_unique<Recorder>(&played);
            });
            QCOMPARE(sound.isAttached(), !offAtFirst);
            sound.Play(platform::SoundId::Win);
            sound.setEnabled(false);
            sound.Play(platform::SoundId::Best);
            sound.setEnabled(true);
            sound.Play(platform::SoundId::Best);
            // Switching on what is already on must not run the factory again, so opened stays at
            // 1.
            sound.setEnabled(true);
            QVERIFY(sound.isAttached());
            QCOMPARE(opened, 1);
            // Sounds on at first: Win is heard, the first Best falls in the off period, the second
            // is heard. Off at first: Win is lost as well, which leaves one Best.
            const std::vector<platform::SoundId> heard =
                offAtFirst ? std::vector{platform::SoundId::Best}
                           : std::vector{platform::SoundId::Win, platform::SoundId::Best};
            QCOMPARE(played, heard);
        }
    }

    void aboutBox() {
        CAboutDlg about;
        QCOMPARE(about.windowTitle(), QStringLiteral("About Quorbix"));
        // The box is laid out in an 8-point font, like the other small dialogs.
        QCOMPARE(about.font().pointSize(), 8);
        QStringList texts;
        for (QLabel* label : about.findChildren<QLabel*>())
            texts << label->text();
        // Sorted so that the comparison does not depend on the order in which the dialog creates
        // its labels.
        texts.sort();
        QCOMPARE(texts, (QStringList{"FREE", "Quorbix Version 1.91", "Velmont"}));
        QStringList buttons;
        for (QPushButton* b : about.findChildren<QPushButton*>())
            buttons << b->text();
        buttons.sort();
        QCOMPARE(buttons, (QStringList{"More games", "OK"}));
        // 158 x 138 dialog units keep their proportions in any font.
        const double ratio = double(about.width()) / about.height();
        const QFontMetrics fm(about.font());
        // A horizontal dialog unit is a quarter of the average character width, a vertical one an
        // eighth of the font height; du is the first divided by the second. With an average of 6
        // pixels and a height of 16 it is 1.5 / 2 = 0.75, which gives a ratio of 158 * 0.75 / 138,
        // about 0.86.
        const double du =
            (fm.horizontalAdvance("ABCDEFGHIJKLMNOPQRSTUVWXYZabcdefghijklmnopqrstuvwxyz") / 52.0 /
             4) /
            (fm.height() / 8.0);
        // The tolerance leaves room for rounding the box to whole pixels.
        QVERIFY(qAbs(ratio - 158 * du / 138) < 0.02);
    }

    // "More games" opens the maker's page with ?FROM_QUORBIX and leaves the box open.
    void moreGamesOpensTheMakersPage() {
        UrlCatcher catcher;
        // Only https addresses go to the catcher, which gets them in place of the browser.
        QDesktopServices::setUrlHandler(QStringLiteral("https"), &catcher, "open");
        CAboutDlg about;
        about.show();
        QVERIFY(QTest::qWaitForWindowExposed(&about));
        QTest::mouseClick(about.moreGamesButton(), Qt::LeftButton);
        // Done before the checks, because a failed QCOMPARE returns from the function and would
        // leave the handler pointing to a destroyed catcher.
        QDesktopServices::unsetUrlHandler(QStringLiteral("https"));
        QCOMPARE(catcher.urls.size(), 1);
        QCOMPARE(catcher.urls[0].path(), QStringLiteral("/"));
        QCOMPARE(catcher.urls[0].query(), QStringLiteral("FROM_QUORBIX"));
        QVERIFY(catcher.urls[0].toString().endsWith("/?FROM_QUORBIX"));
        QVERIFY(about.isVisible());
    }
};

// Supplies main() with the application object that widgets need. The moc include after it is
// required because classes with Q_OBJECT are defined in this source file.
QTEST_MAIN(TestShell)
#include "ShellTest.moc"
