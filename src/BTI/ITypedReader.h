// A source of typed values: the reading side of `ITypedWriter`.
#pragma once

#include <cstdint>
#include <string>

namespace BTI {

class CByteArray;

// The order of the virtual operations is part of the design; add new
// operations at the end only. A value read stores into its argument and
// returns the reader; a read that fails leaves the argument unchanged.
class ITypedReader {
public:
    virtual ~ITypedReader() = default;

    // Bytes read so far.
    virtual std::int32_t getPosition() const = 0;
    virtual bool isAtEnd() const = 0;
    virtual bool isGood() const = 0;

    virtual ITypedReader& readUChar(std::uint8_t& value) = 0;
    virtual ITypedReader& readByteArray(CByteArray& value) = 0;
    virtual ITypedReader& readUShort(std::uint16_t& value) = 0;
    virtual ITypedReader& readULong(std::uint32_t& value) = 0;
    virtual ITypedReader& readString(std::string& value) = 0;
    virtual ITypedReader& readShort(std::int16_t& value) = 0;
    virtual ITypedReader& readLong(std::int32_t& value) = 0;
    virtual ITypedReader& readFloat(float& value) = 0;
    virtual ITypedReader& readDouble(double& value) = 0;
    virtual ITypedReader& readChar(char& value) = 0;
    // Default: a 16-bit value through `readShort`, true when it is not 0.
    virtual ITypedReader& readBool(bool& value);
    // Raw bytes into `buffer`; returns the count read.
    virtual std::int32_t readRaw(void* buffer, std::int32_t count) = 0;
    // Default: `readRaw`.
    virtual std::int32_t readRawBytes(void* buffer, std::int32_t count);
    // Absolute position in bytes from the start.
    virtual void seek(std::int32_t position) = 0;
};

}  // namespace BTI
