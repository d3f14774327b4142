/*
 * Decodes values from bytes that a subclass delivers through `fetch`. Fixed-size values pass a
 * range check and are then assembled from single bytes; strings and byte arrays read their length,
 * check it against what is left and collect the contents in a local buffer before the caller's
 * value changes. `m_good` gates the reads: a failure clears it, and so does a string, byte array
 * or raw block that reaches the end. A seek to a position inside the source can set it again.
 */
#include "SERI/CBinaryDecoder.h"

#include "SERI/ByteArrayLength.h"
#include "SERI/SerialTrace.h"
#include "BTI/CByteArray.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <array>
#include <bit>
#include <string>
#include <type_traits>
#include <utility>
#include <vector>

namespace SERI {

void CBinaryDecoder::reset(std::int32_t size, bool good)
{
    m_size = std::max(size, 0);
    m_position = 0;
    // An empty source is not good from the start, even when the caller passes `good`.
    m_good = good && m_size > 0;
}

bool CBinaryDecoder::checkForRead(std::size_t size)
{
    if (!m_good) {
        return false;
    }
    // The position never exceeds the size, so the difference is not negative and the cast cannot
    // wrap.
    if (static_cast<std::size_t>(m_size - m_position) < size) {
        // With the flag cleared, later calls return at the first test, which is why the error is
        // traced only once.
        m_good = false;
        if (m_reporting.tracesShortReads) {
            traceSerialError(std::string(m_reporting.source) + "::checkForRead tried to read behind end!");
        }
        return false;
    }
    return true;
}

bool CBinaryDecoder::checkLength(std::uint32_t length, std::int32_t rollback, const char* what)
{
    // Counted behind the length field: a string at position 20 of a 26-byte source has 4 bytes
    // left, so a length of 10 fails and the position returns to 20.
    const auto left = static_cast<std::uint32_t>(m_size - m_position);
    if (length <= left) {
        return true;
    }
    if (m_reporting.tracesShortReads) {
        traceSerialError(std::string(m_reporting.source) + ": ", std::string(what) + " of " + std::to_string(length) +
                                                                     " bytes with only " + std::to_string(left) +
                                                                     " left at position " + std::to_string(m_position));
    }
    m_good = false;
    m_position = rollback;
    return false;
}

bool CBinaryDecoder::take(void* destination, std::int32_t count)
{
    // An empty string or array ends here as a success without bothering the source.
    if (count <= 0) {
        return true;
    }
    if (!fetch(m_position, destination, count)) {
        m_good = false;
        return false;
    }
    // Moves only after the fetch succeeded; `readByteArrayLength` relies on this, as it recognises
    // a good read by the moved position.
    m_position += count;
    return true;
}

bool CBinaryDecoder::takeLittleEndian(std::size_t size, std::uint64_t& value)
{
    std::array<std::uint8_t, 8> bytes{};
    if (!checkForRead(size) || !take(bytes.data(), static_cast<std::int32_t>(size))) {
        return false;
    }
    value = 0;
    for (std::size_t i = 0; i < size; ++i) {
        // The bytes 34 12 give 0x34 | 0x12 << 8 = 0x1234, whatever the byte order of the machine.
        value |= std::uint64_t{bytes[i]} << (8 * i);
    }
    return true;
}

template <typename T> BTI::ITypedReader& CBinaryDecoder::readValue(T& value)
{
    std::uint64_t bits = 0;
    if (!takeLittleEndian(sizeof(T), bits)) {
        return *this;
    }
    if constexpr (std::is_same_v<T, float>) {
        value = std::bit_cast<float>(static_cast<std::uint32_t>(bits));
    } else if constexpr (std::is_same_v<T, double>) {
        value = std::bit_cast<double>(bits);
    } else {
        // Narrowing restores the sign: the bytes FE FF read as a 16-bit signed value give -2.
        value = static_cast<T>(bits);
    }
    return *this;
}

BTI::ITypedReader& CBinaryDecoder::readUChar(std::uint8_t& value)
{
    return readValue(value);
}

BTI::ITypedReader& CBinaryDecoder::readChar(char& value)
{
    return readValue(value);
}

BTI::ITypedReader& CBinaryDecoder::readUShort(std::uint16_t& value)
{
    return readValue(value);
}

BTI::ITypedReader& CBinaryDecoder::readShort(std::int16_t& value)
{
    return readValue(value);
}

BTI::ITypedReader& CBinaryDecoder::readULong(std::uint32_t& value)
{
    return readValue(value);
}

BTI::ITypedReader& CBinaryDecoder::readLong(std::int32_t& value)
{
    return readValue(value);
}

BTI::ITypedReader& CBinaryDecoder::readFloat(float& value)
{
    return readValue(value);
}

BTI::ITypedReader& CBinaryDecoder::readDouble(double& value)
{
    return readValue(value);
}

BTI::ITypedReader& CBinaryDecoder::readString(std::string& value)
{
    const std::int32_t start = m_position;
    std::uint64_t length = 0;
    if (!takeLittleEndian(2, length) || !checkLength(static_cast<std::uint32_t>(length), start, "string")) {
        return *this;
    }
    // A local string, so that a failing fetch leaves `value` as it was; the position then stays
    // behind the length field.
    std::string text(static_cast<std::size_t>(length), '\0');
    if (!take(text.data(), static_cast<std::int32_t>(length))) {
        return *this;
    }
    value = std::move(text);
    // The bytes are taken like a raw read: reaching the end ends being good.
    if (length > 0) {
        m_good = m_position < m_size;
    }
    return *this;
}

BTI::ITypedReader& CBinaryDecoder::readByteArray(BTI::CByteArray& value)
{
    const std::int32_t start = m_position;
    CByteArrayLength head;
    // The helper calls back into this object's `readUShort` and `readULong`, which have already
    // cleared `m_good` when it fails; only the position is left to restore.
    if (!readByteArrayLength(*this, head)) {
        m_position = start;
        return *this;
    }
    // Only the old 16-bit zero leaves `value` alone; a zero in the current form goes on and
    // assigns no bytes.
    if (head.shortForm && head.length == 0) {
        return *this;
    }
    // For FF FF 12 34 the word 0x3412 is already consumed, so going back two bytes lets the check
    // and the copy cover all 65535 bytes.
    if (head.firstBytesTaken) {
        // The oldest form: the word after the mark begins the array.
        m_position -= 2;
    }
    if (!checkLength(head.length, start, "byte array")) {
        return *this;
    }
    std::vector<std::uint8_t> bytes(head.length);
    if (!take(bytes.data(), static_cast<std::int32_t>(head.length))) {
        return *this;
    }
    value.assign(bytes.data(), head.length);
    if (head.length > 0) {
        m_good = m_position < m_size;
    }
    return *this;
}

std::int32_t CBinaryDecoder::readRaw(void* buffer, std::int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    // A fixed-size value that ends the source leaves the reader good, so the position has to be
    // tested as well.
    if (!VXK_CHECK(buffer != nullptr, m_reporting.source, m_reporting.nullBufferId) || !m_good ||
        m_position >= m_size) {
        return 0;
    }
    const std::int32_t taken = std::min(count, m_size - m_position);
    if (!take(buffer, taken)) {
        return 0;
    }
    m_good = m_position < m_size;
    return taken;
}

void CBinaryDecoder::seek(std::int32_t position)
{
    if (!VXK_CHECK(position >= 0, m_reporting.source, m_reporting.negativeSeekId)) {
        return;
    }
    // The position stays where it was, and a later seek to a position inside the source can still
    // make the reader good.
    if (position >= m_size) {
        m_good = false;
        return;
    }
    m_position = position;
    m_good = moveTo(position);
}

}  // namespace SERI
