// A typed reader on a file or on a member of a container file ("container|member").
#pragma once

#include "BTI/CForwardingTypedReader.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SERI {

// Text formats are read whole into memory (with a zero byte behind) and
// parsed by a `CStringBufferReader`; binary files are read through a
// `CBinaryReader`. A name whose last part (after its last "\") holds "|" is a
// container member and the directory is ignored; other names are looked up
// as the directory joined with the name when that gives a path (not on drive
// "V:"), then as the name alone. A file that cannot be opened or read leaves
// the reader not good; the caller reports it.
class CBufferedFileReader : public BTI::CForwardingTypedReader {
public:
    // `format` as in `FileFormat.h`, chosen by the name when 0. `flag` is not used.
    CBufferedFileReader(const std::string& name, const std::string& directory, std::int32_t format, bool flag = false);
    ~CBufferedFileReader() override;

    CBufferedFileReader(const CBufferedFileReader&) = delete;
    CBufferedFileReader& operator=(const CBufferedFileReader&) = delete;

private:
    std::unique_ptr<char[]> m_content;
    std::unique_ptr<BTI::ITypedReader> m_inner;
};

}  // namespace SERI
