/*
 * Writes objects as XML elements whose values, ids, versions and counts all take the typed
 * writer's text forms. Each write method puts a start tag, lets the content write itself back
 * through this streamer, puts the end tag and checks the writer. The shared depth is raised around
 * nested content and lowered before the end tag, so both tags line up.
 */
#include "SERI/CObj2XMLStreamer.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "BTI/ITypedWriter.h"

namespace SERI {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

}  // namespace

CObj2XMLStreamer::CObj2XMLStreamer(BTI::ITypedWriter& writer, ObjectList* objectList)
    : CTypedWriterStreamer(writer, objectList), m_context(*this)
{
}

void CObj2XMLStreamer::writeComplexType(IComplexType& object)
{
    putIndentation();
    putText("<");
    putText(object.getClassName());
    putText(" ID=\"");
    // The number's text form brings a trailing blank, so id 7 reads as ID="7 ".
    writeLong(object.getObjectId());
    putText("\" ");
    putText(" VERSION=\"");
    writeLong(object.getVersion());
    putText("\">");
    putText(kLineEnd);
    ++m_depth;
    object.write(*this);
    --m_depth;
    putIndentation();
    putText("</");
    putText(object.getClassName());
    putText(">");
    putText(kLineEnd);
    checkWriter();
}

void CObj2XMLStreamer::writeSimpleAttribute(ISimpleAttribute& attribute)
{
    // Only an attribute that is both optional and at its default is left out; a mandatory one is
    // written even then.
    if (!attribute.isMandatory() && attribute.isDefault()) {
        return;
    }
    putIndentation();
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
    putIndentation();
    putText("<");
    putText(attribute.getName());
    putText(" TYPE=");
    // The string form brings its own double quotes, so none are put around it.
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
    putIndentation();
    putText("</");
    putText(attribute.getName());
    putText(">");
    putText(kLineEnd);
    checkWriter();
}

void CObj2XMLStreamer::writeCollection(ICollectionAttribute& collection)
{
    putIndentation();
    putText("<");
    putText(collection.getName());
    putText(" SIZE=\"");
    writeLong(collection.getElementCount());
    putText("\">");
    putText(kLineEnd);
    ++m_depth;
    // Put once for the whole collection, because plain items follow one another on a single line;
    // the line end after them comes below.
    putIndentation();
    collection.write(*this);
    --m_depth;
    putText(kLineEnd);
    putIndentation();
    putText("</");
    putText(collection.getName());
    putText(">");
    putText(kLineEnd);
    checkWriter();
}

}  // namespace SERI
