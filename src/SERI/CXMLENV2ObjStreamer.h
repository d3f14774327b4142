// Reads objects from a document in the XML file dialect, finding every object and attribute by name.
#pragma once

#include "SERI/CXMLENVReaderContext.h"
#include "SERI/IInputStreamer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BTI {
class ITypedReader;
}

namespace SERI {

class CXMLENVElement;
class CXMLENVParser;

// The whole document is parsed first; then each object, attribute and
// collection item is taken from the unread children of the element being
// read (exact name, or same length ignoring case; map entries inside "e"),
// so the order of the elements does not matter and a file may leave out
// what it does not need. The document's top element holds the objects.
//
// Values: 16- and 32-bit numbers in decimal, or hexadecimal when the second
// character is "x"; floats in the "%e" forms; bool "true" or "false" in any
// letter case, or a number (non-zero is true); strings as
// written, or between their first and last double quote with backslash
// escapes removed; byte arrays as Base64.
//
// Input never reaches the assertion function: a document that does not
// parse, a missing object, mandatory simple attribute, by-value complex
// attribute or collection, a value that does not parse, a bad Base64 text,
// an unknown class name and a collection whose SIZE does not match its text
// are format errors (state 3), each with an Error line on "SERI".
class CXMLENV2ObjStreamer : public IInputStreamer {
public:
    // Parses the whole input of `reader`.
    explicit CXMLENV2ObjStreamer(BTI::ITypedReader& reader, ObjectList* objectList = nullptr);
    // On a tree parsed before, which must outlive the streamer.
    explicit CXMLENV2ObjStreamer(CXMLENVElement* root, ObjectList* objectList = nullptr);
    ~CXMLENV2ObjStreamer() override;

    void endObject(ISerContext& /*context*/) override {}
    ISerContext& beginObject() override { return m_context; }
    // The reader keeps no position: 0.
    std::int32_t getPosition() const override { return 0; }
    bool isGood() const override { return getState() == kStateGood; }
    void seek(std::int32_t /*position*/) override {}

    // 1 when the top element is "root", else 0.
    std::int32_t getDialect() const { return m_dialect; }
    // Whether the element being read has an unread child `name`.
    bool hasElement(const char* name) const;
    // The name of the top element's first unread child, or empty.
    std::string getNextElementName() const;

    IInputStreamer& readChar(char& value) override;
    IInputStreamer& readByteArray(BTI::CByteArray& value) override;
    IInputStreamer& readFloat(float& value) override;
    IInputStreamer& readUShort(std::uint16_t& value) override;
    IInputStreamer& readULong(std::uint32_t& value) override;
    IInputStreamer& readString(std::string& value) override;
    IInputStreamer& readShort(std::int16_t& value) override;
    IInputStreamer& readLong(std::int32_t& value) override;
    IInputStreamer& readDouble(double& value) override;
    IInputStreamer& readUChar(std::uint8_t& value) override;
    IInputStreamer& readBool(bool& value) override;
    void readComplexAttribute(CComplexAttribute& attribute) override;
    void readCollection(ICollectionAttribute& collection) override;
    void readSimpleAttribute(ISimpleAttribute& attribute) override;
    void readComplexType(IComplexType& object) override;
    // Raw bytes have no place in a document: a caller's fault, reported
    // through the assertion function; nothing is read.
    std::int32_t readRaw(void* buffer, std::int32_t length) override;

private:
    void start(CXMLENVElement* root);
    // The element whose text the next typed read takes: the element being
    // read when it has no children, else its first unread "e" child (marked
    // read), else the element itself.
    CXMLENVElement* takeValueElement();
    // Parses the text of the next value with `parse`; a text it refuses is a
    // format error and leaves the member unchanged.
    template <typename Parse> IInputStreamer& readValue(const char* what, Parse&& parse);
    // Splits the text of a collection element without children into "e"
    // children, one per word; answers their number.
    std::int32_t splitIntoItems(CXMLENVElement& element);
    void reportFormat(const std::string& text, const std::string& detail, const char* context);

    std::unique_ptr<CXMLENVParser> m_parser;
    std::vector<CXMLENVElement*> m_stack;
    std::int32_t m_dialect{0};
    CXMLENVReaderContext m_context;
};

}  // namespace SERI
