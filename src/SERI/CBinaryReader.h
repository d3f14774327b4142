// The binary typed reader over a file: the forms of `CBinaryBufferWriter`, read through an 8 KB window.
#pragma once

#include "BTI/ITypedReader.h"
#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"

#include <array>
#include <cstddef>
#include <cstdint>
#include <string>

namespace SERI {

// Reads like `CBinaryBufferReader` over the same bytes: a value that does not
// fit into what is left of the file is not read, leaves the member unchanged
// and makes the reader not good (no trace line here; the object streamer
// reports it); string and byte-array lengths are checked against the rest of
// the file before anything is allocated. Reading the last byte makes the
// reader not good, although nothing was read beyond the end.
//
// Values come from the window, which is reloaded at the current position when
// a value would cross its end; blocks larger than the window take what it
// still holds and the rest straight from the file. Either way the bytes the
// window holds are not read again, so reading moves through the file front
// to back. A file that fails to read makes the reader not good with an Error
// line on "SERI".
class CBinaryReader : public BTI::ITypedReader {
public:
    static constexpr std::int32_t kWindowSize = 8192;

    // Not good when `file` is empty, not open or empty.
    explicit CBinaryReader(MMU::CRcPtr<FSAI::IReader> file);

    CBinaryReader(const CBinaryReader&) = delete;
    CBinaryReader& operator=(const CBinaryReader&) = delete;

    std::int32_t getPosition() const override { return m_position; }
    bool isAtEnd() const override { return m_position == m_size; }
    bool isGood() const override { return m_good; }
    // The file's size in bytes.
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
    std::int32_t readRaw(void* buffer, std::int32_t count) override;
    // A position at or beyond the end makes the reader not good; any other
    // loads the window there and makes it good again. A negative position is
    // reported through the assertion function and ignored.
    void seek(std::int32_t position) override;

private:
    // Whether `size` more bytes can be read; when not, the reader stops being good.
    bool checkForRead(std::size_t size);
    // Whether `length` bytes are left; when not, the reader stops being good
    // and the position goes back to `rollback`.
    bool checkLength(std::uint32_t length, std::int32_t rollback);
    std::uint64_t takeLittleEndian(std::size_t size);
    // `count` bytes at the position into `destination`, through the window or
    // straight from the file; the position moves behind them.
    bool copyBytes(void* destination, std::int32_t count);
    bool loadWindow(std::int32_t offset);
    bool readFileAt(std::int32_t offset, void* destination, std::int32_t count);
    void fail(const char* what);

    MMU::CRcPtr<FSAI::IReader> m_file;
    std::array<std::uint8_t, kWindowSize> m_window{};
    std::int32_t m_windowOffset{0};
    std::int32_t m_windowLength{0};
    std::int32_t m_position{0};
    std::int32_t m_size{0};
    bool m_good{false};
};

}  // namespace SERI
