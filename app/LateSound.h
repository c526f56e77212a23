// The sound player the game is given at start. It plays through the desktop's player once that
// is attached; making that one (connecting to the sound server, loading the sounds) waits until
// the window shows its first frame, so that the start does not wait for it. No turn, and so no
// sound, can come before the first frame.
#pragma once

#include <memory>
#include <utility>

#include "platform/Sound.h"

class CLateSound : public platform::ISound {
public:
    void Attach(std::unique_ptr<platform::ISound> player) { m_pPlayer = std::move(player); }
    bool isAttached() const { return m_pPlayer != nullptr; }

protected:
    void Start(platform::SoundId id) override {
        if (m_pPlayer)
            m_pPlayer->Play(id);
    }

private:
    std::unique_ptr<platform::ISound> m_pPlayer;
};
