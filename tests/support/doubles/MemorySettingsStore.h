// A settings store in memory, for tests: what the game writes stays in `values`, and a test puts
// there what the game shall read.
#pragma once

#include <map>
#include <optional>
#include <string>
#include <string_view>

#include "settings/SettingsStore.h"

namespace settings {

class MemorySettingsStore : public ISettingsStore {
public:
    std::optional<std::string> read(std::string_view name) const override {
        const auto it = values.find(name);
        if (it == values.end())
            return std::nullopt;
        return it->second;
    }
    void write(std::string_view name, std::string_view text) override {
        values.insert_or_assign(std::string(name), std::string(text));
    }

    std::map<std::string, std::string, std::less<>> values;
};

}  // namespace settings
