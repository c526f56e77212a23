#include "app/MyQuorbixApp.h"

#include <QFile>
#include <QIcon>

#include "app/MainFrame.h"

namespace {

QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64, 128, 256}) {
        const QString path = QStringLiteral(":/res/icons/quorbix-%1.png").arg(size);
        if (QFile::exists(path))
            icon.addFile(path, QSize(size, size));
    }
    return icon;
}

}  // namespace

CMyQuorbixApp::CMyQuorbixApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Quorbix"));
    setOrganizationName(QStringLiteral("Velmont"));
    setApplicationVersion(QStringLiteral("1.91"));
    setDesktopFileName(QStringLiteral("example.velmont_games.Quorbix"));
    const QIcon icon = ProgramIcon();
    if (!icon.isNull())
        setWindowIcon(icon);
}

CMyQuorbixApp::~CMyQuorbixApp() = default;

bool CMyQuorbixApp::InitInstance() {
    // Arguments (a file name, say) change nothing: the game has no document to open.
    m_pStore = settings::CreateUserSettingsStore();
    m_pSound = platform::CreateSystemSound();
    ViewServices services;
    services.store = m_pStore.get();
    services.sound = m_pSound.get();
    m_pSavedGame = std::make_unique<settings::SavedGameStore>();
    services.savedGame = m_pSavedGame.get();
    m_pMainFrame = std::make_unique<CMainFrame>(services);
    m_pMainFrame->show();
    return true;
}
