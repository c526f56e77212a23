// Reads or writes the real settings store once, as the next run of the game would.
//   settings_probe read NAME        prints "absent" or the text in hex
//   settings_probe write NAME HEX   writes the text given in hex
//   settings_probe game             prints the six game settings as the game reads them
#include <cstdio>
#include <cstring>
#include <string>

#include "settings/SessionSettings.h"
#include "settings/SettingsStore.h"
#include "tests/settings/Hex.h"

namespace {

std::string FromHex(const char* hex) {
    std::string out;
    for (std::size_t i = 0; hex[i] != '\0' && hex[i + 1] != '\0'; i += 2) {
        unsigned value = 0;
        std::sscanf(hex + i, "%2x", &value);
        out += static_cast<char>(value);
    }
    return out;
}

}  // namespace

int main(int argc, char** argv) {
    auto store = settings::CreateUserSettingsStore();
    if (argc == 3 && std::strcmp(argv[1], "read") == 0) {
        const auto text = store->read(argv[2]);
        std::printf("%s\n", text ? ("text:" + ToHex(*text)).c_str() : "absent");
        return 0;
    }
    if (argc == 4 && std::strcmp(argv[1], "write") == 0) {
        store->write(argv[2], FromHex(argv[3]));
        return 0;
    }
    if (argc == 2 && std::strcmp(argv[1], "game") == 0) {
        const settings::GameSettings s = settings::ReadGameSettings(*store);
        std::printf("%d %d %d %d %d %d\n", s.tileset, s.size, s.difficulty, s.soundOff, s.hideHints,
                    s.gameType);
        return 0;
    }
    std::fprintf(stderr, "usage: settings_probe read NAME | write NAME HEX | game\n");
    return 2;
}
