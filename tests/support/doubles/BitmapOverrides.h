// Pictures of a test's own in place of the game's, through the pictures' source
// (platform::Bitmaps::SetSource).
#pragma once

#include <QImage>

namespace test_support {

// The picture that platform::Bitmaps::Get returns for a number from now on (a null image makes the
// number draw nothing). Installing the 1x picture drops the number's larger pictures, so the
// test's picture is what shows at every ratio; a scale of 2 or 3 installs a larger picture beside
// it. A number without a picture of the test's own keeps the game's.
void OverrideBitmap(int resourceId, QImage image, int scale = 1);
// Drops every installed picture and every picture read so far: the game's pictures again.
void ForgetBitmaps();

}  // namespace test_support
