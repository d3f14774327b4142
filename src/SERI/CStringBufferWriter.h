// The text typed writer: values in their printf forms, strings quoted, byte arrays as Base64.
#pragma once

#include "SERI/CChunkedBufferWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {

class IStringBufferCB;

// Numbers are followed by one space ("%li ", "%e ", ...), characters are
// written as themselves, strings between double quotes with a backslash
// before every double quote and backslash. Values are formatted into a
// 512-byte chunk that reaches the target in bulk.
class CStringBufferWriter : public CChunkedBufferWriter {
public:
    // With a callback, it is told whenever the target holds `threshold` bytes
    // or more after an append.
    explicit CStringBufferWriter(std::string& target, IStringBufferCB* callback = nullptr, std::uint32_t threshold = 0);

    ITypedWriter& writeUChar(std::uint8_t value) override;
    ITypedWriter& writeByteArray(const BTI::CByteArray& value) override;
    ITypedWriter& writeUShort(std::uint16_t value) override;
    ITypedWriter& writeULong(std::uint32_t value) override;
    ITypedWriter& writeString(const std::string& value) override;
    ITypedWriter& writeShort(std::int16_t value) override;
    ITypedWriter& writeLong(std::int32_t value) override;
    ITypedWriter& writeFloat(float value) override;
    ITypedWriter& writeDouble(double value) override;
    ITypedWriter& writeChar(char value) override;
    ITypedWriter& writeBool(bool value) override;

private:
    static constexpr std::size_t kSpillAt = 480;

    // After `makeRoom`, a value is formatted at `valuePos()` into
    // `freeBytes()` bytes; its length goes to `endValue`.
    char* valuePos() { return m_chunk.data() + m_chunkUsed; }
    std::size_t freeBytes() const { return kChunkSize - m_chunkUsed; }
    void endValue(int written);
    void putChar(char c);
};

}  // namespace SERI
