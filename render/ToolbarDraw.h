// The toolbar above the board: five 64 x 64 picture buttons (New, sound, hints, game type, next
// tileset), centred on the view. This file knows their geometry, which picture each button shows
// and how one button is put on the drawing surface; the view keeps the hover flags and decides
// when a button is drawn.
#pragma once

#include "render/Layout.h"

namespace platform {
class Surface;
}

namespace render {

// Button indices, from the left.
enum ToolbarButton { kButtonNew = 0, kButtonSound, kButtonHints, kButtonType, kButtonTileset };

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

// The settings that choose the faces of buttons 1 to 3.
struct ToolbarState {
    int soundOff = 0;   // 0: sounds play
    int hideHints = 0;  // 1: hint frames hidden
    int gameType = 0;   // 0: simple game
};

// Resource number of the picture of button `index` for that state, lit when `hover`; -1 for an
// index outside 0..4.
//
// Buttons 1 and 2 show the setting as the game acts on it: any nonzero sound value keeps the game
// silent, so it shows "Sound OFF"; only the value 1 hides the hint frames, so every other value
// shows "Hint ON". Button 3 names the type a click switches to: a click on it starts a simple game
// from any nonzero game type, so every nonzero value shows "Get Usual".
int ToolbarFace(int index, const ToolbarState& state, bool hover);

// Copies the picture `face` unscaled, 64 x 64 from its top left corner, to the place of button
// `index` on a view `viewWidth` pixels wide. A missing picture, or an index outside 0..4, draws
// nothing.
void DrawToolbarButton(platform::Surface& surface, int viewWidth, int index, int face);

}  // namespace render
