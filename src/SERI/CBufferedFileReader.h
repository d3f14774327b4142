// A typed reader on a file or on a member of a container file ("container|member").
#pragma once

#include "BTI/ITypedReader.h"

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
class CBufferedFileReader : public BTI::ITypedReader {
public:
    // `format` as in `FileFormat.h`, chosen by the name when 0. `flag` is not used.
    CBufferedFileReader(const std::string& name, const std::string& directory, std::int32_t format, bool flag = false);
    ~CBufferedFileReader() override;

    CBufferedFileReader(const CBufferedFileReader&) = delete;
    CBufferedFileReader& operator=(const CBufferedFileReader&) = delete;

    std::int32_t getPosition() const override;
    bool isAtEnd() const override;
    // A file was opened and its reader has input left.
    bool isGood() const override;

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
    ITypedReader& readBool(bool& value) override;
    std::int32_t readRaw(void* buffer, std::int32_t count) override;
    void seek(std::int32_t position) override;

private:
    std::unique_ptr<char[]> m_content;
    std::unique_ptr<BTI::ITypedReader> m_inner;
};

}  // namespace SERI
