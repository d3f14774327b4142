/*
 * Decodes the binary encoding from a file, keeping a window of it in memory. A typed read checks
 * the range against the file size and then takes its bytes through `copyBytes`, which serves small
 * requests from the window and reads the bulk of large ones straight from the file. The window
 * follows the position: it is reloaded when a request does not lie wholly inside it. File errors
 * and values that do not fit both clear `m_good`, which stops reading until a seek inside the file
 * loads a window again.
 */
#include "SERI/CBinaryReader.h"

#include "SERI/ByteArrayLength.h"
#include "SERI/SerialTrace.h"
#include "BTI/CByteArray.h"
#include "TCSI/Assert.h"

#include <algorithm>
#include <bit>
#include <cstring>
#include <utility>
#include <vector>

namespace SERI {

CBinaryReader::CBinaryReader(MMU::CRcPtr<FSAI::IReader> file) : m_file(std::move(file))
{
    if (m_file.isNull() || !m_file->isGood()) {
        return;
    }
    // The size is found by going to the end; the first window load moves the file back to the
    // start. A missing, failed or empty file returns before `m_size` and `m_good` are set here.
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
    // Only file errors come through here and are traced; a value that runs past the end just
    // clears `m_good` without a trace.
    m_good = false;
    traceSerialError("CBinaryReader: the file could not be read ", what);
}

bool CBinaryReader::readFileAt(std::int32_t offset, void* destination, std::int32_t count)
{
    m_file->seek(offset, FSAI::kSeekFromStart);
    // The result of the seek is judged by asking for the position afterwards.
    if (m_file->tell() != offset) {
        fail(("at offset " + std::to_string(offset)).c_str());
        return false;
    }
    // The callers ask only for ranges inside the size found at the start, so a short read counts
    // as a file error.
    if (m_file->read(destination, count) != count) {
        fail(("at offset " + std::to_string(offset)).c_str());
        return false;
    }
    return true;
}

bool CBinaryReader::loadWindow(std::int32_t offset)
{
    // What the window holds from `offset` on is kept and the file is read on
    // behind it, so the file is read front to back: a member of a compressed
    // archive then goes on streaming instead of being unpacked once more.
    std::int32_t kept = 0;
    const std::int32_t windowEnd = m_windowOffset + m_windowLength;
    // An empty window has its end at its offset, so nothing is kept. With a window of 100 bytes at
    // offset 0 and a request at 90 in a long file, 10 bytes would be kept and 90 read from offset
    // 100.
    if (offset >= m_windowOffset && offset < windowEnd) {
        kept = windowEnd - offset;
        // Source and target can overlap, which memcpy does not allow.
        std::memmove(m_window.data(), m_window.data() + (offset - m_windowOffset), static_cast<std::size_t>(kept));
    }
    const std::int32_t length = std::min(kWindowSize, m_size - offset);
    m_windowOffset = offset;
    // Emptied before the file is read: if that fails, no later request can mistake the
    // half-replaced contents for file data.
    m_windowLength = 0;
    // When the kept bytes already reach the end of the file, `length` equals `kept` and the file
    // is not touched.
    if (length <= 0 || (length > kept && !readFileAt(offset + kept, m_window.data() + kept, length - kept))) {
        return false;
    }
    m_windowLength = length;
    return true;
}

// Copies from the current position, which moves only once all bytes have arrived. The caller must
// have checked that the range lies inside the file.
bool CBinaryReader::copyBytes(void* destination, std::int32_t count)
{
    if (count <= 0) {
        return true;
    }
    auto* out = static_cast<std::uint8_t*>(destination);
    if (count <= kWindowSize) {
        // The lower bound matters too: `readByteArray` steps back two bytes, which can put the
        // position in front of a window loaded just before.
        const bool inWindow = m_position >= m_windowOffset && m_position + count <= m_windowOffset + m_windowLength;
        if (!inWindow && !loadWindow(m_position)) {
            return false;
        }
        std::memcpy(out, m_window.data() + (m_position - m_windowOffset), static_cast<std::size_t>(count));
        m_position += count;
        return true;
    }
    // Larger than the window: what the window still holds, then the rest
    // straight from the file.
    std::int32_t fromWindow = 0;
    // With a 100-byte window at offset 0, position 60 and 250 bytes wanted, 40 come from the
    // window and 210 from the file at offset 100; the next window starts at 310.
    if (const std::int32_t windowEnd = m_windowOffset + m_windowLength;
        m_position >= m_windowOffset && m_position < windowEnd) {
        fromWindow = windowEnd - m_position;
        std::memcpy(out, m_window.data() + (m_position - m_windowOffset), static_cast<std::size_t>(fromWindow));
    }
    if (!readFileAt(m_position + fromWindow, out + fromWindow, count - fromWindow)) {
        return false;
    }
    m_position += count;
    // At the end there is nothing to load, and `loadWindow` would answer false for that and turn a
    // complete read into a failure.
    return m_position >= m_size || loadWindow(m_position);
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
    // Only the position goes back; the window is brought in line by the next copy or seek.
    m_position = rollback;
    return false;
}

std::uint64_t CBinaryReader::takeLittleEndian(std::size_t size)
{
    std::array<std::uint8_t, 8> bytes{};
    if (!copyBytes(bytes.data(), static_cast<std::int32_t>(size))) {
        // This 0 looks like a real value, so callers must test `m_good` before they use the
        // result.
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
        // The flag is tested again because the file can fail after the range check passed; `value`
        // then stays untouched. The other fixed-size reads follow the same pattern.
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
        // The bytes 00 00 80 3F form 0x3F800000, which is 1.0f.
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
    // `m_good` comes first: a failed read yields length 0, which would pass the length check and
    // replace `value` with an empty string.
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
    CByteArrayLength head;
    // The length words are read through this object's own `readUShort` and `readULong`, so they
    // use the window as well and a failure has already cleared `m_good`.
    if (!readByteArrayLength(*this, head)) {
        m_position = start;
        return *this;
    }
    // An old 16-bit zero keeps the caller's array; a zero length in the current form continues to
    // the assignment.
    if (head.shortForm && head.length == 0) {
        return *this;
    }
    if (head.firstBytesTaken) {
        // The oldest form: the word after the mark begins the array.
        m_position -= 2;
    }
    if (!checkLength(head.length, start)) {
        return *this;
    }
    // Allocated only after the length check, so a damaged length cannot ask for more than the file
    // still holds.
    std::vector<std::uint8_t> bytes(head.length);
    if (!copyBytes(bytes.data(), static_cast<std::int32_t>(head.length))) {
        return *this;
    }
    value.assign(bytes.data(), head.length);
    if (head.length > 0) {
        m_good = m_position < m_size;
    }
    return *this;
}

std::int32_t CBinaryReader::readRaw(void* buffer, std::int32_t count)
{
    if (count <= 0) {
        return 0;
    }
    if (!VXK_CHECK(buffer != nullptr, "CBinaryReader", 280) || !m_good || m_position >= m_size) {
        return 0;
    }
    // Asking for 100 bytes with 30 left delivers 30 and leaves the reader not good.
    const std::int32_t taken = std::min(count, m_size - m_position);
    if (!copyBytes(buffer, taken)) {
        return 0;
    }
    m_good = m_position < m_size;
    return taken;
}

void CBinaryReader::seek(std::int32_t position)
{
    if (!VXK_CHECK(position >= 0, "CBinaryReader", 293)) {
        return;
    }
    // Without a file there is nothing to load from. In both cases the position is kept.
    if (position >= m_size || m_file.isNull()) {
        m_good = false;
        return;
    }
    m_position = position;
    // This is what makes a stopped reader good again; if the load fails, the new position stays
    // but the reader is not good.
    m_good = loadWindow(position);
}

}  // namespace SERI
