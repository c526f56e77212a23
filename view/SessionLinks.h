// How the game session meets the rest of the program: the answers to what it asks for (the end
// of a game with its dialogs, help, the best results, a yes-or-no question, closing the window)
// and the sounds that follow its signals. The main frame connects them once, as the session's
// window; a test that shows the view on its own connects them the same way.
#pragma once

#include <QObject>
#include <QString>
#include <cstdint>

#include "engine/Rules.h"

class CGameSession;
class QWidget;
struct ViewServices;
namespace settings {
class ISettingsStore;
}
namespace platform {
class ISound;
}

// The dialogs the session asks for, shown over the view that shows it.
class CSessionDialogs : public QObject {
    Q_OBJECT

public:
    // Answers `session`'s requests with dialogs over `view` (which owns this object); `store`
    // keeps the name the player enters for a best result (may be null).
    CSessionDialogs(CGameSession& session, QWidget& view, settings::ISettingsStore* store);

signals:
    // The end of a game reached one of its moments: the name dialog for a result that enters
    // the best results opens, or the notice for one that does not is about to show.
    void nameAsked();
    void gameOverNotice();

private:
    void RunEndOfGame(bool tournament, int sizeIndex, engine::Difficulty difficulty,
                      std::int32_t result);
    void ShowHelp();
    void ShowBestResults(bool tournament);
    bool Ask(const QString& question);

    CGameSession& m_session;
    QWidget& m_view;
    settings::ISettingsStore* m_pStore;
};

// Everything the game plays, in one place: a clearing step's frame, the name dialog of a new
// best result, the notice of a game that ended without one; and the player's switch.
void ConnectSound(CGameSession& session, CSessionDialogs& dialogs, platform::ISound& sound);

// Connects the session shown by `view` to its dialogs and to services.sound.
void ConnectSession(CGameSession& session, QWidget& view, const ViewServices& services);
