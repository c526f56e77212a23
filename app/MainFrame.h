// The main window: the menu bar and, inside a sunken edge, the game view. Its size is fixed and
// follows the board (the view fits it); it has no maximise button, and it refuses to be maximised
// or shown full screen by any other way.
#pragma once

#include <QMainWindow>
#include <vector>

#include "view/Commands.h"
#include "view/MyQuorbixView.h"

class QAction;
class QMenu;

class CMainFrame : public QMainWindow {
    Q_OBJECT

public:
    // Builds the window and the view; the view's window creation (first board, timer) runs here.
    explicit CMainFrame(const ViewServices& services, QWidget* parent = nullptr);
    ~CMainFrame() override;

    CMyQuorbixView* view() const { return m_pView; }
    // The menu item of a command, or nullptr.
    QAction* action(cmd::Command command) const;

    // Shows the About box (modal).
    void OnAppAbout();

signals:
    // The view's first paint is on the screen; comes once, from the event loop.
    void firstFrameShown();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    void AddCommand(QMenu* menu, const cmd::MenuEntry& entry);
    // The check marks of `menu`'s items, and which items are enabled.
    void UpdateItems(QMenu* menu);
    void UpdateEnabled();

    CMyQuorbixView* m_pView = nullptr;
    std::vector<QAction*> m_actions;  // every menu item that carries a command
};
