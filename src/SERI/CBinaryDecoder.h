// The one decoder of the binary encoding (the little-endian forms of `CBinaryBufferWriter`) over a source of bytes.
#pragma once

#include "BTI/ITypedReader.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {

// Decodes values from a source of `getSize()` bytes that a subclass provides
// (`CBinaryBufferReader`: memory, `CBinaryReader`: a file through a window).
// Never reads outside the source. A value that does not fit into what is
// left is not read: the member keeps its value and the reader stops being
// good; later reads do nothing. String and byte-array lengths are checked
// against the bytes left before anything is allocated; a length that does not
// fit fails the same way and leaves the position before the length field.
// Reading the last byte of a string, a byte array or a raw block makes the
// reader not good, although nothing was read beyond the end.
//
// Byte arrays are read in the current form (0xFFFF, 0xAAAA, 32-bit length)
// and in the older ones: a 16-bit length below 0xFFFF with its bytes, or
// 0xFFFF not followed by 0xAAAA for exactly 0xFFFF bytes that begin with that
// second word. An old length of 0 leaves the member unchanged.
class CBinaryDecoder : public BTI::ITypedReader {
public:
    std::int32_t getPosition() const override { return m_position; }
    bool isAtEnd() const override { return m_position == m_size; }
    bool isGood() const override { return m_good; }
    // The source's size in bytes.
    std::int32_t getSize() const { return m_size; }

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
    // At most the bytes left; a null buffer is reported through the assertion
    // function.
    std::int32_t readRaw(void* buffer, std::int32_t count) override;
    // A position at or beyond the end makes the reader not good; any other
    // makes it good again (when the source can go there). A negative position
    // is reported through the assertion function and ignored.
    void seek(std::int32_t position) override;

protected:
    // What a subclass reports as: the class name and the fixed assertion
    // ids of a null raw buffer and a negative seek; `tracesShortReads`: a
    // value or length behind the end is traced as an Error on "SERI"
    // (the first time), otherwise the caller reports it.
    struct SReporting {
        const char* source;
        std::int32_t nullBufferId;
        std::int32_t negativeSeekId;
        bool tracesShortReads;
    };

    explicit CBinaryDecoder(const SReporting& reporting) : m_reporting(reporting) {}

    // The byte source: `count` bytes at `offset` (always inside the size)
    // into `destination`; false when the source failed (it says why).
    virtual bool fetch(std::int32_t offset, void* destination, std::int32_t count) = 0;
    // The reader moves to `offset` by a seek (inside the size); false when the
    // source cannot go there.
    virtual bool moveTo(std::int32_t /*offset*/) { return true; }

    // A new source of `size` bytes: the position goes to its start, and the
    // reader is good when `good` and the source is not empty.
    void reset(std::int32_t size, bool good);

private:
    bool checkForRead(std::size_t size);
    bool checkLength(std::uint32_t length, std::int32_t rollback, const char* what);
    // `count` bytes at the position; the position moves behind them.
    bool take(void* destination, std::int32_t count);
    // `size` bytes little-endian into `value`; false (value untouched) when they did not come.
    bool takeLittleEndian(std::size_t size, std::uint64_t& value);
    template <typename T> ITypedReader& readValue(T& value);

    SReporting m_reporting;
    std::int32_t m_position{0};
    std::int32_t m_size{0};
    bool m_good{false};
};

}  // namespace SERI
