#include "SERI/CBinaryBufferWriter.h"

#include "SERI/ByteArrayLength.h"
#include "SERI/SerialTrace.h"
#include "BTI/CByteArray.h"

#include <bit>
#include <cstring>
#include <string>

namespace SERI {

CBinaryBufferWriter::CBinaryBufferWriter(std::string& target, IStringBufferCB* callback, std::uint32_t threshold)
    : m_sink(target, callback, threshold)
{
}

CBinaryBufferWriter::~CBinaryBufferWriter()
{
    flush();
}

void CBinaryBufferWriter::flush()
{
    m_sink.append(m_chunk.data(), m_chunkUsed);
    m_chunkUsed = 0;
}

std::int32_t CBinaryBufferWriter::getSize() const
{
    return static_cast<std::int32_t>(m_sink.getSize() + m_chunkUsed);
}

void CBinaryBufferWriter::putLittleEndian(std::uint64_t value, std::size_t size)
{
    if (m_chunkUsed >= kSpillAt) {
        // The chunk is empty before the callback runs: a callback that
        // flushes this writer must not append it a second time.
        const std::size_t used = m_chunkUsed;
        m_chunkUsed = 0;
        m_sink.appendWithNotification(m_chunk.data(), used);
    }
    for (std::size_t i = 0; i < size; ++i) {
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
    if (text == nullptr) {
        text = "";
    }
    putCounted(text, std::strlen(text));
    return *this;
}

BTI::ITypedWriter& CBinaryBufferWriter::writeByteArray(const BTI::CByteArray& value)
{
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

std::int32_t CBinaryBufferWriter::writeRaw(const void* bytes, std::int32_t count)
{
    flush();
    if (count <= 0 || bytes == nullptr) {
        return 0;
    }
    m_sink.appendWithNotification(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return count;
}

}  // namespace SERI
