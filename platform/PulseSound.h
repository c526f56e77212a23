// The player on the sound server's sample cache (PulseAudio, or PipeWire's PulseAudio service).
// Standard library and libpulse only; platform/Sound.cpp feeds it the game's decoded sounds.
#pragma once

#include <array>
#include <memory>
#include <string>
#include <vector>

#include "platform/Sound.h"
#include "platform/Wave.h"

namespace platform {

// One sound's PCM data; a sound with no data is never played. The samples lie in the program's
// resources, which last as long as the program, or in memory that `keep` holds.
struct SoundData : WaveData {
    std::shared_ptr<const void> keep;
};

// The name under which a sound is kept in the server's sample cache: "quorbix-move", ...
const char* PulseSampleName(SoundId id);

// A player that connects to the server in the background, uploads the sounds once per
// connection, and then plays them by name. Sounds asked for before their upload has finished
// are skipped, not played late. Without a server it stays silent and tries to connect again,
// a second later at first and then less and less often; once back, it uploads the sounds again.
// The lines printed on the terminal when the game has to stay silent, "%1" standing for the
// system's reason or the missing function; the caller passes them in the player's language.
struct PulseLines {
    std::string noLibrary = "quorbix: no sound: %1";
    std::string missingFunction = "quorbix: no sound: libpulse lacks %1";
};
std::unique_ptr<ISound> CreatePulseSound(std::array<SoundData, kSoundCount> sounds,
                                         std::string applicationName, PulseLines lines = {});

}  // namespace platform
