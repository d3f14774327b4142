// The typed reader over one received host-link message.
#pragma once

#include "SERI/CBinaryBufferReader.h"
#include "BTI/ITypedReader.h"

#include <cstdint>
#include <string>

namespace SPDS {

// Reads use the binary encoding of `SERI::CBinaryBufferReader` unchanged.
// While a message is put together from its datagrams, `append` adds each
// further piece and puts the reader back to position 0.
class CSpdReader : public BTI::ITypedReader {
public:
    explicit CSpdReader(std::string bytes);

    CSpdReader(const CSpdReader&) = delete;
    CSpdReader& operator=(const CSpdReader&) = delete;

    void append(const std::string& bytes);
    // The whole message.
    const std::string& getBytes() const { return m_bytes; }

    std::int32_t getPosition() const override;
    bool isAtEnd() const override;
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
    void placeReader();

    std::string m_bytes;
    SERI::CBinaryBufferReader m_reader;
};

}  // namespace SPDS
