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

    QString path() const;
    QString asidePath() const;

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

    // At start: true when the saved game is of the size, difficulty and game type of
    // `current`, and `puzzle` now holds it. Otherwise false; a saved game that exists but was
    // refused or is of other settings is set aside.
    bool RestoreMatching(const engine::SavedGameSettings& current, CPuzzle& puzzle);

    // Moves the saved game out of the way (to game.sav.aside, replacing an older one), so it
    // is neither restored nor lost at once.
    void SetAside();
    // The end of a game and New: the saved game is gone. A missing one is no fault.
    bool Remove();

private:
    // Reports one whole line (to the report function, else to stderr).
    void Tell(const QString& line) const;

    QString m_folder;
    Report m_report;
};

}  // namespace settings
