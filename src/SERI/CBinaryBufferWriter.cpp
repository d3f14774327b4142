/*
 * Encodes values as little-endian bytes along two ways: fixed-size values gather in the inherited
 * chunk, while the contents of strings and byte arrays go straight to the sink. The chunk
 * therefore has to be flushed before each direct append, or the contents would land ahead of their
 * own length. Signed and floating values become unsigned bit patterns first, so one routine writes
 * them all.
 */
#include "SERI/CBinaryBufferWriter.h"

#include "SERI/ByteArrayLength.h"
#include "SERI/SerialTrace.h"
#include "BTI/CByteArray.h"

#include <bit>
#include <cstring>
#include <string>

namespace SERI {

CBinaryBufferWriter::CBinaryBufferWriter(std::string& target, IStringBufferCB* callback, std::uint32_t threshold)
    : CChunkedBufferWriter(target, callback, threshold, kSpillAt)
{
}

void CBinaryBufferWriter::putLittleEndian(std::uint64_t value, std::size_t size)
{
    // Called once for the whole value; the loop does not look at the chunk's end again, so `size`
    // must stay within the 8 bytes of `value`.
    makeRoom();
    for (std::size_t i = 0; i < size; ++i) {
        // 0x1234 with size 2 is stored as 34 12.
        m_chunk[m_chunkUsed++] = static_cast<char>((value >> (8 * i)) & 0xFFU);
    }
}

void CBinaryBufferWriter::putCounted(const char* bytes, std::size_t length)
{
    std::size_t written = length;
    if (written > kMaxStringLength) {
        traceSerialError("CBinaryBufferWriter: string cut to 65535 of its bytes: ", std::to_string(length));
        written = kMaxStringLength;
    }
    // The length written is the cut one: 65536 bytes go out as FF FF and the first 65535 bytes, so
    // a reader finds the next value where it expects it.
    putLittleEndian(written, 2);
    flush();
    m_sink.appendWithNotification(bytes, written);
}

BTI::ITypedWriter& CBinaryBufferWriter::writeUChar(std::uint8_t value)
{
    putLittleEndian(value, 1);
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeText(const char* text)
{
    // Null is written like an empty string, as the two length bytes 00 00.
    if (text == nullptr) {
        text = "";
    }
    putCounted(text, std::strlen(text));
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeByteArray(const BTI::CByteArray& value)
{
    // Three bytes are written as FF FF AA AA 03 00 00 00 and then the bytes themselves.
    putLittleEndian(kByteArrayMark1, 2);
    putLittleEndian(kByteArrayMark2, 2);
    putLittleEndian(value.getSize(), 4);
    flush();
    m_sink.appendWithNotification(reinterpret_cast<const char*>(value.getData()), value.getSize());
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeUShort(std::uint16_t value)
{
    putLittleEndian(value, 2);
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeULong(std::uint32_t value)
{
    putLittleEndian(value, 4);
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeString(const std::string& value)
{
    putCounted(value.data(), value.size());
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeShort(std::int16_t value)
{
    putLittleEndian(static_cast<std::uint16_t>(value), 2);
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeLong(std::int32_t value)
{
    putLittleEndian(static_cast<std::uint32_t>(value), 4);
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeFloat(float value)
{
    // The bits are kept, not the number converted: 1.0f is 0x3F800000 and goes out as 00 00 80 3F.
    putLittleEndian(std::bit_cast<std::uint32_t>(value), 4);
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeDouble(double value)
{
    putLittleEndian(std::bit_cast<std::uint64_t>(value), 8);
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeChar(char value)
{
    putLittleEndian(static_cast<std::uint8_t>(value), 1);
    return *this;
}

}  // namespace SERI
