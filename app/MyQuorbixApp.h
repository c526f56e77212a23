// The application object: names the program, opens the settings store, makes the main window, and
// once the window shows its first frame, gives it the program's icon and opens the sound.
#pragma once

#include <QApplication>
#include <memory>

#include "app/LateSound.h"
#include "savedgame/SavedGameStore.h"
#include "settings/SettingsStore.h"

class CMainFrame;
class COrderlyClose;
class CWindowSystemClose;

class CMyQuorbixApp : public QApplication {
    Q_OBJECT

public:
    CMyQuorbixApp(int& argc, char** argv);
    ~CMyQuorbixApp() override;

    // Makes and shows the main window; false when the program cannot start.
    bool InitInstance();
    CMainFrame* mainFrame() const { return m_pMainFrame.get(); }
    const CLateSound* sound() const { return m_pSound.get(); }

private:
    // What the first frame need not wait for: the program's icon and the sound.
    void AfterFirstFrame();
    // Tells the player, once, that another copy of the game owns the unfinished game.
    void TellSecondCopy();
    // Tells the player, once a run for each, that the unfinished game or the settings cannot be
    // kept, and why. From any thread.
    void TellNotKept(bool game, const QString& why);
    void ShowNotKept(bool game, const QString& why);

    // Declared before the frame, so the view (inside the frame) goes first at the end.
    std::unique_ptr<settings::ISettingsStore> m_pStore;
    std::unique_ptr<CLateSound> m_pSound;
    std::unique_ptr<CMainFrame> m_pMainFrame;
    // Keeps a close of the window system that comes while the end of a game runs (X11 only).
    std::unique_ptr<CWindowSystemClose> m_pWindowSystemClose;
    // Ends the game as its window's close does on a signal or at logout.
    std::unique_ptr<COrderlyClose> m_pOrderlyClose;
    bool m_bAfterFirstFrame = false;
    bool m_bSecondCopy = false;  // another copy of the game owns the unfinished game
    bool m_bToldGameNotKept = false;
    bool m_bToldSettingsNotKept = false;
};
