// The main window: the menu bar and, inside a sunken edge, the game view. Its size is fixed and
// follows the board (the view fits it); it has no maximise button.
#pragma once

#include <QMainWindow>
#include <vector>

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
    // The menu item of a command number, or nullptr.
    QAction* action(int command) const;

    // Shows the About box (modal).
    void OnAppAbout();

private:
    QAction* AddCommand(QMenu* menu, const QString& text, int command, bool checkable);
    void UpdateChecks(QMenu* menu);
    void UpdateZoomItems();

    CMyQuorbixView* m_pView = nullptr;
    std::vector<std::pair<int, QAction*>> m_actions;
};
