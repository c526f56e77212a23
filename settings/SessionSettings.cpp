// The settings' rules and the session's copy of them.
#include "settings/SessionSettings.h"

#include <string>

namespace settings {

namespace {

constexpr int kLargeTile = 40;
constexpr int kSmallTile = 30;
// The lowest screen on which the two largest boards take 40-pixel tiles (see TileSizeFor).
constexpr int kScreenFor11 = 650;
constexpr int kScreenFor12 = 700;

// A 32-bit member takes the number as it is.
void ReadInt32(const ISettingsStore& store, std::string_view name, std::int32_t& member) {
    // A name that is absent from the store leaves the member at the default it was constructed
    // with.
    if (auto text = store.read(name)) {
        member = ParseInt(*text);
    }
}

// A 16-bit member keeps the low 16 bits of the number.
void ReadInt16(const ISettingsStore& store, std::string_view name, std::int16_t& member) {
    if (auto text = store.read(name)) {
        // Going through the unsigned type makes the wrap explicit: 65535 becomes -1 and 70000
        // becomes 4464. Ranges are checked later, in Normalised.
        member = static_cast<std::int16_t>(static_cast<std::uint16_t>(ParseInt(*text)));
    }
}

}  // namespace

// The limits are exclusive: size index 4 gets 30 at a height of 649 and 40 at 650. At 680 index 4
// keeps 40 while index 5 drops to 30. Any other index gets 40 whatever the height.
int TileSizeFor(int sizeIndex, int screenHeight) {
    if (sizeIndex == 4 && screenHeight < kScreenFor11) {
        return kSmallTile;
    }
    if (sizeIndex == 5 && screenHeight < kScreenFor12) {
        return kSmallTile;
    }
    return kLargeTile;
}

GameSettings Normalised(GameSettings s) {
    const GameSettings defaults;
    if (!IsSizeIndex(s.size)) {
        s.size = defaults.size;
    }
    if (!engine::IsDifficultyKey(s.difficulty)) {
        s.difficulty = defaults.difficulty;
    }
    // Falls back to tileset 0, not to the default the other ranged members use.
    if (!IsTileset(s.tileset)) {
        s.tileset = 0;
    }
    if (s.soundOff != 0) {
        s.soundOff = 1;
    }
    // The two flags treat odd numbers differently: a stored 5 turns soundOff into 1 but hideHints
    // into 0.
    if (s.hideHints != 1) {
        s.hideHints = 0;
    }
    if (!IsGameType(s.gameType)) {
        s.gameType = defaults.gameType;
    }
    return s;
}

GameSettings ReadGameSettings(const ISettingsStore& store) {
    GameSettings s;
    ReadInt32(store, kTileset, s.tileset);
    ReadInt16(store, kSize, s.size);
    ReadInt16(store, kDifficulty, s.difficulty);
    ReadInt16(store, kSoundOff, s.soundOff);
    ReadInt16(store, kHideHints, s.hideHints);
    ReadInt32(store, kGameType, s.gameType);
    // Checked once all members are read. Corrections stay in the returned copy and are not written
    // back to the store.
    return Normalised(s);
}

// Without a store the session starts from the defaults, and the setters then change only the
// values in memory.
SessionSettings::SessionSettings(ISettingsStore* store) : m_pStore(store) {
    if (m_pStore) {
        m_values = ReadGameSettings(*m_pStore);
        m_nZoom = ReadZoom(*m_pStore);
    }
}

void SessionSettings::Write(std::string_view key, int value) {
    if (m_pStore) {
        m_pStore->write(key, std::to_string(value));
    }
}

void SessionSettings::SetSize(int sizeIndex) {
    // Tested before narrowing to 16 bits, where 65538 would turn into 2. A refused value changes
    // neither the session nor the store.
    if (!IsSizeIndex(sizeIndex)) {
        return;
    }
    m_values.size = static_cast<std::int16_t>(sizeIndex);
    Write(kSize, sizeIndex);
}

void SessionSettings::SetDifficulty(engine::Difficulty difficulty) {
    if (!engine::IsDifficultyKey(engine::Key(difficulty))) {
        return;
    }
    // The key is what is kept and stored, not the 0..2 index used in file names.
    m_values.difficulty = static_cast<std::int16_t>(engine::Key(difficulty));
    Write(kDifficulty, engine::Key(difficulty));
}

void SessionSettings::SetSoundOff(int soundOff) {
    m_values.soundOff = soundOff != 0 ? 1 : 0;
    Write(kSoundOff, m_values.soundOff);
}

void SessionSettings::SetHideHints(int hideHints) {
    // Same rule as Normalised, so the value written reads back unchanged.
    m_values.hideHints = hideHints == 1 ? 1 : 0;
    Write(kHideHints, m_values.hideHints);
}

void SessionSettings::SetTileset(int tileset) {
    if (!IsTileset(tileset)) {
        return;
    }
    m_values.tileset = tileset;
    Write(kTileset, tileset);
}

void SessionSettings::SetGameType(int gameType) {
    if (!IsGameType(gameType)) {
        return;
    }
    m_values.gameType = gameType;
    Write(kGameType, gameType);
}

void SessionSettings::SetZoom(int percent) {
    // An odd percentage is adjusted rather than refused, and the adjusted one is stored.
    m_nZoom = NormaliseZoom(percent);
    if (m_pStore) {
        WriteZoom(*m_pStore, m_nZoom);
    }
}

}  // namespace settings
