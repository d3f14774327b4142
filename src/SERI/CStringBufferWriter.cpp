/*
 * Formats values as text into the chunk of its base class, from which they reach the target
 * string. Every value first makes room, then is either printed at valuePos and counted by
 * endValue, or stored by putChar. The blank after a number keeps it apart from the next value;
 * strings are delimited by their quotes.
 */
#include "SERI/CStringBufferWriter.h"

#include "SERI/CBase64.h"
#include "BTI/CByteArray.h"

#include <cstdio>

namespace SERI {

CStringBufferWriter::CStringBufferWriter(std::string& target, IStringBufferCB* callback, std::uint32_t threshold)
    : CChunkedBufferWriter(target, callback, threshold, kSpillAt)
{
}

void CStringBufferWriter::endValue(int written)
{
    // At least 32 bytes were free; the longest form ("%le " of a large
    // double) needs 16 with its terminator.
    const std::size_t free = kChunkSize - m_chunkUsed;
    // snprintf returns the length without the zero byte, which the next value overwrites: 65535
    // with its blank adds 6. A length that did not fit counts as the free - 1 characters stored,
    // and a negative result adds nothing.
    if (written > 0) {
        const auto length = static_cast<std::size_t>(written);
        m_chunkUsed += length < free ? length : free - 1;
    }
}

void CStringBufferWriter::putChar(char c)
{
    // Asked for each character, so a string longer than the chunk goes out in pieces.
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
    // writeString adds the quotes by which readByteArray finds the text.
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
    // The width of long differs between platforms, so the cast makes the argument match the
    // format.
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
    // Six digits after the point keep seven significant ones: 16777216 becomes 1.677722e+07 and
    // reads back as 16777220.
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
    // Written as 1 or 0, which readBool accepts as a number.
    endValue(std::snprintf(valuePos(), freeBytes(), "%hi ", static_cast<short>(value ? 1 : 0)));
    return *this;
}

}  // namespace SERI
