// The services a window test gives the view: its own store and player, a screen of a known height
// and turns that play without pausing between frames.
#pragma once

#include <functional>

#include "view/GameSession.h"

namespace test_support {

inline ViewServices QuickServices(
    settings::ISettingsStore& store, platform::ISound& sound,
    std::function<int()> screenHeight = [] { return 768; }) {
    ViewServices s;
    s.store = &store;
    s.sound = &sound;
    s.screenHeight = std::move(screenHeight);
    s.frameHoldMs = 0;
    return s;
}

}  // namespace test_support
