// Reads objects in the text encoding written by `CObj2StringStreamer`.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/IInputStreamer.h"

#include <cstdint>
#include <string>

namespace BTI {
class ITypedReader;
}

namespace SERI {

// White space between items is free. Names are compared exactly: an object
// whose class name differs, an attribute or collection whose name differs, a
// missing "=", a value that does not parse, "NULL" for an object held by
// value, an unknown class name and a negative count are format errors
// (state 3), each with an Error line on "SERI". Input that ends inside an
// object is a read error (state 2). The object id is read and set; the
// version is not stored in this encoding.
class CString2ObjStreamer : public IInputStreamer {
public:
    explicit CString2ObjStreamer(BTI::ITypedReader& reader, ObjectList* objectList = nullptr);

    void endObject(ISerContext& /*context*/) override {}
    ISerContext& beginObject() override { return m_context; }
    std::int32_t getPosition() const override;
    // State good and input left.
    bool isGood() const override;
    bool isAtEnd() const override;
    void seek(std::int32_t position) override;

    // Reads the character and the blank the writer puts after it.
    IInputStreamer& readChar(char& value) override;
    IInputStreamer& readByteArray(BTI::CByteArray& value) override;
    IInputStreamer& readFloat(float& value) override;
    IInputStreamer& readUShort(std::uint16_t& value) override;
    IInputStreamer& readULong(std::uint32_t& value) override;
    IInputStreamer& readString(std::string& value) override;
    IInputStreamer& readShort(std::int16_t& value) override;
    IInputStreamer& readLong(std::int32_t& value) override;
    IInputStreamer& readDouble(double& value) override;
    // Reads the character and the blank the writer puts after it.
    IInputStreamer& readUChar(std::uint8_t& value) override;
    IInputStreamer& readBool(bool& value) override;
    void readComplexAttribute(CComplexAttribute& attribute) override;
    void readCollection(ICollectionAttribute& collection) override;
    void readSimpleAttribute(ISimpleAttribute& attribute) override;
    void readComplexType(IComplexType& object) override;
    std::int32_t readRaw(void* buffer, std::int32_t length) override;

private:
    // Runs one typed read of the reader, when it has input; no input is a
    // read error, input that does not parse a format error.
    template <typename Read> IInputStreamer& readValue(Read&& read);
    void readSeparator();

    bool nextChar(char& c);
    bool nextNonSpace(char& c);
    // Skips white space, then the characters up to "=" must be `name`.
    bool readName(const char* name);
    // Skips white space, then the characters up to white space or the end.
    bool readWord(std::string& word);
    // Whether input is left; otherwise a read error for `what`.
    bool expectInput(const std::string& what);
    void reportEndOfInput(const std::string& what);
    void reportBadInput(const std::string& what, const char* context);

    BTI::ITypedReader* m_reader{nullptr};
    CSContext m_context;
};

}  // namespace SERI
