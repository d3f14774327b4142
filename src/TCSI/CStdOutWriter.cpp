#include "TCSI/CStdOutWriter.h"

#include "MMU/CPagedPool.h"
#include "oxf/OMOSFactory.h"

#include <atomic>
#include <cerrno>
#include <cstdint>
#include <cstdio>
#include <cstring>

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

// How many bytes from `at` are shown as they are: 1 for a printable ASCII
// byte, the length of a well-formed UTF-8 character that is no C1 control,
// 0 for a byte to escape.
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
    return code < least || surrogate || code > 0x10FFFF ? 0 : length;
}

}  // namespace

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
    const unsigned char* const end = begin + count;
    while (begin != end) {
        const unsigned char* plain = begin;
        for (std::size_t length = 0; plain != end && (length = printableLength(plain, end)) != 0;) {
            plain += length;
        }
        writeConsole(begin, static_cast<std::size_t>(plain - begin));
        m_size += static_cast<std::int32_t>(plain - begin);
        if (plain == end) {
            return;
        }
        char escaped[8];
        const int length = std::snprintf(escaped, sizeof(escaped), "\\x%02X", static_cast<unsigned>(*plain));
        writeConsole(escaped, static_cast<std::size_t>(length));
        m_size += length;
        begin = plain + 1;
    }
}

}  // namespace TCSI
