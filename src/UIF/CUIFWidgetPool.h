// The paged pools that clonable widget classes take their memory from: one block per object, of the class's own size.
#pragma once

#include <cstddef>
#include <cstdint>

namespace UIF {

class CUIFWidgetPool {
public:
    // A block of `classSize` bytes; a request of another size is reported
    // with `source` and served from the heap.
    static void* allocate(std::size_t size, std::size_t classSize, const char* source);
    static void release(void* block, std::size_t size, std::size_t classSize);
};

}  // namespace UIF
