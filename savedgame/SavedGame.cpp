// The saved game's bytes: writing them from a board at rest, and reading them back with every
// check, so a damaged or foreign file never becomes a board.
#include "savedgame/SavedGame.h"

#include <algorithm>
#include <iterator>

#include "engine/Rules.h"
#include "res/Translatable.h"

namespace engine {

namespace {

// Exactly eight bytes without a terminating zero. A two-byte version and a two-byte body length
// follow them in the header.
constexpr std::uint8_t kMagic[8] = {'Q', 'R', 'B', 'X', 'G', 'A', 'M', 'E'};
constexpr std::size_t kChecksumBytes = 4;

// Appends numbers with the lowest byte first, whatever the byte order of the machine. Nothing
// checks the room left, so the array in SavedGameBytes must hold the largest board with its header
// and checksum.
class Writer {
public:
    explicit Writer(SavedGameBytes& out) : m_out(out) { m_out.size = 0; }
    void U8(std::uint32_t v) { m_out.bytes[m_out.size++] = static_cast<std::uint8_t>(v); }
    // 0x0102 is written as 02 01.
    void U16(std::uint32_t v) {
        U8(v & 0xFF);
        U8((v >> 8) & 0xFF);
    }
    void U32(std::uint32_t v) {
        U16(v & 0xFFFF);
        U16(v >> 16);
    }
    // The conversion to unsigned keeps the bit pattern of a negative number: -1 becomes four bytes
    // of FF.
    void I32(std::int32_t v) { U32(static_cast<std::uint32_t>(v)); }

private:
    SavedGameBytes& m_out;
};

// Mirrors Writer and moves forward with each read. It does not check for the end of the span, so
// DecodeSavedGame has to compare the lengths before it reads the fields they cover.
class Reader {
public:
    explicit Reader(std::span<const std::uint8_t> bytes) : m_bytes(bytes) {}
    std::uint32_t U8() { return m_bytes[m_at++]; }
    std::uint32_t U16() {
        // The low byte is read in a statement of its own because the operands of | have no fixed
        // order of evaluation; two calls in one expression could swap the bytes.
        const std::uint32_t low = U8();
        return low | U8() << 8;
    }
    std::uint32_t U32() {
        const std::uint32_t low = U16();
        return low | U16() << 16;
    }
    std::int32_t I32() { return static_cast<std::int32_t>(U32()); }
    // Going through int8_t restores the sign: the byte FF reads as -1. The difficulty key needs
    // this, as it is written with only its low eight bits.
    std::int32_t I8() { return static_cast<std::int8_t>(U8()); }

private:
    std::span<const std::uint8_t> m_bytes;
    std::size_t m_at = 0;
};

}  // namespace

// The returned text is the untranslated source string; the macro marks it for translation, and
// whoever shows it has to look it up.
const char* Describe(SavedGameError error) {
    // The player reads these in the game's words: the store translates them in this context.
    switch (error) {
        case SavedGameError::None:
            return "no fault";
        case SavedGameError::TooShort:
            return QUORBIX_TRANSLATE_NOOP("SavedGame", "too short to be a saved game");
        case SavedGameError::Foreign:
            return QUORBIX_TRANSLATE_NOOP("SavedGame", "not a saved game of Quorbix");
        case SavedGameError::FutureVersion:
            return QUORBIX_TRANSLATE_NOOP("SavedGame", "saved by a later version of the game");
        case SavedGameError::BadLength:
            return QUORBIX_TRANSLATE_NOOP("SavedGame", "its length does not match its contents");
        case SavedGameError::BadChecksum:
            return QUORBIX_TRANSLATE_NOOP("SavedGame", "damaged (checksum mismatch)");
        case SavedGameError::BadField:
            return QUORBIX_TRANSLATE_NOOP("SavedGame", "a value is out of range");
        case SavedGameError::BadBoard:
            return QUORBIX_TRANSLATE_NOOP("SavedGame", "the board is not one that can be played");
    }
    // Reached only by a value that is none of the enumerators. With no default case above, a
    // compiler can warn when a new one is left out.
    return "unknown fault";
}

// The common reflected CRC-32, worked out bit by bit without a table. Empty input gives 0, and the
// text "123456789" gives 0xCBF43926.
std::uint32_t Crc32(std::span<const std::uint8_t> bytes) {
    std::uint32_t crc = 0xFFFFFFFFu;
    for (std::uint8_t byte : bytes) {
        crc ^= byte;
        for (int bit = 0; bit < 8; ++bit) {
            // The subtraction turns the lowest bit into a mask of all zeros or all ones, so the
            // polynomial is mixed in only when the bit shifted out is 1.
            crc = (crc >> 1) ^ (0xEDB88320u & (0u - (crc & 1u)));
        }
    }
    return ~crc;
}

bool EncodeSavedGame(const CPuzzle& puzzle, const SavedGameSettings& settings,
                     SavedGameBytes& out) {
    // Every return of false leaves the size at 0, so a refused board yields no bytes that could be
    // stored by mistake.
    out.size = 0;
    // Checked first because the edge, and with it every loop below, is derived from this index.
    if (!IsSizeIndex(settings.sizeIndex)) {
        return false;
    }
    const int edge = EdgeOfSize(settings.sizeIndex);
    if (puzzle.Cols() != edge || puzzle.Rows() != edge) {
        return false;
    }
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            // Each cell is stored as one byte, so a negative value must be refused before the cast
            // would turn it into a large kind.
            if (puzzle.Cell(x, y) < 0 || puzzle.Cell(x, y) >= CPuzzle::kMaxKinds) {
                return false;
            }
        }
    }
    if (puzzle.Kinds() < 0 || puzzle.Kinds() > 255 || puzzle.KindsAdded() < 0 ||
        puzzle.KindsAdded() > 255) {
        return false;
    }

    Writer w(out);
    for (std::uint8_t byte : kMagic) {
        w.U8(byte);
    }
    w.U16(kSavedGameVersion);
    // Counts the body alone, without header or checksum. The fixed fields take 22 bytes, so an
    // edge of 7 gives 22 + 49 = 71.
    w.U16(static_cast<std::uint32_t>(kSavedGameFixedBody + edge * edge));
    // The mask can change a value that is out of range, such as 256 to 0; the comparison after
    // decoding catches that.
    w.U8(static_cast<std::uint32_t>(settings.gameType) & 0xFF);
    w.U8(static_cast<std::uint32_t>(settings.sizeIndex));
    w.U8(static_cast<std::uint32_t>(Key(settings.difficulty)) & 0xFF);
    w.U8(static_cast<std::uint32_t>(settings.tileset) & 0xFF);
    w.I32(puzzle.Score());
    w.I32(puzzle.Level());
    w.I32(puzzle.Progress());
    w.I32(puzzle.LevelTarget());
    w.U8(static_cast<std::uint32_t>(puzzle.Kinds()));
    w.U8(static_cast<std::uint32_t>(puzzle.KindsAdded()));
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            w.U8(static_cast<std::uint32_t>(puzzle.Cell(x, y)));
        }
    }
    // The view is taken before U32 appends anything, so the checksum covers the header and body
    // but not itself.
    w.U32(Crc32(out.view()));

    // What is written must read back: the same checks decide both ways, so a state that
    // could not be restored (a wrapped setting, a run left, no move) is never saved.
    CPuzzle check = puzzle;
    // Decoding goes into copies because the caller's board is const. The settings are compared as
    // well, since a wrapped value may decode without an error and still differ.
    SavedGameSettings checkSettings;
    if (DecodeSavedGame(out.view(), check, checkSettings) != SavedGameError::None ||
        !(checkSettings == settings)) {
        out.size = 0;
        return false;
    }
    return true;
}

// The checks run from the outside in: size, signature, version, lengths, checksum, fields, board.
// The caller's puzzle and settings are assigned only after the last one, so a failed load leaves
// both as they were.
SavedGameError DecodeSavedGame(std::span<const std::uint8_t> bytes, CPuzzle& puzzle,
                               SavedGameSettings& settings) {
    // Makes sure that the signature, the header fields and the checksum can be read without
    // passing the end.
    if (bytes.size() < kSavedGameHeaderBytes + kChecksumBytes) {
        return SavedGameError::TooShort;
    }
    if (!std::equal(std::begin(kMagic), std::end(kMagic), bytes.begin())) {
        return SavedGameError::Foreign;
    }
    Reader header(bytes.subspan(8));
    const std::uint32_t version = header.U16();
    const std::uint32_t bodyLength = header.U16();
    if (version == 0) {
        return SavedGameError::Foreign;
    }
    // Tested before lengths and checksum, so a file from a later version is named as such even if
    // its layout differs.
    if (version > kSavedGameVersion) {
        return SavedGameError::FutureVersion;
    }
    // The file size must match exactly, so trailing bytes are refused too. The minimum for the
    // body guarantees that the fixed fields can be read before the board size is known.
    if (bytes.size() != kSavedGameHeaderBytes + bodyLength + kChecksumBytes ||
        bodyLength < kSavedGameFixedBody) {
        return SavedGameError::BadLength;
    }
    const std::size_t checked = bytes.size() - kChecksumBytes;
    if (Reader(bytes.subspan(checked)).U32() != Crc32(bytes.first(checked))) {
        return SavedGameError::BadChecksum;
    }

    // The order and width of these reads must stay the same as the writes in EncodeSavedGame.
    Reader r(bytes.subspan(kSavedGameHeaderBytes));
    SavedGameSettings s;
    s.gameType = static_cast<int>(r.U8());
    s.sizeIndex = static_cast<int>(r.U8());
    const std::int32_t difficultyKey = r.I8();
    s.tileset = static_cast<int>(r.U8());
    const std::int32_t score = r.I32();
    const std::int32_t level = r.I32();
    const std::int32_t progress = r.I32();
    const std::int32_t levelTarget = r.I32();
    const int kinds = static_cast<int>(r.U8());
    const int kindsAdded = static_cast<int>(r.U8());

    const bool tournament = s.gameType == kTournamentGame;
    const std::optional<Difficulty> difficulty = DifficultyOfKey(difficultyKey);
    // Must come before the difficulty is dereferenced and the size index is turned into an edge.
    if (!IsGameType(s.gameType) || !IsSizeIndex(s.sizeIndex) || !difficulty ||
        !IsTileset(s.tileset)) {
        return SavedGameError::BadField;
    }
    s.difficulty = *difficulty;
    const int edge = EdgeOfSize(s.sizeIndex);
    // The earlier length check only compared the header with the file size. This one ties the
    // length to the board, so an edge of 7 needs exactly 49 cell bytes and the loop below cannot
    // run past them.
    if (bodyLength != kSavedGameFixedBody + static_cast<std::size_t>(edge * edge)) {
        return SavedGameError::BadLength;
    }
    // A score never falls, progress is what this board added to it, a simple game stays at
    // the first level and a tournament board past its target has already given way to the
    // next; kinds start at four or more and grow by those added, up to the fifteen pictures.
    if (score < 0 || level < 0 || (!tournament && level != 0) || progress < 0 || progress > score ||
        levelTarget != LevelTarget(s.difficulty) || (tournament && progress > levelTarget) ||
        kinds < kMinKinds || kinds > kMaxKinds || kindsAdded > kinds - kMinKinds) {
        return SavedGameError::BadField;
    }

    // What is not in the file (the hint setting) stays as the caller's board has it.
    CPuzzle::State state{.kinds = kinds,
                         .kindsAdded = kindsAdded,
                         .difficulty = s.difficulty,
                         .score = score,
                         .progress = progress,
                         .level = level,
                         .levelTarget = levelTarget,
                         .tournament = tournament,
                         .hideHints = puzzle.HideHints(),
                         .tileset = s.tileset,
                         .cols = edge,
                         .rows = edge};
    // Cells come row by row, as they were written, while the grid is indexed by column first.
    for (int y = 0; y < edge; ++y) {
        for (int x = 0; x < edge; ++x) {
            const int kind = static_cast<int>(r.U8());
            // The byte was read as unsigned, so only the upper bound needs a test; with six kinds
            // the valid values are 0 to 5.
            if (kind >= kinds) {
                return SavedGameError::BadBoard;
            }
            state.grid[x][y] = static_cast<std::int16_t>(kind);
        }
    }
    CPuzzle p;
    p.SetState(state);

    // A board at rest holds no run and at least one move.
    CPuzzle probe = p;
    // ClearRuns may alter the board, so it works on a copy, while the moves are counted on the
    // board that will be handed over.
    if (probe.ClearRuns() || p.CountMoves() == 0) {
        return SavedGameError::BadBoard;
    }
    puzzle = p;
    settings = s;
    return SavedGameError::None;
}

}  // namespace engine
