#include "app/MainFrame.h"

#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>

#include "app/AboutDlg.h"
#include "view/Commands.h"

namespace {

constexpr Qt::WindowStates kSizedStates = Qt::WindowMaximized | Qt::WindowFullScreen;

// How long a compositor may take to answer a maximise or full-screen request, and how often the
// window looks at the answer.
constexpr int kStateAnswerMs = 2000;
constexpr int kStateTickMs = 100;

// A menu whose items carry a mark only while they are checked. Styles such as Fusion draw an
// empty box beside every unchecked item that could be checked; here an unchecked item looks like
// a plain one, and the column for the marks stays, so the texts keep their places.
class CMarkMenu : public QMenu {
public:
    CMarkMenu(const QString& title, QWidget* parent) : QMenu(title, parent) {}

protected:
    void initStyleOption(QStyleOptionMenuItem* option, const QAction* action) const override {
        QMenu::initStyleOption(option, action);
        if (!option->checked)
            option->checkType = QStyleOptionMenuItem::NotCheckable;
    }
};

QMenu* AddMarkMenu(QMenuBar* bar, const QString& title) {
    auto* menu = new CMarkMenu(title, bar);
    bar->addMenu(menu);
    return menu;
}

QMenu* AddMarkMenu(QMenu* parent, const QString& title) {
    auto* menu = new CMarkMenu(title, parent);
    parent->addMenu(menu);
    return menu;
}

}  // namespace

CMainFrame::CMainFrame(const ViewServices& services, QWidget* parent) : QMainWindow(parent) {
    // A caption, a system menu, minimise and close; no maximise and no sizing border.
    setWindowFlags(Qt::Window | Qt::CustomizeWindowHint | Qt::WindowTitleHint |
                   Qt::WindowSystemMenuHint | Qt::WindowMinimizeButtonHint |
                   Qt::WindowCloseButtonHint);
    setWindowTitle(QStringLiteral("Quorbix"));

    // The view sits in a 2-pixel sunken edge, so its client area is 4 pixels smaller than the
    // main window's.
    auto* edge = new QFrame(this);
    edge->setFrameStyle(QFrame::WinPanel | QFrame::Sunken);
    auto* layout = new QVBoxLayout(edge);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    m_pView = new CMyQuorbixView(services, edge);
    layout->addWidget(m_pView);
    setCentralWidget(edge);

    QMenuBar* bar = menuBar();

    QMenu* file = bar->addMenu(QStringLiteral("&File"));
    QAction* newGame = AddCommand(file, QStringLiteral("&New"), cmd::kNew, false);
    newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    m_actions.emplace_back(cmd::kExit, exit);

    QMenu* game = AddMarkMenu(bar, QStringLiteral("Game"));
    // The title "Game" has no underlined letter; Alt+G opens the menu all the same, like Alt+F
    // and Alt+H open theirs.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_G), this), &QShortcut::activated, bar,
            [bar, game] {
                bar->setActiveAction(game->menuAction());
                game->setActiveAction(game->actions().value(0));
            });
    QMenu* size = AddMarkMenu(game, QStringLiteral("Size of game"));
    for (int i = 0; i < 6; ++i)
        AddCommand(size, QStringLiteral("%1 x %1").arg(i + 7), cmd::kSize[i], true);
    QMenu* colors = AddMarkMenu(game, QStringLiteral("Number of colors"));
    AddCommand(colors, QStringLiteral("Easy"), cmd::kEasy, true);
    AddCommand(colors, QStringLiteral("Middle"), cmd::kMiddle, true);
    AddCommand(colors, QStringLiteral("Hard"), cmd::kHard, true);
    QMenu* tilesets = AddMarkMenu(game, QStringLiteral("Tilesets"));
    static const char* const kTilesetNames[8] = {"Bright",  "Signes", "Egiptian", "Primitive art",
                                                 "Plastic", "Metall", "Snow",     "Country"};
    for (int i = 0; i < 8; ++i)
        AddCommand(tilesets, QString::fromLatin1(kTilesetNames[i]), cmd::kTileset[i], true);
    AddCommand(game, QStringLiteral("Get hints"), cmd::kGetHints, true);
    QMenu* type = AddMarkMenu(game, QStringLiteral("Type of game"));
    AddCommand(type, QStringLiteral("Simple"), cmd::kSimple, true);
    AddCommand(type, QStringLiteral("Tournament"), cmd::kTournament, true);
    game->addSeparator();
    AddCommand(game, QStringLiteral("Zoom in"), cmd::kZoomIn, false)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    AddCommand(game, QStringLiteral("Zoom out"), cmd::kZoomOut, false)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    AddCommand(game, QStringLiteral("Actual size"), cmd::kActualSize, false)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    QAction* about = help->addAction(QStringLiteral("&About ..."));
    connect(about, &QAction::triggered, this, &CMainFrame::OnAppAbout);
    m_actions.emplace_back(cmd::kAbout, about);
    QAction* manual = AddCommand(help, QStringLiteral("Help"), cmd::kHelp, false);
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    AddCommand(help, QStringLiteral("Best results"), cmd::kBestResults, false);
    AddCommand(help, QStringLiteral("Tournament best"), cmd::kTournamentBest, false);

    // The check marks follow the view's members whenever a menu opens, also after changes made
    // with the toolbar.
    for (QMenu* menu : {file, game, size, colors, tilesets, type, help})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateChecks(menu); });
    connect(game, &QMenu::aboutToShow, this, &CMainFrame::UpdateZoomItems);

    // The zoom items are enabled only where they can change the zoom; that follows every window
    // fit (a new board size or screen).
    connect(&m_pView->session(), &CGameSession::windowFitted, this, &CMainFrame::UpdateZoomItems);
    UpdateZoomItems();

    m_pStateTimer = new QTimer(this);
    m_pStateTimer->setInterval(kStateTickMs);
    connect(m_pStateTimer, &QTimer::timeout, this, &CMainFrame::OnStateTick);

    // The first paint of the view draws the whole game; what waits for the first frame follows it.
    m_pView->installEventFilter(this);

    m_pView->OnCreate();
}

bool CMainFrame::eventFilter(QObject* watched, QEvent* event) {
    // A paint before the window has its fixed size is not the final picture yet.
    if (watched == m_pView && event->type() == QEvent::Paint && minimumSize() == maximumSize()) {
        m_pView->removeEventFilter(this);
        QTimer::singleShot(0, this, &CMainFrame::firstFrameShown);
    }
    return QMainWindow::eventFilter(watched, event);
}

void CMainFrame::UpdateZoomItems() {
    for (int command : {cmd::kZoomIn, cmd::kZoomOut, cmd::kActualSize})
        action(command)->setEnabled(m_pView->session().IsZoomEnabled(command));
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, int command, bool checkable) {
    QAction* action = menu->addAction(text);
    action->setCheckable(checkable);
    connect(action, &QAction::triggered, this, [this, command] { m_pView->OnCommand(command); });
    m_actions.emplace_back(command, action);
    return action;
}

QAction* CMainFrame::action(int command) const {
    for (const auto& [number, act] : m_actions)
        if (number == command)
            return act;
    return nullptr;
}

void CMainFrame::UpdateChecks(QMenu* menu) {
    for (QAction* act : menu->actions()) {
        if (!act->isCheckable())
            continue;
        for (const auto& [number, known] : m_actions)
            if (known == act)
                act->setChecked(m_pView->IsCommandChecked(number));
    }
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}

void CMainFrame::showEvent(QShowEvent* event) {
    QMainWindow::showEvent(event);
    // The window's state signal comes inside the call that asks for a state, before the request
    // can be answered; the title bar that Qt draws on Wayland offers maximise and makes that call.
    if (QWindow* window = windowHandle())
        connect(window, &QWindow::windowStateChanged, this, &CMainFrame::RefuseSizeStates,
                Qt::UniqueConnection);
}

void CMainFrame::RefuseSizeStates() {
    QWindow* window = windowHandle();
    const Qt::WindowStates states = window->windowStates();
    if (!(states & kSizedStates))
        return;
    // A Wayland compositor may grant the request anyway and send the size of its whole screen.
    // A window that keeps another size in that state breaks the protocol (weston ends the
    // connection, and the program with it), so the window takes whatever size comes, asks to be
    // restored once that size has been shown, and takes its fixed size back when the compositor
    // returns it. If no such size comes in time, the compositor let the request be.
    if (!m_bSizeLifted && QGuiApplication::platformName().startsWith(QLatin1String("wayland"))) {
        m_bSizeLifted = true;
        m_bGrown = false;
        m_nStateTicks = 0;
        window->setMaximumSize(QSize(QWIDGETSIZE_MAX, QWIDGETSIZE_MAX));
        m_pStateTimer->start();
    }
    window->setWindowStates(states & ~kSizedStates);
}

void CMainFrame::OnStateTick() {
    if (m_bGrown) {
        // A request made before the compositor's size was shown can go unanswered (weston
        // compares it with the state last shown), so it is repeated until the size comes back.
        QWindow* window = windowHandle();
        window->setWindowStates(window->windowStates() & ~kSizedStates);
    } else if (++m_nStateTicks * kStateTickMs >= kStateAnswerMs) {
        RestoreFixedSize();
    }
}

void CMainFrame::resizeEvent(QResizeEvent* event) {
    QMainWindow::resizeEvent(event);
    if (!m_bSizeLifted)
        return;
    if (size() != maximumSize())
        m_bGrown = true;
    else if (m_bGrown)
        RestoreFixedSize();
}

void CMainFrame::RestoreFixedSize() {
    m_bSizeLifted = false;
    m_bGrown = false;
    m_pStateTimer->stop();
    windowHandle()->setMaximumSize(maximumSize());
}
