// The saved game's bytes: games played to various points come back exactly and play on the
// same way; every damaged, cut, foreign, later or out-of-range file is refused and leaves the
// board alone.
#include <gtest/gtest.h>

#include <cstring>
#include <functional>
#include <string>
#include <vector>

#include "engine/Puzzle.h"
#include "savedgame/SavedGame.h"
#include "tests/support/BoardText.h"

using engine::Difficulty;
using engine::SavedGameBytes;
using engine::SavedGameError;
using engine::SavedGameSettings;

namespace {

// The second that seeds the turns, as the game's clock would: the test moves it on by itself,
// so games repeat exactly.
unsigned g_now = 0;

TurnEnd Click(CPuzzle& p, int x, int y) {
    return p.PlayClick(
        x, y, g_now, [] {}, [](SettleStep) {});
}

// Plays the first move the hint list offers: a click on a hinted cell, then on the neighbour
// that makes a run with it. How the turn ended; GameOver when there was no move.
TurnEnd PlayOneMove(CPuzzle& p) {
    static constexpr int kSteps[4][2] = {{1, 0}, {-1, 0}, {0, 1}, {0, -1}};
    const CMoves moves = p.FindMoves();
    for (int h = 0; h < moves.listed; ++h) {
        const int x = moves.hints[h].x;
        const int y = moves.hints[h].y;
        for (const auto& step : kSteps) {
            const int nx = x + step[0];
            const int ny = y + step[1];
            if (nx < 0 || ny < 0 || nx >= p.Cols() || ny >= p.Rows()) {
                continue;
            }
            CPuzzle trial = p;
            Click(trial, x, y);
            Click(trial, nx, ny);
            if (trial.Score() != p.Score() || trial.Level() != p.Level()) {
                Click(p, x, y);
                return Click(p, nx, ny);
            }
        }
    }
    return TurnEnd::GameOver;
}

// Every stored cell, on the board and beyond it.
std::string Cells(const CPuzzle& p) {
    const CPuzzle::State state = p.GetState();
    std::string cells;
    for (const auto& column : state.grid) {
        for (std::int16_t cell : column) {
            cells += std::to_string(cell) + ",";
        }
    }
    return cells;
}

// Everything a restored game must hold as it was.
void ExpectSameGame(const CPuzzle& restored, const CPuzzle& played) {
    EXPECT_EQ(Cells(restored), Cells(played));
    EXPECT_EQ(restored.Cols(), played.Cols());
    EXPECT_EQ(restored.Rows(), played.Rows());
    EXPECT_EQ(restored.Difficulty(), played.Difficulty());
    EXPECT_EQ(restored.Kinds(), played.Kinds());
    EXPECT_EQ(restored.KindsAdded(), played.KindsAdded());
    EXPECT_EQ(restored.Score(), played.Score());
    EXPECT_EQ(restored.Progress(), played.Progress());
    EXPECT_EQ(restored.LevelTarget(), played.LevelTarget());
    EXPECT_EQ(restored.Level(), played.Level());
    EXPECT_EQ(restored.IsTournament(), played.IsTournament());
    EXPECT_EQ(restored.Tileset(), played.Tileset());
}

// A valid encoding of a fresh 7 x 7 Middle simple game, and the same bytes with a change and
// the checksum made right again, so the change itself is what the decoder meets.
SavedGameBytes ValidBytes(int gameType = 0) {
    CPuzzle p;
    p.SetTournament(gameType == engine::kTournamentGame);
    p.NewBoard(7, 7, Difficulty::Middle, 0, 0, 77);
    SavedGameBytes bytes;
    EXPECT_TRUE(engine::EncodeSavedGame(p, {gameType, 0, Difficulty::Middle, 2}, bytes));
    return bytes;
}

void Reseal(SavedGameBytes& b) {
    const std::uint32_t crc = engine::Crc32({b.bytes.data(), b.size - 4});
    for (int k = 0; k < 4; ++k) {
        b.bytes[b.size - 4 + k] = static_cast<std::uint8_t>(crc >> (8 * k));
    }
}

void PutI32(SavedGameBytes& b, std::size_t at, std::int32_t v) {
    for (int k = 0; k < 4; ++k) {
        b.bytes[at + k] = static_cast<std::uint8_t>(static_cast<std::uint32_t>(v) >> (8 * k));
    }
}

// Decodes into a board that must stay as it was when the bytes are refused.
SavedGameError DecodeKeeping(std::span<const std::uint8_t> bytes) {
    CPuzzle target;
    test_support::Edit(target, [](CPuzzle::State& s) { s.score = 4242; });
    SavedGameSettings settings{1, 5, Difficulty::Hard, 7};
    const SavedGameError error = engine::DecodeSavedGame(bytes, target, settings);
    if (error != SavedGameError::None) {
        EXPECT_EQ(target.Score(), 4242);
        EXPECT_EQ(settings, (SavedGameSettings{1, 5, Difficulty::Hard, 7}));
    }
    return error;
}

}  // namespace

TEST(SavedGame, Crc32IsTheUsualOne) {
    const char* text = "123456789";
    EXPECT_EQ(engine::Crc32({reinterpret_cast<const std::uint8_t*>(text), 9}), 0xCBF43926u);
}

// Games of every size, difficulty and type, saved after every turn until they end: each comes
// back whole, keeps the hint setting of the board it is read into, and plays on exactly as
// the game it was saved from. A finished game (no move) cannot be saved.
TEST(SavedGame, PlayedGamesComeBackAndPlayOnTheSame) {
    int savedTurns = 0;
    int tournamentLevels = 0;
    int endedGames = 0;
    for (int type = 0; type <= 1; ++type) {
        for (int size = 0; size <= 5; ++size) {
            for (const Difficulty difficulty : engine::kDifficulties) {
                SCOPED_TRACE("type " + std::to_string(type) + ", size " + std::to_string(size) +
                             ", difficulty " + engine::Title(difficulty));
                g_now =
                    static_cast<unsigned>(1000 + 97 * size + 13 * engine::Key(difficulty) + type);
                const SavedGameSettings settings{type, size, difficulty, (size + type) % 8};
                CPuzzle played;
                played.SetTournament(type == engine::kTournamentGame);
                played.SetTileset(settings.tileset);
                played.NewBoard(static_cast<short>(size + 7), static_cast<short>(size + 7),
                                difficulty, 0, 0, g_now);
                for (int turn = 0; turn < 40; ++turn) {
                    SavedGameBytes bytes;
                    ASSERT_TRUE(engine::EncodeSavedGame(played, settings, bytes));
                    EXPECT_EQ(bytes.size, 12u + 22u + (size + 7u) * (size + 7u) + 4u);

                    CPuzzle restored;
                    restored.SetHideHints(1);
                    restored.Select(3, 3);
                    SavedGameSettings back;
                    ASSERT_EQ(engine::DecodeSavedGame(bytes.view(), restored, back),
                              SavedGameError::None);
                    ++savedTurns;
                    EXPECT_EQ(back, settings);
                    ExpectSameGame(restored, played);
                    EXPECT_EQ(restored.HideHints(), 1);
                    EXPECT_FALSE(restored.HasSelection());

                    ++g_now;
                    const auto now = g_now;
                    const TurnEnd end = PlayOneMove(played);
                    g_now = now;
                    EXPECT_EQ(PlayOneMove(restored), end);
                    ExpectSameGame(restored, played);
                    if (end == TurnEnd::NextLevel) {
                        ++tournamentLevels;
                    }
                    if (end == TurnEnd::GameOver) {
                        ++endedGames;
                        EXPECT_FALSE(engine::EncodeSavedGame(played, settings, bytes));
                        EXPECT_EQ(bytes.size, 0u);
                        break;
                    }
                }
            }
        }
    }
    // The games went through level changes and ends, not only quiet turns.
    EXPECT_GT(savedTurns, 300);
    EXPECT_GT(tournamentLevels, 0);
    EXPECT_GT(endedGames, 0);
}

// Every cut and every change of a single byte is refused, and the board read into is kept.
TEST(SavedGame, CutOrDamagedBytesAreRefused) {
    for (int type = 0; type <= 1; ++type) {
        const SavedGameBytes valid = ValidBytes(type);
        for (std::size_t n = 0; n < valid.size; ++n) {
            const SavedGameError error = DecodeKeeping({valid.bytes.data(), n});
            EXPECT_TRUE(error == SavedGameError::TooShort || error == SavedGameError::BadLength)
                << n << " bytes: " << engine::Describe(error);
        }
        for (std::size_t at = 0; at < valid.size; ++at) {
            for (std::uint8_t flip : {0x01, 0x80, 0xFF}) {
                SavedGameBytes damaged = valid;
                damaged.bytes[at] ^= flip;
                EXPECT_NE(DecodeKeeping(damaged.view()), SavedGameError::None)
                    << "byte " << at << " ^ " << int(flip);
            }
        }
        SavedGameBytes longer = valid;
        longer.size += 1;
        EXPECT_EQ(DecodeKeeping(longer.view()), SavedGameError::BadLength);
    }
}

// Each field out of its range, or out of step with the others, with a correct checksum.
TEST(SavedGame, FieldsOutOfRangeAreRefused) {
    struct Case {
        const char* what;
        int gameType;  // of the valid game the change starts from
        std::function<void(SavedGameBytes&)> change;
        SavedGameError error;
    };
    // Offsets in the body: 12 type, 13 size, 14 difficulty, 15 tileset, 16 score, 20 level,
    // 24 progress, 28 target, 32 kinds, 33 kinds added, 34 the cells.
    const Case cases[] = {
        {"other magic", 0, [](SavedGameBytes& b) { b.bytes[3] = 'Y'; }, SavedGameError::Foreign},
        {"version 0", 0, [](SavedGameBytes& b) { b.bytes[8] = 0; }, SavedGameError::Foreign},
        {"version 2", 0, [](SavedGameBytes& b) { b.bytes[8] = 2; }, SavedGameError::FutureVersion},
        {"version 256", 0, [](SavedGameBytes& b) { b.bytes[9] = 1; },
         SavedGameError::FutureVersion},
        {"body length", 0, [](SavedGameBytes& b) { b.bytes[10] += 1; }, SavedGameError::BadLength},
        {"game type 2", 0, [](SavedGameBytes& b) { b.bytes[12] = 2; }, SavedGameError::BadField},
        {"size 6", 0, [](SavedGameBytes& b) { b.bytes[13] = 6; }, SavedGameError::BadField},
        {"size of another board", 0, [](SavedGameBytes& b) { b.bytes[13] = 1; },
         SavedGameError::BadLength},
        {"difficulty 2", 0, [](SavedGameBytes& b) { b.bytes[14] = 2; }, SavedGameError::BadField},
        {"difficulty -2", 0, [](SavedGameBytes& b) { b.bytes[14] = 0xFE; },
         SavedGameError::BadField},
        {"tileset 8", 0, [](SavedGameBytes& b) { b.bytes[15] = 8; }, SavedGameError::BadField},
        {"negative score", 0, [](SavedGameBytes& b) { PutI32(b, 16, -1); },
         SavedGameError::BadField},
        {"level 1 in a simple game", 0, [](SavedGameBytes& b) { PutI32(b, 20, 1); },
         SavedGameError::BadField},
        {"negative level", 1, [](SavedGameBytes& b) { PutI32(b, 20, -1); },
         SavedGameError::BadField},
        {"progress above score", 0, [](SavedGameBytes& b) { PutI32(b, 24, 1); },
         SavedGameError::BadField},
        {"tournament past its target", 1,
         [](SavedGameBytes& b) {
             PutI32(b, 16, 500);
             PutI32(b, 24, 151);
         },
         SavedGameError::BadField},
        {"target of another difficulty", 0, [](SavedGameBytes& b) { PutI32(b, 28, 100); },
         SavedGameError::BadField},
        {"three kinds", 0, [](SavedGameBytes& b) { b.bytes[32] = 3; }, SavedGameError::BadField},
        {"sixteen kinds", 0, [](SavedGameBytes& b) { b.bytes[32] = 16; }, SavedGameError::BadField},
        {"more kinds added than the board has", 0, [](SavedGameBytes& b) { b.bytes[33] = 12; },
         SavedGameError::BadField},
        {"a cell beyond the kinds", 0, [](SavedGameBytes& b) { b.bytes[40] = b.bytes[32]; },
         SavedGameError::BadBoard},
        {"an empty cell", 0, [](SavedGameBytes& b) { b.bytes[40] = 0xFF; },
         SavedGameError::BadBoard},
        {"a run left on the board", 0,
         [](SavedGameBytes& b) { b.bytes[34] = b.bytes[35] = b.bytes[36] = 0; },
         SavedGameError::BadBoard},
        {"no move left", 0,
         [](SavedGameBytes& b) {
             b.bytes[32] = 7;  // 7 x 7 of kind (x + y) mod 7: no run, no move
             b.bytes[33] = 0;
             for (int y = 0; y < 7; ++y) {
                 for (int x = 0; x < 7; ++x) {
                     b.bytes[34 + 7 * y + x] = static_cast<std::uint8_t>((x + y) % 7);
                 }
             }
         },
         SavedGameError::BadBoard},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        SavedGameBytes bytes = ValidBytes(c.gameType);
        ASSERT_EQ(DecodeKeeping(bytes.view()), SavedGameError::None);
        c.change(bytes);
        Reseal(bytes);
        EXPECT_EQ(DecodeKeeping(bytes.view()), c.error);
    }
}

// A state that could not be restored as it stands is never written.
TEST(SavedGame, UnrestorableStatesAreNotEncoded) {
    CPuzzle p;
    p.NewBoard(8, 8, Difficulty::Hard, 0, 0, 5);
    const SavedGameSettings good{0, 1, Difficulty::Hard, 0};
    SavedGameBytes bytes;
    ASSERT_TRUE(engine::EncodeSavedGame(p, good, bytes));

    struct Case {
        const char* what;
        std::function<void(CPuzzle&, SavedGameSettings&)> change;
    };
    const Case cases[] = {
        {"an empty cell",
         [](CPuzzle& q, SavedGameSettings&) { test_support::SetCell(q, 3, 3, -1); }},
        {"a size not the board's", [](CPuzzle&, SavedGameSettings& s) { s.sizeIndex = 2; }},
        {"size out of range", [](CPuzzle&, SavedGameSettings& s) { s.sizeIndex = 9; }},
        {"difficulty out of range",
         [](CPuzzle&, SavedGameSettings& s) { s.difficulty = static_cast<Difficulty>(2); }},
        {"tileset out of range", [](CPuzzle&, SavedGameSettings& s) { s.tileset = -1; }},
        {"game type out of range", [](CPuzzle&, SavedGameSettings& s) { s.gameType = 257; }},
        {"negative score",
         [](CPuzzle& q, SavedGameSettings&) {
             test_support::Edit(q, [](CPuzzle::State& s) { s.score = -5; });
         }},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.what);
        CPuzzle q = p;
        SavedGameSettings s = good;
        c.change(q, s);
        EXPECT_FALSE(engine::EncodeSavedGame(q, s, bytes));
        EXPECT_EQ(bytes.size, 0u);
    }
}
