// The rules of the game as numbers, each written once: the board edges and sizes, the
// difficulties with what each one sets (tile kinds, points per tile, the kind step, the level
// target), the tilesets and the game types. The engine plays by them, the settings keep their
// values inside these ranges, and the saved game checks what it reads against them.
// Standard library only.
#pragma once

#include <array>
#include <cstdint>
#include <optional>

namespace engine {

// --- Board edges and sizes ---------------------------------------------------------------------

// The cell storage of a board: its edge can never exceed this.
inline constexpr int kMaxEdge = 15;
// The smallest edge a board is made with: room for a move and at least four kinds.
inline constexpr int kSmallestEdge = 7;
// Board sizes: size index 0 .. 5, a square board of edge 7 .. 12 cells.
inline constexpr int kSizeCount = 6;

constexpr bool IsSizeIndex(int n) {
    return n >= 0 && n < kSizeCount;
}
// The board edge, in cells, of size index n.
constexpr int EdgeOfSize(int sizeIndex) {
    return kSmallestEdge + sizeIndex;
}
// The largest edge the game plays.
inline constexpr int kLargestEdge = EdgeOfSize(kSizeCount - 1);

// --- Tile kinds --------------------------------------------------------------------------------

// Tile kinds a tileset has pictures for: never more kinds in play.
inline constexpr int kMaxKinds = 15;
// The fewest kinds a new board deals (the smallest edge on Easy).
inline constexpr int kMinKinds = 4;

// --- Difficulty --------------------------------------------------------------------------------

// The three difficulties ("Number of colors"). The enumerators are the values the settings store
// ("diff") and the saved game keep: -1, 0, 1.
enum class Difficulty : std::int8_t { Easy = -1, Middle = 0, Hard = 1 };

inline constexpr std::array<Difficulty, 3> kDifficulties = {Difficulty::Easy, Difficulty::Middle,
                                                            Difficulty::Hard};

// The stored value of a difficulty: -1 Easy, 0 Middle, 1 Hard.
constexpr int Key(Difficulty d) {
    return static_cast<int>(d);
}
// The difficulty a stored value stands for; none for any other value.
constexpr std::optional<Difficulty> DifficultyOfKey(int key) {
    for (Difficulty d : kDifficulties) {
        if (Key(d) == key) {
            return d;
        }
    }
    return std::nullopt;
}
constexpr bool IsDifficultyKey(int key) {
    return DifficultyOfKey(key).has_value();
}
// Its place among the three, 0 .. 2: the record files' tables and the best results' buttons.
constexpr int IndexOf(Difficulty d) {
    return static_cast<int>(d) - static_cast<int>(Difficulty::Easy);
}
// The difficulty's name as the menu and the best results show it (to be translated there).
constexpr const char* Title(Difficulty d) {
    switch (d) {
        case Difficulty::Easy:
            return "Easy";
        case Difficulty::Middle:
            return "Middle";
        case Difficulty::Hard:
            return "Hard";
    }
    return "";
}

// Points a cleared tile scores: 1 on Easy, 2 on Middle, 3 on Hard.
constexpr int PointsPerTile(Difficulty d) {
    return Key(d) + 2;
}
// Every this many points of progress on a board bring one more tile kind into the refill.
inline constexpr int kKindStepPoints = 300;
// The kind step in points of progress: 300 on Easy, 150 on Middle, 100 on Hard.
constexpr int KindStep(Difficulty d) {
    return kKindStepPoints / PointsPerTile(d);
}
// The progress a tournament level needs to be passed: one kind step, except that Easy plays to
// Middle's target, so that no target depends on the board played before.
constexpr std::int32_t LevelTarget(Difficulty d) {
    return d == Difficulty::Easy ? KindStep(Difficulty::Middle) : KindStep(d);
}
// The tile kinds a new board deals: the edge plus the difficulty plus the level less two, up to
// the kinds a tileset has.
constexpr int KindsOfNewBoard(int edge, Difficulty d, int level) {
    const int kinds = edge + Key(d) + (level < kMaxKinds ? level : kMaxKinds) - 2;
    return kinds < kMaxKinds ? kinds : kMaxKinds;
}

// --- Tilesets and game types -------------------------------------------------------------------

// Tilesets 0 .. 7, in the order of the "Tilesets" menu.
inline constexpr int kTilesetCount = 8;
// Game types, as the settings store ("TypeOfGame") and the saved game keep them.
inline constexpr int kSimpleGame = 0;
inline constexpr int kTournamentGame = 1;

constexpr bool IsTileset(int n) {
    return n >= 0 && n < kTilesetCount;
}
constexpr bool IsGameType(int n) {
    return n == kSimpleGame || n == kTournamentGame;
}

}  // namespace engine
