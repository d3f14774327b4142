// The binary typed reader over a buffer in memory: the little-endian forms of `CBinaryBufferWriter`.
#pragma once

#include "BTI/ITypedReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {

// Never reads outside the buffer. A value that does not fit into what is
// left is not read: the member keeps its value, the reader stops being good
// and the Error "CBinaryBufferReader::checkForRead tried to read behind end!"
// is traced once on "SERI"; later reads do nothing. String and byte-array
// lengths are checked against the bytes left before anything is allocated;
// a length that does not fit fails the same way and leaves the position
// before the length field.
//
// Byte arrays are read in the current form (0xFFFF, 0xAAAA, 32-bit length)
// and in the older ones: a 16-bit length below 0xFFFF with its bytes, or
// 0xFFFF not followed by 0xAAAA for exactly 0xFFFF bytes that begin with that
// second word. An old length of 0 leaves the member unchanged.
class CBinaryBufferReader : public BTI::ITypedReader {
public:
    // Not good until a buffer is set.
    CBinaryBufferReader() = default;
    // A null buffer or a negative size is reported through the assertion
    // function and read as empty.
    CBinaryBufferReader(const void* buffer, std::int32_t size);

    void setBuffer(const void* buffer, std::int32_t size);

    std::int32_t getPosition() const override { return m_position; }
    bool isAtEnd() const override { return m_position == m_size; }
    bool isGood() const override { return m_buffer != nullptr && m_good; }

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
    // At most the bytes left. Reading the last byte makes the reader not good,
    // although nothing was read beyond the end.
    std::int32_t readRaw(void* buffer, std::int32_t count) override;
    // A position at or beyond the end makes the reader not good; any other
    // makes it good again. A negative position is reported through the
    // assertion function and ignored.
    void seek(std::int32_t position) override;

private:
    // Whether `size` more bytes can be read; the first time they cannot, the
    // reader stops being good and traces.
    bool checkForRead(std::size_t size);
    // Whether `length` bytes are left; when not, the reader stops being good,
    // traces, and the position goes back to `rollback`.
    bool checkLength(std::uint32_t length, std::int32_t rollback, const char* what);
    std::uint64_t takeLittleEndian(std::size_t size);

    const std::uint8_t* m_buffer{nullptr};
    std::int32_t m_position{0};
    std::int32_t m_size{0};
    bool m_good{false};
};

}  // namespace SERI
