#include "BTI/TextHelpers.h"

#include <cctype>
#include <cstring>

namespace BTI {

namespace {

// "&#" is followed by at most this many characters up to and including the
// ";" (nine digits keep the number within 32 bits).
constexpr std::size_t kMaxReferenceTail = 10;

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
    std::int32_t code = 0;
    for (std::size_t i = 0; i < kMaxReferenceTail; ++i) {
        const char c = cursor[2 + i];
        if (c == ';') {
            if (i == 0) {
                return plain;
            }
            cursor += 2 + i;
            return code;
        }
        if (c < '0' || c > '9') {
            return plain;  // also the end of the text
        }
        code = code * 10 + (c - '0');
    }
    return plain;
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
