// A typed reader that passes every operation on unchanged to another reader, or reads nothing without one.
#pragma once

#include "BTI/ITypedReader.h"

#include <cstdint>
#include <string>

namespace BTI {

// The reads go to the source and return this reader, so chained reads stay
// on it. Without a source there is no input: position 0, at the end, not
// good; reads leave their arguments unchanged, and a raw read reads nothing.
class CForwardingTypedReader : public ITypedReader {
public:
    std::int32_t getPosition() const override;
    bool isAtEnd() const override;
    bool isGood() const override;

    ITypedReader& readUChar(std::uint8_t& value) override;
    ITypedReader& readByteArray(CByteArray& value) override;
    ITypedReader& readUShort(std::uint16_t& value) override;
    ITypedReader& readULong(std::uint32_t& value) override;
    ITypedReader& readString(std::string& value) override;
    ITypedReader& readShort(std::int16_t& value) override;
    ITypedReader& readLong(std::int32_t& value) override;
    ITypedReader& readFloat(float& value) override;
    ITypedReader& readDouble(double& value) override;
    ITypedReader& readChar(char& value) override;
    ITypedReader& readBool(bool& value) override;
    std::int32_t readRaw(void* buffer, std::int32_t count) override;
    void seek(std::int32_t position) override;

protected:
    // The reader the operations go to (not owned); null for none.
    void setSource(ITypedReader* source) { m_source = source; }

private:
    // Runs `read` on the source, when there is one; returns this reader.
    template <typename Read> ITypedReader& forward(Read&& read);

    ITypedReader* m_source{nullptr};
};

}  // namespace BTI
