// A trace line written before the trace controller exists: kept until the controller shows it.
#pragma once

#include "BTI/ITypedWriter.h"
#include "TCSI/CTraceChannel.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace TCSI {

// At most this many lines are kept; later ones are counted and reported as dropped.
inline constexpr std::size_t kMaxPendingTraceLines = 256;
static_assert(kMaxPendingTraceLines > 0);

// Formats values as the console does (integers in decimal, floating values
// with six significant digits, bool as 0 or 1, byte arrays and raw blocks as
// their bytes) and keeps the finished line with its channel, level and kind.
// Start-up work that runs before the trace controller (the platform emulator
// loading its network, for instance) thus keeps its Error lines.
class CPendingLineWriter : public BTI::ITypedWriter {
public:
    CPendingLineWriter(const CTraceChannel& channel, std::int32_t level, std::int32_t kind);
    // Keeps the line.
    ~CPendingLineWriter() override;

    CPendingLineWriter(const CPendingLineWriter&) = delete;
    CPendingLineWriter& operator=(const CPendingLineWriter&) = delete;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;

    // Shows the kept lines through the trace controller installed now, in
    // their order, and forgets them; a line saying how many were dropped
    // follows when the list was full. Called once the start-up has installed
    // the trace controller.
    static void reportPendingLines();

    void flush() override {}
    std::int32_t getSize() const override { return static_cast<std::int32_t>(m_text.size()); }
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
    void putInteger(long long value);
    void putFloating(double value);

    std::uint32_t m_channelId{0};
    std::int32_t m_level{0};
    std::int32_t m_kind{0};
    std::string m_text;
};

}  // namespace TCSI
