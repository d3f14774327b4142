// The binary value forms and the binary typed streams in memory.
#include "SerialFixtures.h"

#include "SERI/CBinaryBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "BTI/CByteArray.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace serialtest {
namespace {

using SERI::CBinaryBufferReader;
using SERI::CBinaryBufferWriter;

// The tests in this file write values into a string in memory, read them back or read hand-made
// bytes, and compare the values, the position, the good state and the captured trace. A value that
// doesn't fit leaves the caller's variable and the read position as they were, which is why
// variables start with recognisable values such as 7 or "keep".
class BinaryValues : public CSerialTest {};

// Takes ints so that character literals and values above 0x7F can stand in one list; each is
// narrowed to one byte. Zero bytes are kept, because they are appended one at a time and not taken
// from a C string.
std::string bytesOf(std::initializer_list<int> values)
{
    std::string bytes;
    for (const int v : values) {
        bytes.push_back(static_cast<char>(v));
    }
    return bytes;
}

// Passes pointer and length, so zero bytes inside the input don't end it. The callers keep the
// bytes in a named string that outlives the reader; the storage of a temporary would be gone after
// the statement.
CBinaryBufferReader readerOn(const std::string& bytes)
{
    return CBinaryBufferReader(bytes.data(), static_cast<std::int32_t>(bytes.size()));
}

TEST_F(BinaryValues, valueForms_littleEndianWithoutSeparators)
{
    // The writer lives in an inner scope, because it may still hold values back while it exists;
    // the string is compared after it is destroyed.
    std::string out;
    {
        CBinaryBufferWriter writer(out);
        writer.writeBool(true).writeShort(-2).writeUShort(0x1234).writeLong(-1).writeULong(0x01020304U);
        writer.writeChar('A').writeUChar(0xFE).writeFloat(1.0F).writeDouble(-2.0);
        writer.writeString("").writeString("hi").writeByteArray(BTI::CByteArray());
    }
    // A bool takes a whole word (01 00), and -2 as a short is FE FF. A string is a 16-bit length
    // and its characters, so "" is 00 00 and "hi" is 02 00 68 69. The empty byte array is the
    // marker FF FF AA AA followed by a 32-bit length of zero.
    const std::string expected =
        bytesOf({0x01, 0x00, 0xFE, 0xFF, 0x34, 0x12, 0xFF, 0xFF, 0xFF, 0xFF, 0x04, 0x03, 0x02, 0x01,
                 0x41, 0xFE, 0x00, 0x00, 0x80, 0x3F, 0,    0,    0,    0,    0,    0,    0x00, 0xC0,
                 0x00, 0x00, 0x02, 0x00, 'h',  'i',  0xFF, 0xFF, 0xAA, 0xAA, 0x00, 0x00, 0x00, 0x00});
    EXPECT_EQ(toHex(out), toHex(expected));
}

TEST_F(BinaryValues, readBack_everyValueForm)
{
    std::string out;
    const std::uint8_t raw[] = {1, 2, 3};
    {
        CBinaryBufferWriter writer(out);
        writer.writeBool(true).writeShort(-2).writeUShort(0x1234).writeLong(-5).writeULong(0xFFFFFFF0U);
        writer.writeChar('A').writeUChar(0xFE).writeFloat(1.25F).writeDouble(-2.5);
        // The text written by writeText is fetched with readString below, so both calls must keep
        // the same form.
        writer.writeString("text").writeText("ptr").writeByteArray(BTI::CByteArray(raw, 3));
    }
    CBinaryBufferReader reader = readerOn(out);
    bool b = false;
    std::int16_t s = 0;
    std::uint16_t us = 0;
    std::int32_t l = 0;
    std::uint32_t ul = 0;
    char c = 0;
    std::uint8_t uc = 0;
    float f = 0;
    double d = 0;
    std::string text;
    std::string ptr;
    BTI::CByteArray array;
    reader.readBool(b).readShort(s).readUShort(us).readLong(l).readULong(ul).readChar(c).readUChar(uc);
    reader.readFloat(f).readDouble(d).readString(text).readString(ptr).readByteArray(array);
    EXPECT_TRUE(b);
    EXPECT_EQ(s, -2);
    EXPECT_EQ(us, 0x1234);
    EXPECT_EQ(l, -5);
    EXPECT_EQ(ul, 0xFFFFFFF0U);
    EXPECT_EQ(c, 'A');
    EXPECT_EQ(uc, 0xFE);
    // Exact comparison is fine here: 1.25 and -2.5 have exact binary representations.
    EXPECT_EQ(f, 1.25F);
    EXPECT_EQ(d, -2.5);
    EXPECT_EQ(text, "text");
    EXPECT_EQ(ptr, "ptr");
    EXPECT_TRUE(array.equals(BTI::CByteArray(raw, 3)));
    EXPECT_TRUE(reader.isAtEnd());
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(BinaryValues, bool_anyNonZeroWordIsTrue)
{
    const std::string bytes = bytesOf({0x02, 0x00});
    CBinaryBufferReader reader = readerOn(bytes);
    bool value = false;
    reader.readBool(value);
    EXPECT_TRUE(value);
}

// Six bytes hold one long and two spare bytes. The second readLong needs four, so it fails with
// the position still at 4; the third call fails as well but adds no second trace line.
TEST_F(BinaryValues, valueBehindTheEnd_tracesOnce_keepsMember_readerNotGood)
{
    const std::string bytes = bytesOf({0x11, 0x22, 0x33, 0x44, 0x55, 0x66});
    CBinaryBufferReader reader = readerOn(bytes);
    std::int32_t first = 0;
    reader.readLong(first);
    EXPECT_EQ(first, 0x44332211);
    std::int32_t value = 7;
    reader.readLong(value);
    reader.readLong(value);
    std::int16_t rest = 9;
    reader.readShort(rest);
    EXPECT_EQ(value, 7);
    EXPECT_EQ(rest, 9);  // fits, but the reader stopped being good
    EXPECT_FALSE(reader.isGood());
    EXPECT_EQ(reader.getPosition(), 4);
    const std::string trace = takeTrace();
    EXPECT_EQ(countInTrace(trace, "SERI/Error/Default> CBinaryBufferReader::checkForRead tried to read behind end!"),
              1U)
        << trace;
}

// Reaching the end through raw bytes, here the characters of a string, clears the good state
// without being an error: the text is complete and nothing is traced. A reader that isn't good may
// therefore still have delivered its last value.
TEST_F(BinaryValues, rawReadOfTheLastBytes_endsBeingGood)
{
    const std::string bytes = bytesOf({0x03, 0x00, 'a', 'b', 'c'});
    CBinaryBufferReader reader = readerOn(bytes);
    std::string text;
    reader.readString(text);
    EXPECT_EQ(text, "abc");
    EXPECT_TRUE(reader.isAtEnd());
    EXPECT_FALSE(reader.isGood());

    CBinaryBufferReader raw = readerOn(bytes);
    char buffer[8]{};
    // Asking for 8 bytes yields the 5 that exist, so callers must use the returned count.
    EXPECT_EQ(raw.readRaw(buffer, 8), 5);
    EXPECT_FALSE(raw.isGood());
    // Seeking back inside the input makes the reader good again, while seeking to 5, the size of
    // the input, does not.
    raw.seek(1);
    EXPECT_TRUE(raw.isGood());
    raw.seek(5);
    EXPECT_FALSE(raw.isGood());
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(BinaryValues, oldByteArrayForms)
{
    BTI::CByteArray array;
    // The old form is a 16-bit length and the bytes: length 2, then "ab". The trailing 09 isn't
    // part of the array, so the position ends at 2 + 2 = 4.
    const std::string shortForm = bytesOf({0x02, 0x00, 0x61, 0x62, 0x09});
    CBinaryBufferReader reader = readerOn(shortForm);
    reader.readByteArray(array);
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(array.getData()), array.getSize()), "ab");
    EXPECT_EQ(reader.getPosition(), 4);

    const std::uint8_t keep[] = {5};
    BTI::CByteArray untouched(keep, 1);
    const std::string zero = bytesOf({0x00, 0x00});
    CBinaryBufferReader zeroReader = readerOn(zero);
    zeroReader.readByteArray(untouched);
    // An old length of zero leaves the array as it was instead of emptying it, so the one byte in
    // it survives.
    EXPECT_EQ(untouched.getSize(), 1U);

    // 0xFFFF not followed by 0xAAAA: exactly 0xFFFF bytes, starting with that word.
    std::string full = bytesOf({0xFF, 0xFF, 0x01, 0x02});
    // The array is the word 01 02 plus 65533 times 'z', together 65535 bytes with the last at
    // index 0xFFFE. The '!' behind it shows that reading stopped exactly there.
    full.append(0xFFFF - 2, 'z');
    full.push_back('!');
    CBinaryBufferReader fullReader = readerOn(full);
    fullReader.readByteArray(array);
    ASSERT_EQ(array.getSize(), 0xFFFFU);
    EXPECT_EQ(array.getData()[0], 0x01);
    EXPECT_EQ(array.getData()[1], 0x02);
    EXPECT_EQ(array.getData()[0xFFFE], 'z');
    char last = 0;
    fullReader.readChar(last);
    EXPECT_EQ(last, '!');
}

TEST_F(BinaryValues, lengthsBeyondTheInput_allocateNothingAndFail)
{
    const struct {
        const char* name;
        std::string bytes;
    } cases[] = {
        {"byte array 0xFFFFFFF0", bytesOf({0xFF, 0xFF, 0xAA, 0xAA, 0xF0, 0xFF, 0xFF, 0xFF, 1, 2})},
        {"old byte array", bytesOf({0x10, 0x00, 1, 2})},
        {"old full byte array", bytesOf({0xFF, 0xFF, 0x01, 0x02, 3})},
    };
    for (const auto& c : cases) {
        const std::uint8_t keep[] = {5, 6};
        BTI::CByteArray array(keep, 2);
        CBinaryBufferReader reader = readerOn(c.bytes);
        reader.readByteArray(array);
        EXPECT_EQ(array.getSize(), 2U) << c.name;
        EXPECT_FALSE(reader.isGood()) << c.name;
        EXPECT_FALSE(reader.isAtEnd()) << c.name;
        // The length field isn't consumed either: after a failure the position is back in front of
        // the whole value.
        EXPECT_EQ(reader.getPosition(), 0) << c.name;
    }
    std::string text = "keep";
    // The length word FF 7F is 32767, but two characters follow.
    const std::string longString = bytesOf({0xFF, 0x7F, 'a', 'b'});
    CBinaryBufferReader stringReader = readerOn(longString);
    stringReader.readString(text);
    EXPECT_EQ(text, "keep");
    EXPECT_FALSE(stringReader.isGood());
    EXPECT_EQ(stringReader.getPosition(), 0);
    takeTrace();
}

// The length field has 16 bits, so 70000 characters are cut to 65535. The long written behind them
// proves that the cut applies to the characters as well: 4465 surplus ones would otherwise be read
// as the next value.
TEST_F(BinaryValues, stringLongerThanItsLengthField_isCutAndStaysReadable)
{
    std::string out;
    {
        CBinaryBufferWriter writer(out);
        writer.writeString(std::string(70000, 'x'));
        writer.writeLong(77);
    }
    CBinaryBufferReader reader = readerOn(out);
    std::string text;
    std::int32_t after = 0;
    reader.readString(text).readLong(after);
    EXPECT_EQ(text.size(), 0xFFFFU);
    EXPECT_EQ(after, 77);
    EXPECT_NE(takeTrace().find("SERI/Error/"), std::string::npos);
}

// Having no input isn't reported: unlike a read past the end of real data, readLong on the unset
// reader leaves the value alone and traces nothing.
TEST_F(BinaryValues, emptyOrNullBuffer_isNotGood)
{
    CBinaryBufferReader unset;
    EXPECT_FALSE(unset.isGood());
    std::int32_t value = 3;
    unset.readLong(value);
    EXPECT_EQ(value, 3);
    const std::string empty;
    CBinaryBufferReader emptyReader = readerOn(empty);
    EXPECT_FALSE(emptyReader.isGood());
    EXPECT_TRUE(emptyReader.isAtEnd());
    EXPECT_EQ(takeTrace(), "");
}

TEST_F(BinaryValues, writer_valuesGatherInTheChunk_rawBytesAndStringsKeepTheirOrder)
{
    std::string out;
    CBinaryBufferWriter writer(out);
    for (std::int32_t i = 0; i < 200; ++i) {
        writer.writeLong(i);
    }
    // getSize counts the values still held in the chunk, 200 * 4 = 800, while the string has
    // received fewer.
    EXPECT_EQ(writer.getSize(), 800);
    EXPECT_LT(out.size(), 800U);
    writer.writeRaw("xy", 2);
    writer.writeString("s");
    writer.writeShort(5);
    // The writer is still alive here, so the rest must be flushed before the string is checked:
    // 800 + 2 raw bytes + 3 for the string + 2 for the short = 807.
    writer.flush();
    EXPECT_EQ(out.size(), 807U);
    EXPECT_EQ(out.substr(800), bytesOf({'x', 'y', 0x01, 0x00, 's', 0x05, 0x00}));
}

}  // namespace
}  // namespace serialtest
