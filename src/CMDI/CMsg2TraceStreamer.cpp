#include "CMDI/CMsg2TraceStreamer.h"

#include "CMDI/ICmd.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CStringBufferWriter.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/ISimpleAttribute.h"

namespace CMDI {

CMsg2TraceStreamer::CMsg2TraceStreamer(std::string& target, bool showNested)
    : m_target(&target), m_showNested(showNested), m_context(*this)
{
}

std::string CMsg2TraceStreamer::describe(ICmd& command, bool withNested)
{
    return describeObject(command, withNested && command.isPlainCommand());
}

std::string CMsg2TraceStreamer::describeObject(SERI::IComplexType& object, bool withNested)
{
    std::string text;
    CMsg2TraceStreamer streamer(text, withNested);
    streamer.streamComplexType(object);
    return text;
}

template <typename Write> SERI::IOutputStreamer& CMsg2TraceStreamer::appendValue(Write&& write)
{
    std::string value;
    {
        SERI::CStringBufferWriter writer(value);
        write(writer);
        writer.flush();
    }
    while (!value.empty() && value.back() == ' ') {
        value.pop_back();
    }
    m_target->append(value);
    return *this;
}

void CMsg2TraceStreamer::appendSeparator()
{
    m_target->append(static_cast<std::size_t>(2 * m_level), ' ');
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeChar(char value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeChar(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeByteArray(const BTI::CByteArray& value)
{
    return appendValue([&value](SERI::CStringBufferWriter& writer) { writer.writeByteArray(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeBool(bool value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeBool(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeUChar(std::uint8_t value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeUChar(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeString(const std::string& value)
{
    return appendValue([&value](SERI::CStringBufferWriter& writer) { writer.writeString(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeDouble(double value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeDouble(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeFloat(float value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeFloat(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeLong(std::int32_t value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeLong(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeULong(std::uint32_t value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeULong(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeShort(std::int16_t value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeShort(value); });
}

SERI::IOutputStreamer& CMsg2TraceStreamer::writeUShort(std::uint16_t value)
{
    return appendValue([value](SERI::CStringBufferWriter& writer) { writer.writeUShort(value); });
}

void CMsg2TraceStreamer::writeSimpleAttribute(SERI::ISimpleAttribute& attribute)
{
    appendSeparator();
    m_target->append(attribute.getName()).append("=");
    attribute.write(*this);
}

void CMsg2TraceStreamer::writeComplexAttribute(SERI::CComplexAttribute& attribute)
{
    SERI::IComplexType* object = attribute.getObject();
    if (!m_showNested || object == nullptr) {
        return;
    }
    appendSeparator();
    m_target->append(attribute.getName()).append(": ").append(object->getClassName());
    ++m_level;
    object->write(*this);
    --m_level;
}

void CMsg2TraceStreamer::writeCollection(SERI::ICollectionAttribute& collection)
{
    appendSeparator();
    m_target->append(collection.getName()).append("[").append(std::to_string(collection.getElementCount())).append("]");
}

void CMsg2TraceStreamer::writeComplexType(SERI::IComplexType& object)
{
    m_target->append(object.getClassName());
    object.write(*this);
}

std::int32_t CMsg2TraceStreamer::writeRaw(const char* text, std::int32_t length)
{
    if (text != nullptr && length > 0) {
        m_target->append(text, static_cast<std::size_t>(length));
    }
    return length;
}

}  // namespace CMDI
