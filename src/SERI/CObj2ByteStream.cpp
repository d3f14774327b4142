#include "SERI/CObj2ByteStream.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "SERI/SerialTrace.h"
#include "BTI/ITypedWriter.h"

#include <string>

namespace SERI {

CObj2ByteStream::CObj2ByteStream(BTI::ITypedWriter& writer, ObjectList* objectList)
    : IOutputStreamer(objectList), m_writer(&writer), m_context(*this)
{
}

CObj2ByteStream::CObj2ByteStream(BTI::ITypedWriter& writer, IStreamer& sinkTarget, ObjectList* objectList)
    : IOutputStreamer(objectList), m_writer(&writer), m_context(sinkTarget)
{
}

std::int32_t CObj2ByteStream::getPosition() const
{
    return m_writer->getSize();
}

bool CObj2ByteStream::isGood() const
{
    return getState() == kStateGood && m_writer->isGood();
}

void CObj2ByteStream::seek(std::int32_t position)
{
    m_writer->setWritePosition(position);
}

void CObj2ByteStream::flush()
{
    m_writer->flush();
}

void CObj2ByteStream::checkWriter()
{
    if (!m_writer->isGood() && getState() == kStateGood) {
        traceSerialError("CObj2ByteStream: write error at position ", std::to_string(getPosition()));
        setReadWriteError();
    }
}

void CObj2ByteStream::writeText(const char* text)
{
    if (m_writer->isGood()) {
        m_writer->writeText(text);
    }
}

IOutputStreamer& CObj2ByteStream::writeChar(char value)
{
    if (m_writer->isGood()) {
        m_writer->writeChar(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeByteArray(const BTI::CByteArray& value)
{
    if (m_writer->isGood()) {
        m_writer->writeByteArray(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeBool(bool value)
{
    if (m_writer->isGood()) {
        m_writer->writeBool(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeUChar(std::uint8_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeUChar(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeString(const std::string& value)
{
    if (m_writer->isGood()) {
        m_writer->writeString(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeDouble(double value)
{
    if (m_writer->isGood()) {
        m_writer->writeDouble(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeFloat(float value)
{
    if (m_writer->isGood()) {
        m_writer->writeFloat(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeLong(std::int32_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeLong(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeULong(std::uint32_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeULong(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeShort(std::int16_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeShort(value);
    }
    return *this;
}

IOutputStreamer& CObj2ByteStream::writeUShort(std::uint16_t value)
{
    if (m_writer->isGood()) {
        m_writer->writeUShort(value);
    }
    return *this;
}

void CObj2ByteStream::writeComplexType(IComplexType& object)
{
    writeText(object.getClassName());
    writeUShort(object.getObjectId());
    writeLong(object.getVersion());
    object.write(*this);
    checkWriter();
}

void CObj2ByteStream::writeSimpleAttribute(ISimpleAttribute& attribute)
{
    attribute.write(*this);
    checkWriter();
}

void CObj2ByteStream::writeComplexAttribute(CComplexAttribute& attribute)
{
    writeText(attribute.getClassName());
    if (!attribute.isNull()) {
        attribute.write(*this);
    }
    checkWriter();
}

void CObj2ByteStream::writeCollection(ICollectionAttribute& collection)
{
    writeLong(collection.getElementCount());
    collection.write(*this);
    checkWriter();
}

std::int32_t CObj2ByteStream::writeRaw(const char* text, std::int32_t length)
{
    return m_writer->writeRaw(text, length);
}

}  // namespace SERI
