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

// The real player itself: one sound effect per name, loaded from the embedded resources when
// the player is made (an application object must exist by then).
class SystemSound : public ISound {
public:
    SystemSound();
    ~SystemSound() override;
    SystemSound(const SystemSound&) = delete;
    SystemSound& operator=(const SystemSound&) = delete;

    void Play(std::string_view name) override;
    // Whether the named sound was started and has not been cut or finished since.
    bool IsPlaying(std::string_view name) const;

private:
    struct Effects;
    std::unique_ptr<Effects> m_effects;
};

}  // namespace platform
