// The typed reader over one received host-link message.
#pragma once

#include "SERI/CBinaryBufferReader.h"
#include "BTI/CForwardingTypedReader.h"

#include <cstdint>
#include <string>

namespace SPDS {

// Reads use the binary encoding of `SERI::CBinaryBufferReader` unchanged.
// While a message is put together from its datagrams, `append` adds each
// further piece and puts the reader back to position 0.
class CSpdReader : public BTI::CForwardingTypedReader {
public:
    explicit CSpdReader(std::string bytes);

    CSpdReader(const CSpdReader&) = delete;
    CSpdReader& operator=(const CSpdReader&) = delete;

    void append(const std::string& bytes);
    // The whole message.
    const std::string& getBytes() const { return m_bytes; }

private:
    void placeReader();

    std::string m_bytes;
    SERI::CBinaryBufferReader m_reader;
};

}  // namespace SPDS
