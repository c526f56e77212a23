#include "app/MainFrame.h"

#include <QFrame>
#include <QKeySequence>
#include <QMenuBar>
#include <QVBoxLayout>

#include "app/AboutDlg.h"
#include "view/Commands.h"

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

    QMenu* game = bar->addMenu(QStringLiteral("Game"));
    QMenu* size = game->addMenu(QStringLiteral("Size of game"));
    for (int i = 0; i < 6; ++i)
        AddCommand(size, QStringLiteral("%1 x %1").arg(i + 7), cmd::kSize[i], true);
    QMenu* colors = game->addMenu(QStringLiteral("Number of colors"));
    AddCommand(colors, QStringLiteral("Easy"), cmd::kEasy, true);
    AddCommand(colors, QStringLiteral("Middle"), cmd::kMiddle, true);
    AddCommand(colors, QStringLiteral("Hard"), cmd::kHard, true);
    QMenu* tilesets = game->addMenu(QStringLiteral("Tilesets"));
    static const char* const kTilesetNames[8] = {"Bright",  "Signes", "Egiptian", "Primitive art",
                                                 "Plastic", "Metall", "Snow",     "Country"};
    for (int i = 0; i < 8; ++i)
        AddCommand(tilesets, QString::fromLatin1(kTilesetNames[i]), cmd::kTileset[i], true);
    AddCommand(game, QStringLiteral("Get hints"), cmd::kGetHints, true);
    QMenu* type = game->addMenu(QStringLiteral("Type of game"));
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

    m_pView->OnCreate();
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
