// The application object: names the program, opens the settings store and the sound, and makes
// the main window.
#pragma once

#include <QApplication>
#include <memory>

#include "platform/Sound.h"
#include "settings/SavedGameStore.h"
#include "settings/SettingsStore.h"

class CMainFrame;

class CMyQuorbixApp : public QApplication {
    Q_OBJECT

public:
    CMyQuorbixApp(int& argc, char** argv);
    ~CMyQuorbixApp() override;

    // Makes and shows the main window; false when the program cannot start.
    bool InitInstance();
    CMainFrame* mainFrame() const { return m_pMainFrame.get(); }

private:
    // Declared before the frame, so the view (inside the frame) goes first at the end.
    std::unique_ptr<settings::ISettingsStore> m_pStore;
    std::unique_ptr<platform::ISound> m_pSound;
    std::unique_ptr<settings::SavedGameStore> m_pSavedGame;
    std::unique_ptr<CMainFrame> m_pMainFrame;
};
