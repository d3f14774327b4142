#include "UIF/CUIFWidgetPool.h"

#include "MMU/CPagedPool.h"
#include "OSSI/Assert.h"

#include <new>

namespace UIF {

namespace {

constexpr std::int32_t kAssertWrongSize = 1;

}  // namespace

void* CUIFWidgetPool::allocate(std::size_t size, std::size_t classSize, const char* source)
{
    if (!VXK_CHECK(size == classSize, source, kAssertWrongSize)) {
        return ::operator new(size);
    }
    return MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(classSize)).allocate();
}

void CUIFWidgetPool::release(void* block, std::size_t size, std::size_t classSize)
{
    if (block == nullptr) {
        return;
    }
    if (size != classSize) {
        ::operator delete(block);
        return;
    }
    MMU::CPagedPool::forBlockSize(static_cast<std::uint32_t>(classSize)).free(block);
}

}  // namespace UIF
