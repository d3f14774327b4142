/*
 * Rebuilds objects from XML by matching the expected element names against the tags in the input,
 * in the order the objects ask for them. `m_tags` parses the tags and `m_reader` delivers the
 * values between them; both work on the same reader, so a seek moves them together. Nesting comes
 * from recursion: an element's content is read by the item's own `read`, which is given this
 * streamer again. The first error sets the state and is traced, and the report methods stay quiet
 * afterwards, so that its cause is not buried under follow-up errors.
 */
#include "SERI/CXML2ObjStreamer.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/CXmlReaderContext.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "SERI/SerialTrace.h"
#include "BTI/ITypedReader.h"
#include "TCSI/Assert.h"

#include <cerrno>
#include <cstdlib>
#include <limits>

namespace SERI {

namespace {

// Compares characters directly, so the result depends on no locale and a negative `char` needs no
// cast, as it would for `std::isspace`.
bool isSpaceXML2ObjStreamer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

CXML2ObjStreamer::CXML2ObjStreamer(BTI::ITypedReader& reader, ObjectList* objectList)
    : IInputStreamer(objectList), m_reader(&reader), m_tags(reader)
{
    m_contexts.push_back(std::make_unique<CXmlReaderContext>(*this));
}

CXML2ObjStreamer::~CXML2ObjStreamer() = default;

ISerContext& CXML2ObjStreamer::beginObject()
{
    // Each sink is a heap object of its own, so the returned reference stays valid when deeper
    // calls make `m_contexts` grow. It ends with the matching `endObject`.
    m_contexts.push_back(std::make_unique<CXmlReaderContext>(*this));
    return *m_contexts.back();
}

void CXML2ObjStreamer::endObject(ISerContext& context)
{
    // The first sink lives as long as the streamer; more ends than begins
    // are a fault of the caller.
    if (VXK_CHECK(m_contexts.size() > 1 && m_contexts.back().get() == &context, "CXML2ObjStreamer", 45)) {
        m_contexts.pop_back();
    }
}

std::int32_t CXML2ObjStreamer::getPosition() const
{
    return m_reader->getPosition();
}

bool CXML2ObjStreamer::isGood() const
{
    return getState() == kStateGood && m_reader->isGood();
}

bool CXML2ObjStreamer::isAtEnd() const
{
    return m_reader->isAtEnd();
}

void CXML2ObjStreamer::seek(std::int32_t position)
{
    m_reader->seek(position);
}

// `context` goes to `setFormatError`, while `text` is only traced, together with the reader's
// position at the time of the report. Callers must therefore report before they move the reader.
void CXML2ObjStreamer::reportFormat(const std::string& text, const char* context)
{
    if (getState() != kStateGood) {
        return;
    }
    traceSerialError("CXML2ObjStreamer: ", text + " at position " + std::to_string(getPosition()));
    setFormatError(context);
}

// Running out of input counts as a read error, not as a format error, so callers can tell a
// truncated document from a malformed one by the state.
void CXML2ObjStreamer::reportEndOfInput(const std::string& what)
{
    if (getState() != kStateGood) {
        return;
    }
    traceSerialError("CXML2ObjStreamer: input ended before ", what);
    setReadWriteError();
}

// A reader that is already bad is passed over without a report. A failure at the end of the input
// is not reported here either; the missing end tag brings it to light afterwards, in
// `expectEndTag`.
template <typename Read> IInputStreamer& CXML2ObjStreamer::readValue(Read&& read)
{
    if (!m_reader->isGood()) {
        return *this;
    }
    read(*m_reader);
    if (!m_reader->isGood() && !m_reader->isAtEnd()) {
        reportFormat("value that cannot be read in element " + m_elementName, m_elementName.c_str());
    }
    return *this;
}

IInputStreamer& CXML2ObjStreamer::readChar(char& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readChar(value); });
}

IInputStreamer& CXML2ObjStreamer::readByteArray(BTI::CByteArray& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readByteArray(value); });
}

IInputStreamer& CXML2ObjStreamer::readFloat(float& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readFloat(value); });
}

IInputStreamer& CXML2ObjStreamer::readUShort(std::uint16_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readUShort(value); });
}

IInputStreamer& CXML2ObjStreamer::readULong(std::uint32_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readULong(value); });
}

IInputStreamer& CXML2ObjStreamer::readString(std::string& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readString(value); });
}

IInputStreamer& CXML2ObjStreamer::readShort(std::int16_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readShort(value); });
}

IInputStreamer& CXML2ObjStreamer::readLong(std::int32_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readLong(value); });
}

IInputStreamer& CXML2ObjStreamer::readDouble(double& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readDouble(value); });
}

IInputStreamer& CXML2ObjStreamer::readUChar(std::uint8_t& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readUChar(value); });
}

IInputStreamer& CXML2ObjStreamer::readBool(bool& value)
{
    return readValue([&value](BTI::ITypedReader& reader) { reader.readBool(value); });
}

std::int32_t CXML2ObjStreamer::readRaw(void* buffer, std::int32_t length)
{
    return m_reader->readRaw(buffer, length);
}

// Accepts a whole decimal number with optional sign and surrounding white space: " 12 " gives 12,
// while "12a", "" and "2147483648" are refused, the last because it is one above the 32-bit
// maximum. `value` changes only on success.
bool CXML2ObjStreamer::parseNumber(const std::string& text, std::int32_t& value) const
{
    const char* start = text.c_str();
    char* end = nullptr;
    // `strtoll` sets `errno` on overflow but does not clear it on success, so an old error would
    // otherwise make a good number fail.
    errno = 0;
    const long long number = std::strtoll(start, &end, 10);
    if (end == start || errno != 0 || number < std::numeric_limits<std::int32_t>::min() ||
        number > std::numeric_limits<std::int32_t>::max()) {
        return false;
    }
    for (; *end != '\0'; ++end) {
        if (!isSpaceXML2ObjStreamer(*end)) {
            return false;
        }
    }
    value = static_cast<std::int32_t>(number);
    return true;
}

void CXML2ObjStreamer::reportMissingTag(Result result, const char* name)
{
    switch (result) {
    case Result::kEndOfInput:
        reportEndOfInput(std::string("element ") + name);
        break;
    case Result::kBadTag:
        reportFormat(m_tags.getProblem() + " in element " + name, name);
        break;
    case Result::kMismatch:
    case Result::kFound:
        // Both callers come here only when the result is not `kFound`, so in practice this is the
        // mismatch: another element stands where a required one should be.
        if (getState() == kStateGood) {
            traceSerialWarning("CXML2ObjStreamer failed to parse tag: ", name);
            setFormatError(name);
        }
        break;
    }
}

// On failure the state is no longer good, so callers that drop the result can still rely on
// `getState`.
bool CXML2ObjStreamer::expectEndTag(const char* name)
{
    const Result result = m_tags.readEndTag(name);
    if (result == Result::kFound) {
        return true;
    }
    if (result == Result::kEndOfInput) {
        reportEndOfInput(std::string("the end tag of ") + name);
    } else {
        reportFormat(m_tags.getProblem(), name);
    }
    return false;
}

// Common start of complex attributes, collections and objects, for which a missing element is
// always an error. Simple attributes do not use it, since an optional one has to be able to step
// back. On false the error has been reported and the caller just returns.
bool CXML2ObjStreamer::openElement(const char* what, const char* name, CXmlTagReader::CStartTag& tag)
{
    if (!m_reader->isGood()) {
        reportEndOfInput(std::string(what) + " " + name);
        return false;
    }
    const Result result = m_tags.readStartTag(name, tag);
    if (result != Result::kFound) {
        reportMissingTag(result, name);
        return false;
    }
    return true;
}

template <typename Item>
void CXML2ObjStreamer::readElementContent(Item& item, const CXmlTagReader::CStartTag& tag, const char* name)
{
    // An element of the form `<A/>` has neither content nor end tag; looking for one would consume
    // the tag of the next element.
    if (tag.empty) {
        return;
    }
    item.read(*this);
    // After an error inside the content the reader may stand anywhere, so an end tag is not looked
    // for.
    if (getState() == kStateGood) {
        expectEndTag(name);
    }
}

void CXML2ObjStreamer::readSimpleAttribute(ISimpleAttribute& attribute)
{
    const char* name = attribute.getName();
    // Taken before the tag is read, because a mismatch has already moved the reader past the start
    // of the next element. Without the step back, the attribute that this tag belongs to would not
    // find it.
    const std::int32_t start = getPosition();
    CXmlTagReader::CStartTag tag;
    const Result result = m_tags.readStartTag(name, tag);
    // Only a different element counts as absent. The end of the input and a malformed tag are
    // errors even for an optional attribute.
    if (result == Result::kMismatch && !attribute.isMandatory()) {
        // Not there: the member keeps its value.
        seek(start);
        return;
    }
    if (result != Result::kFound) {
        if (result == Result::kEndOfInput && getState() == kStateGood) {
            traceSerialWarning("CXML2ObjStreamer failed to parse tag: ", name);
        }
        reportMissingTag(result, name);
        return;
    }
    // An empty element leaves the member's value alone, yet its ALIAS is still registered below.
    // `m_elementName` is set for the messages of `readValue`, which does not know the element it
    // reads for.
    if (!tag.empty) {
        m_elementName = name;
        attribute.read(*this);
        if (getState() != kStateGood || !expectEndTag(name)) {
            return;
        }
    }
    if (tag.attributes.empty()) {
        return;
    }
    // With an ALIAS present, other XML attributes are ignored. Without one only the first is
    // traced, such as "FOO::1" for `FOO="1"`, and the state stays good, so reading continues.
    const std::string* alias = tag.find("ALIAS");
    if (alias != nullptr) {
        addAlias(attribute, *alias);
        return;
    }
    const auto& [firstName, firstValue] = tag.attributes.front();
    traceSerialError("Unknown XML-Attribute: ", firstName + "::" + firstValue + " found for ISimpleAttribute: " + name);
}

void CXML2ObjStreamer::readComplexAttribute(CComplexAttribute& attribute)
{
    const char* name = attribute.getName();
    CXmlTagReader::CStartTag tag;
    if (!openElement("complex attribute", name, tag)) {
        return;
    }
    const std::string* type = tag.find("TYPE");
    if (type == nullptr) {
        reportFormat(std::string("no TYPE in complex attribute ") + name, name);
        return;
    }
    // A null object is legal only where the attribute holds a pointer, which is then cleared. The
    // element has no content, so in the long form its end tag must follow at once.
    if (*type == kNullClassName) {
        if (!attribute.isByPointer()) {
            reportFormat(std::string("NULL for the object held by value in ") + name, name);
            return;
        }
        attribute.clear();
        if (!tag.empty) {
            expectEndTag(name);
        }
        return;
    }
    // The object has to exist before the content is read into it. An unknown class ends the
    // reading with an error; its content is not skipped.
    if (attribute.createObject(type->c_str()) == nullptr) {
        reportFormat("no object of class " + *type + " for complex attribute " + name, name);
        return;
    }
    readElementContent(attribute, tag, name);
}

void CXML2ObjStreamer::readCollection(ICollectionAttribute& collection)
{
    const char* name = collection.getName();
    CXmlTagReader::CStartTag tag;
    if (!openElement("collection", name, tag)) {
        return;
    }
    const std::string* size = tag.find("SIZE");
    std::int32_t count = 0;
    // Tests the pointer first, so a missing SIZE falls through to its own message below. "abc" and
    // "-1" are refused, while "0" is accepted.
    if (size != nullptr && (!parseNumber(*size, count) || count < 0)) {
        reportFormat("SIZE \"" + *size + "\" of collection " + name, name);
        return;
    }
    if (size == nullptr) {
        reportFormat(std::string("no SIZE in collection ") + name, name);
        return;
    }
    // The count is set before the content is read, so it is in place when the collection's `read`
    // runs.
    collection.setElementCount(count);
    readElementContent(collection, tag, name);
}

void CXML2ObjStreamer::readComplexType(IComplexType& object)
{
    const char* className = object.getClassName();
    CXmlTagReader::CStartTag tag;
    if (!openElement("object", className, tag)) {
        return;
    }
    const std::string* id = tag.find("ID");
    std::int32_t number = 0;
    if (id == nullptr || !parseNumber(*id, number)) {
        reportFormat(std::string("no valid ID in object ") + className, className);
        return;
    }
    // `number` is reused for VERSION below, so the ID must be stored first.
    object.setObjectId(static_cast<std::uint16_t>(number));
    const std::string* version = tag.find("VERSION");
    // VERSION may be missing, and the object then keeps the version it has; one that is present
    // but not a number is an error. It is set before the content, so the object's `read` can
    // depend on it.
    if (version != nullptr) {
        if (!parseNumber(*version, number)) {
            reportFormat(std::string("no valid VERSION in object ") + className, className);
            return;
        }
        object.setVersion(number);
    }
    readElementContent(object, tag, className);
}

}  // namespace SERI
