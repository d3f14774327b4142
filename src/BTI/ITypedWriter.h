// A sink of typed values: the interface behind every binary, text, log and trace stream.
#pragma once

#include <cstdint>
#include <string>

namespace BTI {

class CByteArray;

// The one-byte tag that tagged streams (trace records) put before each value.
enum TypedValueTag : std::uint8_t {
    kTagBool = 0,
    kTagByteArray = 1,  // also raw blocks: tag, the count as a long, the bytes
    kTagChar = 2,
    kTagUChar = 3,
    kTagText = 4,  // zero-terminated text and string values alike
    kTagDouble = 5,
    kTagFloat = 6,
    kTagLong = 7,
    kTagShort = 8,
    kTagULong = 9,
    kTagUShort = 10,
    kTagEndOfRecord = 11,
};

// The order of the virtual operations is part of the design (implementations
// and the tag table follow it); add new operations at the end only.
// Every value write returns the writer so writes can be chained.
class ITypedWriter {
public:
    virtual ~ITypedWriter() = default;

    // Ends the current line or record, or writes out buffered bytes.
    virtual void flush() = 0;
    // Bytes written so far.
    virtual std::int32_t getSize() const = 0;
    virtual bool isGood() const = 0;

    virtual ITypedWriter& writeUChar(std::uint8_t value) = 0;
    // A null text writes an empty text. Default: `writeString`.
    virtual ITypedWriter& writeText(const char* text);
    virtual ITypedWriter& writeByteArray(const CByteArray& value) = 0;
    virtual ITypedWriter& writeUShort(std::uint16_t value) = 0;
    virtual ITypedWriter& writeULong(std::uint32_t value) = 0;
    virtual ITypedWriter& writeString(const std::string& value) = 0;
    virtual ITypedWriter& writeShort(std::int16_t value) = 0;
    virtual ITypedWriter& writeLong(std::int32_t value) = 0;
    virtual ITypedWriter& writeFloat(float value) = 0;
    virtual ITypedWriter& writeDouble(double value) = 0;
    // A signed 8-bit character.
    virtual ITypedWriter& writeChar(char value) = 0;
    // Default: 0 or 1 through `writeShort`.
    virtual ITypedWriter& writeBool(bool value);
    // Position of the next write in bytes from the start. Default: ignored
    // (for writers that cannot position).
    virtual void setWritePosition(std::int32_t position);
    // Raw bytes; returns the count written.
    virtual std::int32_t writeRaw(const void* bytes, std::int32_t count) = 0;
    // Default: `writeRaw`.
    virtual std::int32_t writeRawBytes(const void* bytes, std::int32_t count);
};

}  // namespace BTI
