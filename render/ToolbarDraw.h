// The toolbar above the board: five 64 x 64 picture buttons (New, sound, hints, game type, next
// tileset), centred on the view. This file holds the one table of what each button is (kToolbar:
// its faces, its name, tooltip and key, and what it does), the buttons' geometry and how one
// button is put on the drawing surface; the view keeps the lit buttons and decides when a button
// is drawn. Everything that shows, names or presses a button reads the table.
#pragma once

#include <QtCore/qnamespace.h>
#include <QtGlobal>

#include "render/Layout.h"
#include "res/ResourceTable.h"

namespace platform {
class Surface;
}

namespace render {

// Button indices, from the left.
enum ToolbarButtonIndex { kButtonNew = 0, kButtonSound, kButtonHints, kButtonType, kButtonTileset };

// Left edge of button 0's face for a view of width w: the row of five centred.
constexpr int ToolbarOrigin(int viewWidth) {
    return (viewWidth - kToolbarWidth) / 2;
}

// Origin of the hover zones. It sits 3 pixels left of the faces, so a zone covers the two columns
// left of its face, leaves out the face's three rightmost columns and its top row, and takes in
// the row just below it.
constexpr int HoverOrigin(int viewWidth) {
    return (viewWidth - kHoverWidth) / 2;
}

// Whether (x, y) lies in the hover zone of button `index` (all comparisons strict). False for an
// index outside 0..4.
constexpr bool InHoverZone(int index, int viewWidth, int x, int y) {
    if (index < 0 || index >= kToolbarButtons)
        return false;
    const int left = HoverOrigin(viewWidth) + kButtonPitch * index;
    return left < x && x < left + kButtonSize && kHoverTop < y && y < kHoverBottom;
}

// The button whose hover zone holds (x, y), or -1 (the zones do not overlap).
constexpr int ToolbarButtonAt(int viewWidth, int x, int y) {
    for (int i = 0; i < kToolbarButtons; ++i)
        if (InHoverZone(i, viewWidth, x, y))
            return i;
    return -1;
}

// The settings that choose the faces of buttons 1 to 3.
struct ToolbarState {
    int soundOff = 0;   // 0: sounds play
    int hideHints = 0;  // 1: hint frames hidden
    int gameType = 0;   // 0: simple game
};

// What a button does when it is pressed.
enum class ToolbarAction { NewGame, SwitchSound, SwitchHints, SwitchGameType, NextTileset };

// Which setting gives a button its two states (state 0 and 1 below).
enum class ToolbarStateFrom {
    None,        // always state 0
    SoundOff,    // state 1 while the game is silent: any nonzero sound value keeps it silent
    HintsOff,    // state 1 while the hint frames are hidden: only the value 1 hides them
    Tournament,  // state 1 in a tournament game: a click starts a simple game from any nonzero type
};

// A button's picture normally and lit (the pointer over it), by resource number.
struct ToolbarFaces {
    int normal = -1;
    int lit = -1;
};

// One button. Its texts are in the source language, marked for translation in the context
// "Toolbar"; [1] is used only by a button with two states.
struct ToolbarButton {
    ToolbarStateFrom stateFrom = ToolbarStateFrom::None;
    ToolbarFaces faces[2];
    const char* name[2] = {};       // the face's caption: the button's accessible name
    const char* tip[2] = {};        // what a press does, with its key: tooltip and description
    const char* keyName = "";       // the key, as the tip and assistive tools show it
    Qt::Key key = Qt::Key_unknown;  // the key that presses it on the board (New: the menu's)
    ToolbarAction action = ToolbarAction::NewGame;
};

// The toolbar, from the left. The game-type button names the type a click switches to.
inline constexpr ToolbarButton kToolbar[kToolbarButtons] = {
    {ToolbarStateFrom::None,
     {{res::kFaceNew, res::kFaceNewLit}},
     {QT_TRANSLATE_NOOP("Toolbar", "New")},
     {QT_TRANSLATE_NOOP("Toolbar", "New game (Ctrl+N)")},
     "Ctrl+N",
     Qt::Key_unknown,
     ToolbarAction::NewGame},
    {ToolbarStateFrom::SoundOff,
     {{res::kFaceSoundOn, res::kFaceSoundOnLit}, {res::kFaceSoundOff, res::kFaceSoundOffLit}},
     {QT_TRANSLATE_NOOP("Toolbar", "Sound ON"), QT_TRANSLATE_NOOP("Toolbar", "Sound OFF")},
     {QT_TRANSLATE_NOOP("Toolbar", "Sound is on: switch it off (S)"),
      QT_TRANSLATE_NOOP("Toolbar", "Sound is off: switch it on (S)")},
     "S",
     Qt::Key_S,
     ToolbarAction::SwitchSound},
    {ToolbarStateFrom::HintsOff,
     {{res::kFaceHintOn, res::kFaceHintOnLit}, {res::kFaceHintOff, res::kFaceHintOffLit}},
     {QT_TRANSLATE_NOOP("Toolbar", "Hint ON"), QT_TRANSLATE_NOOP("Toolbar", "Hint OFF")},
     {QT_TRANSLATE_NOOP("Toolbar", "Hide the hint frames (H)"),
      QT_TRANSLATE_NOOP("Toolbar", "Show the hint frames (H)")},
     "H",
     Qt::Key_H,
     ToolbarAction::SwitchHints},
    {ToolbarStateFrom::Tournament,
     {{res::kFaceGetTour, res::kFaceGetTourLit}, {res::kFaceGetUsual, res::kFaceGetUsualLit}},
     //: The game-type button's caption: switch to a tournament game / to a simple game.
     {QT_TRANSLATE_NOOP("Toolbar", "Get Tour"), QT_TRANSLATE_NOOP("Toolbar", "Get Usual")},
     {QT_TRANSLATE_NOOP("Toolbar", "Start a tournament game (T)"),
      QT_TRANSLATE_NOOP("Toolbar", "Start a simple game (T)")},
     "T",
     Qt::Key_T,
     ToolbarAction::SwitchGameType},
    {ToolbarStateFrom::None,
     {{res::kFaceNextTileset, res::kFaceNextTilesetLit}},
     {QT_TRANSLATE_NOOP("Toolbar", "Next tileset")},
     {QT_TRANSLATE_NOOP("Toolbar", "Next tileset (Tab)")},
     "Tab",
     Qt::Key_Tab,
     ToolbarAction::NextTileset},
};

// The order in which lit buttons take a click (two may be lit for a moment).
inline constexpr int kToolbarClickOrder[kToolbarButtons] = {
    kButtonHints, kButtonNew, kButtonTileset, kButtonType, kButtonSound};

// The state (0 or 1) button `index` is in for the settings; 0 for an index outside 0..4.
constexpr int ToolbarButtonState(int index, const ToolbarState& state) {
    if (index < 0 || index >= kToolbarButtons)
        return 0;
    switch (kToolbar[index].stateFrom) {
        case ToolbarStateFrom::SoundOff:
            return state.soundOff != 0 ? 1 : 0;
        case ToolbarStateFrom::HintsOff:
            return state.hideHints == 1 ? 1 : 0;
        case ToolbarStateFrom::Tournament:
            return state.gameType != 0 ? 1 : 0;
        case ToolbarStateFrom::None:
            break;
    }
    return 0;
}

// Resource number of the picture of button `index` for that state, lit when `hover`; -1 for an
// index outside 0..4.
constexpr int ToolbarFace(int index, const ToolbarState& state, bool hover) {
    if (index < 0 || index >= kToolbarButtons)
        return -1;
    const ToolbarFaces& faces = kToolbar[index].faces[ToolbarButtonState(index, state)];
    return hover ? faces.lit : faces.normal;
}

// Copies the picture `face` unscaled, 64 x 64 from its top left corner, to the place of button
// `index` on a view `viewWidth` pixels wide. A missing picture, or an index outside 0..4, draws
// nothing.
void DrawToolbarButton(platform::Surface& surface, int viewWidth, int index, int face);

}  // namespace render
