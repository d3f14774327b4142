// The part the text and binary buffer writers share: a chunk of values that reaches the target string in bulk.
#pragma once

#include "SERI/CChunkedStringSink.h"
#include "BTI/ITypedWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {

class IStringBufferCB;

// Values gather in a 512-byte chunk; once it holds the writer's spill size
// or more, the next value first moves it to the target (with notification).
// Raw bytes go to the target directly after the chunk. The writer is always
// good, and flushes the chunk when destroyed.
class CChunkedBufferWriter : public BTI::ITypedWriter {
public:
    ~CChunkedBufferWriter() override;

    CChunkedBufferWriter(const CChunkedBufferWriter&) = delete;
    CChunkedBufferWriter& operator=(const CChunkedBufferWriter&) = delete;

    // The chunk to the target, without notification.
    void flush() override;
    std::int32_t getSize() const override;
    bool isGood() const override { return true; }
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

protected:
    static constexpr std::size_t kChunkSize = 512;

    // With a callback, it is told whenever the target holds `threshold` bytes
    // or more after an append with notification.
    CChunkedBufferWriter(std::string& target, IStringBufferCB* callback, std::uint32_t threshold, std::size_t spillAt);

    // Moves a chunk that holds the spill size or more to the target.
    void makeRoom();

    CChunkedStringSink m_sink;
    std::array<char, kChunkSize> m_chunk{};
    std::size_t m_chunkUsed{0};

private:
    std::size_t m_spillAt;
};

}  // namespace SERI
