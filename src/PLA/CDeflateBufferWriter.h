// A typed writer that appends the zlib-compressed form of its values to a byte string.
#pragma once

#include "SERI/CBinaryBufferWriter.h"
#include "BTI/ITypedWriter.h"

#include <array>
#include <cstdint>
#include <string>

#include <zlib.h>

namespace PLA {

// Values are encoded as by `SERI::CBinaryBufferWriter`, so a serialiser can
// be pointed at either, and the encoded bytes are deflated into a 4096-byte
// chunk that is appended to the target whenever it is full and, partly
// filled, when the stream is finished. After `flush` (which finishes the
// stream) a further write begins a second zlib stream behind the first.
// Writing to a writer that is not good is a programming error (asserted,
// "CDeflateBufferWriter"); callers test `isGood` after `flush`.
class CDeflateBufferWriter : public BTI::ITypedWriter {
public:
    static constexpr std::size_t kChunkSize = 4096;

    // `compress` true: zlib's default level; false: level 0 (stored blocks).
    // Both with the zlib header and the Adler-32 trailer. The target is not
    // owned and must outlive the writer.
    CDeflateBufferWriter(std::string& target, bool compress);
    // Finishes the stream when that has not happened.
    ~CDeflateBufferWriter() override;

    CDeflateBufferWriter(const CDeflateBufferWriter&) = delete;
    CDeflateBufferWriter& operator=(const CDeflateBufferWriter&) = delete;

    // Finishes the stream: everything compressed so far reaches the target.
    // A second call without writes in between does nothing.
    void flush() override;
    // The compressed bytes produced so far (in the target or still in the chunk).
    std::int32_t getSize() const override;
    bool isGood() const override { return m_result == Z_OK; }

    ITypedWriter& writeUChar(std::uint8_t value) override;
    ITypedWriter& writeText(const char* text) override;
    ITypedWriter& writeByteArray(const BTI::CByteArray& value) override;
    ITypedWriter& writeUShort(std::uint16_t value) override;
    ITypedWriter& writeULong(std::uint32_t value) override;
    ITypedWriter& writeString(const std::string& value) override;
    ITypedWriter& writeShort(std::int16_t value) override;
    ITypedWriter& writeLong(std::int32_t value) override;
    ITypedWriter& writeFloat(float value) override;
    ITypedWriter& writeDouble(double value) override;
    ITypedWriter& writeChar(char value) override;
    // A compressed stream cannot be positioned: the writer fails.
    void setWritePosition(std::int32_t position) override;
    // Nothing for a count of 0 or less.
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

private:
    // Asserts when the writer is not good; answers whether it is.
    bool checkGood() const;
    // Deflates what the encoder has produced.
    void deflateEncoded();
    void appendChunk(std::size_t size);

    std::string& m_target;
    // The encoder writes into this; each write is deflated at once.
    std::string m_encoded;
    SERI::CBinaryBufferWriter m_encoder{m_encoded};
    z_stream m_stream{};
    bool m_streamReady{false};
    std::array<Bytef, kChunkSize> m_chunk{};
    // The bytes appended to the target so far.
    std::int32_t m_appended{0};
    int m_result{Z_OK};
    bool m_finished{false};
};

}  // namespace PLA
