/*
 * Writes objects as XML elements in which a value is either the text of a simple attribute or an
 * "e" element of its own. The typed write methods all pass through one template, which picks the
 * form by a flag that is set only while a simple attribute writes its value. Objects, complex
 * attributes and collections put their tags, raise the shared depth and let the content write
 * itself back through this streamer.
 */
#include "SERI/CObj2XMLENVStreamer.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "SERI/XmlEntities.h"
#include "BTI/ITypedWriter.h"

#include <string>

namespace SERI {

namespace {

constexpr std::string_view kLineEnd = "\r\n";

bool isSpaceObj2XMLENVStreamer(char c)
{
    // The same six characters as std::isspace in the C locale, but a negative char is allowed
    // here.
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// The parser drops leading white space and takes a double quote as the start
// of a quoted run: such strings go quoted.
bool needsQuotes(const std::string& value)
{
    // The empty test comes first because front() is undefined on an empty string. Trailing white
    // space or a lone backslash does not lead to quoting: a\b stays as it is, while a"b is quoted.
    return !value.empty() && (isSpaceObj2XMLENVStreamer(value.front()) || value.find('"') != std::string::npos);
}

// The quoted form of the text typed writer: backslashes before quotes and backslashes.
std::string quoteObj2XMLENVStreamer(const std::string& value)
{
    // For example, a"b\c becomes "a\"b\\c", outer quotes included.
    std::string result = "\"";
    for (const char c : value) {
        if (c == '"' || c == '\\') {
            result.push_back('\\');
        }
        result.push_back(c);
    }
    result.push_back('"');
    return result;
}

bool isMarkupChar(char c)
{
    return c == '&' || c == '<' || c == '>';
}

}  // namespace

CObj2XMLENVStreamer::CObj2XMLENVStreamer(BTI::ITypedWriter& writer, ObjectList* objectList)
    : CTypedWriterStreamer(writer, objectList), m_context(*this)
{
}

void CObj2XMLENVStreamer::putStartTag(const char* name)
{
    putText("<");
    putText(name);
    putText(">");
}

void CObj2XMLENVStreamer::putEndTag(const char* name)
{
    putText("</");
    putText(name);
    putText(">");
    putText(kLineEnd);
}

template <typename Write> IOutputStreamer& CObj2XMLENVStreamer::writeValue(Write&& write)
{
    // With a failed writer neither tags nor value are attempted; the error is left for
    // checkWriter() in the enclosing write method.
    if (!m_writer->isGood()) {
        return *this;
    }
    if (m_inSimpleAttribute) {
        write(*m_writer);
        return *this;
    }
    putText("<e>");
    // Putting the start tag can itself fail the writer, so it is tested again before the value
    // goes to it directly.
    if (m_writer->isGood()) {
        write(*m_writer);
    }
    putText("</e>");
    putText(kLineEnd);
    return *this;
}

IOutputStreamer& CObj2XMLENVStreamer::writeChar(char value)
{
    return writeValue([this, value](BTI::ITypedWriter& writer) {
        // Markup characters would break the element, so they go out as entities; the others keep
        // the typed writer's own form.
        if (isMarkupChar(value)) {
            putText(escapeXmlText(std::string_view(&value, 1)));
        } else {
            writer.writeChar(value);
        }
    });
}

IOutputStreamer& CObj2XMLENVStreamer::writeUChar(std::uint8_t value)
{
    return writeValue([this, value](BTI::ITypedWriter& writer) {
        const auto character = static_cast<char>(value);
        if (isMarkupChar(character)) {
            putText(escapeXmlText(std::string_view(&character, 1)));
        } else {
            writer.writeUChar(value);
        }
    });
}

IOutputStreamer& CObj2XMLENVStreamer::writeBool(bool value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeBool(value); });
}

IOutputStreamer& CObj2XMLENVStreamer::writeString(const std::string& value)
{
    return writeValue([this, &value](BTI::ITypedWriter& /*writer*/) {
        // Quoting comes first and entities second, so a reader has to resolve the entities before
        // it removes the quotes and backslashes.
        putText(escapeXmlText(needsQuotes(value) ? quoteObj2XMLENVStreamer(value) : value));
    });
}

IOutputStreamer& CObj2XMLENVStreamer::writeDouble(double value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeDouble(value); });
}

IOutputStreamer& CObj2XMLENVStreamer::writeFloat(float value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeFloat(value); });
}

IOutputStreamer& CObj2XMLENVStreamer::writeLong(std::int32_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeLong(value); });
}

IOutputStreamer& CObj2XMLENVStreamer::writeULong(std::uint32_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeULong(value); });
}

IOutputStreamer& CObj2XMLENVStreamer::writeShort(std::int16_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeShort(value); });
}

IOutputStreamer& CObj2XMLENVStreamer::writeUShort(std::uint16_t value)
{
    return writeValue([value](BTI::ITypedWriter& writer) { writer.writeUShort(value); });
}

void CObj2XMLENVStreamer::writeComplexType(IComplexType& object)
{
    // The depth rises twice, here and before the attributes. An object begun at depth 0 has its
    // start tag at level 1, indented by two blanks, and its attributes at level 2, by four.
    ++m_depth;
    putIndentation();
    putText("<");
    putText(object.getClassName());
    putText(" ID=\"");
    // Made with std::to_string and not writeUShort(), which would wrap the number in an "e"
    // element when no simple attribute is being written, and would add a trailing blank.
    putText(std::to_string(object.getObjectId()));
    putText("\" VERSION=\"");
    putText(std::to_string(object.getVersion()));
    putText("\">");
    putText(kLineEnd);
    ++m_depth;
    object.write(*this);
    --m_depth;
    putEndTag(object.getClassName());
    --m_depth;
    checkWriter();
}

void CObj2XMLENVStreamer::writeComplexAttribute(CComplexAttribute& attribute)
{
    // Nothing at all is written, so a missing element is the only sign of a null object.
    if (attribute.isNull()) {
        return;
    }
    putIndentation();
    putText("<");
    putText(attribute.getName());
    putText(" v=\"");
    putText(escapeXmlAttribute(attribute.getClassName()));
    putText("\">");
    putText(kLineEnd);
    ++m_depth;
    attribute.write(*this);
    --m_depth;
    putIndentation();
    putEndTag(attribute.getName());
    checkWriter();
}

void CObj2XMLENVStreamer::writeCollection(ICollectionAttribute& collection)
{
    putIndentation();
    putStartTag(collection.getName());
    putText(kLineEnd);
    ++m_depth;
    // The flag for simple attributes is off here, so plain values written by the collection each
    // get their own "e" element.
    collection.write(*this);
    --m_depth;
    putIndentation();
    putEndTag(collection.getName());
    checkWriter();
}

void CObj2XMLENVStreamer::writeSimpleAttribute(ISimpleAttribute& attribute)
{
    // A reader has to supply the default itself when an optional attribute is missing.
    if (!attribute.isMandatory() && attribute.isDefault()) {
        return;
    }
    putIndentation();
    putStartTag(attribute.getName());
    // Set around the value only; left on, the items of a later collection would run together
    // without their elements. It is cleared and not restored, so a value must not write another
    // simple attribute inside itself.
    m_inSimpleAttribute = true;
    attribute.write(*this);
    m_inSimpleAttribute = false;
    putEndTag(attribute.getName());
    checkWriter();
}

}  // namespace SERI
