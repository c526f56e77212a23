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
#include "app/SizeStates.h"
#include "engine/Ranges.h"
#include "res/ResourceTable.h"
#include "view/Commands.h"

using cmd::Command;

namespace {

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
    // The title bar shows no text while the game runs; a screen reader names the window all
    // the same.
    setAccessibleName(QStringLiteral("Quorbix"));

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
    QAction* newGame = AddCommand(file, QStringLiteral("&New"), Command::New, false);
    newGame->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_N));
    QAction* exit = file->addAction(QStringLiteral("E&xit"));
    connect(exit, &QAction::triggered, this, &QWidget::close);
    exit->setData(static_cast<int>(Command::Exit));
    m_actions.push_back(exit);

    QMenu* game = AddMarkMenu(bar, QStringLiteral("Game"));
    // The title "Game" has no underlined letter; Alt+G opens the menu all the same, like Alt+F
    // and Alt+H open theirs.
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_G), this), &QShortcut::activated, bar,
            [bar, game] {
                bar->setActiveAction(game->menuAction());
                game->setActiveAction(game->actions().value(0));
            });
    QMenu* size = AddMarkMenu(game, QStringLiteral("Size of game"));
    for (int i = 0; i < cmd::kSizeCommands; ++i)
        AddCommand(size, QStringLiteral("%1 x %1").arg(engine::EdgeOfSize(i)), cmd::SizeCommand(i),
                   true);
    QMenu* colors = AddMarkMenu(game, QStringLiteral("Number of colors"));
    AddCommand(colors, QStringLiteral("Easy"), Command::Easy, true);
    AddCommand(colors, QStringLiteral("Middle"), Command::Middle, true);
    AddCommand(colors, QStringLiteral("Hard"), Command::Hard, true);
    QMenu* tilesets = AddMarkMenu(game, QStringLiteral("Tilesets"));
    for (int i = 0; i < cmd::kTilesetCommands; ++i)
        AddCommand(tilesets, QString::fromLatin1(res::kTilesets[i].name), cmd::TilesetCommand(i),
                   true);
    AddCommand(game, QStringLiteral("Get hints"), Command::GetHints, true);
    QMenu* type = AddMarkMenu(game, QStringLiteral("Type of game"));
    AddCommand(type, QStringLiteral("Simple"), Command::Simple, true);
    AddCommand(type, QStringLiteral("Tournament"), Command::Tournament, true);
    game->addSeparator();
    AddCommand(game, QStringLiteral("Zoom in"), Command::ZoomIn, false)
        ->setShortcuts(
            {QKeySequence(Qt::CTRL | Qt::Key_Plus), QKeySequence(Qt::CTRL | Qt::Key_Equal)});
    AddCommand(game, QStringLiteral("Zoom out"), Command::ZoomOut, false)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_Minus));
    AddCommand(game, QStringLiteral("Actual size"), Command::ActualSize, false)
        ->setShortcut(QKeySequence(Qt::CTRL | Qt::Key_0));

    QMenu* help = bar->addMenu(QStringLiteral("&Help"));
    QAction* about = help->addAction(QStringLiteral("&About ..."));
    connect(about, &QAction::triggered, this, &CMainFrame::OnAppAbout);
    about->setData(static_cast<int>(Command::About));
    m_actions.push_back(about);
    QAction* manual = AddCommand(help, QStringLiteral("Help"), Command::Help, false);
    manual->setShortcut(QKeySequence(Qt::Key_F1));
    AddCommand(help, QStringLiteral("Best results"), Command::BestResults, false);
    AddCommand(help, QStringLiteral("Tournament best"), Command::TournamentBest, false);

    // The check marks follow the view's members whenever a menu opens, also after changes made
    // with the toolbar.
    for (QMenu* menu : {file, game, size, colors, tilesets, type, help})
        connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateChecks(menu); });
    connect(game, &QMenu::aboutToShow, this, &CMainFrame::UpdateZoomItems);

    // The zoom items are enabled only where they can change the zoom; that follows every window
    // fit (a new board size or screen).
    connect(&m_pView->session(), &CGameSession::windowFitted, this, &CMainFrame::UpdateZoomItems);
    UpdateZoomItems();

    // Fixed size: never maximised or full screen, on X11 or Wayland.
    new CSizeStates(this);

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
    for (Command command : {Command::ZoomIn, Command::ZoomOut, Command::ActualSize})
        action(command)->setEnabled(m_pView->session().IsCommandEnabled(command));
}

CMainFrame::~CMainFrame() = default;

QAction* CMainFrame::AddCommand(QMenu* menu, const QString& text, Command command, bool checkable) {
    QAction* action = menu->addAction(text);
    action->setCheckable(checkable);
    action->setData(static_cast<int>(command));
    connect(action, &QAction::triggered, this, [this, command] { m_pView->OnCommand(command); });
    m_actions.push_back(action);
    return action;
}

QAction* CMainFrame::action(Command command) const {
    for (QAction* act : m_actions)
        if (act->data().toInt() == static_cast<int>(command))
            return act;
    return nullptr;
}

void CMainFrame::UpdateChecks(QMenu* menu) {
    for (QAction* act : menu->actions())
        if (act->isCheckable())
            act->setChecked(m_pView->IsCommandChecked(static_cast<Command>(act->data().toInt())));
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}
