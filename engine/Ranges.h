// The ranges of the game's settings, as every part of the game knows them: the board sizes, the
// difficulties, the tilesets and the game types. Standard library only.
#pragma once

namespace engine {

// Board sizes: size index 0 .. 5, a square board of edge 7 .. 12 cells.
inline constexpr int kSizeCount = 6;
inline constexpr int kSmallestEdge = 7;
// Difficulties ("Number of colors"): Easy, Middle, Hard.
inline constexpr int kEasy = -1;
inline constexpr int kMiddle = 0;
inline constexpr int kHard = 1;
// Tilesets 0 .. 7, in the order of the "Tilesets" menu.
inline constexpr int kTilesetCount = 8;
// Game types.
inline constexpr int kSimpleGame = 0;
inline constexpr int kTournamentGame = 1;

constexpr bool IsSizeIndex(int n) {
    return n >= 0 && n < kSizeCount;
}
constexpr bool IsDifficulty(int n) {
    return n >= kEasy && n <= kHard;
}
constexpr bool IsTileset(int n) {
    return n >= 0 && n < kTilesetCount;
}
constexpr bool IsGameType(int n) {
    return n == kSimpleGame || n == kTournamentGame;
}
// The board edge, in cells, of size index n.
constexpr int EdgeOfSize(int sizeIndex) {
    return kSmallestEdge + sizeIndex;
}

}  // namespace engine
