// The binary typed reader over a buffer in memory: the binary decoder with the buffer as its byte source.
#pragma once

#include "SERI/CBinaryDecoder.h"

#include <cstdint>

namespace SERI {

// Decodes as `CBinaryDecoder` says. A value or length that does not fit into
// what is left is traced once as an Error on "SERI" ("CBinaryBufferReader::
// checkForRead tried to read behind end!", or the length and what is left).
class CBinaryBufferReader : public CBinaryDecoder {
public:
    // Not good until a buffer is set.
    CBinaryBufferReader();
    // A null buffer or a negative size is reported through the assertion
    // function and read as empty.
    CBinaryBufferReader(const void* buffer, std::int32_t size);

    void setBuffer(const void* buffer, std::int32_t size);

private:
    bool fetch(std::int32_t offset, void* destination, std::int32_t count) override;

    const std::uint8_t* m_buffer{nullptr};
};

}  // namespace SERI
