// The pictures with words drawn into them (toolbar faces, the status band's labels and the painted
// dialogs' OK button) exist once per language: the English ones in bitmaps/, every other
// language's beside them in bitmaps/<language>/ with the same file names. This table says which
// pictures have words, which languages have their own, and where a language's picture lies.
#pragma once

#include <iterator>
#include <string>
#include <string_view>

namespace res {

// The languages with lettering of their own, by the name of their folder (and of their
// catalogue, translations/quorbix_<language>.ts). English is the pictures in bitmaps/ itself.
inline constexpr const char* kLetteringLanguages[] = {"de", "fr", "es", "ru", "pl", "ar"};
inline constexpr int kLetteringLanguageCount = static_cast<int>(std::size(kLetteringLanguages));

// Whether the bitmap of a resource number has words drawn into it.
bool HasLettering(int id);

// The lettering language for a language name as the environment or a catalogue gives it ("de",
// "de_AT", "de-DE", "ar_EG.UTF-8"): one of kLetteringLanguages, or empty for English and for any
// language without lettering of its own.
std::string LetteringLanguage(std::string_view name);

// Qt resource path of a bitmap's picture at scale 1, 2 or 3 for a lettering language: the
// language's own picture for a bitmap with words, the common one otherwise (and for an empty or
// unknown language). Empty for an unknown number or scale.
std::string LetteredPathAtScale(int id, int scale, std::string_view language);

}  // namespace res
