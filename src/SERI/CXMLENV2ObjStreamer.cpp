/*
 * Turns a parsed element tree into typed values and whole objects. A stack of elements marks the
 * current place: reading something named looks for an unread child of the top element, marks it
 * read, pushes it, lets the object read itself through this same streamer and then pops it. Typed
 * reads in between take the text of the top element or of its next unread "e" child. Errors are
 * kept as a state and not thrown, so after one the calls still unwind normally and pushes and pops
 * stay paired.
 */
#include "SERI/CXMLENV2ObjStreamer.h"

#include "SERI/BoolText.h"
#include "SERI/CBase64.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CXMLENVElement.h"
#include "SERI/CXMLENVParser.h"
#include "SERI/ICollectionAttribute.h"
#include "SERI/IComplexType.h"
#include "SERI/ISimpleAttribute.h"
#include "SERI/SerialTrace.h"
#include "BTI/CByteArray.h"
#include "TCSI/Assert.h"

#include <cstdlib>
#include <limits>
#include <vector>

namespace SERI {

namespace {

// The longest byte array a document may hold.
constexpr std::size_t kMaxByteArraySize = 65534;
// Texts quoted in Error lines are cut to this length.
constexpr std::size_t kMaxQuotedText = 64;

bool isSpaceXMLENV2ObjStreamer(char c)
{
    return c == ' ' || c == '\t' || c == '\n' || c == '\v' || c == '\f' || c == '\r';
}

// "%x" when the second character is "x" or "X", as the machine's files write
// hexadecimal numbers ("0x1F").
bool isHexText(const std::string& text)
{
    // The length is tested first so that text[1] exists. A signed text such as "-0x10" has "0" in
    // second place and does not count as hexadecimal here; readLong still gets -16 from it through
    // base detection.
    return text.size() >= 2 && (text[1] == 'x' || text[1] == 'X');
}

// scanf-like: a number at the start of `text`, the rest ignored.
bool parseUnsigned(const std::string& text, int base, unsigned long long& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    // strtoull skips leading whitespace and leaves `end` at `start` only when it finds no number,
    // so "12 mm" gives 12 while "" and "mm" are refused.
    value = std::strtoull(start, &end, base);
    return end != start;
}

// `base` 10 reads as "%d"; 0 reads as "%li", which detects the base from the
// prefix as the text encoding does ("010" is 8, "0x10" is 16).
bool parseSigned(const std::string& text, int base, long long& value)
{
    const char* start = text.c_str();
    char* end = nullptr;
    value = std::strtoll(start, &end, base);
    return end != start;
}

constexpr int kDecimal = 10;
constexpr int kDetectBase = 0;

// "%hu" (decimal, a sign allowed) or "%x".
bool parseShortText(const std::string& text, std::uint16_t& value)
{
    unsigned long long number = 0;
    if (!parseUnsigned(text, isHexText(text) ? 16 : 10, number)) {
        return false;
    }
    // The low 16 bits are kept: "65537" becomes 1 and "-1" becomes 65535.
    value = static_cast<std::uint16_t>(number);
    return true;
}

std::string quotedXMLENV2ObjStreamer(const std::string& text)
{
    return "\"" + (text.size() > kMaxQuotedText ? text.substr(0, kMaxQuotedText) + "..." : text) + "\"";
}

// The text between the first and the last double quote with every backslash
// removed (the character after it stays); other texts unchanged.
std::string unquote(const std::string& text)
{
    const std::size_t last = text.rfind('"');
    // When the first character is a quote, rfind finds at least that one, so `last` is a real
    // position; 0 means there is no closing quote and the text is returned whole.
    if (text.empty() || text.front() != '"' || last == 0) {
        return text;
    }
    std::string result;
    for (std::size_t i = 1; i < last; ++i) {
        if (text[i] == '\\') {
            ++i;
            // A backslash directly before the closing quote has no character left to keep, so the
            // result ends there. Otherwise the character after it is copied: "a\"b" yields a"b.
            if (i >= last) {
                break;
            }
        }
        result.push_back(text[i]);
    }
    return result;
}

}  // namespace

CXMLENV2ObjStreamer::CXMLENV2ObjStreamer(BTI::ITypedReader& reader, ObjectList* objectList)
    : IInputStreamer(objectList), m_parser(std::make_unique<CXMLENVParser>()), m_context(*this)
{
    start(m_parser->parse(reader));
}

CXMLENV2ObjStreamer::CXMLENV2ObjStreamer(CXMLENVElement* root, ObjectList* objectList)
    : IInputStreamer(objectList), m_context(*this)
{
    start(root);
}

CXMLENV2ObjStreamer::~CXMLENV2ObjStreamer() = default;

void CXMLENV2ObjStreamer::start(CXMLENVElement* root)
{
    if (root == nullptr) {
        // With no root the stack stays empty, so later lookups find nothing, and the error state
        // keeps them from adding further lines.
        traceSerialError("CXMLENV2ObjStreamer: bad format error detected during xml parsing");
        setFormatError();
        return;
    }
    m_stack.push_back(root);
    m_dialect = root->getName() == "root" ? kDialectFileRoot : kDialectDefault;
}

bool CXMLENV2ObjStreamer::hasElement(const char* name) const
{
    return !m_stack.empty() && m_stack.back()->findChild(name) != nullptr;
}

std::string CXMLENV2ObjStreamer::getNextElementName() const
{
    if (m_stack.empty()) {
        return {};
    }
    for (const auto& child : m_stack.back()->getChildren()) {
        if (!child->isRead()) {
            return child->getName();
        }
    }
    return {};
}

void CXMLENV2ObjStreamer::reportFormat(const std::string& text, const std::string& detail, const char* context)
{
    // Only the first error is traced and recorded. A failed read returns normally and its caller
    // goes on, which could otherwise give a line for each member that follows.
    if (getState() != kStateGood) {
        return;
    }
    traceSerialError(text, detail);
    setFormatError(context);
}

CXMLENVElement* CXMLENV2ObjStreamer::takeValueElement()
{
    if (m_stack.empty()) {
        return nullptr;
    }
    CXMLENVElement* top = m_stack.back();
    if (top->getChildren().empty()) {
        return top;
    }
    // Items are handed out in document order. With "e" children holding 5 and 7, two calls to
    // readLong give 5, then 7; a third finds none and gets the element's own text.
    CXMLENVElement* item = top->findUnreadItem();
    if (item == nullptr) {
        return top;
    }
    item->markRead();
    return item;
}

template <typename Parse> IInputStreamer& CXMLENV2ObjStreamer::readValue(const char* what, Parse&& parse)
{
    if (getState() != kStateGood) {
        return *this;
    }
    CXMLENVElement* element = takeValueElement();
    if (element != nullptr && !parse(element->getText())) {
        reportFormat("CXMLENV2ObjStreamer: no valid ",
                     std::string(what) + " in element " + element->getName() + ": " +
                         quotedXMLENV2ObjStreamer(element->getText()),
                     element->getName().c_str());
    }
    return *this;
}

IInputStreamer& CXMLENV2ObjStreamer::readChar(char& value)
{
    return readValue("character", [&value](const std::string& text) {
        if (!text.empty()) {
            value = text.front();
        }
        return true;
    });
}

// Takes the character code, not a number: the text "5" gives 53. An empty text is accepted and
// leaves the value unchanged.
IInputStreamer& CXMLENV2ObjStreamer::readUChar(std::uint8_t& value)
{
    return readValue("character", [&value](const std::string& text) {
        if (!text.empty()) {
            value = static_cast<std::uint8_t>(text.front());
        }
        return true;
    });
}

IInputStreamer& CXMLENV2ObjStreamer::readByteArray(BTI::CByteArray& value)
{
    return readValue("Base64 byte array", [&value](const std::string& text) {
        std::vector<std::uint8_t> bytes;
        const CBase64::Decoded decoded = CBase64::decode(text, bytes);
        // The bytes go to a local first, so a bad character or a result above the limit leaves
        // `value` untouched.
        if (decoded == CBase64::Decoded::kBadCharacter || bytes.size() > kMaxByteArraySize) {
            return false;
        }
        // An input cut inside a group keeps its complete groups; the rest is
        // reported as a format error.
        value.assign(bytes.data(), static_cast<std::uint32_t>(bytes.size()));
        return decoded == CBase64::Decoded::kComplete;
    });
}

IInputStreamer& CXMLENV2ObjStreamer::readFloat(float& value)
{
    return readValue("float", [&value](const std::string& text) {
        char* end = nullptr;
        // Parsed straight to float, so the value is rounded once. strtof follows the decimal point
        // of the C locale and ignores what comes after the number.
        const float number = std::strtof(text.c_str(), &end);
        if (end == text.c_str()) {
            return false;
        }
        value = number;
        return true;
    });
}

IInputStreamer& CXMLENV2ObjStreamer::readDouble(double& value)
{
    return readValue("double", [&value](const std::string& text) {
        char* end = nullptr;
        const double number = std::strtod(text.c_str(), &end);
        if (end == text.c_str()) {
            return false;
        }
        value = number;
        return true;
    });
}

IInputStreamer& CXMLENV2ObjStreamer::readUShort(std::uint16_t& value)
{
    return readValue("16-bit number", [&value](const std::string& text) { return parseShortText(text, value); });
}

IInputStreamer& CXMLENV2ObjStreamer::readShort(std::int16_t& value)
{
    return readValue("16-bit number", [&value](const std::string& text) {
        // Goes through the unsigned parse so that both notations work: "-5" becomes 65531 and then
        // -5, "0xFFFF" becomes 65535 and then -1.
        std::uint16_t number = 0;
        if (!parseShortText(text, number)) {
            return false;
        }
        value = static_cast<std::int16_t>(number);
        return true;
    });
}

IInputStreamer& CXMLENV2ObjStreamer::readLong(std::int32_t& value)
{
    return readValue("32-bit number", [&value](const std::string& text) {
        if (isHexText(text)) {
            unsigned long long number = 0;
            if (!parseUnsigned(text, 16, number)) {
                return false;
            }
            value = static_cast<std::int32_t>(static_cast<std::uint32_t>(number));
            return true;
        }
        long long number = 0;
        // A leading zero means octal here but not in readShort, readUShort or readULong: "010"
        // gives 8 here and 10 there.
        if (!parseSigned(text, kDetectBase, number)) {
            return false;
        }
        value = static_cast<std::int32_t>(number);
        return true;
    });
}

IInputStreamer& CXMLENV2ObjStreamer::readULong(std::uint32_t& value)
{
    return readValue("32-bit unsigned number", [&value](const std::string& text) {
        unsigned long long number = 0;
        if (!parseUnsigned(text, isHexText(text) ? 16 : 10, number)) {
            return false;
        }
        value = static_cast<std::uint32_t>(number);
        return true;
    });
}

IInputStreamer& CXMLENV2ObjStreamer::readBool(bool& value)
{
    return readValue("bool", [&value](const std::string& text) {
        std::size_t wordEnd = 0;
        // Cuts the text at the first whitespace, so "true" followed by a line break is still
        // offered as the bare word.
        while (wordEnd < text.size() && !isSpaceXMLENV2ObjStreamer(text[wordEnd])) {
            ++wordEnd;
        }
        if (parseBoolWord(std::string_view(text).substr(0, wordEnd), value)) {
            return true;
        }
        long long number = 0;
        if (!parseSigned(text, kDetectBase, number)) {
            return false;
        }
        value = number != 0;
        return true;
    });
}

IInputStreamer& CXMLENV2ObjStreamer::readString(std::string& value)
{
    return readValue("string", [&value](const std::string& text) {
        // No text is refused. An empty one clears the string, unlike readChar, which leaves its
        // value alone.
        value = unquote(text);
        return true;
    });
}

std::int32_t CXMLENV2ObjStreamer::readRaw(void* /*buffer*/, std::int32_t /*length*/)
{
    VXK_CHECK(false, "CXMLENV2ObjStreamer", 294);
    return 0;
}

std::int32_t CXMLENV2ObjStreamer::splitIntoItems(CXMLENVElement& element)
{
    // The text is copied: adding children leaves it in place, but the words
    // are taken before any of them exists.
    const std::string text = element.getText();
    std::int32_t count = 0;
    std::size_t pos = 0;
    // Splits at runs of whitespace: " 1 2 3 " adds three children and returns 3; an empty or blank
    // text adds none and returns 0. The test on `count` keeps it from overflowing.
    while (pos < text.size() && count < std::numeric_limits<std::int32_t>::max()) {
        while (pos < text.size() && isSpaceXMLENV2ObjStreamer(text[pos])) {
            ++pos;
        }
        const std::size_t begin = pos;
        while (pos < text.size() && !isSpaceXMLENV2ObjStreamer(text[pos])) {
            ++pos;
        }
        if (pos > begin) {
            element.addChild(std::make_unique<CXMLENVElement>("e")).appendText(text.substr(begin, pos - begin));
            ++count;
        }
    }
    return count;
}

void CXMLENV2ObjStreamer::readComplexType(IComplexType& object)
{
    const char* className = object.getClassName();
    CXMLENVElement* element = m_stack.empty() ? nullptr : m_stack.back()->findChild(className);
    if (element == nullptr) {
        reportFormat("CXMLENV2ObjStreamer failed to parse IComplexType: ", className, className);
        return;
    }
    element->markRead();
    const std::string* id = element->findAttribute("ID");
    std::uint16_t objectId = 0;
    // ID and VERSION are optional: when one is missing or not a number, its setter is not called.
    // ID may be hexadecimal ("0x1F" is 31), VERSION is read as decimal.
    if (id != nullptr && parseShortText(*id, objectId)) {
        object.setObjectId(objectId);
    }
    const std::string* version = element->findAttribute("VERSION");
    long long number = 0;
    if (version != nullptr && parseSigned(*version, kDecimal, number)) {
        object.setVersion(static_cast<std::int32_t>(number));
    }
    // object.read calls back into this streamer, whose lookups start at the top of the stack, so
    // the element must be pushed before and popped after.
    m_stack.push_back(element);
    object.read(*this);
    m_stack.pop_back();
}

void CXMLENV2ObjStreamer::readComplexAttribute(CComplexAttribute& attribute)
{
    const char* name = attribute.getName();
    CXMLENVElement* element = m_stack.empty() ? nullptr : m_stack.back()->findChild(name);
    if (element == nullptr) {
        // A missing element clears an attribute held by pointer without an error. For one held by
        // value it is an error, as no null can stand for it.
        if (attribute.isByPointer()) {
            attribute.clear();
        } else {
            reportFormat("CXMLENV2ObjStreamer failed to parse CComplexAttribute: ", name, name);
        }
        return;
    }
    element->markRead();
    // TYPE wins over "v" when both are present. The names match in any letter case, but the value
    // is compared with "null" exactly.
    const std::string* type = element->findAttribute("TYPE");
    if (type == nullptr) {
        type = element->findAttribute("v");
    }
    const bool null = type != nullptr && (*type == "null" || *type == kNullClassName);
    // For a pointer, a missing class name counts as null: the element is used up, but its content
    // is not read.
    if (attribute.isByPointer() && (type == nullptr || null)) {
        attribute.clear();
        return;
    }
    if (null) {
        reportFormat("CXMLENV2ObjStreamer: NULL for the object held by value in ", name, name);
        return;
    }
    // An object held by value is read in place, named in the file or not.
    if (type != nullptr && attribute.createObject(type->c_str()) == nullptr) {
        reportFormat("CXMLENV2ObjStreamer failed create CComplexAttribute: ", name + std::string(" of class ") + *type,
                     name);
        return;
    }
    m_stack.push_back(element);
    attribute.read(*this);
    m_stack.pop_back();
}

void CXMLENV2ObjStreamer::readCollection(ICollectionAttribute& collection)
{
    const char* name = collection.getName();
    CXMLENVElement* element = m_stack.empty() ? nullptr : m_stack.back()->findChild(name);
    if (element == nullptr) {
        reportFormat("CXMLENV2ObjStreamer failed to parse ICollectionAttribute: ", name, name);
        return;
    }
    element->markRead();
    std::int32_t count = 0;
    if (!element->getChildren().empty()) {
        // Items are counted as children divided by distinct names: three "e" children give 3 / 1 =
        // 3, and a pair of two names repeated three times gives 6 / 2 = 3. The divisor is at least
        // 1 because there are children. SIZE is not consulted here.
        count = static_cast<std::int32_t>(element->getChildren().size() / element->countChildNames());
    } else if (const std::string* size = element->findAttribute("SIZE"); size == nullptr) {
        count = splitIntoItems(*element);
    } else if (long long stated = 0; parseSigned(*size, kDecimal, stated) && stated >= 1) {
        // SIZE "3" with the text "1 2" gives two items, which is an error, and the collection is
        // not touched. A SIZE below 1 or without a number skips this branch: the count stays 0 and
        // the text is not split.
        if (splitIntoItems(*element) != stated) {
            reportFormat("CXMLENV2ObjStreamer: could not parse simple collection", {}, name);
            return;
        }
        count = static_cast<std::int32_t>(stated);
    }
    // The count is set before collection.read, and the "e" children exist by then, so
    // takeValueElement can hand them out one by one.
    collection.setElementCount(count);
    m_stack.push_back(element);
    collection.read(*this);
    m_stack.pop_back();
}

void CXMLENV2ObjStreamer::readSimpleAttribute(ISimpleAttribute& attribute)
{
    const char* name = attribute.getName();
    CXMLENVElement* element = m_stack.empty() ? nullptr : m_stack.back()->findChild(name);
    if (element == nullptr) {
        if (attribute.isMandatory()) {
            reportFormat("CXMLENV2ObjStreamer failed to parse ISimpleAttribute: ", name, name);
        }
        return;
    }
    element->markRead();
    m_stack.push_back(element);
    attribute.read(*this);
    m_stack.pop_back();
    const std::string* alias = element->findAttribute("alias");
    // An empty alias is not registered. `element` is still valid after the pop, since the stack
    // does not own it.
    if (alias != nullptr && !alias->empty()) {
        addAlias(attribute, *alias);
    }
}

}  // namespace SERI
