#include "TCSI/CStdOutWriter.h"

#include "MMU/CPagedPool.h"
#include "oxf/OMOSFactory.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string>
#include <string_view>

namespace TCSI {

namespace {

// Made on first use and kept to the end of the process: lines may be traced
// during static destruction.
OMOSMutex* stdOutLock()
{
    static OMOSMutex* lock = OMOSFactory::instance()->createOMOSMutex();
    return lock;
}

// Set once the console's reader has gone (a closed pipe): console output
// ends there, the machine goes on.
std::atomic<bool> g_consoleClosed{false};

void writeConsole(const void* bytes, std::size_t count)
{
    if (!g_consoleClosed.load() && std::fwrite(bytes, 1, count, stdout) != count && errno == EPIPE) {
        g_consoleClosed.store(true);
    }
}

void flushConsole()
{
    if (!g_consoleClosed.load() && std::fflush(stdout) != 0 && errno == EPIPE) {
        g_consoleClosed.store(true);
    }
}

// Characters a terminal shows as nothing or acts on: the format characters
// (zero-width spaces and joiners, the marks and overrides of writing
// direction, the byte-order mark, invisible operators, tags), the line and
// paragraph separators, the private-use characters and the noncharacters.
// A line showing them could look other than it is.
bool isInvisible(std::uint32_t code)
{
    struct Range {
        std::uint32_t first;
        std::uint32_t last;
    };
    static constexpr Range kRanges[] = {
        {0x00AD, 0x00AD}, {0x034F, 0x034F},   {0x061C, 0x061C},   {0x115F, 0x1160},    {0x17B4, 0x17B5},
        {0x180B, 0x180F}, {0x200B, 0x200F},   {0x2028, 0x202E},   {0x2060, 0x206F},    {0x3164, 0x3164},
        {0xE000, 0xF8FF}, {0xFDD0, 0xFDEF},   {0xFE00, 0xFE0F},   {0xFEFF, 0xFEFF},    {0xFFA0, 0xFFA0},
        {0xFFF0, 0xFFFB}, {0x1D173, 0x1D17A}, {0xE0000, 0xE0FFF}, {0xF0000, 0x10FFFF},
    };
    if ((code & 0xFFFEu) == 0xFFFEu) {
        return true;  // U+xFFFE and U+xFFFF of every plane
    }
    for (const Range& range : kRanges) {
        if (code >= range.first && code <= range.last) {
            return true;
        }
    }
    return false;
}

// How many bytes from `at` are shown as they are: 1 for a printable ASCII
// byte, the length of a well-formed UTF-8 character that is no C1 control,
// 0 for a byte to escape (also each byte of an invisible character).
std::size_t printableLength(const unsigned char* at, const unsigned char* end)
{
    const unsigned char lead = *at;
    if (lead < 0x80) {
        return (lead < 0x20 && lead != '\t') || lead == 0x7F ? 0 : 1;
    }
    std::size_t length = 0;
    std::uint32_t code = 0;
    std::uint32_t least = 0;
    if (lead >= 0xC2 && lead <= 0xDF) {
        length = 2;
        code = lead & 0x1Fu;
        least = 0xA0;  // U+0080 to U+009F are the C1 controls
    } else if (lead >= 0xE0 && lead <= 0xEF) {
        length = 3;
        code = lead & 0x0Fu;
        least = 0x800;
    } else if (lead >= 0xF0 && lead <= 0xF4) {
        length = 4;
        code = lead & 0x07u;
        least = 0x10000;
    } else {
        return 0;
    }
    if (static_cast<std::size_t>(end - at) < length) {
        return 0;
    }
    for (std::size_t i = 1; i < length; ++i) {
        if ((at[i] & 0xC0u) != 0x80u) {
            return 0;
        }
        code = (code << 6) | (at[i] & 0x3Fu);
    }
    const bool surrogate = code >= 0xD800 && code <= 0xDFFF;
    return code < least || surrogate || code > 0x10FFFF || isInvisible(code) ? 0 : length;
}

// Calls `plain` with each run of bytes shown as they are and `escaped` with
// each byte to escape.
template <typename Plain, typename Escaped>
void splitPrintable(const unsigned char* begin, const unsigned char* const end, Plain plain, Escaped escaped)
{
    while (begin != end) {
        const unsigned char* shown = begin;
        for (std::size_t length = 0; shown != end && (length = printableLength(shown, end)) != 0;) {
            shown += length;
        }
        if (shown != begin) {
            plain(begin, static_cast<std::size_t>(shown - begin));
        }
        if (shown == end) {
            return;
        }
        escaped(*shown);
        begin = shown + 1;
    }
}

int formatEscaped(char (&text)[8], unsigned char byte)
{
    return std::snprintf(text, sizeof(text), "\\x%02X", static_cast<unsigned>(byte));
}

}  // namespace

std::string consoleText(std::string_view text)
{
    std::string shown;
    shown.reserve(text.size());
    const auto* begin = reinterpret_cast<const unsigned char*>(text.data());
    splitPrintable(
        begin, begin + text.size(),
        [&shown](const unsigned char* bytes, std::size_t count) {
            shown.append(reinterpret_cast<const char*>(bytes), count);
        },
        [&shown](unsigned char byte) {
            char escaped[8];
            shown.append(escaped, static_cast<std::size_t>(formatEscaped(escaped, byte)));
        });
    return shown;
}

CStdOutWriter::CStdOutWriter()
{
    if (OMOSMutex* lock = stdOutLock()) {
        lock->lock();
    }
}

CStdOutWriter::~CStdOutWriter()
{
    writeConsole("\n", 1);
    flushConsole();
    if (OMOSMutex* lock = stdOutLock()) {
        lock->unlock();
    }
}

void* CStdOutWriter::operator new(std::size_t size)
{
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).allocate();
}

void CStdOutWriter::operator delete(void* block, std::size_t size) noexcept
{
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(size)).free(block);
}

void CStdOutWriter::flush()
{
    writeConsole("\n", 1);
    ++m_size;
    flushConsole();
}

void CStdOutWriter::put(const void* bytes, std::size_t count)
{
    if (bytes == nullptr || count == 0) {
        return;
    }
    const auto* begin = static_cast<const unsigned char*>(bytes);
    splitPrintable(
        begin, begin + count,
        [this](const unsigned char* shown, std::size_t length) {
            writeConsole(shown, length);
            m_size += static_cast<std::int32_t>(length);
        },
        [this](unsigned char byte) {
            char escaped[8];
            const int length = formatEscaped(escaped, byte);
            writeConsole(escaped, static_cast<std::size_t>(length));
            m_size += length;
        });
}

}  // namespace TCSI
