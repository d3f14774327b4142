// The base of the toolkit's many small objects, allocated from one process-wide small-object allocator.
#pragma once

#include <cstddef>

namespace UIF {

// Objects of up to `kMaxSmallObjectSize` bytes come from fixed-size blocks
// carved out of 4096-byte chunks (one allocator per block size); larger
// ones from the general heap. No lock: small objects live on the window
// thread only.
class CUIFSmallObject {
public:
    static constexpr std::size_t kMaxSmallObjectSize = 64;

    virtual ~CUIFSmallObject() = default;

    static void* operator new(std::size_t size);
    static void operator delete(void* block, std::size_t size) noexcept;
};

}  // namespace UIF
