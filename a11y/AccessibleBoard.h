// The game for screen readers: the view's accessible objects (AccessibleParts.h), the words
// they say (AccessibleTexts.h) and the watcher that speaks (BoardSpeaker.h), installed on the
// game view by the window that holds it. Nothing here changes the game or what it draws.
#pragma once

class CMyQuorbixView;

namespace a11y {

// Describes `view` to the accessibility layer and keeps the description in step with the game.
// Called once, right after the view is made: before the first accessibility event about it,
// so the view is described as the game it shows.
void InstallAccessibleBoard(CMyQuorbixView& view);

}  // namespace a11y
