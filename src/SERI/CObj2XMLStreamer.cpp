#include "SERI/CObj2XMLStreamer.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "BTI/ITypedWriter.h"

namespace SERI {

namespace {

constexpr std::string_view kLineEnd = "\r\n";
constexpr std::string_view kIndentation = "  ";

}  // namespace

CObj2XMLStreamer::CObj2XMLStreamer(BTI::ITypedWriter& writer, ObjectList* objectList)
    : IOutputStreamer(objectList), m_writer(&writer), m_context(*this)
{
}

std::int32_t CObj2XMLStreamer::getPosition() const
{
    return m_writer->getSize();
}

bool CObj2XMLStreamer::isGood() const
{
    return getState() == kStateGood && m_writer->isGood();
}

void CObj2XMLStreamer::seek(std::int32_t position)
{
    m_writer->setWritePosition(position);
}

void CObj2XMLStreamer::flush()
{
    m_writer->flush();
}

void CObj2XMLStreamer::putText(std::string_view text)
{
    m_writer->writeRaw(text.data(), static_cast<std::int32_t>(text.size()));
}

void CObj2XMLStreamer::putIndentation(std::int32_t depth)
{
    for (std::int32_t i = 0; i < depth; ++i) {
        putText(kIndentation);
    }
}

void CObj2XMLStreamer::checkWriter()
{
    if (!m_writer->isGood()) {
        setReadWriteError();
    }
}

IOutputStreamer& CObj2XMLStreamer::writeChar(char value)
{
    if (m_writer->isGood()) {
        m_writer->writeChar(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeUChar(std::uint8_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeUChar(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeByteArray(const BTI::CByteArray& value)
{
    if (m_writer->isGood()) {
        m_writer->writeByteArray(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeBool(bool value)
{
    if (m_writer->isGood()) {
        m_writer->writeBool(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeString(const std::string& value)
{
    if (m_writer->isGood()) {
        m_writer->writeString(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeDouble(double value)
{
    if (m_writer->isGood()) {
        m_writer->writeDouble(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeFloat(float value)
{
    if (m_writer->isGood()) {
        m_writer->writeFloat(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeLong(std::int32_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeLong(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeULong(std::uint32_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeULong(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeShort(std::int16_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeShort(value);
    }
    return *this;
}

IOutputStreamer& CObj2XMLStreamer::writeUShort(std::uint16_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeUShort(value);
    }
    return *this;
}

void CObj2XMLStreamer::writeComplexType(IComplexType& object)
{
    putIndentation(m_depth);
    putText("<");
    putText(object.getClassName());
    putText(" ID=\"");
    writeLong(object.getObjectId());
    putText("\" ");
    putText(" VERSION=\"");
    writeLong(object.getVersion());
    putText("\">");
    putText(kLineEnd);
    ++m_depth;
    object.write(*this);
    --m_depth;
    putIndentation(m_depth);
    putText("</");
    putText(object.getClassName());
    putText(">");
    putText(kLineEnd);
    checkWriter();
}

void CObj2XMLStreamer::writeSimpleAttribute(ISimpleAttribute& attribute)
{
    if (!attribute.isMandatory() && attribute.isDefault()) {
        return;
    }
    putIndentation(m_depth);
    putText("<");
    putText(attribute.getName());
    putText(">");
    attribute.write(*this);
    putText("</");
    putText(attribute.getName());
    putText(">");
    putText(kLineEnd);
    checkWriter();
}

void CObj2XMLStreamer::writeComplexAttribute(CComplexAttribute& attribute)
{
    putIndentation(m_depth);
    putText("<");
    putText(attribute.getName());
    putText(" TYPE=");
    writeString(attribute.getClassName());
    if (attribute.isNull()) {
        // The next element follows on the same line.
        putText("/>");
        checkWriter();
        return;
    }
    putText(">");
    putText(kLineEnd);
    ++m_depth;
    attribute.write(*this);
    --m_depth;
    putIndentation(m_depth);
    putText("</");
    putText(attribute.getName());
    putText(">");
    putText(kLineEnd);
    checkWriter();
}

void CObj2XMLStreamer::writeCollection(ICollectionAttribute& collection)
{
    putIndentation(m_depth);
    putText("<");
    putText(collection.getName());
    putText(" SIZE=\"");
    writeLong(collection.getElementCount());
    putText("\">");
    putText(kLineEnd);
    ++m_depth;
    putIndentation(m_depth);
    collection.write(*this);
    --m_depth;
    putText(kLineEnd);
    putIndentation(m_depth);
    putText("</");
    putText(collection.getName());
    putText(">");
    putText(kLineEnd);
    checkWriter();
}

std::int32_t CObj2XMLStreamer::writeRaw(const char* text, std::int32_t length)
{
    return m_writer->writeRaw(text, length);
}

}  // namespace SERI
