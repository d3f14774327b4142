// Reads objects in the text encoding written by `CObj2StringStreamer`.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/CTypedReaderStreamer.h"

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
class CString2ObjStreamer : public CTypedReaderStreamer {
public:
    explicit CString2ObjStreamer(BTI::ITypedReader& reader, ObjectList* objectList = nullptr);

    ISerContext& beginObject() override { return m_context; }

    // Reads the character and the blank the writer puts after it.
    IInputStreamer& readChar(char& value) override;
    // Reads the character and the blank the writer puts after it.
    IInputStreamer& readUChar(std::uint8_t& value) override;
    void readComplexAttribute(CComplexAttribute& attribute) override;
    void readCollection(ICollectionAttribute& collection) override;
    void readSimpleAttribute(ISimpleAttribute& attribute) override;
    void readComplexType(IComplexType& object) override;

protected:
    // A value wants input left: none is a read error, input that does not
    // parse a format error.
    bool canReadValue() override;
    void reportUnreadableValue() override;

private:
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

    CSContext m_context;
};

}  // namespace SERI
