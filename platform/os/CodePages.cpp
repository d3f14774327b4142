#include "os/CodePages.h"

#include <elf.h>
#include <link.h>
#include <sys/mman.h>
#include <unistd.h>

#include <cstdint>
#include <cstdio>
#include <cstring>
#include <string_view>

namespace os {

namespace {

bool debuggerAttached()
{
    std::FILE* status = std::fopen("/proc/self/status", "r");
    if (status == nullptr) {
        return false;
    }
    bool attached = false;
    char line[256];
    while (std::fgets(line, sizeof(line), status) != nullptr) {
        if (std::strncmp(line, "TracerPid:", 10) == 0) {
            int tracer = 0;
            attached = std::sscanf(line + 10, "%d", &tracer) == 1 && tracer != 0;
            break;
        }
    }
    std::fclose(status);
    return attached;
}

// Code that the loader had to relocate in place was written: it is not the file's any more.
bool hasTextRelocations(const dl_phdr_info& object)
{
    for (ElfW(Half) i = 0; i < object.dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object.dlpi_phdr[i];
        if (header.p_type != PT_DYNAMIC) {
            continue;
        }
        const auto* entry = reinterpret_cast<const ElfW(Dyn)*>(object.dlpi_addr + header.p_vaddr);
        for (; entry->d_tag != DT_NULL; ++entry) {
            if (entry->d_tag == DT_TEXTREL || (entry->d_tag == DT_FLAGS && (entry->d_un.d_val & DF_TEXTREL) != 0)) {
                return true;
            }
        }
    }
    return false;
}

int releaseObject(dl_phdr_info* object, std::size_t /*size*/, void* released)
{
    // The kernel's own object (the vDSO) is no file.
    if (std::string_view(object->dlpi_name).find("linux-vdso") != std::string_view::npos ||
        hasTextRelocations(*object)) {
        return 0;
    }
    const auto page = static_cast<std::uintptr_t>(::sysconf(_SC_PAGESIZE));
    for (ElfW(Half) i = 0; i < object->dlpi_phnum; ++i) {
        const ElfW(Phdr)& header = object->dlpi_phdr[i];
        if (header.p_type != PT_LOAD || (header.p_flags & PF_W) != 0) {
            continue;
        }
        // Whole pages inside the segment only: a page it shares with its
        // neighbour may hold written data.
        const std::uintptr_t start = object->dlpi_addr + header.p_vaddr;
        const std::uintptr_t first = (start + page - 1) & ~(page - 1);
        const std::uintptr_t end = (start + header.p_memsz) & ~(page - 1);
        if (end > first && ::madvise(reinterpret_cast<void*>(first), end - first, MADV_DONTNEED) == 0) {
            *static_cast<std::size_t*>(released) += end - first;
        }
    }
    return 0;
}

}  // namespace

std::size_t releaseCodePages()
{
    if (debuggerAttached()) {
        return 0;
    }
    std::size_t released = 0;
    ::dl_iterate_phdr(releaseObject, &released);
    return released;
}

}  // namespace os
