// Marks a word of this Qt-free library for the catalogues: it compiles to the text itself, and
// lupdate reads it as QT_TRANSLATE_NOOP (translations/CMakeLists.txt names it so). The word is
// translated where a Qt part of the game shows or says it, in the same context.
#pragma once

#define QUORBIX_TRANSLATE_NOOP(context, text) text
