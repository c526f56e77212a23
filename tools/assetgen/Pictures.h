// The game's pictures, drawn in true colour; the caller reduces them to the palette and depth
// that each resource has.
#pragma once

#include <QByteArray>
#include <QImage>
#include <QRgb>
#include <QString>
#include <vector>

#include "render/Layout.h"

namespace assetgen {

// The screen colours around the pictures, which some pictures match exactly.
inline constexpr QRgb kTopFill = 0xFF000000u | render::kTopFill;  // the view's top area
inline constexpr QRgb kDialogFace = 0xFF2D2DB9;  // RGB(45, 45, 185): the painted dialogs
inline constexpr QRgb kDialogText = 0xFF618CEE;  // RGB(97, 140, 238)

// Every picture is drawn at a scale of 1, 2 or 3 from the same drawing: the 1x picture has the
// size of the game's table, the others two and three times as many pixels each way, with their
// lettering drawn at that size.

// A tileset strip of 600 x 40 at 1x: 15 pictures of 40 x 40. A null image for an unknown number.
QImage DrawTileStrip(int resourceId, int scale = 1);

// Any other bitmap of the game (panels, band, labels, digits, bars, toolbar faces, OK button).
// A null image for an unknown number.
QImage DrawInterfacePicture(int resourceId, int scale = 1);

// A picture with words (toolbar face or status band label) drawn with `word` in place of the
// English one, set in `direction`. A null image for a picture without words.
QImage DrawLetteredPicture(int resourceId, const QString& word, Qt::LayoutDirection direction,
                           int scale = 1);
// The size in pixels `word` is set in on the picture of `resourceId`; 0 when it does not fit.
double LetteringSize(int resourceId, const QString& word);
// Why `word` does not fit the picture of `resourceId` even at its smallest size; empty when it
// fits.
QString LetteringFit(int resourceId, const QString& word);

// Colours that must appear exactly in the palette of a picture (its surroundings on screen).
std::vector<QRgb> ReservedColours(int resourceId);
// Whether the picture is reduced with error diffusion (textures) or plain nearest colours.
bool DitherPicture(int resourceId);

// The application icon at a size in pixels (ARGB with transparent corners), and as SVG text.
QImage DrawIcon(int size);
QByteArray IconSvg();

}  // namespace assetgen
