// The count cell of a counted pointer: the shared object and its number of holders.
#pragma once

#include <cstddef>
#include <cstdint>

namespace MMU {

class CUntypedMemPool;

// Cells come from the pool "CCountHolder" of 5000 blocks, made on first use.
// Counts change only through the OS-service 16-bit operations, so counted
// pointers may be copied and dropped on any thread.
//
// Every cell that holds an object is known by the object's identity (its
// most-derived address), so that adopting an object that counted pointers
// already hold shares their cell instead of making a second owner that
// would delete it a second time. The last release decides under the same
// lock as adoption, so an adoption racing with it never loses the object.
class CCountHolder {
public:
    // Deletes the object as the type it was created with.
    using Deleter = void (*)(void* object);

    static constexpr std::uint32_t kPoolBlocks = 5000;

    // The cell of an empty pointer (no object, count 0); never shared.
    CCountHolder() = default;
    CCountHolder(const CCountHolder&) = delete;
    CCountHolder& operator=(const CCountHolder&) = delete;

    // The cell that holds `object`, counting one more holder: the cell of an
    // earlier adoption of the object with the same `identity`, or a new one
    // whose last holder deletes the object through `deleter`.
    static CCountHolder* adopt(void* object, Deleter deleter, const void* identity);

    // Only cells may be made here: another size asserts and comes from the heap.
    static void* operator new(std::size_t size);
    static void operator delete(void* block) noexcept;

    // The pool of the cells; never destroyed, because counted pointers held
    // by static objects may be released during static destruction.
    static CUntypedMemPool& getPool();

    void* getObject() const { return m_object; }
    const void* getIdentity() const { return m_identity; }
    std::uint16_t getCount() const;

    void addReference();
    // With an object: one holder less, true when none is left (the caller
    // then deletes the object and the cell). Without an object: true
    // (asserts when the count is not 0).
    bool release();
    // Deletes the object (when there is one) through the deleter.
    void deleteObject();

private:
    CCountHolder(void* object, Deleter deleter, const void* identity)
        : m_object(object), m_deleter(deleter), m_identity(identity)
    {
    }

    // Under the adoption lock.
    static CCountHolder*& bucketOf(const void* identity);
    void unlinkAdopted();

    void* m_object{nullptr};
    Deleter m_deleter{nullptr};
    const void* m_identity{nullptr};
    CCountHolder* m_nextAdopted{nullptr};
    std::uint16_t m_count{0};
};

}  // namespace MMU
