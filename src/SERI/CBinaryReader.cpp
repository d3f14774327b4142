#include "SERI/CBinaryReader.h"

#include "SERI/SerialTrace.h"

#include <algorithm>
#include <cstring>
#include <string>
#include <utility>

namespace SERI {

CBinaryReader::CBinaryReader(MMU::CRcPtr<FSAI::IReader> file)
    : CBinaryDecoder({"CBinaryReader", 280, 293, false}), m_file(std::move(file))
{
    if (m_file.isNull() || !m_file->isGood()) {
        return;
    }
    m_file->seek(0, FSAI::kSeekFromEnd);
    const std::int32_t size = m_file->tell();
    if (size <= 0) {
        return;
    }
    reset(size, true);  // the window is cut to the size
    if (!loadWindow(0)) {
        reset(size, false);
    }
}

void CBinaryReader::fail(std::int32_t offset)
{
    traceSerialError("CBinaryReader: the file could not be read ", "at offset " + std::to_string(offset));
}

bool CBinaryReader::readFileAt(std::int32_t offset, void* destination, std::int32_t count)
{
    m_file->seek(offset, FSAI::kSeekFromStart);
    if (m_file->tell() != offset || m_file->read(destination, count) != count) {
        fail(offset);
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
    if (offset >= m_windowOffset && offset < windowEnd) {
        kept = windowEnd - offset;
        std::memmove(m_window.data(), m_window.data() + (offset - m_windowOffset), static_cast<std::size_t>(kept));
    }
    const std::int32_t length = std::min(kWindowSize, getSize() - offset);
    m_windowOffset = offset;
    m_windowLength = 0;
    if (length <= 0 || (length > kept && !readFileAt(offset + kept, m_window.data() + kept, length - kept))) {
        return false;
    }
    m_windowLength = length;
    return true;
}

bool CBinaryReader::fetch(std::int32_t offset, void* destination, std::int32_t count)
{
    auto* out = static_cast<std::uint8_t*>(destination);
    if (count <= kWindowSize) {
        const bool inWindow = offset >= m_windowOffset && offset + count <= m_windowOffset + m_windowLength;
        if (!inWindow && !loadWindow(offset)) {
            return false;
        }
        std::memcpy(out, m_window.data() + (offset - m_windowOffset), static_cast<std::size_t>(count));
        return true;
    }
    // Larger than the window: what the window still holds, then the rest
    // straight from the file.
    std::int32_t fromWindow = 0;
    if (const std::int32_t windowEnd = m_windowOffset + m_windowLength;
        offset >= m_windowOffset && offset < windowEnd) {
        fromWindow = windowEnd - offset;
        std::memcpy(out, m_window.data() + (offset - m_windowOffset), static_cast<std::size_t>(fromWindow));
    }
    if (!readFileAt(offset + fromWindow, out + fromWindow, count - fromWindow)) {
        return false;
    }
    const std::int32_t behind = offset + count;
    return behind >= getSize() || loadWindow(behind);
}

}  // namespace SERI
