// Names in any script, kept in record files that hold single bytes of Windows-1252: a player may
// type a name in their own letters, and the dialog shows, before the name is stored, the name
// the best results will keep.
#pragma once

#include <QString>

// Whether a character may be typed into the name field: any letter, digit or mark of any
// script, and every character of Windows-1252 but the control characters. Symbols outside the
// code page (a snowman, an emoji) and control characters are refused.
bool MayTypeInName(char32_t ch);

// The name as a record file can keep it: letters of Windows-1252 as they are, Latin letters with
// other accents without them ("Łukasz" -> "Lukasz", "Kuboň" -> "Kubon"), Cyrillic letters
// spelled in Latin ones ("Жанна" -> "Zhanna"), any other letter '?'; at most `maxChars`
// characters, as a record holds no more.
QString StorableName(const QString& typed, int maxChars);
