// Command numbers of the menu items. The main frame sends every menu command to the view by
// its number; the view also tells the frame which items carry a check mark.
#pragma once

namespace cmd {

inline constexpr int kNew = 57600;
inline constexpr int kExit = 57665;
inline constexpr int kAbout = 57664;
inline constexpr int kHelp = 57670;
inline constexpr int kBestResults = 32780;
inline constexpr int kTournamentBest = 32796;

// "Size of game", in menu order (7 x 7 .. 12 x 12).
inline constexpr int kSize[6] = {32771, 32775, 32772, 32776, 32773, 32786};
// "Number of colors": Easy, Middle, Hard.
inline constexpr int kEasy = 32777;
inline constexpr int kMiddle = 32778;
inline constexpr int kHard = 32779;
// "Tilesets", in menu order (0 .. 7).
inline constexpr int kTileset[8] = {32798, 32799, 32800, 32801, 32802, 32803, 32804, 32805};
inline constexpr int kGetHints = 32787;
inline constexpr int kSimple = 32794;
inline constexpr int kTournament = 32795;
// The end of the Game menu: "Zoom in", "Zoom out", "Actual size".
inline constexpr int kZoomIn = 32820;
inline constexpr int kZoomOut = 32821;
inline constexpr int kActualSize = 32822;

}  // namespace cmd
