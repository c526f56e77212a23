// The commands of the menus. Each menu item carries its command (QAction::data); the main frame
// hands every command to the session as its input, which also tells which items carry a check
// mark.
#pragma once

namespace cmd {

enum class Command : int {
    New,
    Exit,
    About,
    Help,
    BestResults,
    TournamentBest,
    // "Size of game", in menu order (7 x 7 .. 12 x 12).
    Size7,
    Size8,
    Size9,
    Size10,
    Size11,
    Size12,
    // "Number of colors".
    Easy,
    Middle,
    Hard,
    // "Tilesets", in menu order (0 .. 7).
    Tileset0,
    Tileset1,
    Tileset2,
    Tileset3,
    Tileset4,
    Tileset5,
    Tileset6,
    Tileset7,
    GetHints,
    Simple,
    Tournament,
    // The end of the Game menu.
    ZoomIn,
    ZoomOut,
    ActualSize,
};

inline constexpr int kSizeCommands = 6;
inline constexpr int kTilesetCommands = 8;

// The command that chooses board size index n (0 .. 5) / tileset n (0 .. 7).
constexpr Command SizeCommand(int n) {
    return static_cast<Command>(static_cast<int>(Command::Size7) + n);
}
constexpr Command TilesetCommand(int n) {
    return static_cast<Command>(static_cast<int>(Command::Tileset0) + n);
}
// The size index / tileset a command chooses; -1 for any other command.
constexpr int SizeOf(Command c) {
    const int n = static_cast<int>(c) - static_cast<int>(Command::Size7);
    return n >= 0 && n < kSizeCommands ? n : -1;
}
constexpr int TilesetOf(Command c) {
    const int n = static_cast<int>(c) - static_cast<int>(Command::Tileset0);
    return n >= 0 && n < kTilesetCommands ? n : -1;
}

}  // namespace cmd
