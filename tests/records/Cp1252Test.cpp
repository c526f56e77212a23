// Windows-1252 names to and from Unicode text.
#include <gtest/gtest.h>

#include <string>

#include "records/Cp1252.h"

TEST(Cp1252, BytesAndCharacters) {
    struct Case {
        unsigned char byte;
        char32_t ch;
    };
    const Case cases[] = {
        {0x00, 0x0000}, {0x20, 0x0020}, {0x41, 0x0041}, {0x7F, 0x007F}, {0x80, 0x20AC},
        {0x81, 0x0081}, {0x8A, 0x0160}, {0x8D, 0x008D}, {0x8F, 0x008F}, {0x90, 0x0090},
        {0x96, 0x2013}, {0x99, 0x2122}, {0x9D, 0x009D}, {0x9F, 0x0178}, {0xA0, 0x00A0},
        {0xE9, 0x00E9}, {0xFF, 0x00FF},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252::ToUnicode(c.byte), c.ch) << int{c.byte};
        EXPECT_EQ(cp1252::FromUnicode(c.ch), c.byte) << int{c.byte};
    }
    // Characters the code page lacks, including the C1 controls it gives other meanings.
    for (char32_t ch : {char32_t{0x80}, char32_t{0x9F}, char32_t{0x100}, char32_t{0x20AD},
                        char32_t{0x65E5}, char32_t{0x1F600}}) {
        EXPECT_FALSE(cp1252::FromUnicode(ch).has_value()) << static_cast<unsigned>(ch);
    }
}

TEST(Cp1252, EveryByteRoundTripsThroughUtf8) {
    std::string all;
    for (int b = 0; b < 256; ++b) {
        all += static_cast<char>(b);
    }
    const std::string utf8 = cp1252::ToUtf8(all);
    EXPECT_EQ(cp1252::FromUtf8(utf8), all);
    EXPECT_EQ(cp1252::ToUtf8("J\xFCrgen \x80"), "J\xC3\xBCrgen \xE2\x82\xAC");
}

TEST(Cp1252, UnknownOrMalformedTextBecomesTheReplacement) {
    struct Case {
        std::string utf8;
        std::string bytes;
    };
    const Case cases[] = {
        {"\xE6\x97\xA5"
         "a",
         "?a"},                                // a CJK character
        {"\xF0\x9F\x98\x80", "?"},             // outside the BMP
        {"a\xC3", "a?"},                       // cut short
        {"\xC3(", "?("},                       // continuation missing
        {"\xC0\xAF", "??"},                    // overlong
        {"\xED\xA0\x80", "???"},               // a surrogate
        {"\x80", "?"},                         // a lone continuation byte
        {"\xF5\x80\x80\x80", "????"},          // beyond U+10FFFF
        {"\xC5\x93\xE2\x80\x94", "\x9C\x97"},  // œ and an em dash are in the code page
    };
    for (const Case& c : cases) {
        EXPECT_EQ(cp1252::FromUtf8(c.utf8), c.bytes);
    }
    EXPECT_EQ(cp1252::FromUtf8("\xE6\x97\xA5", '_'), "_");
}
