// One picture that shows every generated asset the way the game shows it: the strips at 40 and
// 30 pixels (and in grey, to check that the kinds differ by more than hue), the panels, labels,
// digits, bars, toolbar faces, OK buttons and icons, and mock-ups of whole game screens.
#pragma once

#include <QImage>
#include <map>
#include <vector>

namespace assetgen {

// bitmaps: resource number -> the picture as it was written (after the palette reduction).
QImage MakeContactSheet(const std::map<int, QImage>& bitmaps, const std::vector<QImage>& icons);

}  // namespace assetgen
