// The per-user settings store: named texts that outlive a run.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

namespace settings {

class ISettingsStore {
public:
    virtual ~ISettingsStore() = default;
    // The whole stored text (UTF-8), or nullopt when the setting is absent or unreadable.
    virtual std::optional<std::string> read(std::string_view name) const = 0;
    // Creates or replaces. A failed write is ignored.
    virtual void write(std::string_view name, std::string_view text) = 0;
};

// The real store on QSettings in its native format (organisation "Velmont", application
// "Quorbix"): $XDG_CONFIG_HOME/Velmont/Quorbix.conf on Linux. `notKept`, when given, hears of
// every write that failed, with why, in words for the player.
std::unique_ptr<ISettingsStore> CreateUserSettingsStore(
    std::function<void(const std::string& why)> notKept = {});

// Text to number with the C library's atoi rules (leading blanks, optional sign, digits up to
// the first other character, no digits gives 0), saturating instead of overflowing.
int ParseInt(std::string_view text);

// The six game settings, with their defaults.
struct GameSettings {
    std::int32_t tileset = 4;      // NTexture
    std::int16_t size = 0;         // size
    std::int16_t difficulty = -1;  // diff
    std::int16_t soundOff = 0;     // musicon
    std::int16_t hideHints = 0;    // HintON
    std::int32_t gameType = 0;     // TypeOfGame
};

// (Reading them, with their ranges, is in SessionSettings.h.)

// The zoom of the game window in percent, one of the steps below; 100 when none is stored.
inline constexpr int kZoomSteps[] = {100, 125, 150, 200, 250, 300};
// A stored zoom brought to a step: the nearest one (the smaller of two equally near), so values
// below 100 give 100, above 300 give 300, and a text without a number gives 100.
int NormaliseZoom(int percent);
int ReadZoom(const ISettingsStore& store);
// Stores the zoom, brought to a step, as its decimal text ("150").
void WriteZoom(ISettingsStore& store, int percent);

// Setting names.
inline constexpr std::string_view kTileset = "NTexture";
inline constexpr std::string_view kSize = "size";
inline constexpr std::string_view kDifficulty = "diff";
inline constexpr std::string_view kSoundOff = "musicon";
inline constexpr std::string_view kHideHints = "HintON";
inline constexpr std::string_view kGameType = "TypeOfGame";
inline constexpr std::string_view kName = "Name";
inline constexpr std::string_view kZoom = "Zoom";

}  // namespace settings
