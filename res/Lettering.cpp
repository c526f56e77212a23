/*
 * Finds the picture file for a language: the common path is built first, and a language folder is
 * put into it only when both the language and the picture have lettering of their own.
 */
#include "res/Lettering.h"

#include "res/ResourceTable.h"

namespace res {
namespace {

constexpr int kLettered[] = {
    kFaceNew,      kFaceNewLit,      kFaceSoundOn,     kFaceSoundOnLit,
    kFaceSoundOff, kFaceSoundOffLit, kFaceHintOn,      kFaceHintOnLit,
    kFaceHintOff,  kFaceHintOffLit,  kFaceGetTour,     kFaceGetTourLit,
    kFaceGetUsual, kFaceGetUsualLit, kFaceNextTileset, kFaceNextTilesetLit,
    kLabelScores,  kLabelPairs,      kLabelLevel,      kOk,
    kOkPressed,
};

}  // namespace

bool HasLettering(int id) {
    for (int lettered : kLettered)
        if (lettered == id)
            return true;
    return false;
}

std::string LetteringLanguage(std::string_view name) {
    // The language part ends at the territory, the encoding or the modifier.
    const std::string_view::size_type end = name.find_first_of("_-.@");
    // Without a separator `end` is npos and the whole name is kept; "de_AT" is cut to "de". The
    // comparison below heeds case, so "DE" finds nothing.
    const std::string_view language = name.substr(0, end);
    for (const char* known : kLetteringLanguages)
        if (language == known)
            return std::string(known);
    return std::string();
}

std::string LetteredPathAtScale(int id, int scale, std::string_view language) {
    std::string path = BitmapPathAtScale(id, scale);
    const std::string folder = LetteringLanguage(language);
    if (path.empty() || folder.empty() || !HasLettering(id))
        return path;
    // ":/res/bitmaps/<file>" -> ":/res/bitmaps/<language>/<file>"
    path.insert(path.rfind('/') + 1, folder + "/");
    return path;
}

}  // namespace res
