/*
 * Reads objects back from text, taking characters and values from the typed reader and checking
 * each name against the one the caller expects. An object is its class name, its id and then
 * whatever its own read asks for; those requests go through m_context, which forwards them to the
 * read methods here. Calls must come in the order of the text, since only white space is skipped
 * and no name is searched for. The first error sets the state, and later reports do nothing.
 */
#include "SERI/CString2ObjStreamer.h"

#include "SERI/CComplexAttribute.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "SERI/SerialTrace.h"
#include "BTI/ITypedReader.h"

#include <cstring>
#include <string>

namespace SERI {

namespace {

// Class names and counts are short; longer words are not what is expected.
constexpr std::size_t kMaxWordLength = 256;

// The fixed list does not depend on the locale and accepts a negative char, for which std::isspace
// is undefined.
bool isSpaceString2ObjStreamer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

}  // namespace

CString2ObjStreamer::CString2ObjStreamer(BTI::ITypedReader& reader, ObjectList* objectList)
    : CTypedReaderStreamer(reader, objectList), m_context(*this)
{
}

void CString2ObjStreamer::reportEndOfInput(const std::string& what)
{
    // Only the first error counts; a follow-up report would otherwise add a misleading trace line
    // and could replace the state.
    if (getState() != kStateGood) {
        return;
    }
    traceSerialError("CString2ObjStreamer: input ended before ",
                     what + " at position " + std::to_string(getPosition()));
    setReadWriteError();
}

void CString2ObjStreamer::reportBadInput(const std::string& what, const char* context)
{
    if (getState() != kStateGood) {
        return;
    }
    traceSerialError("CString2ObjStreamer: ", what + " at position " + std::to_string(getPosition()));
    setFormatError(context);
}

bool CString2ObjStreamer::expectInput(const std::string& what)
{
    if (m_reader->isGood()) {
        return true;
    }
    // The reader is also not good after a failed parse, so the end test tells missing input from
    // unreadable input.
    if (m_reader->isAtEnd()) {
        reportEndOfInput(what);
    } else {
        reportBadInput("unreadable input before " + what, nullptr);
    }
    return false;
}

bool CString2ObjStreamer::canReadValue()
{
    return expectInput("a value");
}

void CString2ObjStreamer::reportUnreadableValue()
{
    reportBadInput("value that cannot be read", nullptr);
}

// Reads from m_reader directly, because this class's own readChar also takes a separator. The
// check comes first since the text reader leaves c unchanged when it cannot read, and nextNonSpace
// would then loop forever on an old blank.
bool CString2ObjStreamer::nextChar(char& c)
{
    if (!m_reader->isGood()) {
        return false;
    }
    m_reader->readChar(c);
    return true;
}

bool CString2ObjStreamer::nextNonSpace(char& c)
{
    while (nextChar(c)) {
        if (!isSpaceString2ObjStreamer(c)) {
            return true;
        }
    }
    return false;
}

bool CString2ObjStreamer::readName(const char* name)
{
    char c = '\0';
    if (!nextNonSpace(c)) {
        reportEndOfInput(std::string("attribute ") + name);
        return false;
    }
    const std::size_t length = std::strlen(name);
    std::string found;
    // The length limit bounds the read on wrong input. With Key expected, "Keys=" stops at the s
    // and is reported, while "Ke=" reaches the "=" and fails the comparison below.
    while (c != '=') {
        if (c == '\r' || c == '\n' || found.size() >= length) {
            break;
        }
        found.push_back(c);
        if (!nextChar(c)) {
            reportBadInput(std::string("missing \"=\" after attribute ") + name, name);
            return false;
        }
    }
    if (c != '=') {
        reportBadInput(std::string("attribute ") + name + " expected, \"" + found + c + "\" found", name);
        return false;
    }
    if (found != name) {
        reportBadInput(std::string("attribute ") + name + " expected, " + found + " found", name);
        return false;
    }
    return true;
}

// The blank that ends the word is consumed with it. False means no word or one that is too long;
// in the second case the error is already set, so the callers' reportEndOfInput has no effect.
bool CString2ObjStreamer::readWord(std::string& word)
{
    word.clear();
    char c = '\0';
    if (!nextNonSpace(c)) {
        return false;
    }
    do {
        if (word.size() >= kMaxWordLength) {
            reportBadInput("word longer than 256 characters", nullptr);
            return false;
        }
        word.push_back(c);
    } while (nextChar(c) && !isSpaceString2ObjStreamer(c));
    return true;
}

// The character value before it may itself be a blank, so exactly one more character is taken and
// no white space is skipped. At the end of the input no separator is needed.
void CString2ObjStreamer::readSeparator()
{
    char c = '\0';
    if (nextChar(c) && !isSpaceString2ObjStreamer(c)) {
        reportBadInput("character value not followed by a blank", nullptr);
    }
}

IInputStreamer& CString2ObjStreamer::readChar(char& value)
{
    CTypedReaderStreamer::readChar(value);
    readSeparator();
    return *this;
}

IInputStreamer& CString2ObjStreamer::readUChar(std::uint8_t& value)
{
    CTypedReaderStreamer::readUChar(value);
    readSeparator();
    return *this;
}

void CString2ObjStreamer::readComplexType(IComplexType& object)
{
    const char* name = object.getClassName();
    if (!expectInput(std::string("object ") + name)) {
        return;
    }
    char c = '\0';
    if (!nextNonSpace(c)) {
        reportEndOfInput(std::string("object ") + name);
        return;
    }
    // The whole class name, then white space before the object id.
    std::string found;
    // The terminator of name matches only a blank, so i never passes it and a longer class name is
    // refused: with Foo expected, Foobar fails at the b.
    for (std::size_t i = 0;; ++i) {
        if (name[i] == '\0' && isSpaceString2ObjStreamer(c)) {
            break;
        }
        if (name[i] == '\0' || c != name[i]) {
            found.push_back(c);
            reportBadInput(std::string("object ") + name + " expected, " + found + "... found", name);
            return;
        }
        found.push_back(c);
        if (!nextChar(c)) {
            reportEndOfInput(std::string("the object id of ") + name);
            return;
        }
    }
    std::uint16_t objectId = object.getObjectId();
    readUShort(objectId);
    if (getState() != kStateGood) {
        return;
    }
    object.setObjectId(objectId);
    object.read(*this);
}

void CString2ObjStreamer::readSimpleAttribute(ISimpleAttribute& attribute)
{
    if (!expectInput(std::string("attribute ") + attribute.getName()) || !readName(attribute.getName())) {
        return;
    }
    attribute.read(*this);
}

void CString2ObjStreamer::readComplexAttribute(CComplexAttribute& attribute)
{
    if (!expectInput(std::string("attribute ") + attribute.getName()) || !readName(attribute.getName())) {
        return;
    }
    std::string className;
    if (!readWord(className)) {
        reportEndOfInput(std::string("the class name of ") + attribute.getName());
        return;
    }
    if (getState() != kStateGood) {
        return;
    }
    // Tested before createObject, so NULL is not looked up as a class. Only an attribute that
    // holds its object by pointer can be emptied.
    if (className == kNullClassName) {
        if (!attribute.isByPointer()) {
            reportBadInput(std::string("NULL for the object held by ") + attribute.getName(), attribute.getName());
            return;
        }
        attribute.clear();
        return;
    }
    if (attribute.createObject(className.c_str()) == nullptr) {
        reportBadInput("no object of class " + className + " for " + attribute.getName(), attribute.getName());
        return;
    }
    attribute.read(*this);
}

// Three elements of a collection named items start with "items 3 =". readWord takes the name and
// its blank, readLong the 3, and nextNonSpace finds the "=". A "=" attached to the name would
// become part of the word and fail the comparison.
void CString2ObjStreamer::readCollection(ICollectionAttribute& collection)
{
    const std::string name = collection.getName();
    if (!expectInput("collection " + name)) {
        return;
    }
    std::string found;
    if (!readWord(found)) {
        reportEndOfInput("collection " + name);
        return;
    }
    if (getState() != kStateGood) {
        return;
    }
    if (found != name) {
        reportBadInput("collection " + name + " expected, " + found + " found", name.c_str());
        return;
    }
    std::int32_t count = 0;
    readLong(count);
    if (getState() != kStateGood) {
        return;
    }
    char c = '\0';
    if (!nextNonSpace(c) || c != '=') {
        reportBadInput("missing \"=\" after the count of collection " + name, name.c_str());
        return;
    }
    if (count < 0) {
        reportBadInput("negative count of collection " + name, name.c_str());
        return;
    }
    // The count must be set first, because a collection such as CSimpleCollection loops up to it
    // while reading.
    collection.setElementCount(count);
    collection.read(*this);
}

}  // namespace SERI
