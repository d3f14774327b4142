#include "SERI/CTypedWriterStreamer.h"

#include "BTI/ITypedWriter.h"

namespace SERI {

CTypedWriterStreamer::CTypedWriterStreamer(BTI::ITypedWriter& writer, ObjectList* objectList)
    : IOutputStreamer(objectList), m_writer(&writer)
{
}

std::int32_t CTypedWriterStreamer::getPosition() const
{
    return m_writer->getSize();
}

bool CTypedWriterStreamer::isGood() const
{
    return getState() == kStateGood && m_writer->isGood();
}

void CTypedWriterStreamer::seek(std::int32_t position)
{
    m_writer->setWritePosition(position);
}

void CTypedWriterStreamer::flush()
{
    m_writer->flush();
}

void CTypedWriterStreamer::putText(std::string_view text)
{
    m_writer->writeRaw(text.data(), static_cast<std::int32_t>(text.size()));
}

void CTypedWriterStreamer::putIndentation()
{
    for (std::int32_t i = 0; i < m_depth; ++i) {
        putText("  ");
    }
}

void CTypedWriterStreamer::checkWriter()
{
    if (!m_writer->isGood()) {
        setReadWriteError();
    }
}

IOutputStreamer& CTypedWriterStreamer::writeChar(char value)
{
    if (m_writer->isGood()) {
        m_writer->writeChar(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeUChar(std::uint8_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeUChar(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeByteArray(const BTI::CByteArray& value)
{
    if (m_writer->isGood()) {
        m_writer->writeByteArray(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeBool(bool value)
{
    if (m_writer->isGood()) {
        m_writer->writeBool(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeString(const std::string& value)
{
    if (m_writer->isGood()) {
        m_writer->writeString(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeDouble(double value)
{
    if (m_writer->isGood()) {
        m_writer->writeDouble(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeFloat(float value)
{
    if (m_writer->isGood()) {
        m_writer->writeFloat(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeLong(std::int32_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeLong(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeULong(std::uint32_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeULong(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeShort(std::int16_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeShort(value);
    }
    return *this;
}

IOutputStreamer& CTypedWriterStreamer::writeUShort(std::uint16_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeUShort(value);
    }
    return *this;
}

std::int32_t CTypedWriterStreamer::writeRaw(const char* text, std::int32_t length)
{
    return m_writer->writeRaw(text, length);
}

}  // namespace SERI
