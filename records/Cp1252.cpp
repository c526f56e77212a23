// Windows-1252 to and from Unicode.
#include "records/Cp1252.h"

namespace cp1252 {
namespace {

// Bytes 0x80..0x9F; the rest of the code page is Latin-1, the same numbers as Unicode.
constexpr char32_t kHigh[32] = {
    0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,  // 80..87
    0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,  // 88..8F
    0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,  // 90..97
    0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178,  // 98..9F
};

// The lead byte carries the top bits and each further byte six more: 0x20AC becomes E2 82 AC.
void AppendUtf8(std::string& out, char32_t ch) {
    if (ch < 0x80) {
        out += static_cast<char>(ch);
    } else if (ch < 0x800) {
        out += static_cast<char>(0xC0 | (ch >> 6));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    } else {
        // Every character of the code page lies in the Basic Multilingual Plane.
        out += static_cast<char>(0xE0 | (ch >> 12));
        out += static_cast<char>(0x80 | ((ch >> 6) & 0x3F));
        out += static_cast<char>(0x80 | (ch & 0x3F));
    }
}

// Decodes one UTF-8 sequence at `i`, moving `i` past it; nullopt for a malformed one (then
// `i` moves past one byte only).
std::optional<char32_t> DecodeUtf8(std::string_view s, std::size_t& i) {
    const auto lead = static_cast<unsigned char>(s[i]);
    int extra;
    char32_t ch;
    char32_t min;
    if (lead < 0x80) {
        ++i;
        // C0 and C1 are left out because they could only begin overlong forms of ASCII; a
        // continuation byte without a lead also ends in the last branch.
        return lead;
    } else if (lead >= 0xC2 && lead <= 0xDF) {
        extra = 1;
        ch = lead & 0x1F;
        min = 0x80;
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        extra = 2;
        ch = lead & 0x0F;
        min = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        extra = 3;
        ch = lead & 0x07;
        min = 0x10000;
    } else {
        ++i;
        return std::nullopt;
    }
    // The bytes left include the lead, so a three-byte sequence (`extra` 2) with only two left is
    // cut short.
    if (s.size() - i <= static_cast<std::size_t>(extra)) {
        ++i;
        return std::nullopt;
    }
    for (int k = 1; k <= extra; ++k) {
        const auto cont = static_cast<unsigned char>(s[i + k]);
        // Only the lead is given up, so the byte that broke the sequence is decoded afresh: C3 41
        // gives one failure, then "A".
        if ((cont & 0xC0) != 0x80) {
            ++i;
            return std::nullopt;
        }
        ch = (ch << 6) | (cont & 0x3F);
    }
    // `min` refuses overlong forms, such as E0 80 80, which decodes to 0, below 0x800. Surrogates
    // and values past the end of Unicode, such as F4 90 80 80 (0x110000), are refused too.
    if (ch < min || ch > 0x10FFFF || (ch >= 0xD800 && ch <= 0xDFFF)) {
        ++i;
        return std::nullopt;
    }
    i += static_cast<std::size_t>(extra) + 1;
    return ch;
}

}  // namespace

char32_t ToUnicode(unsigned char byte) {
    if (byte >= 0x80 && byte <= 0x9F) {
        return kHigh[byte - 0x80];
    }
    return byte;
}

std::optional<unsigned char> FromUnicode(char32_t ch) {
    // 0x80 to 0x9F must go through the table instead: U+0081 is found there as byte 0x81, but
    // U+0080 has no byte, since that place holds 0x20AC.
    if (ch < 0x80 || (ch >= 0xA0 && ch <= 0xFF)) {
        return static_cast<unsigned char>(ch);
    }
    for (int k = 0; k < 32; ++k) {
        if (kHigh[k] == ch) {
            return static_cast<unsigned char>(0x80 + k);
        }
    }
    return std::nullopt;
}

std::string ToUtf8(std::string_view bytes) {
    std::string out;
    out.reserve(bytes.size() * 2);
    for (char c : bytes) {
        AppendUtf8(out, ToUnicode(static_cast<unsigned char>(c)));
    }
    return out;
}

std::string FromUtf8(std::string_view utf8, char replacement) {
    std::string out;
    out.reserve(utf8.size());
    // There is no step here because DecodeUtf8 moves `i` by at least one byte, which also ends the
    // loop. A malformed sequence can give several replacements: E2 82 at the end of the text gives
    // two, while a well-formed character without a byte gives one.
    for (std::size_t i = 0; i < utf8.size();) {
        const std::optional<char32_t> ch = DecodeUtf8(utf8, i);
        const std::optional<unsigned char> byte = ch ? FromUnicode(*ch) : std::nullopt;
        out += byte ? static_cast<char>(*byte) : replacement;
    }
    return out;
}

}  // namespace cp1252
