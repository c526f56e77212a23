// The session's requests answered with dialogs, and its sounds. The best-results dialog gets the
// record book of the current folder; nothing here touches a file itself.
#include "view/SessionLinks.h"

#include <QCoreApplication>
#include <QMessageBox>

#include "platform/Sound.h"
#include "records/RecordBook.h"
#include "results/EndOfGame.h"
#include "results/HighRes.h"
#include "view/GameSession.h"
#include "view/HelpWindow.h"

namespace {

// The title of the game's message boxes and questions.
QString MessageTitle() {
    //: The title of the game's message boxes: the game's name, kept as it is in most languages.
    return QCoreApplication::translate("Session", "Quorbix");
}

}  // namespace

CSessionDialogs::CSessionDialogs(CGameSession& session, QWidget& view,
                                 settings::ISettingsStore* store)
    : QObject(&view), m_session(session), m_view(view), m_pStore(store) {
    connect(&session, &CGameSession::gameOver, this, &CSessionDialogs::RunEndOfGame);
    connect(&session, &CGameSession::helpRequested, this, &CSessionDialogs::ShowHelp);
    connect(&session, &CGameSession::bestResultsRequested, this, &CSessionDialogs::ShowBestResults);
    connect(&session, &CGameSession::closeRequested, this, [this] { m_view.window()->close(); });
    session.SetAsker([this](const QString& question) { return Ask(question); });
}

void CSessionDialogs::RunEndOfGame(bool tournament, int sizeIndex, engine::Difficulty difficulty,
                                   std::int32_t result) {
    FileRecordBook records;
    EndOfGameServices services;
    services.records = &records;
    services.store = m_pStore;
    services.nameAsked = [this] { emit nameAsked(); };
    services.gameOverNotice = [this] { emit gameOverNotice(); };
    ::RunEndOfGame(&m_view, services, tournament, sizeIndex, difficulty, result);
}

void CSessionDialogs::ShowHelp() {
    if (!HelpWindow::Show(&m_view)) {
        QMessageBox box(QMessageBox::NoIcon, MessageTitle(),
                        QCoreApplication::translate("Session", "Failed to launch help."),
                        QMessageBox::Ok, m_view.window());
        box.exec();
    }
}

void CSessionDialogs::ShowBestResults(bool tournament) {
    FileRecordBook records;
    const settings::SessionSettings& s = m_session.settings();
    CHighRes dialog(records, s.Size(), engine::IndexOf(s.Difficulty()), tournament ? 1 : 0,
                    &m_view);
    dialog.exec();
}

bool CSessionDialogs::Ask(const QString& question) {
    QMessageBox box(QMessageBox::NoIcon, MessageTitle(), question,
                    QMessageBox::Yes | QMessageBox::No, m_view.window());
    box.setDefaultButton(QMessageBox::No);
    return box.exec() == QMessageBox::Yes;
}

void ConnectSound(CGameSession& session, CSessionDialogs& dialogs, platform::ISound& sound) {
    using platform::SoundId;
    // The player's switch: a sound switched off is never heard.
    sound.setEnabled(session.settings().SoundOff() == 0);
    QObject::connect(&session, &CGameSession::soundSwitched, &session,
                     [&sound](bool on) { sound.setEnabled(on); });
    // A clearing step's sound starts as its frame is drawn.
    QObject::connect(&session, &CGameSession::clearingFrame, &session,
                     [&sound] { sound.Play(SoundId::Move); });
    // "WIN" as the name dialog of a new best result opens; "BEST" before the notice of a game
    // whose result does not enter.
    QObject::connect(&dialogs, &CSessionDialogs::nameAsked, &dialogs,
                     [&sound] { sound.Play(SoundId::Win); });
    QObject::connect(&dialogs, &CSessionDialogs::gameOverNotice, &dialogs,
                     [&sound] { sound.Play(SoundId::Best); });
}

void ConnectSession(CGameSession& session, QWidget& view, const ViewServices& services) {
    auto* dialogs = new CSessionDialogs(session, view, services.store);
    if (services.sound != nullptr)
        ConnectSound(session, *dialogs, *services.sound);
}
