/*
 * Serves the decoder's byte requests from a block of memory that is only pointed to, so it must
 * stay alive and unchanged while values are read.
 */
#include "SERI/CBinaryBufferReader.h"

#include "TCSI/Assert.h"

#include <cstring>

namespace SERI {

namespace {
constexpr const char* kCBinaryBufferReaderSource = "CBinaryBufferReader";
}  // namespace

CBinaryBufferReader::CBinaryBufferReader() : CBinaryDecoder({kCBinaryBufferReaderSource, 179, 192, true})
{
}

CBinaryBufferReader::CBinaryBufferReader(const void* buffer, std::int32_t size) : CBinaryBufferReader()
{
    setBuffer(buffer, size);
}

void CBinaryBufferReader::setBuffer(const void* buffer, std::int32_t size)
{
    const bool valid = VXK_CHECK(buffer != nullptr && size >= 0, kCBinaryBufferReaderSource, 21);
    m_buffer = valid ? static_cast<const std::uint8_t*>(buffer) : nullptr;
    // A size of 0 passes the check above, yet the reader is not good afterwards.
    reset(valid ? size : 0, valid);
}

bool CBinaryBufferReader::fetch(std::int32_t offset, void* destination, std::int32_t count)
{
    // Needs no range check: the decoder compares with the size given to `reset` before it fetches.
    std::memcpy(destination, m_buffer + offset, static_cast<std::size_t>(count));
    return true;
}

}  // namespace SERI
