// The text form of a streamed reply: every typed value becomes the bytes the host reads, in one place for counting and for sending.
#pragma once

#include "BTI/ITypedWriter.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace ADX {

// Numbers in their printf forms followed by one blank ("%li ", "%e ", ...;
// an unsigned char as "%hi "), a char and a bool as one byte ('0' or '1'),
// a text as it is, a string between double quotes, a byte array as Base64
// (CR LF after every 76 characters), raw bytes as they are. `flush` does
// nothing: a streamed reply is one message. A subclass decides where the
// bytes go (`emit`); the base counts them, so the counter of a reply and
// the writer that sends it cannot differ in what a value costs.
class CADXTextWriter : public BTI::ITypedWriter {
public:
    void flush() override {}
    // The bytes emitted so far.
    std::int32_t getSize() const override { return static_cast<std::int32_t>(m_count); }
    bool isGood() const override { return true; }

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
    ITypedWriter& writeBool(bool value) override;
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;
    std::int32_t writeRawBytes(const void* bytes, std::int32_t count) override;

    std::uint32_t getCount() const { return m_count; }
    void setCount(std::uint32_t count) { m_count = count; }

protected:
    // Where the bytes of one value go.
    virtual void emit(const char* bytes, std::size_t count) = 0;

private:
    void put(const char* bytes, std::size_t count);
    // The printf form just made in the scratch buffer (`written` as snprintf answered).
    void putScratch(int written);

    std::uint32_t m_count{0};
    std::array<char, 128> m_scratch{};
};

}  // namespace ADX
