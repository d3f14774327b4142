// The binary typed writer: little-endian values into a string in memory, optionally drained to a file.
#pragma once

#include "SERI/CChunkedBufferWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {

class IStringBufferCB;

// Value forms: integers and floats in their width, little-endian; bool as a
// 16-bit 0 or 1; a string as its 16-bit length and its bytes; a byte array
// as 0xFFFF, 0xAAAA, its 32-bit length and its bytes. Values gather in a
// 512-byte chunk; strings, byte arrays and raw bytes go to the target
// directly after the chunk.
class CBinaryBufferWriter : public CChunkedBufferWriter {
public:
    // The longest string the 16-bit length can describe; longer ones are cut.
    static constexpr std::size_t kMaxStringLength = 0xFFFF;

    // With a callback, it is told whenever the target holds `threshold` bytes
    // or more after an append; without one the whole output stays in `target`.
    explicit CBinaryBufferWriter(std::string& target, IStringBufferCB* callback = nullptr, std::uint32_t threshold = 0);

    ITypedWriter& writeUChar(std::uint8_t value) override;
    ITypedWriter& writeText(const char* text) override;
    ITypedWriter& writeByteArray(const BTI::CByteArray& value) override;
    ITypedWriter& writeUShort(std::uint16_t value) override;
    ITypedWriter& writeULong(std::uint32_t value) override;
    // A string longer than `kMaxStringLength` is traced as an Error on "SERI"
    // and written cut to that length, so the stream stays readable.
    ITypedWriter& writeString(const std::string& value) override;
    ITypedWriter& writeShort(std::int16_t value) override;
    ITypedWriter& writeLong(std::int32_t value) override;
    ITypedWriter& writeFloat(float value) override;
    ITypedWriter& writeDouble(double value) override;
    ITypedWriter& writeChar(char value) override;

private:
    static constexpr std::size_t kSpillAt = 496;

    // `size` bytes of `value`, least significant first.
    void putLittleEndian(std::uint64_t value, std::size_t size);
    // Length, then the bytes straight to the target.
    void putCounted(const char* bytes, std::size_t length);
};

}  // namespace SERI
