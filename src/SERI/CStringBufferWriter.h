// The text typed writer: values in their printf forms, strings quoted, byte arrays as Base64.
#pragma once

#include "SERI/CChunkedStringSink.h"
#include "BTI/ITypedWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {

class IStringBufferCB;

// Numbers are followed by one space ("%li ", "%e ", ...), characters are
// written as themselves, strings between double quotes with a backslash
// before every double quote and backslash. Values are formatted into a
// 512-byte chunk that reaches the target in bulk.
class CStringBufferWriter : public BTI::ITypedWriter {
public:
    // With a callback, it is told whenever the target holds `threshold` bytes
    // or more after an append.
    explicit CStringBufferWriter(std::string& target, IStringBufferCB* callback = nullptr, std::uint32_t threshold = 0);
    ~CStringBufferWriter() override;

    CStringBufferWriter(const CStringBufferWriter&) = delete;
    CStringBufferWriter& operator=(const CStringBufferWriter&) = delete;

    // The chunk to the target, without notification.
    void flush() override;
    std::int32_t getSize() const override;
    bool isGood() const override { return true; }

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
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

private:
    static constexpr std::size_t kChunkSize = 512;
    static constexpr std::size_t kSpillAt = 480;

    // Moves a chunk that holds `kSpillAt` bytes or more to the target.
    void makeRoom();
    // After `makeRoom`, a value is formatted at `valuePos()` into
    // `freeBytes()` bytes; its length goes to `endValue`.
    char* valuePos() { return m_chunk.data() + m_chunkUsed; }
    std::size_t freeBytes() const { return kChunkSize - m_chunkUsed; }
    void endValue(int written);
    void putChar(char c);

    CChunkedStringSink m_sink;
    std::array<char, kChunkSize> m_chunk{};
    std::size_t m_chunkUsed{0};
};

}  // namespace SERI
