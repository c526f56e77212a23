#include "app/MainFrame.h"

#include <QCoreApplication>
#include <QFrame>
#include <QGuiApplication>
#include <QKeySequence>
#include <QMenuBar>
#include <QShortcut>
#include <QStyleOptionMenuItem>
#include <QTimer>
#include <QVBoxLayout>
#include <QWindow>
#include <array>

#include "a11y/AccessibleBoard.h"
#include "app/AboutDlg.h"
#include "app/SizeStates.h"
#include "engine/Rules.h"
#include "res/ResourceTable.h"
#include "view/Commands.h"
#include "view/SessionLinks.h"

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

// An entry's text as the menu shows it.
QString EntryText(const cmd::MenuEntry& entry) {
    switch (entry.textFrom) {
        case cmd::TextFrom::Edge:
            return QCoreApplication::translate("Menu", entry.text)
                .arg(engine::EdgeOfSize(entry.value));
        case cmd::TextFrom::TilesetName:
            return QCoreApplication::translate("Tileset", res::kTilesets[entry.value].name);
        case cmd::TextFrom::Difficulty:
            return QCoreApplication::translate("Difficulty", entry.text);
        case cmd::TextFrom::Table:
            break;
    }
    return QCoreApplication::translate("Menu", entry.text);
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
    // The view described to screen readers before anything is said about it.
    a11y::InstallAccessibleBoard(*m_pView);
    layout->addWidget(m_pView);
    setCentralWidget(edge);
    // What the session asks of the program beyond drawing: the dialogs, closing, the sounds.
    ConnectSession(m_pView->session(), *m_pView, services);

    // The menus, from their table; every item hands its command to the session, but for Exit
    // and About, which belong to this window.
    QMenuBar* bar = menuBar();
    std::array<QMenu*, cmd::kMenuCount> menus{};
    for (const cmd::MenuEntry& entry : cmd::kMenus) {
        QMenu* in = entry.in == cmd::Menu::Bar ? nullptr : menus[static_cast<int>(entry.in)];
        if (entry.separatorBefore)
            in->addSeparator();
        if (entry.opens != cmd::Menu::Bar) {
            // Menus that carry a mark only while an item is checked.
            auto* menu = new CMarkMenu(EntryText(entry), in ? static_cast<QWidget*>(in) : bar);
            if (in)
                in->addMenu(menu);
            else
                bar->addMenu(menu);
            menus[static_cast<int>(entry.opens)] = menu;
            // The check marks and the enabled items follow the session whenever a menu opens,
            // also after changes made with the toolbar.
            connect(menu, &QMenu::aboutToShow, this, [this, menu] { UpdateItems(menu); });
            continue;
        }
        AddCommand(in, entry);
    }

    // The title "Game" has no underlined letter; Alt+G opens the menu all the same, like Alt+F
    // and Alt+H open theirs.
    QMenu* game = menus[static_cast<int>(cmd::Menu::Game)];
    connect(new QShortcut(QKeySequence(Qt::ALT | Qt::Key_G), this), &QShortcut::activated, bar,
            [bar, game] {
                bar->setActiveAction(game->menuAction());
                game->setActiveAction(game->actions().value(0));
            });

    // The zoom items are enabled only where they can change the zoom; that follows every window
    // fit (a new board size or screen).
    connect(&m_pView->session(), &CGameSession::windowFitted, this, &CMainFrame::UpdateEnabled);
    UpdateEnabled();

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

void CMainFrame::UpdateEnabled() {
    for (QAction* act : m_actions)
        act->setEnabled(
            m_pView->session().IsCommandEnabled(static_cast<Command>(act->data().toInt())));
}

CMainFrame::~CMainFrame() = default;

void CMainFrame::AddCommand(QMenu* menu, const cmd::MenuEntry& entry) {
    QAction* action = menu->addAction(EntryText(entry));
    action->setCheckable(entry.check != cmd::Check::None);
    action->setData(static_cast<int>(entry.command));
    QList<QKeySequence> keys;
    for (const QKeyCombination key : entry.keys)
        if (key.key() != Qt::Key_unknown)
            keys << QKeySequence(key);
    if (!keys.isEmpty())
        action->setShortcuts(keys);
    const Command command = entry.command;
    switch (command) {
        case Command::Exit:
            connect(action, &QAction::triggered, this, &QWidget::close);
            break;
        case Command::About:
            connect(action, &QAction::triggered, this, &CMainFrame::OnAppAbout);
            break;
        default:
            connect(action, &QAction::triggered, this,
                    [this, command] { m_pView->session().Handle(command); });
            break;
    }
    m_actions.push_back(action);
}

QAction* CMainFrame::action(Command command) const {
    for (QAction* act : m_actions)
        if (act->data().toInt() == static_cast<int>(command))
            return act;
    return nullptr;
}

void CMainFrame::UpdateItems(QMenu* menu) {
    UpdateEnabled();
    for (QAction* act : menu->actions())
        if (act->isCheckable())
            act->setChecked(
                m_pView->session().IsCommandChecked(static_cast<Command>(act->data().toInt())));
}

void CMainFrame::OnAppAbout() {
    CAboutDlg about(this);
    about.exec();
}
