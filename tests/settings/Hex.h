// Texts as hexadecimal bytes, so any name passes a command line and a pipe unchanged between
// the settings tests and the probe that plays the next run of the game.
#pragma once

#include <cstdio>
#include <string>

inline std::string ToHex(const std::string& text) {
    std::string out;
    char buf[3];
    for (unsigned char c : text) {
        std::snprintf(buf, sizeof buf, "%02x", c);
        out += buf;
    }
    return out;
}
