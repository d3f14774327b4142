// A trace line written before the trace controller exists: kept until the controller shows it.
#pragma once

#include "TCSI/CPlainTextWriter.h"
#include "TCSI/CTraceChannel.h"

#include <cstddef>
#include <cstdint>
#include <string>

namespace TCSI {

// At most this many lines are kept; later ones are counted and reported as dropped.
inline constexpr std::size_t kMaxPendingTraceLines = 256;
static_assert(kMaxPendingTraceLines > 0);

// Formats values as the console does and keeps the finished line with its
// channel, level and kind.
// Start-up work that runs before the trace controller (the platform emulator
// loading its network, for instance) thus keeps its Error lines.
class CPendingLineWriter : public CPlainTextWriter {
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

protected:
    void put(const void* bytes, std::size_t count) override;

private:
    std::uint32_t m_channelId{0};
    std::int32_t m_level{0};
    std::int32_t m_kind{0};
    std::string m_text;
};

}  // namespace TCSI
