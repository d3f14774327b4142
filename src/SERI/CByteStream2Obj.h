// Reads objects in the binary encoding written by `CObj2ByteStream`.
#pragma once

#include "SERI/CSContext.h"
#include "SERI/IInputStreamer.h"

#include <cstdint>
#include <string>

namespace BTI {
class ITypedReader;
}

namespace SERI {

// A stored class name that differs from the object's, "NULL" for an object
// held by value, an unknown class name and a negative count are format errors
// (state 3). Input that ends early, or a value that does not fit into what is
// left, is a read error (state 2). Both are traced on "SERI"; nothing is read
// outside the input.
class CByteStream2Obj : public IInputStreamer {
public:
    explicit CByteStream2Obj(BTI::ITypedReader& reader, ObjectList* objectList = nullptr);

    void endObject(ISerContext& /*context*/) override {}
    ISerContext& beginObject() override { return m_context; }
    std::int32_t getPosition() const override;
    // State good and the typed reader good.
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
    // Runs one typed read of the reader. Reading at the end of the input, or
    // a read the reader refused, is a read error.
    template <typename Read> IInputStreamer& readValue(Read&& read);
    void reportReaderError(const char* what, const char* name);

    BTI::ITypedReader* m_reader{nullptr};
    CSContext m_context;
};

}  // namespace SERI
