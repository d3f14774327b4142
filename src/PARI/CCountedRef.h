// A holder of one reference to an object that counts its own holders (variants and parameters).
#pragma once

#include "TCSI/Assert.h"

#include <utility>

namespace PARI {

// T offers `addRef()` and `release()`; the last `release` destroys the object.
// The count lives in the object itself, so a holder made from a raw pointer
// simply takes one more reference: any number of holders may be made from the
// same object. Objects held this way must come from `new` (their pools); one
// on the stack must never be handed to a holder.
template <typename T> class CCountedRef {
public:
    CCountedRef() = default;
    // Takes a reference to `object` (null gives an empty holder).
    CCountedRef(T* object) : m_object(object) { addRefTo(m_object); }
    CCountedRef(const CCountedRef& other) : m_object(other.m_object) { addRefTo(m_object); }
    CCountedRef(CCountedRef&& other) noexcept : m_object(std::exchange(other.m_object, nullptr)) {}
    ~CCountedRef() { releaseOf(m_object); }

    CCountedRef& operator=(const CCountedRef& other)
    {
        reset(other.m_object);
        return *this;
    }
    CCountedRef& operator=(CCountedRef&& other) noexcept
    {
        if (this != &other) {
            T* old = std::exchange(m_object, std::exchange(other.m_object, nullptr));
            releaseOf(old);
        }
        return *this;
    }

    // Holds `object` instead; the new reference is taken before the old one
    // goes, because dropping the old object may destroy the new one's owner.
    void reset(T* object = nullptr)
    {
        if (object == m_object) {
            return;
        }
        addRefTo(object);
        T* old = std::exchange(m_object, object);
        releaseOf(old);
    }

    // The object or null; never asserts.
    T* get() const { return m_object; }
    // Access through an empty holder is a programming error: it asserts.
    T* operator->() const
    {
        VXK_CHECK(m_object != nullptr, "CCountedRef", 55);
        return m_object;
    }
    T& operator*() const
    {
        VXK_CHECK(m_object != nullptr, "CCountedRef", 60);
        return *m_object;
    }

    bool isNull() const { return m_object == nullptr; }
    explicit operator bool() const { return m_object != nullptr; }

    bool operator==(const CCountedRef& other) const { return m_object == other.m_object; }
    bool operator==(const T* object) const { return m_object == object; }

private:
    static void addRefTo(T* object)
    {
        if (object != nullptr) {
            object->addRef();
        }
    }
    static void releaseOf(T* object)
    {
        if (object != nullptr) {
            object->release();
        }
    }

    T* m_object{nullptr};
};

}  // namespace PARI
