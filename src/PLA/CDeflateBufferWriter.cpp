#include "PLA/CDeflateBufferWriter.h"

#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace PLA {

namespace {

constexpr int kWindowBits = 15;
constexpr int kMemoryLevel = 8;

}  // namespace

CDeflateBufferWriter::CDeflateBufferWriter(std::string& target, bool compress) : m_target(target)
{
    m_result = deflateInit2(&m_stream, compress ? Z_DEFAULT_COMPRESSION : Z_NO_COMPRESSION, Z_DEFLATED, kWindowBits,
                            kMemoryLevel, Z_DEFAULT_STRATEGY);
    m_streamReady = m_result == Z_OK;
    if (!m_streamReady && TCSI::isTraceLevelEnabled(TCSI::Channel::PLA, TCSI::kError)) {
        TCSI::trace(TCSI::Channel::PLA, TCSI::kError, TCSI::kDefault, "PLA::CDeflateBufferWriter failed to init");
    }
    m_stream.next_out = m_chunk.data();
    m_stream.avail_out = static_cast<uInt>(m_chunk.size());
}

CDeflateBufferWriter::~CDeflateBufferWriter()
{
    if (!m_streamReady) {
        return;
    }
    if (!m_finished && isGood()) {
        flush();
    }
    deflateEnd(&m_stream);
}

void CDeflateBufferWriter::flush()
{
    if (m_finished || !isGood()) {
        return;
    }
    int state = Z_OK;
    do {
        state = deflate(&m_stream, Z_FINISH);
        if (state != Z_OK && state != Z_STREAM_END && state != Z_BUF_ERROR) {
            m_result = state;
            return;
        }
        if (m_stream.avail_out == 0) {
            appendChunk(m_chunk.size());
        }
    } while (state != Z_STREAM_END);
    appendChunk(m_chunk.size() - m_stream.avail_out);
    m_result = deflateReset(&m_stream);
    m_finished = true;
}

std::int32_t CDeflateBufferWriter::getSize() const
{
    return m_appended + static_cast<std::int32_t>(m_chunk.size() - m_stream.avail_out);
}

void CDeflateBufferWriter::appendChunk(std::size_t size)
{
    m_target.append(reinterpret_cast<const char*>(m_chunk.data()), size);
    m_appended += static_cast<std::int32_t>(size);
    m_stream.next_out = m_chunk.data();
    m_stream.avail_out = static_cast<uInt>(m_chunk.size());
}

bool CDeflateBufferWriter::checkGood() const
{
    return VXK_CHECK(isGood(), "CDeflateBufferWriter", 139);
}

void CDeflateBufferWriter::deflateEncoded()
{
    m_encoder.flush();
    m_finished = false;
    m_stream.next_in = reinterpret_cast<Bytef*>(m_encoded.data());
    m_stream.avail_in = static_cast<uInt>(m_encoded.size());
    while (m_stream.avail_in > 0) {
        const int state = deflate(&m_stream, Z_NO_FLUSH);
        if (state != Z_OK) {
            m_result = state;
            break;
        }
        if (m_stream.avail_out == 0) {
            appendChunk(m_chunk.size());
        }
    }
    m_stream.next_in = nullptr;
    m_stream.avail_in = 0;
    m_encoded.clear();
}

BTI::ITypedWriter& CDeflateBufferWriter::writeUChar(std::uint8_t value)
{
    if (checkGood()) {
        m_encoder.writeUChar(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeText(const char* text)
{
    if (checkGood()) {
        m_encoder.writeText(text);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeByteArray(const BTI::CByteArray& value)
{
    if (checkGood()) {
        m_encoder.writeByteArray(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeUShort(std::uint16_t value)
{
    if (checkGood()) {
        m_encoder.writeUShort(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeULong(std::uint32_t value)
{
    if (checkGood()) {
        m_encoder.writeULong(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeString(const std::string& value)
{
    if (checkGood()) {
        m_encoder.writeString(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeShort(std::int16_t value)
{
    if (checkGood()) {
        m_encoder.writeShort(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeLong(std::int32_t value)
{
    if (checkGood()) {
        m_encoder.writeLong(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeFloat(float value)
{
    if (checkGood()) {
        m_encoder.writeFloat(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeDouble(double value)
{
    if (checkGood()) {
        m_encoder.writeDouble(value);
        deflateEncoded();
    }
    return *this;
}

BTI::ITypedWriter& CDeflateBufferWriter::writeChar(char value)
{
    if (checkGood()) {
        m_encoder.writeChar(value);
        deflateEncoded();
    }
    return *this;
}

void CDeflateBufferWriter::setWritePosition(std::int32_t /*position*/)
{
    m_result = Z_ERRNO;
}

std::int32_t CDeflateBufferWriter::writeRaw(const void* bytes, std::int32_t count)
{
    if (!checkGood() || count <= 0) {
        return 0;
    }
    const std::int32_t written = m_encoder.writeRaw(bytes, count);
    deflateEncoded();
    return written;
}

}  // namespace PLA
