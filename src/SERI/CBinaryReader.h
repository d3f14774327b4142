// The binary typed reader over a file: the binary decoder with the file, read through an 8 KB window, as its byte source.
#pragma once

#include "SERI/CBinaryDecoder.h"
#include "FSAI/IReader.h"
#include "MMU/CGenericRcPtr.h"

#include <array>
#include <cstdint>

namespace SERI {

// Decodes as `CBinaryDecoder` says, like `CBinaryBufferReader` over the same
// bytes, but a value that does not fit is not traced here (the object
// streamer reports it).
//
// Values come from the window, which is reloaded at the current position when
// a value would cross its end; blocks larger than the window take what it
// still holds and the rest straight from the file. Either way the bytes the
// window holds are not read again, so reading moves through the file front
// to back. A file that fails to read makes the reader not good with an Error
// line on "SERI".
class CBinaryReader : public CBinaryDecoder {
public:
    static constexpr std::int32_t kWindowSize = 8192;

    // Not good when `file` is empty, not open or empty.
    explicit CBinaryReader(MMU::CRcPtr<FSAI::IReader> file);

    CBinaryReader(const CBinaryReader&) = delete;
    CBinaryReader& operator=(const CBinaryReader&) = delete;

private:
    bool fetch(std::int32_t offset, void* destination, std::int32_t count) override;
    bool moveTo(std::int32_t offset) override { return loadWindow(offset); }
    bool loadWindow(std::int32_t offset);
    bool readFileAt(std::int32_t offset, void* destination, std::int32_t count);
    void fail(std::int32_t offset);

    MMU::CRcPtr<FSAI::IReader> m_file;
    std::array<std::uint8_t, kWindowSize> m_window{};
    std::int32_t m_windowOffset{0};
    std::int32_t m_windowLength{0};
};

}  // namespace SERI
