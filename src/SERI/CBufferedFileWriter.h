// A typed writer on a file: values gather in memory and reach the file in batches of 32 KB.
#pragma once

#include "SERI/IStringBufferCB.h"
#include "BTI/ITypedWriter.h"
#include "FSAI/IWriter.h"

#include <cstdint>
#include <memory>
#include <string>

namespace SERI {

// The file is written through the file access, which puts the new content in
// place only on `commit`. Values are formatted by an inner writer:
// `CBinaryBufferWriter` for binary files, `CStringBufferWriter` for the
// others. `commit` writes the rest and answers whether the whole file was
// stored; destruction without it leaves the file as it was.
class CBufferedFileWriter : public BTI::ITypedWriter, public IStringBufferCB {
public:
    static constexpr std::uint32_t kFlushThreshold = 0x8000;

    CBufferedFileWriter(std::int32_t mode, const std::string& name, bool binary);
    ~CBufferedFileWriter() override;

    CBufferedFileWriter(const CBufferedFileWriter&) = delete;
    CBufferedFileWriter& operator=(const CBufferedFileWriter&) = delete;

    // Writes what has gathered to the file (also the inner writer's callback).
    void flush() override;
    // Writes the rest and commits the file; true when all of it is stored.
    // Afterwards nothing more is written.
    bool commit();
    // The file position plus the bytes not yet written.
    std::int32_t getSize() const override;
    // The file is open and no write has failed.
    bool isGood() const override;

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
    // Writes what has gathered, then positions the file (from its start).
    void setWritePosition(std::int32_t position) override;
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

private:
    // Whether a value may be handed to the inner writer.
    bool canWrite() const { return m_inner != nullptr && isGood(); }

    std::string m_buffer;
    std::unique_ptr<FSAI::IWriter> m_file;
    std::unique_ptr<BTI::ITypedWriter> m_inner;
};

}  // namespace SERI
