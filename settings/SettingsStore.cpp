// The reading of the six game settings.
#include "settings/SettingsStore.h"

#include <climits>
#include <cstdlib>

namespace settings {

int ParseInt(std::string_view text) {
    std::size_t i = 0;
    const std::size_t n = text.size();
    // The C locale's white space, as atoi skips it.
    while (i < n && (text[i] == ' ' || text[i] == '\t' || text[i] == '\n' || text[i] == '\v' ||
                     text[i] == '\f' || text[i] == '\r')) {
        ++i;
    }
    bool negative = false;
    if (i < n && (text[i] == '+' || text[i] == '-')) {
        negative = text[i] == '-';
        ++i;
    }
    // Accumulate towards the sign's side so INT_MIN itself is reachable, and stop at the limit.
    int value = 0;
    for (; i < n && text[i] >= '0' && text[i] <= '9'; ++i) {
        const int digit = text[i] - '0';
        if (negative) {
            if (value < (INT_MIN + digit) / 10) {
                value = INT_MIN;
            } else {
                value = value * 10 - digit;
            }
        } else {
            if (value > (INT_MAX - digit) / 10) {
                value = INT_MAX;
            } else {
                value = value * 10 + digit;
            }
        }
    }
    return value;
}

int NormaliseZoom(int percent) {
    int best = kZoomSteps[0];
    for (int step : kZoomSteps) {
        // Compared as distances in 64 bits, so no stored number can overflow them.
        const long long d = std::llabs(static_cast<long long>(percent) - step);
        if (d < std::llabs(static_cast<long long>(percent) - best)) {
            best = step;
        }
    }
    return best;
}

int ReadZoom(const ISettingsStore& store) {
    const std::optional<std::string> text = store.read(kZoom);
    return text ? NormaliseZoom(ParseInt(*text)) : kZoomSteps[0];
}

void WriteZoom(ISettingsStore& store, int percent) {
    store.write(kZoom, std::to_string(NormaliseZoom(percent)));
}

}  // namespace settings
