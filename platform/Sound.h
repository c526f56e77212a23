// Sounds by name ("MOVE", "BEST", "WIN"), played asynchronously, one at a time: starting one
// cuts the one playing. Without an audio device, or when a sound cannot be loaded, nothing is
// played and the game goes on.
#pragma once

#include <memory>
#include <string_view>

namespace platform {

class ISound {
public:
    virtual ~ISound() = default;
    virtual void Play(std::string_view name) = 0;
};

// The real player on Qt Multimedia.
std::unique_ptr<ISound> CreateSystemSound();

}  // namespace platform
