/*
 * Reads little-endian values from a byte buffer it does not own. The typed reads all end in
 * `readBytes`, which alone checks the bounds and moves the position forward; the signed ones
 * reinterpret the bits of an unsigned read. A caller's own refusal latches the stream just as a
 * failed read does.
 */
#include "UEPExp/CDesignByteStream.h"

#include <cstring>

namespace UEPExp {

bool CDesignByteStream::seek(std::uint64_t position)
{
    if (m_refused) {
        return false;
    }
    // A position equal to the size is accepted; only a later read of a byte or more refuses the
    // file.
    if (position > m_size) {
        refuse(position, "a position outside the file");
        m_position = m_size;
        return false;
    }
    m_position = static_cast<std::size_t>(position);
    return true;
}

bool CDesignByteStream::readBytes(std::uint8_t* buffer, std::size_t count)
{
    if (m_refused) {
        return false;
    }
    // The position never exceeds the size, so this difference cannot wrap, while position plus a
    // huge count could.
    if (count > m_size - m_position) {
        refuse(m_position, "the data end inside a record");
        m_position = m_size;
        return false;
    }
    if (count > 0) {
        std::memcpy(buffer, m_data + m_position, count);
    }
    m_position += count;
    return true;
}

bool CDesignByteStream::readUInt8(std::uint8_t& value)
{
    return readBytes(&value, 1);
}

bool CDesignByteStream::readInt8(std::int8_t& value)
{
    std::uint8_t byte = 0;
    if (!readBytes(&byte, 1)) {
        return false;
    }
    value = static_cast<std::int8_t>(byte);
    return true;
}

bool CDesignByteStream::readInt16(std::int16_t& value)
{
    std::uint16_t word = 0;
    if (!readUInt16(word)) {
        return false;
    }
    value = static_cast<std::int16_t>(word);
    return true;
}

bool CDesignByteStream::readUInt16(std::uint16_t& value)
{
    std::uint8_t bytes[2] = {};
    if (!readBytes(bytes, 2)) {
        return false;
    }
    // Low byte first: 34 12 gives 0x1234.
    value = static_cast<std::uint16_t>(bytes[0] | (bytes[1] << 8));
    return true;
}

bool CDesignByteStream::readInt32(std::int32_t& value)
{
    std::uint32_t word = 0;
    if (!readUInt32(word)) {
        return false;
    }
    value = static_cast<std::int32_t>(word);
    return true;
}

bool CDesignByteStream::readUInt32(std::uint32_t& value)
{
    std::uint8_t bytes[4] = {};
    if (!readBytes(bytes, 4)) {
        return false;
    }
    // Each byte is widened before its shift: a top byte of 0x80 or more would not fit a signed
    // int.
    value = static_cast<std::uint32_t>(bytes[0]) | (static_cast<std::uint32_t>(bytes[1]) << 8) |
            (static_cast<std::uint32_t>(bytes[2]) << 16) | (static_cast<std::uint32_t>(bytes[3]) << 24);
    return true;
}

void CDesignByteStream::refuse(std::uint64_t offset, const std::string& reason)
{
    if (m_refused) {
        return;
    }
    m_refused = true;
    m_refusedOffset = offset;
    m_refusedReason = reason;
}

}  // namespace UEPExp
