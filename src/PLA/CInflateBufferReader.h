// A typed reader over a zlib-compressed buffer in memory.
#pragma once

#include "BTI/ITypedReader.h"

#include <cstdint>
#include <string>

#include <zlib.h>

namespace PLA {

// Reads the values of `CDeflateBufferWriter` (the encoding of
// `SERI::CBinaryBufferWriter`, byte arrays also in their older short forms).
// The buffer is outside input: a buffer that is no zlib stream, a damaged
// stream and a read past its end leave the reader not good with an Error on
// "PLA"; later reads deliver nothing. Sizes read from the stream are never
// allocated before the bytes have come.
class CInflateBufferReader : public BTI::ITypedReader {
public:
    // The buffer is not owned and must outlive the reader. A null buffer or
    // a negative size is a programming error (asserted, "CInflateBufferReader").
    CInflateBufferReader(const void* buffer, std::int32_t size);
    ~CInflateBufferReader() override;

    CInflateBufferReader(const CInflateBufferReader&) = delete;
    CInflateBufferReader& operator=(const CInflateBufferReader&) = delete;

    // The uncompressed bytes delivered so far.
    std::int32_t getPosition() const override;
    // The whole stream, its trailer included, has been read.
    bool isAtEnd() const override { return m_result == Z_STREAM_END; }
    bool isGood() const override { return m_result == Z_OK || m_result == Z_STREAM_END; }

    ITypedReader& readUChar(std::uint8_t& value) override;
    ITypedReader& readByteArray(BTI::CByteArray& value) override;
    ITypedReader& readUShort(std::uint16_t& value) override;
    ITypedReader& readULong(std::uint32_t& value) override;
    ITypedReader& readString(std::string& value) override;
    ITypedReader& readShort(std::int16_t& value) override;
    ITypedReader& readLong(std::int32_t& value) override;
    ITypedReader& readFloat(float& value) override;
    ITypedReader& readDouble(double& value) override;
    ITypedReader& readChar(char& value) override;
    // A null buffer is a programming error (asserted); 0 when the reader is
    // not good or the count is not positive.
    std::int32_t readRaw(void* buffer, std::int32_t count) override;
    // A compressed stream cannot be positioned: any position other than the
    // current one makes the reader fail.
    void seek(std::int32_t position) override;

private:
    // Inflates up to `count` bytes into `buffer`; answers the count produced.
    // Fewer than `count` bytes make the reader fail.
    std::int32_t inflateInto(void* buffer, std::int32_t count);
    // `size` bytes as a little-endian number; false when they did not all come.
    bool readNumber(std::uint64_t& value, std::int32_t size);
    // `length` bytes appended to `bytes`, taken in steps so that a bogus
    // length fails at the end of the stream rather than allocating.
    bool readBlock(std::uint32_t length, std::string& bytes);
    // Lets zlib take the stream's trailer when no output is left to make, so
    // that a reader that has read every value is at its end.
    void settle();
    void traceFailure(const char* text) const;

    z_stream m_stream{};
    bool m_streamReady{false};
    int m_result{Z_OK};
};

}  // namespace PLA
