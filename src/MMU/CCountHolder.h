// The count cell of a counted pointer: the shared object and its number of holders.
#pragma once

#include <cstddef>
#include <cstdint>

namespace MMU {

class CUntypedMemPool;

// Cells come from the pool "CCountHolder" of 5000 blocks, made on first use.
// Counts change only through the OS-service 16-bit operations, so counted
// pointers may be copied and dropped on any thread.
class CCountHolder {
public:
    // Deletes the object as the type it was created with.
    using Deleter = void (*)(void* object);

    static constexpr std::uint32_t kPoolBlocks = 5000;

    // A cell for `object` (null for an empty pointer) with count 0.
    CCountHolder(void* object, Deleter deleter);
    CCountHolder(const CCountHolder&) = delete;
    CCountHolder& operator=(const CCountHolder&) = delete;

    // Only cells may be made here: another size asserts and comes from the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    // The pool of the cells; never destroyed, because counted pointers held
    // by static objects may be released during static destruction.
    static CUntypedMemPool& getPool();

    void* getObject() const { return m_object; }
    std::uint16_t getCount() const;

    void addReference();
    // With an object: one holder less, true when none is left. Without an
    // object: true (asserts when the count is not 0).
    bool release();
    // Deletes the object (when there is one) through the deleter.
    void deleteObject();

private:
    void* m_object{nullptr};
    Deleter m_deleter{nullptr};
    std::uint16_t m_count{0};
};

}  // namespace MMU
