#include "SPDS/CSpdWriter.h"

#include "SPDS/CSpdSender.h"

#include <utility>

namespace SPDS {

CSpdWriter::CSpdWriter(std::int32_t channelId, SPDI::IProtokollCB* callback, CSpdSender* sender)
    : m_channelId(channelId), m_writer(m_buffer), m_sender(sender), m_callback(callback)
{
}

CSpdWriter::~CSpdWriter()
{
    flushMessage();
}

std::int32_t CSpdWriter::flushMessage()
{
    m_writer.flush();
    if (m_buffer.empty() || m_sender == nullptr) {
        return 0;
    }
    std::string message;
    message.swap(m_buffer);
    return m_sender->send(m_channelId, std::move(message), m_callback);
}

void CSpdWriter::flush()
{
    flushMessage();
}

std::int32_t CSpdWriter::getSize() const
{
    return m_writer.getSize();
}

bool CSpdWriter::isGood() const
{
    return m_writer.isGood();
}

BTI::ITypedWriter& CSpdWriter::writeUChar(std::uint8_t value)
{
    m_writer.writeUChar(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeText(const char* text)
{
    m_writer.writeText(text);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeByteArray(const BTI::CByteArray& value)
{
    m_writer.writeByteArray(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeUShort(std::uint16_t value)
{
    m_writer.writeUShort(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeULong(std::uint32_t value)
{
    m_writer.writeULong(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeString(const std::string& value)
{
    m_writer.writeString(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeShort(std::int16_t value)
{
    m_writer.writeShort(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeLong(std::int32_t value)
{
    m_writer.writeLong(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeFloat(float value)
{
    m_writer.writeFloat(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeDouble(double value)
{
    m_writer.writeDouble(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeChar(char value)
{
    m_writer.writeChar(value);
    return *this;
}

BTI::ITypedWriter& CSpdWriter::writeBool(bool value)
{
    m_writer.writeBool(value);
    return *this;
}

std::int32_t CSpdWriter::writeRaw(const void* bytes, std::int32_t count)
{
    return m_writer.writeRaw(bytes, count);
}

}  // namespace SPDS
