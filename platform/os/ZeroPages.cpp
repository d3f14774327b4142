#include "os/ZeroPages.h"

#include "os/AddressPoisoning.h"

#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <new>
#include <vector>

namespace os {

namespace {

bool isMapped(std::size_t bytes)
{
#if defined(VXK_ADDRESS_POISONING)
    static_cast<void>(bytes);
    return false;
#else
    return bytes >= kMappedZeroBytes;
#endif
}

std::size_t pageSize()
{
    static const std::size_t size = static_cast<std::size_t>(::sysconf(_SC_PAGESIZE));
    return size;
}

}  // namespace

void* allocateZeroPages(std::size_t bytes)
{
    if (bytes == 0) {
        return nullptr;
    }
    if (!isMapped(bytes)) {
        return new (std::nothrow) unsigned char[bytes]();
    }
    void* memory = ::mmap(nullptr, bytes, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    return memory == MAP_FAILED ? nullptr : memory;
}

void releaseZeroPages(void* memory, std::size_t bytes)
{
    if (memory == nullptr) {
        return;
    }
    if (!isMapped(bytes)) {
        delete[] static_cast<unsigned char*>(memory);
        return;
    }
    ::munmap(memory, bytes);
}

std::size_t residentBytes(const void* memory, std::size_t bytes)
{
    if (memory == nullptr || bytes == 0) {
        return 0;
    }
    const std::size_t page = pageSize();
    const auto address = reinterpret_cast<std::uintptr_t>(memory);
    const std::uintptr_t first = address / page * page;
    const std::size_t length = address + bytes - first;
    std::vector<unsigned char> states((length + page - 1) / page, 0);
    if (::mincore(reinterpret_cast<void*>(first), length, states.data()) != 0) {
        return 0;
    }
    std::size_t resident = 0;
    for (const unsigned char state : states) {
        if ((state & 1U) != 0) {
            resident += page;
        }
    }
    return resident;
}

}  // namespace os
