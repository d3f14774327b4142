/*
 * Writes objects as indented text lines. Each write method puts a name or class name, hands
 * control to the object, attribute or collection, which writes its values back through this
 * streamer, and checks the writer at the end. The shared depth rises while the content of an
 * object or a complex attribute is written and falls again afterwards.
 */
#include "SERI/CObj2StringStreamer.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "BTI/ITypedWriter.h"

namespace SERI {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

CObj2StringStreamer::CObj2StringStreamer(BTI::ITypedWriter& writer, ObjectList* objectList)
    : CTypedWriterStreamer(writer, objectList), m_context(*this)
{
}

CObj2StringStreamer::CObj2StringStreamer(BTI::ITypedWriter& writer, IStreamer& sinkTarget, ObjectList* objectList)
    : CTypedWriterStreamer(writer, objectList), m_context(sinkTarget)
{
}

IOutputStreamer& CObj2StringStreamer::writeChar(char value)
{
    if (m_writer->isGood()) {
        m_writer->writeChar(value);
        // The blank parts this value from the next one, since the items of a collection follow
        // each other with no other separator.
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

void CObj2StringStreamer::writeComplexType(IComplexType& object)
{
    putIndentation();
    putText(object.getClassName());
    putText(" ");
    writeUShort(object.getObjectId());
    putText(kLineEnd);
    // Raised only around the object's own attributes, so what follows the object is back at the
    // level of its class name.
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
    // The name starts wherever the output stands, as no indentation is put here.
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
    // The number's text form ends in a blank, so a collection "Steps" of three items starts as
    // "Steps 3 =".
    writeLong(collection.getElementCount());
    putText("=");
    collection.write(*this);
    putText(kLineEnd);
    checkWriter();
}

}  // namespace SERI
