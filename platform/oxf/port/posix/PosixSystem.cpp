#include "oxf/port/posix/PosixSystem.h"

#include "os/System.h"

#include <unistd.h>

#include <cstring>

namespace {

constexpr std::size_t kOsNameLength = 15;
// The smallest stack a framework thread gets (a Win32 thread's default reservation).
constexpr std::size_t kMinStackSize = 1024 * 1024;
static_assert(kMinStackSize >= 16384, "below the smallest Linux thread stack");

}  // namespace

std::uint64_t PosixSystem::monotonicMicros()
{
    return os::monotonicMicros();
}

std::uint32_t PosixSystem::currentThreadId()
{
    return os::currentThreadId();
}

void PosixSystem::nameThread(pthread_t thread, const char* name)
{
    char cut[kOsNameLength + 1] = {};
    if (name != nullptr) {
        std::strncpy(cut, name, kOsNameLength);
    }
    pthread_setname_np(thread, cut);
}

std::size_t PosixSystem::roundStackSize(std::size_t requested)
{
    if (requested == 0) {
        return 0;
    }
    // The sizes the components ask for were the first commit of a stack that
    // could grow to the process's default reservation; a Linux thread's stack
    // is fixed at creation, so the reservation is the floor.
    std::size_t size = requested < kMinStackSize ? kMinStackSize : requested;
    const long page = sysconf(_SC_PAGESIZE);
    const std::size_t pageSize = page > 0 ? static_cast<std::size_t>(page) : 4096u;
    return (size + pageSize - 1) / pageSize * pageSize;
}
