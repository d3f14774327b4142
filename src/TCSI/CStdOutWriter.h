// A line writer onto standard output: one console line per opened trace line.
#pragma once

#include "TCSI/CPlainTextWriter.h"

#include <cstddef>
#include <cstdint>
#include <string>
#include <string_view>

namespace TCSI {

// Holds the process-wide standard-output lock from construction to
// destruction, so each line is written whole. The lock is recursive: the
// holder may open another line.
// Lines quote what hosts, scripts and files sent: every byte that is not
// printable is shown as "\xNN": the control bytes (below 0x20 but the tab,
// and 0x7F) and every byte above 0x7F that is not part of a well-formed
// UTF-8 character outside the C1 controls (a damaged file's bytes), and each
// byte of an invisible character (format characters such as the writing
// direction's overrides, line separators, private use, noncharacters), so no
// escape sequence, line break, broken or hidden character of theirs reaches
// the terminal. A character split over two `put` calls is shown escaped.
class CStdOutWriter : public CPlainTextWriter {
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

protected:
    void put(const void* bytes, std::size_t count) override;

private:
    std::int32_t m_size{0};
};

// `text` as a console line shows it (above), for text that goes to the
// console another way (standard error before the trace starts).
std::string consoleText(std::string_view text);

}  // namespace TCSI
