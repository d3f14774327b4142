#include "TCS/CLogWriter.h"

#include "TCS/CLogController.h"
#include "SERI/CBinaryBufferWriter.h"

#include <utility>

namespace TCS {

CLogWriter::CLogWriter(CLogController* controller)
    : m_writer(std::make_unique<SERI::CBinaryBufferWriter>(m_buffer)), m_controller(controller)
{
}

CLogWriter::~CLogWriter()
{
    handOver();
}

std::string CLogWriter::takeRecord()
{
    m_writer->flush();
    std::string record = std::move(m_buffer);
    m_buffer.clear();
    m_writer = std::make_unique<SERI::CBinaryBufferWriter>(m_buffer);
    return record;
}

void CLogWriter::handOver()
{
    std::string record = takeRecord();
    if (m_controller != nullptr && !record.empty()) {
        m_controller->post(std::move(record));
    }
}

void CLogWriter::flush()
{
    handOver();
}

std::int32_t CLogWriter::getSize() const
{
    return m_writer->getSize();
}

BTI::ITypedWriter& CLogWriter::writeUChar(std::uint8_t value)
{
    m_writer->writeUChar(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeText(const char* text)
{
    m_writer->writeText(text);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeByteArray(const BTI::CByteArray& value)
{
    m_writer->writeByteArray(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeUShort(std::uint16_t value)
{
    m_writer->writeUShort(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeULong(std::uint32_t value)
{
    m_writer->writeULong(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeString(const std::string& value)
{
    m_writer->writeString(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeShort(std::int16_t value)
{
    m_writer->writeShort(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeLong(std::int32_t value)
{
    m_writer->writeLong(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeFloat(float value)
{
    m_writer->writeFloat(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeDouble(double value)
{
    m_writer->writeDouble(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeChar(char value)
{
    m_writer->writeChar(value);
    return *this;
}

BTI::ITypedWriter& CLogWriter::writeBool(bool value)
{
    m_writer->writeBool(value);
    return *this;
}

std::int32_t CLogWriter::writeRaw(const void* bytes, std::int32_t count)
{
    return m_writer->writeRaw(bytes, count);
}

}  // namespace TCS
