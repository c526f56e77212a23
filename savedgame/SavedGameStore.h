// Where the game in progress outlives the program: one file in the per-user state folder
// ($XDG_STATE_HOME/quorbix/, by default ~/.local/state/quorbix/), written whole or not at all.
// Every fault is reported as one line (by default on stderr) and otherwise ignored: the
// caller then makes a new board. Nothing here touches the record files.
#pragma once

#include <QString>
#include <functional>
#include <string>

#include "engine/Puzzle.h"
#include "savedgame/SavedGame.h"

namespace settings {

// $XDG_STATE_HOME/quorbix, or $HOME/.local/state/quorbix when that is unset or not absolute.
QString DefaultStateFolder();

class SavedGameStore {
public:
    using Report = std::function<void(const std::string& line)>;

    static constexpr const char* kFileName = "game.sav";
    static constexpr const char* kAsideName = "game.sav.aside";

    // report: where a fault's line goes; empty: stderr.
    explicit SavedGameStore(QString folder = DefaultStateFolder(), Report report = {});
    ~SavedGameStore();
    SavedGameStore(SavedGameStore&& other) noexcept;
    SavedGameStore& operator=(SavedGameStore&&) = delete;
    SavedGameStore(const SavedGameStore&) = delete;
    SavedGameStore& operator=(const SavedGameStore&) = delete;

    static constexpr const char* kLockName = "game.lock";

    // Hears of every save that failed, with why, in words for the player. Called on the thread
    // that saves (the writer's); set it before the first save.
    void SetNotKept(std::function<void(const QString& why)> notKept) {
        m_notKept = std::move(notKept);
    }

    // Makes this copy of the game the owner of the unfinished game, for as long as the store
    // lives: a lock on game.lock in the folder, which the system lets go when the program ends,
    // however it ends. False when another copy of the game holds it: this store then leaves
    // the saved games alone (nothing is restored, saved, set aside or removed), so the two
    // copies never play or overwrite one game. A lock that cannot be taken for another reason
    // (no folder can be made, a file system without locks) leaves the store as it is: true.
    bool ClaimGame();
    // Whether another copy of the game owns the unfinished game (ClaimGame returned false).
    bool IsGuest() const { return m_bGuest; }

    QString path() const;
    // Where a file that is not a sound saved game is moved out of the way at start.
    QString asidePath() const;
    // Where a sound saved game of other settings waits until the game is started with them
    // again: one per board size, difficulty and game type.
    QString asidePath(const engine::SavedGameSettings& settings) const;

    // Saves a game at rest, replacing the saved one in one step (the last copy of the game to
    // save wins, and the file is never half-written). The folder is made, 0700, when
    // missing. False, with a line, when it could not be saved or the game cannot be encoded.
    bool Save(const CPuzzle& puzzle, const engine::SavedGameSettings& settings);

    enum class LoadOutcome {
        Loaded,   // puzzle and settings hold the saved game
        Missing,  // there is none (no line)
        Refused,  // it could not be read or is not a sound saved game (one line)
    };
    // Reads the saved game. The outputs are only changed when it is Loaded; the puzzle keeps
    // its hint setting.
    LoadOutcome Load(CPuzzle& puzzle, engine::SavedGameSettings& settings);

    // At start: true when a game of the size, difficulty and game type of `current` is kept
    // (the saved game, or one set aside earlier for these settings, which becomes the saved
    // game again), and `puzzle` now holds it. Otherwise false. A saved game of other settings
    // is set aside in the place of its own settings; one that was refused goes to asidePath().
    // A game with no move made is never set aside over a game with moves: it is dropped.
    bool RestoreMatching(const engine::SavedGameSettings& current, CPuzzle& puzzle);

    // Moves the saved game out of the way (to game.sav.aside, replacing an older one), so it
    // is neither restored nor lost at once.
    void SetAside();

    // Whether a move was made in the game: its score or level is past a new board's.
    static bool HasMoves(const CPuzzle& puzzle);
    // The end of a game and New: the saved game is gone. A missing one is no fault.
    bool Remove();

private:
    void Tell(const QString& what) const;
    void Tell(const QString& file, const QString& what) const;
    LoadOutcome LoadFrom(const QString& file, CPuzzle& puzzle, engine::SavedGameSettings& settings,
                         bool tell);
    // Moves the saved game, of `settings`, to the place set aside for those settings.
    void Park(const CPuzzle& saved, const engine::SavedGameSettings& settings);

    QString m_folder;
    Report m_report;
    std::function<void(const QString& why)> m_notKept;
    int m_lockFd = -1;
    bool m_bGuest = false;
};

}  // namespace settings
