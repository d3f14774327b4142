// The text value forms: printf and scanf forms, string escapes and Base64.
#include "SerialFixtures.h"

#include "SERI/CBase64.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/IStringBufferCB.h"
#include "BTI/CByteArray.h"

#include <gtest/gtest.h>

#include <limits>
#include <string>
#include <vector>

namespace serialtest {
namespace {

using SERI::CBase64;
using SERI::CStringBufferReader;
using SERI::CStringBufferWriter;

// Pins the text form of single values in both directions. CStringBufferWriter appends to a string
// whose exact characters are compared, and CStringBufferReader takes values back from such text,
// one after the other from a shared position. Reader tests look at the value, the position and the
// two states isGood and isAtEnd together, because a failed read and a used-up input differ only in
// their combination. CBase64 is tested on its own first and then through the quoted byte array
// form. The last test checks that a writer which hands its text on in pieces produces the same
// characters as one that keeps it all.
class TextValues : public CSerialTest {};

// A text reader over its own copy of the input.
struct TextInput {
    // The reader receives a pointer into the member text, not into the argument. This relies on
    // text being declared before reader, since members are constructed in the order of
    // declaration.
    explicit TextInput(std::string input)
        : text(std::move(input)), reader(text.data(), static_cast<std::int32_t>(text.size()))
    {
    }
    // A memberwise copy would take over the other object's reader instead of building one over the
    // new text.
    TextInput(const TextInput&) = delete;
    TextInput& operator=(const TextInput&) = delete;

    std::string text;
    CStringBufferReader reader;
};

TEST_F(TextValues, write_numbersInTheirPrintfForms)
{
    std::string text;
    {
        // The inner block ends the writer before the comparison, so the text checked is the final
        // one.
        CStringBufferWriter writer(text);
        // The smallest 32-bit value is spelled as a difference because the literal 2147483648 does
        // not fit into a 32-bit int.
        writer.writeShort(-5).writeUShort(65535).writeLong(-2147483647 - 1).writeULong(4294967295U);
        writer.writeFloat(1.5F).writeDouble(0.00244140625).writeBool(true).writeBool(false);
        writer.writeChar('x').writeUChar(static_cast<std::uint8_t>('y'));
    }
    // Numbers and bools each bring one blank behind them, characters bring none, so "1 0 " is
    // followed directly by "xy".
    EXPECT_EQ(text, "-5 65535 -2147483648 4294967295 1.500000e+00 2.441406e-03 1 0 xy");
}

TEST_F(TextValues, string_escapesQuoteAndBackslash_andReadsBack)
{
    std::string text;
    {
        CStringBufferWriter writer(text);
        writer.writeString("a\"b\\c");
    }
    EXPECT_EQ(text, "\"a\\\"b\\\\c\"");
    // Five characters plus two backslashes for the escapes plus two quotes make 9. A string has no
    // trailing blank, unlike a number.
    EXPECT_EQ(text.size(), 9U);

    std::string value;
    // Text in front of the opening quote is skipped, so the read does not need to start at the
    // quote.
    TextInput readerInput("junk before " + text);
    CStringBufferReader& reader = readerInput.reader;
    reader.readString(value);
    EXPECT_EQ(value, "a\"b\\c");
    EXPECT_TRUE(reader.isAtEnd());
}

TEST_F(TextValues, read_numbersSkipWhiteSpaceAndStopBehindTheNumber)
{
    TextInput readerInput(" 12 \r\n -7 0x1F 010 65535 3.5e2 -1.25 xyz");
    CStringBufferReader& reader = readerInput.reader;
    std::int16_t s = 0;
    std::int32_t l = 0;
    std::int32_t hex = 0;
    std::int32_t octal = 0;
    std::uint16_t us = 0;
    float f = 0.0F;
    double d = 0.0;
    // Each read continues where the one before stopped, so the order of the calls must match the
    // order of the numbers in the input.
    reader.readShort(s).readLong(l).readLong(hex).readLong(octal).readUShort(us).readFloat(f).readDouble(d);
    EXPECT_EQ(s, 12);
    EXPECT_EQ(l, -7);
    // 0x1F is 1 * 16 + 15 = 31, and 010 in the next line is octal for 8.
    EXPECT_EQ(hex, 31);  // "%li" takes the C prefixes
    EXPECT_EQ(octal, 8);
    EXPECT_EQ(us, 65535);
    EXPECT_EQ(f, 350.0F);
    EXPECT_EQ(d, -1.25);
    // The position is that of the blank behind -1.25: white space is skipped in front of a number
    // but not behind it.
    EXPECT_EQ(reader.getPosition(), static_cast<std::int32_t>(readerInput.text.find(" xyz")));
    char c = '\0';
    reader.readChar(c);
    EXPECT_EQ(c, ' ');  // characters do not skip white space
    EXPECT_TRUE(reader.isGood());
}

TEST_F(TextValues, bool_takesTheLowEightBitsOfTheNumber)
{
    // 256 is 0x100, whose low eight bits are 0, so it reads as false; 257 is 0x101 and leaves 1.
    // -1 leaves 0xFF, which is true.
    const struct {
        const char* text;
        bool expected;
    } cases[] = {{"1", true}, {"0", false}, {"256", false}, {"257", true}, {"-1", true}};
    for (const auto& c : cases) {
        // Starting from the opposite value makes a read that sets nothing fail the test.
        bool value = !c.expected;
        TextInput readerInput(c.text);
        CStringBufferReader& reader = readerInput.reader;
        reader.readBool(value);
        EXPECT_EQ(value, c.expected) << c.text;
    }
}

TEST_F(TextValues, bool_wordsInAnyLetterCase_otherWordsAreNotRead)
{
    // A word must match as a whole: "truer" begins with "true" and is still refused, as is the
    // shortened "tru".
    const struct {
        const char* text;
        bool good;
        bool expected;
    } cases[] = {{" true 5", true, true}, {"FALSE", true, false},  {"True", true, true}, {"fAlSe 1", true, false},
                 {"yes 1", false, false}, {"truer", false, false}, {"tru", false, false}};
    for (const auto& c : cases) {
        bool value = false;
        TextInput readerInput(c.text);
        CStringBufferReader& reader = readerInput.reader;
        reader.readBool(value);
        // Not being good is no proof of an error, since a reader that has used up its input is not
        // good either. An error is the case where input is still left.
        EXPECT_EQ(!reader.isGood() && !reader.isAtEnd(), !c.good) << c.text;
        EXPECT_EQ(value, c.expected) << c.text;
        if (c.good && !reader.isAtEnd()) {
            // The reader stops behind the word.
            std::int32_t next = 0;
            reader.readLong(next);
            // The last character of the case is the digit behind the word, so " true 5" must give
            // 5 next.
            EXPECT_EQ(next, std::string(c.text).back() - '0') << c.text;
        }
    }
    takeTrace();
}

TEST_F(TextValues, doubleWithSixDigits_fixedPointRawFiveReadsBackAsFour)
{
    std::string text;
    {
        CStringBufferWriter writer(text);
        writer.writeDouble(5.0 / 2048.0);
    }
    EXPECT_EQ(text, "2.441406e-03 ");
    double value = 0.0;
    TextInput readerInput(text);
    CStringBufferReader& reader = readerInput.reader;
    reader.readDouble(value);
    // The text has lost the last digits: 0.002441406 * 2048 is about 4.9999995. The conversion to
    // raw drops the fraction instead of rounding, so 5 comes back as 4.
    EXPECT_EQ(SERI::CFixedPoint20_11::fromDouble(value).getRaw(), 4);
}

TEST_F(TextValues, unparsableNumber_leavesMemberAndPosition_andStopsTheReader)
{
    TextInput readerInput("  abc 5");
    CStringBufferReader& reader = readerInput.reader;
    std::int32_t value = 99;
    reader.readLong(value);
    EXPECT_EQ(value, 99);
    // The two leading blanks are given back as well: a failed read returns to where it began, not
    // to the first bad character.
    EXPECT_EQ(reader.getPosition(), 0);
    EXPECT_FALSE(reader.isGood());
    EXPECT_FALSE(reader.isAtEnd());
    reader.readLong(value);
    EXPECT_EQ(value, 99);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("SERI/Error/"), std::string::npos) << trace;
}

TEST_F(TextValues, emptyBuffer_isNotGood_andReadsLeaveMembers)
{
    const std::string empty;
    TextInput readerInput(empty);
    CStringBufferReader& reader = readerInput.reader;
    // An empty input is not good from the start, yet it counts as being at the end and leaves no
    // trace text, which tells it apart from a format error.
    EXPECT_FALSE(reader.isGood());
    EXPECT_TRUE(reader.isAtEnd());
    std::int32_t l = 5;
    std::string s = "keep";
    char c = 'k';
    reader.readLong(l).readString(s).readChar(c);
    EXPECT_EQ(l, 5);
    EXPECT_EQ(s, "keep");
    EXPECT_EQ(c, 'k');
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(TextValues, readerNeverLooksBeyondItsSize)
{
    // The buffer continues with digits that are not part of the reader's input.
    const std::string text = "12345";
    // Only "12" belongs to the input, so the number ends there although more digits follow in
    // memory.
    CStringBufferReader reader(text.data(), 2);
    std::int32_t value = 0;
    reader.readLong(value);
    EXPECT_EQ(value, 12);
    EXPECT_TRUE(reader.isAtEnd());

    std::string s = "keep";
    const std::string open = "\"abc\"";
    // Four characters cover the opening quote and abc but not the closing quote, so the string is
    // incomplete and the member is left alone.
    CStringBufferReader unterminated(open.data(), 4);
    unterminated.readString(s);
    EXPECT_EQ(s, "keep");
    EXPECT_FALSE(unterminated.isGood());
    takeTrace();
}

TEST_F(TextValues, rawReads_copyAtMostWhatIsLeft)
{
    TextInput readerInput("abcd");
    CStringBufferReader& reader = readerInput.reader;
    // The zeroed buffer is longer than the input, which gives the comparison as a std::string its
    // terminator behind "abcd".
    char buffer[8]{};
    EXPECT_EQ(reader.readRaw(buffer, 3), 3);
    // The result is the count really copied: five are asked for, one is left. At the end it is 0.
    EXPECT_EQ(reader.readRaw(buffer + 3, 5), 1);
    EXPECT_EQ(std::string(buffer), "abcd");
    EXPECT_EQ(reader.readRaw(buffer, 2), 0);
    reader.seek(1);
    EXPECT_EQ(reader.getPosition(), 1);
    reader.seek(4);  // at the end: ignored
    EXPECT_EQ(reader.getPosition(), 1);
}

TEST_F(TextValues, base64_lineBreaksAndPadding)
{
    // A line holds 76 characters, which are 19 groups of four and stand for 57 bytes. The line
    // break goes between lines and not behind the last one: 57 bytes give none, 58 and 114 give
    // one.
    const struct {
        std::size_t size;
        std::string expectedShape;  // "A" for every character of the alphabet
    } cases[] = {
        {0, ""},
        {1, "AA=="},
        {2, "AAA="},
        {3, "AAAA"},
        {57, std::string(76, 'A')},
        {58, std::string(76, 'A') + "\r\nAA=="},
        {59, std::string(76, 'A') + "\r\nAAA="},
        {114, std::string(76, 'A') + "\r\n" + std::string(76, 'A')},
    };
    for (const auto& c : cases) {
        std::vector<std::uint8_t> bytes(c.size);
        for (std::size_t i = 0; i < bytes.size(); ++i) {
            // The pattern keeps the low eight bits, so index 7 gives 270 - 256 = 14.
            bytes[i] = static_cast<std::uint8_t>(i * 37 + 11);
        }
        const std::string text = CBase64::encode(bytes.data(), bytes.size());
        std::string shape = text;
        for (char& ch : shape) {
            if (ch != '\r' && ch != '\n' && ch != '=') {
                ch = 'A';
            }
        }
        EXPECT_EQ(shape, c.expectedShape) << c.size;
        std::vector<std::uint8_t> decoded;
        ASSERT_EQ(CBase64::decode(text, decoded), CBase64::Decoded::kComplete) << c.size;
        EXPECT_EQ(decoded, bytes) << c.size;
    }
}

TEST_F(TextValues, base64_knownTextAndSkippedCharacters)
{
    const std::uint8_t man[] = {'M', 'a', 'n', 'M', 'a'};
    EXPECT_EQ(CBase64::encode(man, sizeof man), "TWFuTWE=");
    std::vector<std::uint8_t> decoded;
    // Quotes, blanks and line breaks do not count towards a group of four.
    ASSERT_EQ(CBase64::decode("\"TW Fu\r\nTWE=\"", decoded), CBase64::Decoded::kComplete);
    EXPECT_EQ(decoded, std::vector<std::uint8_t>(man, man + sizeof man));
}

TEST_F(TextValues, base64_inputEndingInsideAGroup_keepsTheCompleteGroups)
{
    const struct {
        const char* text;
        CBase64::Decoded result;
        std::vector<std::uint8_t> bytes;
    } cases[] = {
        {"TWF", CBase64::Decoded::kPartialGroup, {}},
        {"TWFuT", CBase64::Decoded::kPartialGroup, {'M', 'a', 'n'}},
        {"TWFuTWE", CBase64::Decoded::kPartialGroup, {'M', 'a', 'n'}},
        {"TW\xC3\xA9u", CBase64::Decoded::kBadCharacter, {1, 2}},  // nothing kept
    };
    for (const auto& c : cases) {
        // The old content {1, 2} separates the outcomes. A partial group replaces it with the
        // complete groups, even if there are none, while a bad character leaves it untouched.
        std::vector<std::uint8_t> decoded = {1, 2};
        EXPECT_EQ(CBase64::decode(c.text, decoded), c.result) << c.text;
        EXPECT_EQ(decoded, c.bytes) << c.text;
    }
}

TEST_F(TextValues, byteArray_writtenAsQuotedBase64_andReadBack)
{
    const std::uint8_t bytes[] = {0xDE, 0xAD, 0xBE, 0xEF};
    BTI::CByteArray array(bytes, sizeof bytes);
    std::string text;
    {
        CStringBufferWriter writer(text);
        writer.writeByteArray(array);
    }
    EXPECT_EQ(text, "\"3q2+7w==\"");
    BTI::CByteArray read;
    TextInput readerInput(text);
    CStringBufferReader& reader = readerInput.reader;
    reader.readByteArray(read);
    EXPECT_TRUE(read.equals(array));

    // Cut inside the second group: the first group's bytes are kept and the
    // rest is a format error.
    BTI::CByteArray cut(bytes, 2);
    // Six characters are one full group for DE AD BE and half of another. The array therefore
    // grows from two bytes to three although the read fails.
    TextInput badInput("\"3q2+7w\"");
    CStringBufferReader& bad = badInput.reader;
    bad.readByteArray(cut);
    EXPECT_TRUE(cut.equals(BTI::CByteArray(bytes, 3)));
    EXPECT_FALSE(bad.isGood());
    takeTrace();
}

// Stands for a receiver of the writer's text. Each flush moves the whole target string to drained
// and empties it, so the writer goes on with an empty string. The target is held by reference and
// must outlive this object.
class CountingDrain : public SERI::IStringBufferCB {
public:
    explicit CountingDrain(std::string& target) : m_target(target) {}
    void flush() override
    {
        ++calls;
        drained += m_target;
        m_target.clear();
    }

    int calls{0};
    std::string drained;

private:
    std::string& m_target;
};

TEST_F(TextValues, chunkedSink_drainsAtTheThreshold_andLosesNothing)
{
    std::string plain;
    std::string target;
    CountingDrain drain(target);
    {
        CStringBufferWriter all(plain);
        CStringBufferWriter chunked(target, &drain, 1000);
        for (std::int32_t i = 0; i < 2000; ++i) {
            all.writeLong(i);
            chunked.writeLong(i);
        }
        // The 2000 numbers take 8890 characters with their blanks, and this string adds 3002 in
        // one call, three times the threshold of 1000.
        all.writeString(std::string(3000, 'q'));
        chunked.writeString(std::string(3000, 'q'));
        // The size of the chunked writer covers only what has not been drained yet.
        EXPECT_EQ(chunked.getSize() + static_cast<std::int32_t>(drain.drained.size()), all.getSize());
    }
    EXPECT_GT(drain.calls, 5);
    // Text written after the last drain may still be in target, so both parts are joined in order.
    EXPECT_EQ(drain.drained + target, plain);
}

}  // namespace
}  // namespace serialtest
