#include "SERI/CObj2StringStreamer.h"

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

CObj2StringStreamer::CObj2StringStreamer(BTI::ITypedWriter& writer, ObjectList* objectList)
    : IOutputStreamer(objectList), m_writer(&writer), m_context(*this)
{
}

CObj2StringStreamer::CObj2StringStreamer(BTI::ITypedWriter& writer, IStreamer& sinkTarget, ObjectList* objectList)
    : IOutputStreamer(objectList), m_writer(&writer), m_context(sinkTarget)
{
}

std::int32_t CObj2StringStreamer::getPosition() const
{
    return m_writer->getSize();
}

bool CObj2StringStreamer::isGood() const
{
    return getState() == kStateGood && m_writer->isGood();
}

void CObj2StringStreamer::seek(std::int32_t position)
{
    m_writer->setWritePosition(position);
}

void CObj2StringStreamer::flush()
{
    m_writer->flush();
}

void CObj2StringStreamer::putText(std::string_view text)
{
    m_writer->writeRaw(text.data(), static_cast<std::int32_t>(text.size()));
}

void CObj2StringStreamer::putIndentation()
{
    for (std::int32_t i = 0; i < m_depth; ++i) {
        putText(kIndentation);
    }
}

void CObj2StringStreamer::checkWriter()
{
    if (!m_writer->isGood()) {
        setReadWriteError();
    }
}

IOutputStreamer& CObj2StringStreamer::writeChar(char value)
{
    if (m_writer->isGood()) {
        m_writer->writeChar(value);
        putText(" ");
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeUChar(std::uint8_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeUChar(value);
        putText(" ");
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeByteArray(const BTI::CByteArray& value)
{
    if (m_writer->isGood()) {
        m_writer->writeByteArray(value);
        putText(" ");
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeBool(bool value)
{
    if (m_writer->isGood()) {
        m_writer->writeBool(value);
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeString(const std::string& value)
{
    m_writer->writeString(value);
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeDouble(double value)
{
    if (m_writer->isGood()) {
        m_writer->writeDouble(value);
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeFloat(float value)
{
    if (m_writer->isGood()) {
        m_writer->writeFloat(value);
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeLong(std::int32_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeLong(value);
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeULong(std::uint32_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeULong(value);
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeShort(std::int16_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeShort(value);
    }
    return *this;
}

IOutputStreamer& CObj2StringStreamer::writeUShort(std::uint16_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeUShort(value);
    }
    return *this;
}

void CObj2StringStreamer::writeComplexType(IComplexType& object)
{
    putIndentation();
    putText(object.getClassName());
    putText(" ");
    writeUShort(object.getObjectId());
    putText(kLineEnd);
    ++m_depth;
    object.write(*this);
    --m_depth;
    putText(kLineEnd);
    checkWriter();
}

void CObj2StringStreamer::writeSimpleAttribute(ISimpleAttribute& attribute)
{
    putIndentation();
    putText(attribute.getName());
    putText("=");
    attribute.write(*this);
    putText(kLineEnd);
    checkWriter();
}

void CObj2StringStreamer::writeComplexAttribute(CComplexAttribute& attribute)
{
    putText(attribute.getName());
    putText("=");
    putText(attribute.getClassName());
    putText(kLineEnd);
    if (!attribute.isNull()) {
        ++m_depth;
        attribute.write(*this);
        --m_depth;
    }
    checkWriter();
}

void CObj2StringStreamer::writeCollection(ICollectionAttribute& collection)
{
    putIndentation();
    putText(collection.getName());
    putText(" ");
    writeLong(collection.getElementCount());
    putText("=");
    collection.write(*this);
    putText(kLineEnd);
    checkWriter();
}

std::int32_t CObj2StringStreamer::writeRaw(const char* text, std::int32_t length)
{
    return m_writer->writeRaw(text, length);
}

}  // namespace SERI
