#include "BTI/TextHelpers.h"

#include <cctype>
#include <cstring>

namespace BTI {

namespace {

// "&#" is followed by at most this many digits; the number must fit 32 bits.
constexpr std::size_t kMaxReferenceDigits = 10;
constexpr std::int64_t kMaxReferenceCode = 0x7FFFFFFF;

// The characters of the bytes 0x80 to 0x9F of Windows-1252; the five bytes
// that the code page leaves unassigned stand for themselves.
constexpr std::uint16_t kWindows1252High[32] = {0x20AC, 0x0081, 0x201A, 0x0192, 0x201E, 0x2026, 0x2020, 0x2021,
                                                0x02C6, 0x2030, 0x0160, 0x2039, 0x0152, 0x008D, 0x017D, 0x008F,
                                                0x0090, 0x2018, 0x2019, 0x201C, 0x201D, 0x2022, 0x2013, 0x2014,
                                                0x02DC, 0x2122, 0x0161, 0x203A, 0x0153, 0x009D, 0x017E, 0x0178};

char toLower(char c)
{
    return static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
}

bool equalsIgnoreCase(const char* a, std::size_t lengthA, const char* b, std::size_t lengthB)
{
    if (lengthA != lengthB) {
        return false;
    }
    for (std::size_t i = 0; i < lengthA; ++i) {
        if (toLower(a[i]) != toLower(b[i])) {
            return false;
        }
    }
    return true;
}

}  // namespace

bool equalsIgnoreCase(const char* a, const char* b)
{
    if (a == nullptr || b == nullptr) {
        return a == b;
    }
    return equalsIgnoreCase(a, std::strlen(a), b, std::strlen(b));
}

bool equalsIgnoreCase(const std::string& a, const std::string& b)
{
    return equalsIgnoreCase(a.data(), a.size(), b.data(), b.size());
}

bool splitString(const std::string& text, const std::string& separator, std::vector<std::string>& items)
{
    std::size_t found = separator.empty() ? std::string::npos : text.find(separator);
    if (found == std::string::npos) {
        items.push_back(text);
        return false;
    }
    std::size_t start = 0;
    while (found != std::string::npos) {
        items.push_back(text.substr(start, found - start));
        start = found + separator.size();
        found = text.find(separator, start);
    }
    if (start < text.size()) {
        items.push_back(text.substr(start));
    }
    return items.size() > 1;
}

std::string padLeft(const std::string& text, std::size_t width, char fill)
{
    if (text.size() >= width) {
        return text;
    }
    return std::string(width - text.size(), fill) + text;
}

std::string padRight(const std::string& text, std::size_t width, char fill)
{
    if (text.size() >= width) {
        return text;
    }
    return text + std::string(width - text.size(), fill);
}

void toUpperInPlace(std::string& text)
{
    for (char& c : text) {
        c = static_cast<char>(std::toupper(static_cast<unsigned char>(c)));
    }
}

void trimSpaces(std::string& text)
{
    const std::size_t first = text.find_first_not_of(' ');
    if (first == std::string::npos) {
        text.clear();
        return;
    }
    const std::size_t last = text.find_last_not_of(' ');
    text = text.substr(first, last - first + 1);
}

std::int32_t readCharacterCode(const char*& cursor)
{
    const auto plain = static_cast<std::int32_t>(static_cast<std::int8_t>(*cursor));
    if (cursor[0] != '&' || cursor[1] != '#') {
        return plain;
    }
    std::int64_t code = 0;
    std::size_t digits = 0;
    while (digits < kMaxReferenceDigits && cursor[2 + digits] >= '0' && cursor[2 + digits] <= '9') {
        code = code * 10 + (cursor[2 + digits] - '0');
        ++digits;
    }
    // (The text's end is no ";".)
    if (digits == 0 || cursor[2 + digits] != ';' || code > kMaxReferenceCode) {
        return plain;
    }
    cursor += 2 + digits;
    return static_cast<std::int32_t>(code);
}

std::uint32_t windows1252Character(unsigned char byte)
{
    return byte >= 0x80 && byte <= 0x9F ? kWindows1252High[byte - 0x80] : byte;
}

void decodeCharacterReferences(const std::string& text, std::vector<std::int32_t>& codes)
{
    const char* cursor = text.c_str();
    const char* const end = cursor + text.size();
    while (cursor < end) {
        codes.push_back(readCharacterCode(cursor));
        ++cursor;
    }
}

void textToCharacterCodes(const char* text, std::vector<std::int32_t>& codes)
{
    constexpr std::size_t kMaxDigits = 10;
    constexpr std::uint64_t kCodeLimit = 0x110000;
    if (text == nullptr) {
        return;
    }
    for (const char* cursor = text; *cursor != '\0'; ++cursor) {
        if (cursor[0] == '&' && cursor[1] == '#') {
            std::uint64_t number = 0;
            std::size_t digits = 0;
            while (digits < kMaxDigits && cursor[2 + digits] >= '0' && cursor[2 + digits] <= '9') {
                number = number * 10 + static_cast<std::uint64_t>(cursor[2 + digits] - '0');
                ++digits;
            }
            if (digits > 0 && cursor[2 + digits] == ';' && number < kCodeLimit) {
                codes.push_back(static_cast<std::int32_t>(number));
                cursor += 2 + digits;
                continue;
            }
        }
        codes.push_back(static_cast<std::int32_t>(static_cast<std::int8_t>(*cursor)));
    }
}

}  // namespace BTI
