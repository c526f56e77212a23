// The sound player the game is given at start. It plays through the desktop's player once that
// is attached. Opening that one (the sound library, the server, the upload of the sounds) waits
// until the window has shown its first frame, so that the start does not wait for it, and while
// sounds are switched off it waits until they are switched on: a player never heard is never
// opened. No turn, and so no sound, can come before the first frame.
#pragma once

#include <functional>
#include <memory>
#include <utility>

#include "platform/Sound.h"

class CLateSound : public platform::ISound {
public:
    using Maker = std::function<std::unique_ptr<platform::ISound>()>;

    // Opens the desktop's player with `make` now, or when sounds are next switched on.
    void Attach(Maker make) {
        m_make = std::move(make);
        if (isEnabled())
            Open();
    }
    // Whether the desktop's player is open.
    bool isAttached() const { return m_pPlayer != nullptr; }
    bool Ready() const override { return m_pPlayer && m_pPlayer->Ready(); }

protected:
    void Start(platform::SoundId id) override {
        if (m_pPlayer)
            m_pPlayer->Play(id);
    }
    void SwitchedOn() override { Open(); }

private:
    void Open() {
        if (!m_pPlayer && m_make)
            m_pPlayer = std::exchange(m_make, nullptr)();
    }

    Maker m_make;
    std::unique_ptr<platform::ISound> m_pPlayer;
};
