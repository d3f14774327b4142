#include "TCSI/CStdOutWriter.h"

#include "MMU/CPagedPool.h"
#include "oxf/OMOSFactory.h"

#include <atomic>
#include <cerrno>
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

bool isControlByte(unsigned char byte)
{
    return (byte < 0x20 && byte != '\t') || byte == 0x7F;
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
        while (plain != end && !isControlByte(*plain)) {
            ++plain;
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
