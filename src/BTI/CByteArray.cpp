/*
 * Manages one heap block and its size, so that a non-zero size always goes with a non-null block.
 * Copies go through assign, moves take the pointer over, and clear is the one place that frees.
 * Allocation does not throw: when it fails, the array ends up empty, so callers must check the
 * size.
 */
#include "BTI/CByteArray.h"

#include "OSSI/Assert.h"

#include <cstring>
#include <new>
#include <utility>

namespace BTI {

CByteArray::CByteArray(std::uint32_t size)
{
    allocate(size);
}

CByteArray::CByteArray(const void* bytes, std::uint32_t size)
{
    assign(bytes, size);
}

CByteArray::CByteArray(const CByteArray& other)
{
    assign(other.m_data, other.m_size);
}

CByteArray::CByteArray(CByteArray&& other) noexcept
    : m_data(std::exchange(other.m_data, nullptr)), m_size(std::exchange(other.m_size, 0U))
{
}

CByteArray& CByteArray::operator=(const CByteArray& other)
{
    if (this != &other) {
        assign(other.m_data, other.m_size);
    }
    return *this;
}

CByteArray& CByteArray::operator=(CByteArray&& other) noexcept
{
    if (this != &other) {
        clear();
        m_data = std::exchange(other.m_data, nullptr);
        m_size = std::exchange(other.m_size, 0U);
    }
    return *this;
}

CByteArray::~CByteArray()
{
    clear();
}

bool CByteArray::equals(const CByteArray& other) const
{
    if (m_size != other.m_size) {
        return false;
    }
    // An empty array may have a null block, which memcmp must not be given.
    return m_size == 0 || std::memcmp(m_data, other.m_data, m_size) == 0;
}

void CByteArray::clear()
{
    delete[] m_data;
    m_data = nullptr;
    m_size = 0;
}

void CByteArray::resize(std::uint32_t size)
{
    clear();
    allocate(size);
}

void CByteArray::adoptBuffer(std::uint8_t* data, std::uint32_t size)
{
    // Adopting the block already held must not free it, so only the size changes: a 16-byte block
    // adopted again with size 8 stays and counts as 8 bytes.
    if (data == m_data) {
        m_size = (data != nullptr) ? size : 0U;
        return;
    }
    clear();
    m_data = data;
    m_size = (data != nullptr) ? size : 0U;
}

void CByteArray::assign(const void* bytes, std::uint32_t size)
{
    // Copy first: `bytes` may lie inside the current block.
    std::uint8_t* copy = nullptr;
    if (size > 0) {
        copy = new (std::nothrow) std::uint8_t[size]();
        if (!VXK_CHECK(copy != nullptr, "CByteArray", 60)) {
            // The old content goes too, so a failed assign never leaves stale bytes behind.
            clear();
            return;
        }
        if (bytes != nullptr) {
            std::memcpy(copy, bytes, size);
        }
    }
    clear();
    m_data = copy;
    m_size = size;
}

// Overwrites m_data without freeing it, so it may only run on an empty array, as in the
// constructor or after clear.
void CByteArray::allocate(std::uint32_t size)
{
    if (size == 0) {
        return;
    }
    m_data = new (std::nothrow) std::uint8_t[size]();
    if (!VXK_CHECK(m_data != nullptr, "CByteArray", 60)) {
        return;
    }
    m_size = size;
}

}  // namespace BTI
