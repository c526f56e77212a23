// Text to number, the reading of the six game settings, the zoom and the in-memory store.
#include <gtest/gtest.h>

#include <climits>
#include <string>
#include <utility>
#include <vector>

#include "settings/SessionSettings.h"
#include "settings/SettingsStore.h"
#include "tests/support/doubles/MemorySettingsStore.h"

using settings::GameSettings;
using settings::MemorySettingsStore;
using settings::ParseInt;
using settings::ReadGameSettings;
using settings::ReadZoom;
using settings::WriteZoom;

TEST(ParseInt, FollowsAtoiAndSaturates) {
    struct Case {
        std::string text;
        int expected;
    };
    const std::vector<Case> cases = {
        {"", 0},
        {"0", 0},
        {"7", 7},
        {"-1", -1},
        {"+3", 3},
        {"007", 7},
        {"  42", 42},
        {std::string(" \t\n\v\f\r5"), 5},
        {"12abc", 12},
        {"1 2", 1},
        {"3.9", 3},
        {"0x10", 0},
        {"abc12", 0},
        {"-", 0},
        {"+", 0},
        {"--1", 0},
        {"+-1", 0},
        {"- 3", 0},
        {std::string("\0"
                     "5",
                     2),
         0},
        {"\xC2\xA0"
         "5",
         0},  // a no-break space is not a blank
        {"2147483647", INT_MAX},
        {"2147483648", INT_MAX},
        {"99999999999999999999999999", INT_MAX},
        {"-2147483648", INT_MIN},
        {"-2147483649", INT_MIN},
        {"-99999999999999999999999999", INT_MIN},
        {"00000000000000000000000000012", 12},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(ParseInt(c.text), c.expected) << "text: \"" << c.text << "\"";
    }
}

namespace {

void ExpectSettings(const GameSettings& s, int tileset, int size, int difficulty, int soundOff,
                    int hideHints, int gameType) {
    EXPECT_EQ(s.tileset, tileset);
    EXPECT_EQ(s.size, size);
    EXPECT_EQ(s.difficulty, difficulty);
    EXPECT_EQ(s.soundOff, soundOff);
    EXPECT_EQ(s.hideHints, hideHints);
    EXPECT_EQ(s.gameType, gameType);
}

// Remembers the order in which settings are asked for.
class RecordingStore : public MemorySettingsStore {
public:
    std::optional<std::string> read(std::string_view name) const override {
        asked.emplace_back(name);
        return MemorySettingsStore::read(name);
    }
    mutable std::vector<std::string> asked;
};

}  // namespace

TEST(ReadGameSettings, EmptyStoreGivesTheFirstRunDefaults) {
    MemorySettingsStore store;
    // 7 x 7, Easy, Plastic, sound on, hints shown, simple game.
    ExpectSettings(ReadGameSettings(store), 4, 0, -1, 0, 0, 0);
}

TEST(ReadGameSettings, ReadsTheSixInOrderAndNotTheName) {
    RecordingStore store;
    store.write("Name", "       Bob");
    static_cast<void>(ReadGameSettings(store));
    EXPECT_EQ(store.asked, (std::vector<std::string>{"NTexture", "size", "diff", "musicon",
                                                     "HintON", "TypeOfGame"}));
}

TEST(ReadGameSettings, StoredValidValuesAreTaken) {
    MemorySettingsStore store;
    store.write("NTexture", "7");
    store.write("size", "5");
    store.write("diff", "1");
    store.write("musicon", "1");
    store.write("HintON", "1");
    store.write("TypeOfGame", "1");
    ExpectSettings(ReadGameSettings(store), 7, 5, 1, 1, 1, 1);
}

TEST(ReadGameSettings, AMissingSettingKeepsItsDefaultAndTheRestAreRead) {
    MemorySettingsStore store;
    store.write("NTexture", "2");
    store.write("diff", "0");
    store.write("HintON", "1");
    // size, musicon and TypeOfGame are absent (e.g. deleted between two runs).
    ExpectSettings(ReadGameSettings(store), 2, 0, 0, 0, 1, 0);
}

// One setting stored with a given text, the others absent: the member the game gets.
TEST(ReadGameSettings, TextsAreConvertedTruncatedAndBroughtIntoRange) {
    struct Case {
        std::string name;
        std::string text;
        int expected;
    };
    const std::vector<Case> cases = {
        // tileset: 0..7, else 0 (the tileset such a number shows); 32-bit, not cut to 16 bits.
        {"NTexture", "3", 3},
        {"NTexture", "7", 7},
        {"NTexture", "9", 0},
        {"NTexture", "-3", 0},
        {"NTexture", "Plastic", 0},
        {"NTexture", "65542", 0},
        {"NTexture", "99999999999", 0},
        // size: 0..5, else the default 0; a 16-bit member keeps the low 16 bits first.
        {"size", "3", 3},
        {"size", " 4x", 4},
        {"size", "6", 0},
        {"size", "-1", 0},
        {"size", "65541", 5},   // 0x10005
        {"size", "-65531", 5},  // 0xFFFF0005
        {"size", "65535", 0},   // -1
        {"size", "99999999999", 0},
        // diff: -1..1, else the default -1.
        {"diff", "0", 0},
        {"diff", "-1", -1},
        {"diff", "2", -1},
        {"diff", "-2", -1},
        {"diff", "65535", -1},  // low 16 bits are -1
        {"diff", "65537", 1},
        {"diff", "Hard", 0},
        // musicon: anything but 0 is silent.
        {"musicon", "0", 0},
        {"musicon", "1", 1},
        {"musicon", "2", 1},
        {"musicon", "-1", 1},
        {"musicon", "65536", 0},  // low 16 bits are 0: sounds play
        {"musicon", "on", 0},
        // HintON: hints are hidden only at 1.
        {"HintON", "1", 1},
        {"HintON", "0", 0},
        {"HintON", "2", 0},
        {"HintON", "-1", 0},
        {"HintON", "65537", 1},
        // TypeOfGame: 0 or 1, else simple; 32-bit.
        {"TypeOfGame", "1", 1},
        {"TypeOfGame", "2", 0},
        {"TypeOfGame", "-1", 0},
        {"TypeOfGame", "65537", 0},
    };
    for (const Case& c : cases) {
        MemorySettingsStore store;
        store.write(c.name, c.text);
        const GameSettings s = ReadGameSettings(store);
        GameSettings expected;
        if (c.name == "NTexture") {
            expected.tileset = c.expected;
        } else if (c.name == "size") {
            expected.size = static_cast<std::int16_t>(c.expected);
        } else if (c.name == "diff") {
            expected.difficulty = static_cast<std::int16_t>(c.expected);
        } else if (c.name == "musicon") {
            expected.soundOff = static_cast<std::int16_t>(c.expected);
        } else if (c.name == "HintON") {
            expected.hideHints = static_cast<std::int16_t>(c.expected);
        } else {
            expected.gameType = c.expected;
        }
        SCOPED_TRACE(c.name + " = \"" + c.text + "\"");
        ExpectSettings(s, expected.tileset, expected.size, expected.difficulty, expected.soundOff,
                       expected.hideHints, expected.gameType);
    }
}

// The zoom: a step of 100 .. 300 percent, 100 when nothing (or nothing usable) is stored, any
// other number brought to the nearest step; written as the step's text.
TEST(Zoom, StoredTextsAreBroughtToAStep) {
    const std::pair<const char*, int> cases[] = {
        {"100", 100}, {"125", 125},         {"150", 150},   {"200", 200}, {"250", 250},
        {"300", 300}, {"0", 100},           {"-150", 100},  {"99", 100},  {"112", 100},
        {"113", 125}, {"175", 150},         {"176", 200},   {"301", 300}, {"2147483647", 300},
        {"abc", 100}, {"-2147483648", 100}, {" 250%", 250}, {"", 100},
    };
    for (const auto& [text, want] : cases) {
        MemorySettingsStore store;
        store.values["Zoom"] = text;
        EXPECT_EQ(ReadZoom(store), want) << '"' << text << '"';
    }
    EXPECT_EQ(ReadZoom(MemorySettingsStore()), 100);
}

TEST(Zoom, WritesTheStepAsText) {
    MemorySettingsStore store;
    for (const auto& [percent, text] :
         {std::pair{150, "150"}, {300, "300"}, {140, "150"}, {1000, "300"}, {-5, "100"}}) {
        WriteZoom(store, percent);
        EXPECT_EQ(store.values["Zoom"], text) << percent;
        EXPECT_EQ(store.values.size(), 1u);
    }
}

TEST(MemorySettingsStore, WriteCreatesAndReplacesWholeTexts) {
    MemorySettingsStore store;
    EXPECT_FALSE(store.read("diff").has_value());
    store.write("diff", "-1");
    EXPECT_EQ(store.read("diff"), "-1");
    store.write("diff", "0");
    EXPECT_EQ(store.read("diff"), "0");
    store.write("Name", "");
    EXPECT_EQ(store.read("Name"), "");  // present but empty is not absent
}
