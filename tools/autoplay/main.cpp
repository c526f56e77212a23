// quorbix-autoplay: plays whole games through the board engine and checks the board after every
// turn. Reproducible: the seeds of the boards and turns count up from --seed, one per board or
// turn, as a clock would from second to second.
#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <ctime>
#include <string>
#include <vector>

#include "engine/Puzzle.h"
#include "engine/Rules.h"
#include "tools/autoplay/AutoPlay.h"

namespace {

const char kUsage[] =
    "usage: quorbix-autoplay [--size 0..5] [--difficulty -1..1] [--tournament] [--games N]\n"
    "                        [--seed S] [--strategy first|greedy] [--max-turns N]\n";

// Returns the exit status for wrong usage, 2, which keeps it apart from the 1 that main returns
// when a game fails a check.
int BadOption(const std::string& what) {
    std::fprintf(stderr, "quorbix-autoplay: %s\n%s", what.c_str(), kUsage);
    return 2;
}

// Reads a whole decimal number within [low, high]; false for anything else.
bool ReadNumber(const char* text, long low, long high, long& value) {
    // A null text means the option was the last argument and has no value after it.
    if (text == nullptr || *text == '\0')
        return false;
    char* end = nullptr;
    // strtol sets errno on overflow but does not reset it on success, so an old error would
    // otherwise reject a good number.
    errno = 0;
    const long v = std::strtol(text, &end, 10);
    // A non-null end character means something follows the digits, as in 7x. The caller's value is
    // left untouched on failure.
    if (errno != 0 || *end != '\0' || v < low || v > high)
        return false;
    value = v;
    return true;
}

}  // namespace

// Reads the options, plays the games one after another on a single board and prints a line for
// each, then the statistics. Exit status is 0 when all games pass, 1 at the first fault and 2 for
// a bad option.
int main(int argc, char** argv) {
    autoplay::GameOptions options;
    long games = 10;
    long seed = 1;
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        // Options that take a value read it from here and then advance i past it, so that it is
        // not taken for an option itself. If an option is repeated, the last one counts.
        const char* next = i + 1 < argc ? argv[i + 1] : nullptr;
        long value = 0;
        if (arg == "--help" || arg == "-h") {
            std::fputs(kUsage, stdout);
            return 0;
        } else if (arg == "--tournament") {
            options.tournament = true;
        } else if (arg == "--size") {
            if (!ReadNumber(next, 0, 5, value))
                return BadOption("--size takes a number 0 to 5");
            options.size = static_cast<int>(value);
            ++i;
        } else if (arg == "--difficulty") {
            if (!ReadNumber(next, -1, 1, value)) {
                return BadOption("--difficulty takes -1 (Easy), 0 (Middle) or 1 (Hard)");
            }
            options.difficulty = engine::DifficultyOfKey(static_cast<int>(value))
                                     .value_or(engine::Difficulty::Middle);
            ++i;
        } else if (arg == "--games") {
            if (!ReadNumber(next, 1, 100000000, value)) {
                return BadOption("--games takes a number of at least 1");
            }
            games = value;
            ++i;
        } else if (arg == "--seed") {
            if (!ReadNumber(next, 0, 2000000000, value)) {
                return BadOption("--seed takes a number 0 to 2000000000");
            }
            seed = value;
            ++i;
        } else if (arg == "--max-turns") {
            if (!ReadNumber(next, 1, 1000000000, value)) {
                return BadOption("--max-turns takes a number of at least 1");
            }
            options.maxTurns = value;
            ++i;
        } else if (arg == "--strategy") {
            if (next != nullptr && std::strcmp(next, "first") == 0) {
                options.strategy = autoplay::Strategy::First;
            } else if (next != nullptr && std::strcmp(next, "greedy") == 0) {
                options.strategy = autoplay::Strategy::Greedy;
            } else {
                return BadOption("--strategy takes first or greedy");
            }
            ++i;
        } else {
            return BadOption("unknown option " + arg);
        }
    }

    // The seeds run on from game to game, so a later game can be replayed only by playing those
    // before it or by starting from the seed it began with. The limit on --seed keeps the cast
    // within a 32-bit unsigned.
    autoplay::Seeds seeds{static_cast<unsigned>(seed)};

    CPuzzle board;
    std::vector<int> scores;
    // The cap stops a huge --games value from claiming all its memory before the first game. The
    // vector still grows beyond it if needed.
    scores.reserve(static_cast<std::size_t>(std::min(games, 1000000L)));
    const auto start = std::chrono::steady_clock::now();
    for (long g = 1; g <= games; ++g) {
        const autoplay::GameResult r = autoplay::PlayGame(board, options, seeds);
        // A fault ends the whole run without statistics. The turn printed is the number of turns
        // completed, so 0 points to the new board or the very first move.
        if (!r.fault.empty()) {
            std::fprintf(stderr, "game %ld, turn %ld: %s", g, r.turns, r.fault.c_str());
            return 1;
        }
        std::printf("game %ld: score %d, turns %ld, level %d, kinds %d%s\n", g, r.score, r.turns,
                    r.level, r.kinds, r.stopped ? " (stopped at --max-turns)" : "");
        scores.push_back(r.score);
    }
    const double seconds =
        std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();

    double sum = 0;
    for (const int s : scores)
        sum += s;
    std::vector<int> sorted = scores;
    std::sort(sorted.begin(), sorted.end());
    const std::size_t n = sorted.size();
    // For an even count the two middle scores are averaged: 3, 5, 8, 10 gives (5 + 8) / 2 = 6.5.
    // The cast comes before the addition, so neither the sum nor the division is done in int. At
    // least one game has been played here, so the vector is not empty.
    const double median =
        n % 2 == 1 ? sorted[n / 2] : (static_cast<double>(sorted[n / 2 - 1]) + sorted[n / 2]) / 2;
    std::printf("%zu games: mean score %.1f, median %.1f, max %d; %.1f games per second\n", n,
                sum / static_cast<double>(n), median, sorted.back(),
                seconds > 0 ? static_cast<double>(n) / seconds : 0.0);
    return 0;
}
