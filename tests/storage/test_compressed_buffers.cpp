// The zlib buffers: what the deflate writer produces and what the inflate reader accepts.

#include "StorageFixture.h"

#include "PLA/CDeflateBufferWriter.h"
#include "PLA/CInflateBufferReader.h"
#include "SERI/CBinaryBufferWriter.h"
#include "BTI/CByteArray.h"

#include <zlib.h>

#include <cstdint>
#include <string>

namespace storagetest {
namespace {

// The loop variable is unsigned, so the shift cannot bring in sign bits and both indexes stay
// within 0 to 15: 0xfa gives digits[15] and digits[10], "fa". A blank goes before each byte but
// the first.
std::string hex(const std::string& bytes)
{
    static const char* digits = "0123456789abcdef";
    std::string text;
    for (const unsigned char c : bytes) {
        if (!text.empty()) {
            text += ' ';
        }
        text += digits[c >> 4];
        text += digits[c & 15];
    }
    return text;
}

// Bytes that do not compress: a run of a simple generator.
std::string noise(std::size_t size)
{
    std::string bytes(size, '\0');
    // A fixed seed and 32-bit wrap-around give the same bytes on every run. The top byte of the
    // state is taken because the low bits of such a generator repeat after a short period.
    std::uint32_t state = 12345;
    for (char& c : bytes) {
        state = state * 1103515245U + 12345U;
        c = static_cast<char>(state >> 24);
    }
    return bytes;
}

// Every kind of value the writer takes, in a fixed order.
void writeAllKinds(BTI::ITypedWriter& writer, const BTI::CByteArray& blob)
{
    // The reads in everyValueKind_readsBackFromBothLevels follow this order call by call; a value
    // added or moved here must be added or moved there too.
    writer.writeUChar(0xAB).writeChar('x').writeUShort(0xBEEF).writeShort(-2).writeULong(0xDEADBEEFU);
    writer.writeLong(-123456).writeFloat(1.5F).writeDouble(-2.25).writeBool(true).writeString("text");
    writer.writeText("zero-terminated").writeByteArray(blob);
}

class CompressedBuffers : public CStorageTest {};

// Pins the stored form byte by byte. With compression off, the input appears unchanged inside the
// stream, so the expected bytes can be worked out by hand.
TEST_F(CompressedBuffers, storedLevel_producesTheExactZlibStream)
{
    std::string target;
    {
        PLA::CDeflateBufferWriter writer(target, false);
        writer.writeUShort(3);
        EXPECT_EQ(writer.writeRaw("abc", 3), 3);
        writer.flush();
        EXPECT_TRUE(writer.isGood());
        EXPECT_EQ(writer.getSize(), 16);
    }
    // 78 01 is the zlib header, 01 marks a final stored block, 05 00 is its length 5 and fa ff the
    // complement of that. Then come the 16-bit 3, low byte first, and "abc". The last four bytes
    // are the Adler-32, high byte first: its low half is 1+3+0+97+98+99 = 298 = 0x012a, its high
    // half the sum of the running totals, 606 = 0x025e. Together 2+5+5+4 = 16 bytes, as getSize
    // reported.
    EXPECT_EQ(hex(target), "78 01 01 05 00 fa ff 03 00 61 62 63 02 5e 01 2a");
}

TEST_F(CompressedBuffers, everyValueKind_readsBackFromBothLevels)
{
    // 70000 bytes are more than a 16-bit length can tell and more than one stored block can hold
    // (65535 each), so both limits are crossed.
    const std::string blobBytes = noise(70000);
    const BTI::CByteArray blob(blobBytes.data(), static_cast<std::uint32_t>(blobBytes.size()));
    for (const bool compress : {true, false}) {
        std::string target;
        PLA::CDeflateBufferWriter writer(target, compress);
        writeAllKinds(writer, blob);
        writer.flush();
        ASSERT_TRUE(writer.isGood());

        // The same bytes as the uncompressed binary writer, once inflated.
        std::string plain;
        {
            SERI::CBinaryBufferWriter binary(plain);
            writeAllKinds(binary, blob);
        }
        // The buffer is exactly as large as the plain form. If the stream held more, uncompress
        // would return Z_BUF_ERROR instead of Z_OK.
        std::string inflated(plain.size(), '\0');
        uLongf inflatedSize = static_cast<uLongf>(inflated.size());
        ASSERT_EQ(uncompress(reinterpret_cast<Bytef*>(inflated.data()), &inflatedSize,
                             reinterpret_cast<const Bytef*>(target.data()), static_cast<uLong>(target.size())),
                  Z_OK);
        EXPECT_EQ(inflated, plain) << "compress " << compress;

        PLA::CInflateBufferReader reader(target.data(), static_cast<std::int32_t>(target.size()));
        std::uint8_t uc = 0;
        char ch = 0;
        std::uint16_t us = 0;
        std::int16_t ss = 0;
        std::uint32_t ul = 0;
        std::int32_t sl = 0;
        float f = 0;
        double d = 0;
        bool b = false;
        std::string s;
        std::string t;
        BTI::CByteArray bytes;
        reader.readUChar(uc).readChar(ch).readUShort(us).readShort(ss).readULong(ul).readLong(sl);
        // The second readString takes what writeText wrote: both text calls are read back by the
        // same method.
        reader.readFloat(f).readDouble(d).readBool(b).readString(s).readString(t).readByteArray(bytes);
        EXPECT_TRUE(reader.isGood());
        EXPECT_TRUE(reader.isAtEnd());
        EXPECT_EQ(uc, 0xAB);
        EXPECT_EQ(ch, 'x');
        EXPECT_EQ(us, 0xBEEF);
        EXPECT_EQ(ss, -2);
        EXPECT_EQ(ul, 0xDEADBEEFU);
        EXPECT_EQ(sl, -123456);
        EXPECT_EQ(f, 1.5F);
        EXPECT_EQ(d, -2.25);
        EXPECT_TRUE(b);
        EXPECT_EQ(s, "text");
        EXPECT_EQ(t, "zero-terminated");
        EXPECT_TRUE(bytes == blob);
        // The position counts inflated bytes, not the bytes of the compressed target.
        EXPECT_EQ(reader.getPosition(), static_cast<std::int32_t>(plain.size()));
    }
}

TEST_F(CompressedBuffers, largeOutput_isAppendedInWholeChunks)
{
    std::string target;
    PLA::CDeflateBufferWriter writer(target, false);
    // Stored noise does not shrink, so the output is longer than 40 chunks and some of it must
    // reach the target before the flush.
    const std::string bytes = noise(40 * PLA::CDeflateBufferWriter::kChunkSize);
    writer.writeRaw(bytes.data(), static_cast<std::int32_t>(bytes.size()));
    // Before finishing only full chunks have reached the target.
    EXPECT_GT(target.size(), 0U);
    EXPECT_EQ(target.size() % PLA::CDeflateBufferWriter::kChunkSize, 0U);
    writer.flush();
    EXPECT_EQ(writer.getSize(), static_cast<std::int32_t>(target.size()));
}

TEST_F(CompressedBuffers, finishingTwice_appendsNothing_andAWriteBeginsASecondStream)
{
    std::string target;
    PLA::CDeflateBufferWriter writer(target, true);
    writer.writeString("first");
    writer.flush();
    // Taken as a copy, because the same target string goes on growing below.
    const std::string once = target;
    writer.flush();
    EXPECT_EQ(target, once);

    // Writing after a flush starts a new zlib stream behind the finished one. The target is
    // therefore cut at once.size(), and each half gets its own reader.
    writer.writeString("second");
    writer.flush();
    ASSERT_GT(target.size(), once.size());
    const std::string secondStream = target.substr(once.size());
    PLA::CInflateBufferReader first(once.data(), static_cast<std::int32_t>(once.size()));
    PLA::CInflateBufferReader second(secondStream.data(), static_cast<std::int32_t>(secondStream.size()));
    std::string a;
    std::string b;
    first.readString(a);
    second.readString(b);
    EXPECT_EQ(a, "first");
    EXPECT_EQ(b, "second");
}

TEST_F(CompressedBuffers, positioningTheWriter_failsIt)
{
    std::string target;
    PLA::CDeflateBufferWriter writer(target, true);
    // Output that has gone through the compressor cannot be overwritten, so even position 0 on an
    // untouched writer is refused. The refusal and the write after it raise one assertion
    // together.
    writer.setWritePosition(0);
    EXPECT_FALSE(writer.isGood());
    writer.writeUChar(1);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions()[0].first, "CDeflateBufferWriter");
    assertions().clear();
}

TEST_F(CompressedBuffers, bytesThatAreNoZlibStream_giveAReaderThatIsNotGood)
{
    // The low four bits of a zlib stream's first byte must be 8 for deflate; here they are 1, so
    // the header check fails with Z_DATA_ERROR, the -3 in the trace. The reader is bad from
    // construction on, and a read leaves its argument at 7.
    const std::string bytes("\x01\x02\x03\x04", 4);
    PLA::CInflateBufferReader reader(bytes.data(), 4);
    EXPECT_FALSE(reader.isGood());
    std::uint16_t value = 7;
    reader.readUShort(value);
    EXPECT_EQ(value, 7);
    EXPECT_FALSE(reader.isGood());
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("PLA::CInflateBufferReader constructor failed - invalid data! z_err: -3"), std::string::npos)
        << trace;
}

// Streams that end too early or are damaged: the reader stops, keeps the
// values it could not read unchanged and never allocates what a bogus
// length asks for.
TEST_F(CompressedBuffers, damagedOrShortStreams_failWithoutTakingValues)
{
    std::string good;
    {
        PLA::CDeflateBufferWriter writer(good, true);
        // No flush is called: the writer's destructor finishes the stream, so the inner scope must
        // close before the string is used.
        writer.writeString("payload").writeULong(42);
    }
    std::string hugeLength;
    {
        PLA::CDeflateBufferWriter writer(hugeLength, true);
        // The marks 0xFFFF and 0xAAAA announce a 32-bit length, here almost 4 GB, while only three
        // bytes follow.
        writer.writeUShort(0xFFFF).writeUShort(0xAAAA).writeULong(0xFFFFFFF0U).writeRaw("abc", 3);
    }
    std::string damaged = good;
    // The exclusive-or flips four bits, so the byte is sure to differ from the good one.
    damaged[damaged.size() / 2] = static_cast<char>(damaged[damaged.size() / 2] ^ 0x55);

    struct Case {
        const char* what;
        std::string bytes;
    };
    // Cutting six bytes takes off the four-byte checksum and the last two bytes of the deflate
    // data.
    const Case cases[] = {
        {"cut in the middle", good.substr(0, good.size() - 6)},
        {"damaged", damaged},
        {"byte array longer than the stream", hugeLength},
    };
    for (const Case& c : cases) {
        PLA::CInflateBufferReader reader(c.bytes.data(), static_cast<std::int32_t>(c.bytes.size()));
        std::string text = "unchanged";
        std::uint32_t number = 9;
        BTI::CByteArray blob(2);
        // The label also picks the branch: a case whose text begins with "byte array" is read as a
        // blob, any other as string and number.
        if (std::string(c.what).starts_with("byte array")) {
            reader.readByteArray(blob);
            EXPECT_EQ(blob.getSize(), 2U) << c.what;
        } else {
            reader.readString(text).readULong(number);
            // The fault may show before or after the string is complete, so both the old and the
            // full text are accepted, but no partial one. The number after it must never arrive.
            EXPECT_TRUE(text == "unchanged" || text == "payload") << c.what;
            EXPECT_EQ(number, 9U) << c.what;
        }
        EXPECT_FALSE(reader.isGood()) << c.what;
        EXPECT_NE(takeTrace().find("PLA::CInflateBufferReader failed - invalid data! z_err: "), std::string::npos)
            << c.what;
    }
}

TEST_F(CompressedBuffers, readingPastTheEnd_leavesTheReaderNotGood)
{
    std::string target;
    {
        PLA::CDeflateBufferWriter writer(target, true);
        writer.writeUShort(5);
    }
    PLA::CInflateBufferReader reader(target.data(), static_cast<std::int32_t>(target.size()));
    std::uint16_t value = 0;
    reader.readUShort(value);
    EXPECT_EQ(value, 5);
    // Reaching the end is no error in itself; only the further read makes the reader bad, and it
    // leaves its argument at 1.
    EXPECT_TRUE(reader.isAtEnd());
    std::uint8_t more = 1;
    reader.readUChar(more);
    EXPECT_EQ(more, 1);
    EXPECT_FALSE(reader.isGood());
}

TEST_F(CompressedBuffers, olderByteArrayForms_areRead)
{
    std::string target;
    {
        PLA::CDeflateBufferWriter writer(target, true);
        // A 16-bit length with its bytes, an empty one, and 0xFFFF bytes
        // whose first two follow the 0xFFFF mark.
        writer.writeUShort(3).writeRaw("xyz", 3);
        writer.writeUShort(0);
        std::string longForm(0xFFFF, 'q');
        // The reader has to look at the two bytes after the 0xFFFF mark. 0xAAAA there would mean
        // that a 32-bit length follows; 'A' and 'B' do not match it, so they must be kept as the
        // first two of the 65535 data bytes.
        longForm[0] = 'A';
        longForm[1] = 'B';
        writer.writeUShort(0xFFFF).writeRaw(longForm.data(), static_cast<std::int32_t>(longForm.size()));
    }
    PLA::CInflateBufferReader reader(target.data(), static_cast<std::int32_t>(target.size()));
    BTI::CByteArray first;
    // Begins with four bytes, so that size 0 afterwards proves the empty array was really read.
    BTI::CByteArray empty(4);
    BTI::CByteArray longOne;
    reader.readByteArray(first).readByteArray(empty).readByteArray(longOne);
    ASSERT_TRUE(reader.isGood());
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(first.getData()), first.getSize()), "xyz");
    EXPECT_EQ(empty.getSize(), 0U);
    ASSERT_EQ(longOne.getSize(), 0xFFFFU);
    EXPECT_EQ(longOne.getData()[0], 'A');
    EXPECT_EQ(longOne.getData()[1], 'B');
    EXPECT_EQ(longOne.getData()[0xFFFE], 'q');
}

}  // namespace
}  // namespace storagetest
