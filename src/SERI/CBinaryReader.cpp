#include "SERI/CBinaryReader.h"

#include "SERI/SerialTrace.h"
#include "BTI/CByteArray.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace SERI {

namespace {

constexpr std::uint16_t kByteArrayMark1 = 0xFFFF;
constexpr std::uint16_t kByteArrayMark2 = 0xAAAA;
constexpr std::uint32_t kOldMaxLength = 0xFFFF;

}  // namespace

CBinaryReader::CBinaryReader(MMU::CRcPtr<FSAI::IReader> file) : m_file(std::move(file))
{
    if (m_file.isNull() || !m_file->isGood()) {
        return;
    }
    m_file->seek(0, FSAI::kSeekFromEnd);
    const std::int32_t size = m_file->tell();
    if (size <= 0) {
        return;
    }
    m_size = size;
    m_good = loadWindow(0);
}

void CBinaryReader::fail(const char* what)
{
    m_good = false;
    traceSerialError("CBinaryReader: the file could not be read ", what);
}

bool CBinaryReader::readFileAt(std::int32_t offset, void* destination, std::int32_t count)
{
    m_file->seek(offset, FSAI::kSeekFromStart);
    if (m_file->tell() != offset) {
        fail(("at offset " + std::to_string(offset)).c_str());
        return false;
    }
    if (m_file->read(destination, count) != count) {
        fail(("at offset " + std::to_string(offset)).c_str());
        return false;
    }
    return true;
}

bool CBinaryReader::loadWindow(std::int32_t offset)
{
    const std::int32_t length = std::min(kWindowSize, m_size - offset);
    m_windowOffset = offset;
    m_windowLength = 0;
    if (length <= 0 || !readFileAt(offset, m_window.data(), length)) {
        return false;
    }
    m_windowLength = length;
    return true;
}

bool CBinaryReader::copyBytes(void* destination, std::int32_t count)
{
    if (count <= 0) {
        return true;
    }
    const bool inWindow =
        m_position >= m_windowOffset && m_position + count <= m_windowOffset + m_windowLength;
    if (!inWindow && count <= kWindowSize && !loadWindow(m_position)) {
        return false;
    }
    if (count <= kWindowSize) {
        std::memcpy(destination, m_window.data() + (m_position - m_windowOffset), static_cast<std::size_t>(count));
        m_position += count;
        return true;
    }
    if (!readFileAt(m_position, destination, count)) {
        return false;
    }
    m_position += count;
    if (m_position < m_size) {
        return loadWindow(m_position);
    }
    return true;
}

bool CBinaryReader::checkForRead(std::size_t size)
{
    if (!m_good) {
        return false;
    }
    if (static_cast<std::size_t>(m_size - m_position) < size) {
        m_good = false;
        return false;
    }
    return true;
}

bool CBinaryReader::checkLength(std::uint32_t length, std::int32_t rollback)
{
    if (length <= static_cast<std::uint32_t>(m_size - m_position)) {
        return true;
    }
    m_good = false;
    m_position = rollback;
    return false;
}

std::uint64_t CBinaryReader::takeLittleEndian(std::size_t size)
{
    std::array<std::uint8_t, 8> bytes{};
    if (!copyBytes(bytes.data(), static_cast<std::int32_t>(size))) {
        return 0;
    }
    std::uint64_t value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        value |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return value;
}

BTI::ITypedReader& CBinaryReader::readUChar(std::uint8_t& value)
{
    if (checkForRead(1)) {
        const auto read = static_cast<std::uint8_t>(takeLittleEndian(1));
        if (m_good) {
            value = read;
        }
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readChar(char& value)
{
    if (checkForRead(1)) {
        const auto read = static_cast<char>(takeLittleEndian(1));
        if (m_good) {
            value = read;
        }
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readUShort(std::uint16_t& value)
{
    if (checkForRead(2)) {
        const auto read = static_cast<std::uint16_t>(takeLittleEndian(2));
        if (m_good) {
            value = read;
        }
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readShort(std::int16_t& value)
{
    if (checkForRead(2)) {
        const auto read = static_cast<std::int16_t>(takeLittleEndian(2));
        if (m_good) {
            value = read;
        }
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readULong(std::uint32_t& value)
{
    if (checkForRead(4)) {
        const auto read = static_cast<std::uint32_t>(takeLittleEndian(4));
        if (m_good) {
            value = read;
        }
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readLong(std::int32_t& value)
{
    if (checkForRead(4)) {
        const auto read = static_cast<std::int32_t>(takeLittleEndian(4));
        if (m_good) {
            value = read;
        }
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readFloat(float& value)
{
    if (checkForRead(4)) {
        const auto read = std::bit_cast<float>(static_cast<std::uint32_t>(takeLittleEndian(4)));
        if (m_good) {
            value = read;
        }
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readDouble(double& value)
{
    if (checkForRead(8)) {
        const auto read = std::bit_cast<double>(takeLittleEndian(8));
        if (m_good) {
            value = read;
        }
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readString(std::string& value)
{
    const std::int32_t start = m_position;
    if (!checkForRead(2)) {
        return *this;
    }
    const auto length = static_cast<std::uint32_t>(takeLittleEndian(2));
    if (!m_good || !checkLength(length, start)) {
        return *this;
    }
    std::string text(length, '\0');
    if (!copyBytes(text.data(), static_cast<std::int32_t>(length))) {
        return *this;
    }
    value = std::move(text);
    // The bytes are taken like a raw read: reaching the end ends being good.
    if (length > 0) {
        m_good = m_position < m_size;
    }
    return *this;
}

BTI::ITypedReader& CBinaryReader::readByteArray(BTI::CByteArray& value)
{
    const std::int32_t start = m_position;
    if (!checkForRead(2)) {
        return *this;
    }
    const auto first = static_cast<std::uint16_t>(takeLittleEndian(2));
    if (!m_good || first == 0) {
        return *this;
    }
    std::uint32_t length = first;
    if (first == kByteArrayMark1) {
        if (!checkForRead(2)) {
            m_position = start;
            return *this;
        }
        const auto second = static_cast<std::uint16_t>(takeLittleEndian(2));
        if (second == kByteArrayMark2) {
            if (!checkForRead(4)) {
                m_position = start;
                return *this;
            }
            length = static_cast<std::uint32_t>(takeLittleEndian(4));
        } else {
            // An old array of exactly 0xFFFF bytes: the second word was its
            // first two bytes.
            length = kOldMaxLength;
            m_position -= 2;
        }
    }
    if (!m_good || !checkLength(length, start)) {
        return *this;
    }
    std::vector<std::uint8_t> bytes(length);
    if (!copyBytes(bytes.data(), static_cast<std::int32_t>(length))) {
        return *this;
    }
    value.assign(bytes.data(), length);
    if (length > 0) {
        m_good = m_position < m_size;
    }
    return *this;
}

std::int32_t CBinaryReader::readRaw(void* buffer, std::int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    if (!VXK_CHECK(buffer != nullptr, "CBinaryReader", __LINE__) || !m_good || m_position >= m_size) {
        return 0;
    }
    const std::int32_t taken = std::min(count, m_size - m_position);
    if (!copyBytes(buffer, taken)) {
        return 0;
    }
    m_good = m_position < m_size;
    return taken;
}

void CBinaryReader::seek(std::int32_t position)
{
    if (!VXK_CHECK(position >= 0, "CBinaryReader", __LINE__)) {
        return;
    }
    if (position >= m_size || m_file.isNull()) {
        m_good = false;
        return;
    }
    m_position = position;
    m_good = loadWindow(position);
}

}  // namespace SERI
