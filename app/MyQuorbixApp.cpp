#include "app/MyQuorbixApp.h"
#include "QuorbixVersion.h"

#include <QIcon>
#include <QMessageBox>
#include <QPixmap>
#include <QPointer>
#include <QTimer>

#include "app/MainFrame.h"
#include "app/OrderlyClose.h"
#include "app/WindowSystemClose.h"
#include "platform/Bitmaps.h"
#include "platform/Timings.h"
#include "translations/Language.h"

namespace {

// The window's icon, at the sizes title bars, task bars and window lists show it. Every size is
// decoded when added and kept for the program's life, and an X11 window carries all of them, so
// the large ones stay out: desktops take those from the installed icons, through the desktop file.
QIcon ProgramIcon() {
    QIcon icon;
    for (int size : {16, 22, 24, 32, 48, 64}) {
        const QString path = QStringLiteral(":/res/icons/quorbix-%1.png").arg(size);
        if (const QImage picture = platform::ReadPng(path); !picture.isNull())
            icon.addPixmap(QPixmap::fromImage(picture));
    }
    return icon;
}

}  // namespace

CMyQuorbixApp::CMyQuorbixApp(int& argc, char** argv) : QApplication(argc, argv) {
    setApplicationName(QStringLiteral("Quorbix"));
    setOrganizationName(QStringLiteral("Velmont"));
    setApplicationVersion(QStringLiteral(QUORBIX_VERSION));
    setDesktopFileName(QStringLiteral(QUORBIX_APP_ID));
    // Before any window is made, so every word is in the player's language from the start. For
    // English this reads four environment variables and loads nothing.
    i18n::InstallTranslators(*this, i18n::LanguageEnvironment::FromProcess());
}

CMyQuorbixApp::~CMyQuorbixApp() = default;

bool CMyQuorbixApp::InitInstance() {
    // Arguments (a file name, say) change nothing: the game has no document to open.
    m_pStore = settings::CreateUserSettingsStore(
        [this](const std::string& why) { TellNotKept(false, QString::fromStdString(why)); });
    m_pSound = std::make_unique<CLateSound>();
    ViewServices services;
    services.store = m_pStore.get();
    services.sound = m_pSound.get();
    services.savedGame = std::make_shared<settings::SavedGameStore>();
    services.savedGame->SetNotKept([this](const QString& why) { TellNotKept(true, why); });
    // The first copy of the game owns the unfinished game while it runs; a second one plays a
    // new game of its own and keeps nothing over the first's.
    m_bSecondCopy = !services.savedGame->ClaimGame();
    m_pMainFrame = std::make_unique<CMainFrame>(services);
    // Qt drops a close of the window system while a dialog is in front of the window, so a
    // close the player sends as the end of a game opens its dialogs would be lost. The session
    // is asked first: while a turn that ends the game runs it keeps the close, and the window
    // closes once the result is recorded and the new game kept. At any other time this changes
    // nothing: Qt delivers the close to the window, or drops it behind a dialog the player
    // opened, as ever.
    m_pWindowSystemClose = CWindowSystemClose::Install(
        m_pMainFrame.get(), [view = QPointer<CMyQuorbixView>(m_pMainFrame->view())] {
            if (view)
                static_cast<void>(view->session().MayClose());
        });
    // A signal or the desktop's logout closes the game as its window's close does.
    m_pOrderlyClose = std::make_unique<COrderlyClose>(m_pMainFrame.get());
    m_pOrderlyClose->CatchSignals();
    m_pOrderlyClose->AnswerLogout();
    // The window system still has to put the first frame on the screen after it is painted, and
    // on a machine with two cores the sound library's loading competed with it: they wait a
    // moment longer, far less than any turn can take to be played.
    connect(m_pMainFrame.get(), &CMainFrame::firstFrameShown, this, [this] {
        QTimer::singleShot(timing::kAfterFirstFrameMs, this, &CMyQuorbixApp::AfterFirstFrame);
    });
    // A window that is never painted (started minimised, say) gets them a little later anyway.
    QTimer::singleShot(timing::kLateStartMs, this, &CMyQuorbixApp::AfterFirstFrame);
    // The window takes the board's size before it is shown: it is mapped once, at its final size,
    // and its first paint is the whole game. (Drawing stays with that paint: decoding the pictures
    // here would only make the mapping later.)
    m_pMainFrame->view()->session().LayOut();
    m_pMainFrame->show();
    return true;
}

void CMyQuorbixApp::AfterFirstFrame() {
    if (m_bAfterFirstFrame)
        return;
    m_bAfterFirstFrame = true;
    // Neither is needed for the first frame: decoding the icon's pictures and opening the sound
    // (with the libraries and threads that brings) would only make it later.
    const QIcon icon = ProgramIcon();
    if (!icon.isNull())
        setWindowIcon(icon);
    m_pSound->Attach(&platform::CreateSystemSound);
    if (m_bSecondCopy)
        TellSecondCopy();
}

void CMyQuorbixApp::TellNotKept(bool game, const QString& why) {
    // The saved game is written on a thread of its own: the message is shown from the event
    // loop, after the turn or command that wrote.
    QMetaObject::invokeMethod(
        this, [this, game, why] { ShowNotKept(game, why); }, Qt::QueuedConnection);
}

void CMyQuorbixApp::ShowNotKept(bool game, const QString& why) {
    bool& told = game ? m_bToldGameNotKept : m_bToldSettingsNotKept;
    if (told || !m_pMainFrame)
        return;
    told = true;
    const QString text =
        game ? tr("Your unfinished game cannot be kept:\n%1.\n\nYou can play on, but the "
                  "game\nwill not be there when you start again.")
                   .arg(why)
             : tr("Your settings cannot be kept:\n%1.\n\nThey apply until you close the "
                  "game.")
                   .arg(why);
    // Not modal: the game goes on while it is read.
    auto* box = new QMessageBox(QMessageBox::NoIcon, QStringLiteral("Quorbix"), text,
                                QMessageBox::Ok, m_pMainFrame.get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}

void CMyQuorbixApp::TellSecondCopy() {
    // Not modal: the new game may be played at once.
    auto* box = new QMessageBox(
        QMessageBox::NoIcon, QStringLiteral("Quorbix"),
        tr("Quorbix is already running and keeps your unfinished game.\n\nThis copy plays "
           "a new game, which is not kept when you close it."),
        QMessageBox::Ok, m_pMainFrame.get());
    box->setAttribute(Qt::WA_DeleteOnClose);
    box->setWindowModality(Qt::NonModal);
    box->show();
}
