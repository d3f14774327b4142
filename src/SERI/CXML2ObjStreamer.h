// Reads objects in the XML encoding written by `CObj2XMLStreamer`.
#pragma once

#include "SERI/CXmlTagReader.h"
#include "SERI/IInputStreamer.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace BTI {
class ITypedReader;
}

namespace SERI {

class CXmlReaderContext;

// Elements are read in `describe` order; an element name or an end tag in
// other letter case is accepted, as are comments in front of start tags. A
// missing optional simple attribute leaves its member unchanged.
//
// Input never reaches the assertion function: a malformed tag, a missing or
// duplicate element attribute, a value that does not parse, "NULL" for an
// object held by value and an unknown class name are format errors (state 3),
// input that ends inside an object a read error (state 2); each with an Error
// or Warning line on "SERI".
class CXML2ObjStreamer : public IInputStreamer {
public:
    explicit CXML2ObjStreamer(BTI::ITypedReader& reader, ObjectList* objectList = nullptr);
    ~CXML2ObjStreamer() override;

    void endObject(ISerContext& context) override;
    ISerContext& beginObject() override;
    std::int32_t getPosition() const override;
    // State good and input left.
    bool isGood() const override;
    bool isAtEnd() const override;
    void seek(std::int32_t position) override;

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
    std::int32_t readRaw(void* buffer, std::int32_t length) override;

private:
    using Result = CXmlTagReader::Result;

    // Runs one typed read of the reader while it has input left; a value
    // that does not parse is a format error.
    template <typename Read> IInputStreamer& readValue(Read&& read);

    // Turns a start tag that was not found into the error of `what`.
    void reportMissingTag(Result result, const char* name);
    // The end tag of `name`; a missing or wrong one is an error.
    bool expectEndTag(const char* name);
    // The start tag of `name` while input is left (`what` names the item in
    // the error line); false, with the error reported, otherwise.
    bool openElement(const char* what, const char* name, CXmlTagReader::CStartTag& tag);
    // Reads `item` (attribute, collection or object) from the content of a
    // start tag that is not empty, then its end tag.
    template <typename Item> void readElementContent(Item& item, const CXmlTagReader::CStartTag& tag, const char* name);
    // The integer value of an element attribute ("3 ").
    bool parseNumber(const std::string& text, std::int32_t& value) const;
    void reportFormat(const std::string& text, const char* context);
    void reportEndOfInput(const std::string& what);

    BTI::ITypedReader* m_reader{nullptr};
    CXmlTagReader m_tags;
    // The element being read, for error lines.
    std::string m_elementName;
    std::vector<std::unique_ptr<CXmlReaderContext>> m_contexts;
};

}  // namespace SERI
