#include "SERI/CBinaryBufferReader.h"

#include "SERI/ByteArrayLength.h"
#include "SERI/SerialTrace.h"
#include "BTI/CByteArray.h"
#include "TCSI/Assert.h"

#include <bit>
#include <cstring>
#include <string>

namespace SERI {

CBinaryBufferReader::CBinaryBufferReader(const void* buffer, std::int32_t size)
{
    setBuffer(buffer, size);
}

void CBinaryBufferReader::setBuffer(const void* buffer, std::int32_t size)
{
    const bool valid = VXK_CHECK(buffer != nullptr && size >= 0, "CBinaryBufferReader", 21);
    m_buffer = valid ? static_cast<const std::uint8_t*>(buffer) : nullptr;
    m_size = valid ? size : 0;
    m_position = 0;
    m_good = m_size > 0;
}

bool CBinaryBufferReader::checkForRead(std::size_t size)
{
    if (!isGood()) {
        return false;
    }
    if (static_cast<std::size_t>(m_size - m_position) < size) {
        m_good = false;
        traceSerialError("CBinaryBufferReader::checkForRead tried to read behind end!");
        return false;
    }
    return true;
}

bool CBinaryBufferReader::checkLength(std::uint32_t length, std::int32_t rollback, const char* what)
{
    const auto left = static_cast<std::uint32_t>(m_size - m_position);
    if (length <= left) {
        return true;
    }
    traceSerialError("CBinaryBufferReader: ", std::string(what) + " of " + std::to_string(length) +
                                                  " bytes with only " + std::to_string(left) + " left at position " +
                                                  std::to_string(m_position));
    m_good = false;
    m_position = rollback;
    return false;
}

std::uint64_t CBinaryBufferReader::takeLittleEndian(std::size_t size)
{
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= std::uint64_t{m_buffer[m_position + static_cast<std::int32_t>(i)]} << (8 * i);
    }
    m_position += static_cast<std::int32_t>(size);
    return value;
}

BTI::ITypedReader& CBinaryBufferReader::readUChar(std::uint8_t& value)
{
    if (checkForRead(1)) {
        value = static_cast<std::uint8_t>(takeLittleEndian(1));
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readChar(char& value)
{
    if (checkForRead(1)) {
        value = static_cast<char>(takeLittleEndian(1));
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readUShort(std::uint16_t& value)
{
    if (checkForRead(2)) {
        value = static_cast<std::uint16_t>(takeLittleEndian(2));
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readShort(std::int16_t& value)
{
    if (checkForRead(2)) {
        value = static_cast<std::int16_t>(takeLittleEndian(2));
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readULong(std::uint32_t& value)
{
    if (checkForRead(4)) {
        value = static_cast<std::uint32_t>(takeLittleEndian(4));
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readLong(std::int32_t& value)
{
    if (checkForRead(4)) {
        value = static_cast<std::int32_t>(takeLittleEndian(4));
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readFloat(float& value)
{
    if (checkForRead(4)) {
        value = std::bit_cast<float>(static_cast<std::uint32_t>(takeLittleEndian(4)));
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readDouble(double& value)
{
    if (checkForRead(8)) {
        value = std::bit_cast<double>(takeLittleEndian(8));
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readString(std::string& value)
{
    const std::int32_t start = m_position;
    if (!checkForRead(2)) {
        return *this;
    }
    const auto length = static_cast<std::uint32_t>(takeLittleEndian(2));
    if (!checkLength(length, start, "string")) {
        return *this;
    }
    value.assign(reinterpret_cast<const char*>(m_buffer + m_position), length);
    // The bytes are taken like a raw read: reaching the end ends being good.
    m_position += static_cast<std::int32_t>(length);
    if (length > 0) {
        m_good = m_position < m_size;
    }
    return *this;
}

BTI::ITypedReader& CBinaryBufferReader::readByteArray(BTI::CByteArray& value)
{
    const std::int32_t start = m_position;
    CByteArrayLength head;
    if (!readByteArrayLength(*this, head)) {
        m_position = start;
        return *this;
    }
    if (head.shortForm && head.length == 0) {
        return *this;
    }
    if (head.firstBytesTaken) {
        // The oldest form: the word after the mark begins the array.
        m_position -= 2;
    }
    if (!checkLength(head.length, start, "byte array")) {
        return *this;
    }
    value.assign(m_buffer + m_position, head.length);
    m_position += static_cast<std::int32_t>(head.length);
    if (head.length > 0) {
        m_good = m_position < m_size;
    }
    return *this;
}

std::int32_t CBinaryBufferReader::readRaw(void* buffer, std::int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    if (!VXK_CHECK(buffer != nullptr, "CBinaryBufferReader", 179) || !isGood() || m_position >= m_size) {
        return 0;
    }
    const std::int32_t left = m_size - m_position;
    const std::int32_t taken = count < left ? count : left;
    std::memcpy(buffer, m_buffer + m_position, static_cast<std::size_t>(taken));
    m_position += taken;
    m_good = m_position < m_size;
    return taken;
}

void CBinaryBufferReader::seek(std::int32_t position)
{
    if (!VXK_CHECK(position >= 0, "CBinaryBufferReader", 192)) {
        return;
    }
    if (position >= m_size) {
        m_good = false;
        return;
    }
    m_position = position;
    m_good = true;
}

}  // namespace SERI
