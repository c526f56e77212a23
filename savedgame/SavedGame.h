// The game in progress as bytes, so it can outlive the program: the board, score, level,
// progress, level target, kinds in play and kinds added, with the tileset, game type, size and
// difficulty it was played with. The decoder trusts nothing: every field is checked, and a
// file that is short, foreign, of a later version, damaged or out of range is refused.
// Standard library only; nothing here allocates.
//
// Layout, little-endian:
//   0  8 bytes  magic "QRBXGAME"
//   8  u16      format version (1)
//  10  u16      length of the body that follows
//  12  body:    u8 game type (0 simple, 1 tournament), u8 size index (0..5), i8 difficulty
//               (-1..1), u8 tileset (0..7), i32 score, i32 level, i32 progress, i32 level
//               target, u8 kinds in play, u8 kinds added, then the cells row by row, one byte
//               each (edge = size index + 7)
//   end u32      CRC-32 of every byte before it
#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <span>

#include "engine/Puzzle.h"
#include "engine/Rules.h"

namespace engine {

// The game's settings a saved game was played with (the values of the settings store).
struct SavedGameSettings {
    int gameType = 0;   // 0 simple, 1 tournament
    int sizeIndex = 0;  // 0..5: board edge 7..12
    Difficulty difficulty = Difficulty::Easy;
    int tileset = 4;  // 0..7
    bool operator==(const SavedGameSettings&) const = default;
};

inline constexpr std::uint16_t kSavedGameVersion = 1;
inline constexpr std::size_t kSavedGameHeaderBytes = 12;
inline constexpr std::size_t kSavedGameFixedBody = 22;
inline constexpr std::size_t kSavedGameMaxBytes =
    kSavedGameHeaderBytes + kSavedGameFixedBody + kLargestEdge * kLargestEdge + 4;

// Encoded bytes: the first `size` of `bytes`.
struct SavedGameBytes {
    std::array<std::uint8_t, kSavedGameMaxBytes> bytes{};
    std::size_t size = 0;
    std::span<const std::uint8_t> view() const { return {bytes.data(), size}; }
};

enum class SavedGameError {
    None,
    TooShort,       // fewer bytes than a header and a checksum
    Foreign,        // not a saved game of this game (magic)
    FutureVersion,  // written by a later version of the game
    BadLength,      // the body's length does not match the file or the board
    BadChecksum,    // damaged
    BadField,       // a value out of range or inconsistent with the others
    BadBoard,       // a cell outside the kinds in play, a run left on it, or no move
};

// What is wrong, in a few words (for one line of a report).
const char* Describe(SavedGameError error);

// Encodes a game at rest. Refused (false, nothing written) when the game's state cannot be
// restored as it stands: settings out of range, a board edge that is not the size's, a cell
// that is empty or outside the kinds, a field out of its range.
bool EncodeSavedGame(const CPuzzle& puzzle, const SavedGameSettings& settings, SavedGameBytes& out);

// Decodes and checks. On success `puzzle` holds the saved game, ready to play: no selection,
// the tournament flag of the game type and the saved tileset; its hint setting is kept. On
// failure neither output is touched.
SavedGameError DecodeSavedGame(std::span<const std::uint8_t> bytes, CPuzzle& puzzle,
                               SavedGameSettings& settings);

// CRC-32 (IEEE 802.3, as zlib computes it) of some bytes.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes);

}  // namespace engine
