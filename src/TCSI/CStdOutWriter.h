// A line writer onto standard output: one console line per opened trace line.
#pragma once

#include "BTI/ITypedWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace TCSI {

// Holds the process-wide standard-output lock from construction to
// destruction, so each line is written whole. Values appear in ordinary
// formatting: integers in decimal, characters as characters, floating values
// with six significant digits, bool as 0 or 1, byte arrays and raw blocks as
// their bytes. The lock is recursive: the holder may open another line.
// Lines quote what hosts, scripts and files sent: a control byte (below
// 0x20 but the tab, and 0x7F) is shown as "\xNN", so no escape sequence or
// line break of theirs reaches the terminal.
class CStdOutWriter : public BTI::ITypedWriter {
public:
    CStdOutWriter();
    // Ends the line (line end, flush) and releases the lock.
    ~CStdOutWriter() override;

    CStdOutWriter(const CStdOutWriter&) = delete;
    CStdOutWriter& operator=(const CStdOutWriter&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // A line end, then flush.
    void flush() override;
    std::int32_t getSize() const override { return m_size; }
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

private:
    void put(const void* bytes, std::size_t count);
    void putInteger(long long value);
    void putFloating(double value);

    std::int32_t m_size{0};
};

}  // namespace TCSI
