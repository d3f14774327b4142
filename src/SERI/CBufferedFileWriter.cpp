#include "SERI/CBufferedFileWriter.h"

#include "SERI/CBinaryBufferWriter.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/FileAccess.h"
#include "SERI/SerialTrace.h"

namespace SERI {

CBufferedFileWriter::CBufferedFileWriter(std::int32_t mode, const std::string& name, bool binary)
    : m_file(openFileWriter(mode, name, "CBufferedFileWriter"))
{
    if (m_file == nullptr || !m_file->isGood()) {
        traceSerialError("CBufferedFileWriter: cannot write the file ", name);
        return;
    }
    if (binary) {
        m_inner = std::make_unique<CBinaryBufferWriter>(m_buffer, this, kFlushThreshold);
    } else {
        m_inner = std::make_unique<CStringBufferWriter>(m_buffer, this, kFlushThreshold);
    }
}

CBufferedFileWriter::~CBufferedFileWriter()
{
    m_inner.reset();
    m_file.reset();
}

bool CBufferedFileWriter::commit()
{
    if (m_inner == nullptr || m_file == nullptr) {
        return false;
    }
    flush();
    const bool stored = m_file->isGood() && m_file->commit();
    m_inner.reset();
    m_file.reset();
    return stored;
}

void CBufferedFileWriter::flush()
{
    if (m_inner == nullptr || m_file == nullptr) {
        return;
    }
    m_inner->flush();
    if (!m_buffer.empty() && m_file->isGood()) {
        // A short write leaves the file not good, which `commit` reports.
        m_file->write(m_buffer.data(), static_cast<std::int32_t>(m_buffer.size()));
    }
    m_buffer.clear();
}

std::int32_t CBufferedFileWriter::getSize() const
{
    if (m_inner == nullptr || m_file == nullptr || !m_file->isGood()) {
        return 0;
    }
    return m_file->tell() + m_inner->getSize();
}

bool CBufferedFileWriter::isGood() const
{
    return m_file != nullptr && m_file->isGood();
}

BTI::ITypedWriter& CBufferedFileWriter::writeUChar(std::uint8_t value)
{
    if (canWrite()) {
        m_inner->writeUChar(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeText(const char* text)
{
    if (canWrite()) {
        m_inner->writeText(text);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeByteArray(const BTI::CByteArray& value)
{
    if (canWrite()) {
        m_inner->writeByteArray(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeUShort(std::uint16_t value)
{
    if (canWrite()) {
        m_inner->writeUShort(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeULong(std::uint32_t value)
{
    if (canWrite()) {
        m_inner->writeULong(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeString(const std::string& value)
{
    if (canWrite()) {
        m_inner->writeString(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeShort(std::int16_t value)
{
    if (canWrite()) {
        m_inner->writeShort(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeLong(std::int32_t value)
{
    if (canWrite()) {
        m_inner->writeLong(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeFloat(float value)
{
    if (canWrite()) {
        m_inner->writeFloat(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeDouble(double value)
{
    if (canWrite()) {
        m_inner->writeDouble(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeChar(char value)
{
    if (canWrite()) {
        m_inner->writeChar(value);
    }
    return *this;
}

BTI::ITypedWriter& CBufferedFileWriter::writeBool(bool value)
{
    if (canWrite()) {
        m_inner->writeBool(value);
    }
    return *this;
}

void CBufferedFileWriter::setWritePosition(std::int32_t position)
{
    if (!canWrite()) {
        return;
    }
    flush();
    m_file->seek(position, FSAI::kSeekFromStart);
}

std::int32_t CBufferedFileWriter::writeRaw(const void* bytes, std::int32_t count)
{
    return canWrite() ? m_inner->writeRaw(bytes, count) : 0;
}

}  // namespace SERI
