// Text helpers: case-blind comparison, splitting, padding, trimming and character references.
#include "BTI/TextHelpers.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <utility>
#include <vector>

namespace {

TEST(TextHelpers, equalsIgnoreCase_comparesLettersWithoutCaseAndHandlesAbsentTexts)
{
    EXPECT_TRUE(BTI::equalsIgnoreCase("PresserFoot", "presserFOOT"));
    EXPECT_FALSE(BTI::equalsIgnoreCase("abc", "abd"));
    EXPECT_FALSE(BTI::equalsIgnoreCase("abc", "abcd"));
    EXPECT_TRUE(BTI::equalsIgnoreCase("", ""));
    // Two null texts are equal, but null and an empty text differ, so a caller can still tell an
    // absent text from an empty one.
    EXPECT_TRUE(BTI::equalsIgnoreCase(nullptr, nullptr));
    EXPECT_FALSE(BTI::equalsIgnoreCase(nullptr, ""));
    EXPECT_FALSE(BTI::equalsIgnoreCase("a", nullptr));
    EXPECT_TRUE(BTI::equalsIgnoreCase(std::string("Temp"), std::string("TEMP")));
}

TEST(TextHelpers, splitString_keepsEmptyPartsButNotAnEmptyTail)
{
    struct SCase {
        std::string text;
        std::string separator;
        std::vector<std::string> items;
        bool answer;
    };
    // In these cases the answer is true when the split gives at least two items. "a," gives one,
    // since the empty part after the last separator is dropped, while ",a" keeps its empty first
    // part. An empty separator leaves the text whole, and an empty text gives one empty item.
    const std::vector<SCase> cases{
        {"a,,b", ",", {"a", "", "b"}, true},
        {"a,", ",", {"a"}, false},
        {"abc", ",", {"abc"}, false},
        {",a", ",", {"", "a"}, true},
        {"x::y::z", "::", {"x", "y", "z"}, true},
        {"", ",", {""}, false},
        {"a,b", "", {"a,b"}, false},
    };
    for (const SCase& c : cases) {
        std::vector<std::string> items;
        EXPECT_EQ(BTI::splitString(c.text, c.separator, items), c.answer) << c.text;
        EXPECT_EQ(items, c.items) << c.text;
    }
}

TEST(TextHelpers, paddingTrimmingAndUpperCase)
{
    EXPECT_EQ(BTI::padLeft("7", 3, '0'), "007");
    // A text already longer than the width comes back unchanged; padding never cuts these inputs.
    EXPECT_EQ(BTI::padLeft("1234", 3, '0'), "1234");
    EXPECT_EQ(BTI::padRight("ab", 4, '.'), "ab..");
    EXPECT_EQ(BTI::padRight("abcd", 2, '.'), "abcd");

    // Spaces are trimmed but tabs are not: in "\tx " the trailing space goes, while the leading
    // tab stays.
    const std::vector<std::pair<std::string, std::string>> trims{
        {"  a b  ", "a b"}, {"   ", ""}, {"", ""}, {"\tx ", "\tx"}, {"x", "x"}};
    for (const auto& [text, trimmed] : trims) {
        std::string value = text;
        BTI::trimSpaces(value);
        EXPECT_EQ(value, trimmed) << '"' << text << '"';
    }

    std::string text = "Needle 2.0";
    BTI::toUpperInPlace(text);
    EXPECT_EQ(text, "NEEDLE 2.0");
}

TEST(TextHelpers, readCharacterCode_decodesDecimalReferencesOnly)
{
    struct SCase {
        const char* text;
        std::int32_t code;
        // On success the cursor rests on the closing semicolon, not behind it: "&#65;" has five
        // characters and the cursor moves 4. The caller still has to step over that last
        // character, just as it would after a plain one.
        std::ptrdiff_t cursorMoved;
    };
    // A malformed reference yields its '&' and leaves the cursor alone, so the rest can be read as
    // ordinary text. At least one digit, at most ten, and the semicolon are required, and the
    // number must fit in a signed 32-bit integer.
    const std::vector<SCase> cases{
        {"&#65;x", 65, 4},
        {"&#;x", '&', 0},
        {"&#6a;", '&', 0},
        {"&#65", '&', 0},
        {"&65;", '&', 0},
        {"&#123456789;", 123456789, 11},
        {"&#0000001040;", 1040, 12},  // ten digits
        {"&#2147483647;", 2147483647, 12},
        {"&#2147483648;", '&', 0},   // beyond 32 bits
        {"&#12345678901;", '&', 0},  // eleven digits
        {"x", 'x', 0},
        {"\xE4", -28, 0},  // a signed 8-bit character
    };
    for (const SCase& c : cases) {
        const char* cursor = c.text;
        EXPECT_EQ(BTI::readCharacterCode(cursor), c.code) << c.text;
        EXPECT_EQ(cursor - c.text, c.cursorMoved) << c.text;
    }
}

TEST(TextHelpers, windows1252Character_mapsTheBytesFrom0x80To0x9F_andKeepsTheOthers)
{
    const std::vector<std::pair<unsigned char, std::uint32_t>> cases{
        {0x80, 8364}, {0x8A, 352},  {0x91, 8216}, {0x96, 8211}, {0x99, 8482},
        {0x9F, 376},  {0x81, 0x81}, {0x9D, 0x9D},  // unassigned
        {'A', 'A'},   {0xA0, 0xA0}, {0xC4, 196},  {0xFF, 255},  {0x00, 0},
    };
    for (const auto& [byte, character] : cases) {
        // The cast makes a failure message print the byte's number instead of a raw character.
        EXPECT_EQ(BTI::windows1252Character(byte), character) << static_cast<int>(byte);
    }
}

TEST(TextHelpers, decodeCharacterReferences_yieldsOneCodePerCharacterOrReference)
{
    std::vector<std::int32_t> codes;
    // The valid reference becomes 228, while "&#;" has no digits and falls apart into its three
    // characters.
    BTI::decodeCharacterReferences("a&#228;b&#;", codes);
    EXPECT_EQ(codes, (std::vector<std::int32_t>{'a', 228, 'b', '&', '#', ';'}));
}

TEST(TextHelpers, textToCharacterCodes_givesSignedBytesAndOneCodePerReferenceOfUpToTenDigits)
{
    struct SCase {
        const char* text;
        std::vector<std::int32_t> codes;
    };
    // A rejected reference appears character by character. The upper limit here is 1114111
    // (0x10FFFF), tighter than the 32-bit limit of readCharacterCode. The case 4294967361 has ten
    // digits, so the digit count alone lets it through; if the number wrapped at 32 bits, it would
    // wrongly read as 65. In "&&#66;" the first '&' stands for itself and the second still opens a
    // reference.
    const std::vector<SCase> cases{
        {"AB", {'A', 'B'}},
        {"&#65;", {65}},
        {"x&#8364;y", {'x', 8364, 'y'}},
        {"&#0000000065;", {65}},  // ten digits
        {"&#1114111;", {0x10FFFF}},
        {"&#1114112;", {'&', '#', '1', '1', '1', '4', '1', '1', '2', ';'}},  // beyond the code range
        {"&#99999999999;", {'&', '#', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', '9', ';'}},
        {"&#4294967361;", {'&', '#', '4', '2', '9', '4', '9', '6', '7', '3', '6', '1', ';'}},  // 2^32 + 65
        {"&", {38}},
        {"&#;", {'&', '#', ';'}},
        {"&#6", {'&', '#', '6'}},
        {"&#6a;", {'&', '#', '6', 'a', ';'}},
        {"&&#66;", {'&', 66}},
        {"\xE4\xFF", {-28, -1}},
        {"", {}},
    };
    for (const SCase& c : cases) {
        // The 7 already in the vector must survive, which shows that codes are appended and
        // earlier content isn't cleared.
        std::vector<std::int32_t> codes{7};
        BTI::textToCharacterCodes(c.text, codes);
        std::vector<std::int32_t> expected{7};
        expected.insert(expected.end(), c.codes.begin(), c.codes.end());
        EXPECT_EQ(codes, expected) << c.text;
    }
    std::vector<std::int32_t> none;
    // A null text is accepted and adds no codes.
    BTI::textToCharacterCodes(nullptr, none);
    EXPECT_TRUE(none.empty());
}

}  // namespace
