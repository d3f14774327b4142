#include "SERI/CStringBufferWriter.h"

#include "SERI/CBase64.h"
#include "BTI/CByteArray.h"

#include <cstdio>

namespace SERI {

CStringBufferWriter::CStringBufferWriter(std::string& target, IStringBufferCB* callback, std::uint32_t threshold)
    : m_sink(target, callback, threshold)
{
}

CStringBufferWriter::~CStringBufferWriter()
{
    flush();
}

void CStringBufferWriter::flush()
{
    m_sink.append(m_chunk.data(), m_chunkUsed);
    m_chunkUsed = 0;
}

std::int32_t CStringBufferWriter::getSize() const
{
    return static_cast<std::int32_t>(m_sink.getSize() + m_chunkUsed);
}

void CStringBufferWriter::makeRoom()
{
    if (m_chunkUsed >= kSpillAt) {
        // The chunk is empty before the callback runs: a callback that
        // flushes this writer must not append it a second time.
        const std::size_t used = m_chunkUsed;
        m_chunkUsed = 0;
        m_sink.appendWithNotification(m_chunk.data(), used);
    }
}

void CStringBufferWriter::endValue(int written)
{
    // At least 32 bytes were free; the longest form ("%le " of a large
    // double) needs 16 with its terminator.
    const std::size_t free = kChunkSize - m_chunkUsed;
    if (written > 0) {
        const auto length = static_cast<std::size_t>(written);
        m_chunkUsed += length < free ? length : free - 1;
    }
}

void CStringBufferWriter::putChar(char c)
{
    makeRoom();
    m_chunk[m_chunkUsed++] = c;
}

BTI::ITypedWriter& CStringBufferWriter::writeUChar(std::uint8_t value)
{
    putChar(static_cast<char>(value));
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeByteArray(const BTI::CByteArray& value)
{
    return writeString(CBase64::encode(value.getData(), value.getSize()));
}

BTI::ITypedWriter& CStringBufferWriter::writeUShort(std::uint16_t value)
{
    makeRoom();
    endValue(std::snprintf(valuePos(), freeBytes(), "%hu ", static_cast<unsigned short>(value)));
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeULong(std::uint32_t value)
{
    makeRoom();
    endValue(std::snprintf(valuePos(), freeBytes(), "%lu ", static_cast<unsigned long>(value)));
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeString(const std::string& value)
{
    putChar('"');
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            putChar('\\');
        }
        putChar(c);
    }
    putChar('"');
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeShort(std::int16_t value)
{
    makeRoom();
    endValue(std::snprintf(valuePos(), freeBytes(), "%hi ", static_cast<short>(value)));
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeLong(std::int32_t value)
{
    makeRoom();
    endValue(std::snprintf(valuePos(), freeBytes(), "%li ", static_cast<long>(value)));
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeFloat(float value)
{
    makeRoom();
    endValue(std::snprintf(valuePos(), freeBytes(), "%e ", static_cast<double>(value)));
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeDouble(double value)
{
    makeRoom();
    endValue(std::snprintf(valuePos(), freeBytes(), "%le ", value));
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeChar(char value)
{
    putChar(value);
    return *this;
}

BTI::ITypedWriter& CStringBufferWriter::writeBool(bool value)
{
    makeRoom();
    endValue(std::snprintf(valuePos(), freeBytes(), "%hi ", static_cast<short>(value ? 1 : 0)));
    return *this;
}

std::int32_t CStringBufferWriter::writeRaw(const void* bytes, std::int32_t count)
{
    flush();
    if (count <= 0 || bytes == nullptr) {
        return 0;
    }
    m_sink.appendWithNotification(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return count;
}

}  // namespace SERI
