#include "SERI/CChunkedBufferWriter.h"

namespace SERI {

CChunkedBufferWriter::CChunkedBufferWriter(std::string& target, IStringBufferCB* callback, std::uint32_t threshold,
                                           std::size_t spillAt)
    : m_sink(target, callback, threshold), m_spillAt(spillAt)
{
}

CChunkedBufferWriter::~CChunkedBufferWriter()
{
    CChunkedBufferWriter::flush();
}

void CChunkedBufferWriter::flush()
{
    m_sink.append(m_chunk.data(), m_chunkUsed);
    m_chunkUsed = 0;
}

std::int32_t CChunkedBufferWriter::getSize() const
{
    return static_cast<std::int32_t>(m_sink.getSize() + m_chunkUsed);
}

void CChunkedBufferWriter::makeRoom()
{
    if (m_chunkUsed >= m_spillAt) {
        // The chunk is empty before the callback runs: a callback that
        // flushes this writer must not append it a second time.
        const std::size_t used = m_chunkUsed;
        m_chunkUsed = 0;
        m_sink.appendWithNotification(m_chunk.data(), used);
    }
}

std::int32_t CChunkedBufferWriter::writeRaw(const void* bytes, std::int32_t count)
{
    flush();
    if (count <= 0 || bytes == nullptr) {
        return 0;
    }
    m_sink.appendWithNotification(static_cast<const char*>(bytes), static_cast<std::size_t>(count));
    return count;
}

}  // namespace SERI
