// One picture that shows every generated asset the way the game shows it: the strips at 40 and
// 30 pixels (and in grey, to check that the kinds differ by more than hue), the panels, labels,
// digits, bars, toolbar faces, OK buttons and icons, mock-ups of whole game screens, and every
// language's toolbar faces and labels.
#pragma once

#include <QImage>
#include <QString>
#include <map>
#include <vector>

namespace assetgen {

// bitmaps: resource number -> the picture as it was written (after the palette reduction);
// lettering: the same for the pictures with words, by language.
QImage MakeContactSheet(const std::map<int, QImage>& bitmaps,
                        const std::map<QString, std::map<int, QImage>>& lettering,
                        const std::vector<QImage>& icons);

}  // namespace assetgen
