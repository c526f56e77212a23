// The commands of the menus, and the one table of the menus: every menu and item in its order,
// with its text, command, check-mark rule, enable rule and shortcuts. The main frame builds the
// menu bar from the table; each item carries its command (QAction::data), and the frame hands
// every command to the session as its input. The session tells by the table's rules which items
// carry a check mark and which are enabled.
#pragma once

#include <QKeyCombination>
#include <QtGlobal>

#include "engine/Rules.h"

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

// --- The menus
// -------------------------------------------------------------------------------------

enum class Menu { Bar, File, Game, Size, Colors, Tilesets, Type, Help };
inline constexpr int kMenuCount = 8;

// What decides an item's check mark; an item with a rule is checkable.
enum class Check {
    None,
    Size,        // the size index is the item's value
    Difficulty,  // the difficulty is the item's value (-1, 0, 1)
    Tileset,     // the tileset is the item's value
    HintsShown,  // the hint frames are shown
    GameType,    // the game type is the item's value (0 simple, 1 tournament)
};

// When an item is enabled.
enum class Enable {
    Always,
    ZoomChanges,  // while its zoom command would change the zoom shown
};

// Where an item's text comes from.
enum class TextFrom {
    Table,        // the entry's text
    Edge,         // the entry's text with the board edge of the size `value` for %1
    TilesetName,  // the name of tileset `value`, translated in the context "Tileset"
    Difficulty,   // the entry's text, marked in the context "Difficulty" with the results' words
};

// One entry: a menu (`opens` is not Menu::Bar) or an item of menu `in`.
struct MenuEntry {
    Menu in = Menu::Bar;
    const char* text = "";  // marked for translation in the context "Menu" (or see textFrom)
    Menu opens = Menu::Bar;
    Command command = Command::New;
    Check check = Check::None;
    int value = 0;
    Enable enable = Enable::Always;
    TextFrom textFrom = TextFrom::Table;
    QKeyCombination keys[2] = {};  // up to two shortcuts
    bool separatorBefore = false;
};

constexpr MenuEntry Submenu(Menu in, const char* text, Menu opens) {
    MenuEntry e;
    e.in = in;
    e.text = text;
    e.opens = opens;
    return e;
}
constexpr MenuEntry Item(Menu in, const char* text, Command command, QKeyCombination key = {},
                         QKeyCombination key2 = {}) {
    MenuEntry e;
    e.in = in;
    e.text = text;
    e.command = command;
    e.keys[0] = key;
    e.keys[1] = key2;
    return e;
}
constexpr MenuEntry Checked(Menu in, const char* text, Command command, Check check, int value,
                            TextFrom from = TextFrom::Table) {
    MenuEntry e = Item(in, text, command);
    e.check = check;
    e.value = value;
    e.textFrom = from;
    return e;
}
constexpr MenuEntry Zoom(const char* text, Command command, QKeyCombination key,
                         QKeyCombination key2 = {}, bool separatorBefore = false) {
    MenuEntry e = Item(Menu::Game, text, command, key, key2);
    e.enable = Enable::ZoomChanges;
    e.separatorBefore = separatorBefore;
    return e;
}

// The menu bar, in order: each menu's entry comes before its items.
inline constexpr MenuEntry kMenus[] = {
    Submenu(Menu::Bar, QT_TRANSLATE_NOOP("Menu", "&File"), Menu::File),
    //: File menu: starts a new game.
    Item(Menu::File, QT_TRANSLATE_NOOP("Menu", "&New"), Command::New, Qt::CTRL | Qt::Key_N),
    Item(Menu::File, QT_TRANSLATE_NOOP("Menu", "E&xit"), Command::Exit),

    Submenu(Menu::Bar, QT_TRANSLATE_NOOP("Menu", "Game"), Menu::Game),
    Submenu(Menu::Game, QT_TRANSLATE_NOOP("Menu", "Size of game"), Menu::Size),
    //: A board of %1 by %1 cells.
    Checked(Menu::Size, QT_TRANSLATE_NOOP("Menu", "%1 x %1"), SizeCommand(0), Check::Size, 0,
            TextFrom::Edge),
    Checked(Menu::Size, QT_TRANSLATE_NOOP("Menu", "%1 x %1"), SizeCommand(1), Check::Size, 1,
            TextFrom::Edge),
    Checked(Menu::Size, QT_TRANSLATE_NOOP("Menu", "%1 x %1"), SizeCommand(2), Check::Size, 2,
            TextFrom::Edge),
    Checked(Menu::Size, QT_TRANSLATE_NOOP("Menu", "%1 x %1"), SizeCommand(3), Check::Size, 3,
            TextFrom::Edge),
    Checked(Menu::Size, QT_TRANSLATE_NOOP("Menu", "%1 x %1"), SizeCommand(4), Check::Size, 4,
            TextFrom::Edge),
    Checked(Menu::Size, QT_TRANSLATE_NOOP("Menu", "%1 x %1"), SizeCommand(5), Check::Size, 5,
            TextFrom::Edge),
    //: The number of kinds of tile: the game's difficulty.
    Submenu(Menu::Game, QT_TRANSLATE_NOOP("Menu", "Number of colors"), Menu::Colors),
    Checked(Menu::Colors, QT_TRANSLATE_NOOP("Difficulty", "Easy"), Command::Easy, Check::Difficulty,
            engine::Key(engine::Difficulty::Easy), TextFrom::Difficulty),
    Checked(Menu::Colors, QT_TRANSLATE_NOOP("Difficulty", "Middle"), Command::Middle,
            Check::Difficulty, engine::Key(engine::Difficulty::Middle), TextFrom::Difficulty),
    Checked(Menu::Colors, QT_TRANSLATE_NOOP("Difficulty", "Hard"), Command::Hard, Check::Difficulty,
            engine::Key(engine::Difficulty::Hard), TextFrom::Difficulty),
    Submenu(Menu::Game, QT_TRANSLATE_NOOP("Menu", "Tilesets"), Menu::Tilesets),
    Checked(Menu::Tilesets, "", TilesetCommand(0), Check::Tileset, 0, TextFrom::TilesetName),
    Checked(Menu::Tilesets, "", TilesetCommand(1), Check::Tileset, 1, TextFrom::TilesetName),
    Checked(Menu::Tilesets, "", TilesetCommand(2), Check::Tileset, 2, TextFrom::TilesetName),
    Checked(Menu::Tilesets, "", TilesetCommand(3), Check::Tileset, 3, TextFrom::TilesetName),
    Checked(Menu::Tilesets, "", TilesetCommand(4), Check::Tileset, 4, TextFrom::TilesetName),
    Checked(Menu::Tilesets, "", TilesetCommand(5), Check::Tileset, 5, TextFrom::TilesetName),
    Checked(Menu::Tilesets, "", TilesetCommand(6), Check::Tileset, 6, TextFrom::TilesetName),
    Checked(Menu::Tilesets, "", TilesetCommand(7), Check::Tileset, 7, TextFrom::TilesetName),
    Checked(Menu::Game, QT_TRANSLATE_NOOP("Menu", "Get hints"), Command::GetHints,
            Check::HintsShown, 0),
    Submenu(Menu::Game, QT_TRANSLATE_NOOP("Menu", "Type of game"), Menu::Type),
    //: A type of game: without levels, played until no move is left.
    Checked(Menu::Type, QT_TRANSLATE_NOOP("Menu", "Simple"), Command::Simple, Check::GameType,
            engine::kSimpleGame),
    //: A type of game: levels, each with a target of points.
    Checked(Menu::Type, QT_TRANSLATE_NOOP("Menu", "Tournament"), Command::Tournament,
            Check::GameType, engine::kTournamentGame),
    Zoom(QT_TRANSLATE_NOOP("Menu", "Zoom in"), Command::ZoomIn, Qt::CTRL | Qt::Key_Plus,
         Qt::CTRL | Qt::Key_Equal, true),
    Zoom(QT_TRANSLATE_NOOP("Menu", "Zoom out"), Command::ZoomOut, Qt::CTRL | Qt::Key_Minus),
    Zoom(QT_TRANSLATE_NOOP("Menu", "Actual size"), Command::ActualSize, Qt::CTRL | Qt::Key_0),

    Submenu(Menu::Bar, QT_TRANSLATE_NOOP("Menu", "&Help"), Menu::Help),
    Item(Menu::Help, QT_TRANSLATE_NOOP("Menu", "&About ..."), Command::About),
    //: Opens the game's manual.
    Item(Menu::Help, QT_TRANSLATE_NOOP("Menu", "Help"), Command::Help, Qt::Key_F1),
    Item(Menu::Help, QT_TRANSLATE_NOOP("Menu", "Best results"), Command::BestResults),
    //: The best results of tournament games.
    Item(Menu::Help, QT_TRANSLATE_NOOP("Menu", "Tournament best"), Command::TournamentBest),
};

// The item of a command; nullptr for a command no item carries.
constexpr const MenuEntry* MenuItemOf(Command command) {
    for (const MenuEntry& e : kMenus)
        if (e.opens == Menu::Bar && e.in != Menu::Bar && e.command == command)
            return &e;
    return nullptr;
}

}  // namespace cmd
