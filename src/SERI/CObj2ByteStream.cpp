/*
 * Writes objects as a bare sequence of typed values. Each write method puts a short header, lets
 * the object, attribute or collection write its content back through this streamer, and then
 * checks the typed writer. A reader has to take the values in exactly this order.
 */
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
    : CTypedWriterStreamer(writer, objectList), m_context(*this)
{
}

CObj2ByteStream::CObj2ByteStream(BTI::ITypedWriter& writer, IStreamer& sinkTarget, ObjectList* objectList)
    : CTypedWriterStreamer(writer, objectList), m_context(sinkTarget)
{
}

void CObj2ByteStream::reportWriterError()
{
    // Reports only while the state is still good, so a failure inside nested attributes is not
    // traced again by the enclosing calls.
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

void CObj2ByteStream::writeComplexType(IComplexType& object)
{
    writeText(object.getClassName());
    writeUShort(object.getObjectId());
    writeLong(object.getVersion());
    object.write(*this);
    reportWriterError();
}

void CObj2ByteStream::writeSimpleAttribute(ISimpleAttribute& attribute)
{
    attribute.write(*this);
    reportWriterError();
}

void CObj2ByteStream::writeComplexAttribute(CComplexAttribute& attribute)
{
    writeText(attribute.getClassName());
    // For a null attribute the class name is the whole record; no fields follow it.
    if (!attribute.isNull()) {
        attribute.write(*this);
    }
    reportWriterError();
}

void CObj2ByteStream::writeCollection(ICollectionAttribute& collection)
{
    // The count goes ahead of the items because nothing marks where they end.
    writeLong(collection.getElementCount());
    collection.write(*this);
    reportWriterError();
}

}  // namespace SERI
