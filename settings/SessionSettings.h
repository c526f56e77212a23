// The game's six settings as the session keeps them: their ranges, their normalisation, the
// board edge of a size and the tile size of a size on a screen, each written once here; and the
// session's copy of them, which writes the store at every change.
// Standard library only (the store is the interface of SettingsStore.h).
#pragma once

#include <cstdint>

#include "engine/Rules.h"
#include "settings/SettingsStore.h"

namespace settings {

// The ranges of the settings (engine/Rules.h), under the names the settings use.
using engine::EdgeOfSize;
using engine::IsGameType;
using engine::IsSizeIndex;
using engine::IsTileset;
using engine::kSimpleGame;
using engine::kSizeCount;
using engine::kTilesetCount;
using engine::kTournamentGame;

// The tile size, in pixels, for a board of size index `sizeIndex` on a screen `screenHeight`
// pixels high: 40, or 30 where the window of a 40-pixel board would not fit the screen's height.
// The window's client area is 40 * edge + 115 pixels high, and the title bar, the menu bar and
// the desktop's panels take about 90 more: 11 x 11 needs a screen of 650 pixels, 12 x 12 one of
// 700. The same rule holds at start and when the size is chosen, so a board never changes its
// tile size by being chosen again.
int TileSizeFor(int sizeIndex, int screenHeight);

// Values the board cannot take go back to their defaults (size 0, Easy, simple game); a tileset
// outside 0 .. 7 becomes 0, the tileset such a value has always shown; the switches take the
// meaning that the game gives them anyway (sounds play only at 0, hints hide only at 1).
GameSettings Normalised(GameSettings s);

// Reads the six in the order NTexture, size, diff, musicon, HintON, TypeOfGame; a missing one
// keeps its default; then normalised as above.
GameSettings ReadGameSettings(const ISettingsStore& store);

// The session's settings: read and normalised once, and written to the store at every change
// (a value out of range is refused and changes nothing). The zoom is kept with them.
class SessionSettings {
public:
    // store may be null: then the settings are the defaults and nothing is written.
    explicit SessionSettings(ISettingsStore* store);

    int Size() const { return m_values.size; }
    int Edge() const { return EdgeOfSize(m_values.size); }
    engine::Difficulty Difficulty() const {
        return engine::DifficultyOfKey(m_values.difficulty).value_or(engine::Difficulty::Easy);
    }
    int SoundOff() const { return m_values.soundOff; }
    int HideHints() const { return m_values.hideHints; }
    int Tileset() const { return m_values.tileset; }
    int GameType() const { return m_values.gameType; }
    bool IsTournament() const { return m_values.gameType == kTournamentGame; }
    int Zoom() const { return m_nZoom; }

    void SetSize(int sizeIndex);
    void SetDifficulty(engine::Difficulty difficulty);
    void SetSoundOff(int soundOff);
    void SetHideHints(int hideHints);
    void SetTileset(int tileset);
    void SetGameType(int gameType);
    void SetZoom(int percent);

private:
    void Write(std::string_view key, int value);

    ISettingsStore* m_pStore;
    GameSettings m_values;
    int m_nZoom = kZoomSteps[0];
};

}  // namespace settings
