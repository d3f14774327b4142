// One line for a named text file of the log-to-file service, formatted in memory.
#pragma once

#include "BTI/ITypedWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace TCS {

class CLogToFileController;

// Values are appended as text while they fit into the 512-byte line (with
// its terminator); the line goes to the controller when the writer goes.
// Byte arrays and raw blocks have no text form: they assert and add nothing.
class CLogToFileWriter : public BTI::ITypedWriter {
public:
    static constexpr std::size_t kLineSize = 512;
    static constexpr std::size_t kMaxFileName = 31;

    // A file name longer than 31 characters is cut to its first 31.
    CLogToFileWriter(const char* fileName, CLogToFileController* controller);
    ~CLogToFileWriter() override;

    CLogToFileWriter(const CLogToFileWriter&) = delete;
    CLogToFileWriter& operator=(const CLogToFileWriter&) = delete;

    void flush() override {}
    std::int32_t getSize() const override { return static_cast<std::int32_t>(m_line.size()); }
    bool isGood() const override { return true; }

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
    std::int32_t writeRaw(const void* bytes, std::int32_t count) override;

    const std::string& getLine() const { return m_line; }
    const std::string& getFileName() const { return m_fileName; }

private:
    // Appends `text` when it fits with the terminator and fewer than `usedBelow` bytes are used.
    void append(const std::string& text, std::size_t usedBelow);
    void appendNumber(long long value);

    std::string m_line;
    std::string m_fileName;
    CLogToFileController* m_controller{nullptr};
};

}  // namespace TCS
