// Text helpers: comparison without case, splitting, padding, trimming and character references.
#pragma once

#include <cstdint>
#include <string>
#include <vector>

namespace BTI {

// Letters compared after conversion to lower case (ASCII). Null texts: two
// are equal, one is not equal to any text.
bool equalsIgnoreCase(const char* a, const char* b);
bool equalsIgnoreCase(const std::string& a, const std::string& b);

// Appends the parts of `text` between the separators to `items`, an empty
// part too, except an empty last part. Without a separator in the text (or
// with an empty separator) the whole text is one item and the answer is
// false; otherwise the answer is whether `items` holds more than one item.
bool splitString(const std::string& text, const std::string& separator, std::vector<std::string>& items);

// `text` preceded (padLeft) or followed (padRight) by `fill` up to `width`.
std::string padLeft(const std::string& text, std::size_t width, char fill);
std::string padRight(const std::string& text, std::size_t width, char fill);

void toUpperInPlace(std::string& text);
// Removes leading and trailing blanks (the character 32 only).
void trimSpaces(std::string& text);

// A decimal character reference "&#65;" at the cursor gives its number (one
// to ten digits, at most 2147483647) and leaves the cursor on the ";".
// Anything else gives the character at the cursor as a signed 8-bit value and
// leaves the cursor. The text must end with a zero byte.
std::int32_t readCharacterCode(const char*& cursor);
// The character (Unicode code) that a Windows-1252 byte stands for: 0x80 is
// the euro sign 8364; the bytes below 0x80 and from 0xA0 name their own code.
std::uint32_t windows1252Character(unsigned char byte);
// Appends the code of every character or character reference of `text`.
void decodeCharacterReferences(const std::string& text, std::vector<std::int32_t>& codes);
// Appends one code per character of the zero-terminated `text`: its byte as
// a signed 8-bit value, except that "&#", one to ten decimal digits and ";"
// give that number (one code for the whole reference). A reference whose
// number is not below 0x110000 is no reference: its characters stay literal,
// as does every "&" that does not start one (code 38). Null appends nothing.
void textToCharacterCodes(const char* text, std::vector<std::int32_t>& codes);

}  // namespace BTI
