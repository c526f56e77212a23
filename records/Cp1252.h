// Windows-1252, the code page of the names in the record files, to and from Unicode.
// Every byte has a character: the five bytes that the code page leaves unassigned (0x81, 0x8D,
// 0x8F, 0x90, 0x9D) stand for the control characters of the same number, so any name read
// from a file comes back byte for byte.
#pragma once

#include <optional>
#include <string>
#include <string_view>

namespace cp1252 {

// The character of one byte.
char32_t ToUnicode(unsigned char byte);
// The byte of one character, or nullopt when the code page has none.
std::optional<unsigned char> FromUnicode(char32_t ch);

// Bytes to UTF-8 text.
std::string ToUtf8(std::string_view bytes);
// UTF-8 text to bytes; a character the code page lacks, and a malformed UTF-8 sequence,
// becomes `replacement`.
std::string FromUtf8(std::string_view utf8, char replacement = '?');

}  // namespace cp1252
