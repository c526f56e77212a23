// The game's three sounds, played asynchronously, one at a time: starting one cuts the one
// playing. Without a sound server or device, or when a sound cannot be loaded, nothing is played
// and the game goes on.
#pragma once

#include <memory>

namespace platform {

enum class SoundId { Move, Best, Win };
inline constexpr int kSoundCount = 3;

// The name of a sound, as the game's resources know it: "MOVE", "BEST", "WIN".
const char* SoundName(SoundId id);

class ISound {
public:
    virtual ~ISound() = default;

    // Starts a sound, cutting the one playing; nothing at all while the player is disabled.
    void Play(SoundId id) {
        if (m_bEnabled)
            Start(id);
    }
    // The player's switch: the game's sound setting.
    void setEnabled(bool enabled) {
        const bool was = m_bEnabled;
        m_bEnabled = enabled;
        if (enabled && !was)
            SwitchedOn();
    }
    bool isEnabled() const { return m_bEnabled; }
    // Whether a sound started now would be heard: the player has a sound server and has handed
    // it every sound. A player that plays nowhere is never ready.
    virtual bool Ready() const { return false; }

protected:
    virtual void Start(SoundId id) = 0;
    // Called when the switch goes from off to on.
    virtual void SwitchedOn() {}

private:
    bool m_bEnabled = true;
};

// The real player on the desktop's sound server.
std::unique_ptr<ISound> CreateSystemSound();

}  // namespace platform
