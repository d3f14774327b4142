// Reference-counted pointers to shared objects, with their count cells from a pool.
#pragma once

#include "MMU/CCountHolder.h"
#include "OSSI/Assert.h"

#include <concepts>
#include <cstdint>
#include <type_traits>
#include <utility>

namespace MMU {

// A counted pointer always has a count cell, also when it holds nothing; the
// cell of an empty pointer is its own and never shared. The last holder
// deletes the object (as the type it was created with) and returns the cell
// to its pool.
//
// A raw object is adopted where it is created: `makeRc<T>(...)`, or the
// explicit constructor and `reset`. Adopting an object that counted pointers
// already hold joins them (one cell, one deletion); an object of a class with
// virtual functions is recognised through any of its bases, others through
// the same address only. Copying the counted pointer stays the cheaper way.
//
// Use it through the typed forms: `CRcPtr<T>` (access to a T) and
// `CRcPtrConst<T>` (read-only access); a `CRcPtr<Derived>` converts to a
// `CRcPtr<Base>` and to a `CRcPtrConst<...>`, sharing the cell.
template <typename T> class CGenericRcPtr {
public:
    using ElementType = T;

    // Empty.
    CGenericRcPtr() : m_cell(new CCountHolder) {}

    // Adopts `newObject` (null gives an empty pointer).
    explicit CGenericRcPtr(T* newObject) : m_cell(adopt(newObject)), m_object(newObject) {}

    CGenericRcPtr(const CGenericRcPtr& other) : m_cell(other.shareCell()), m_object(other.m_object) {}

    template <typename U>
    requires std::convertible_to<U*, T*> CGenericRcPtr(const CGenericRcPtr<U>& other)
        : m_cell(other.shareCell()), m_object(other.m_object)
    {
    }

    ~CGenericRcPtr() { releaseCell(m_cell); }

    CGenericRcPtr& operator=(const CGenericRcPtr& other)
    {
        assign(other);
        return *this;
    }

    template <typename U>
    requires std::convertible_to<U*, T*> CGenericRcPtr& operator=(const CGenericRcPtr<U>& other)
    {
        assign(other);
        return *this;
    }

    // Adopts `newObject` in place of the held one (nothing when it is the
    // held one); null makes the pointer empty.
    void reset(T* newObject = nullptr)
    {
        if (newObject == m_object) {
            return;
        }
        CCountHolder* old = m_cell;
        m_cell = adopt(newObject);
        m_object = newObject;
        releaseCell(old);
    }

    // Access asserts on an empty pointer (and then yields null).
    T* get() const
    {
        VXK_CHECK(m_cell != nullptr && m_object != nullptr, "CGenericRcPtr", 188);
        return m_object;
    }
    T* operator->() const { return get(); }
    T& operator*() const { return *get(); }

    bool isNull() const { return m_object == nullptr; }
    explicit operator bool() const { return m_object != nullptr; }

    // Number of holders of the object (0 when empty).
    std::uint16_t getCount() const { return m_cell->getCount(); }

    template <typename U> bool sharesCellWith(const CGenericRcPtr<U>& other) const { return m_cell == other.m_cell; }

    template <typename U> bool operator==(const CGenericRcPtr<U>& other) const { return m_object == other.m_object; }

    // A pointer of another type to the same object, sharing the cell; empty
    // when the object is not a T.
    template <typename U> static CGenericRcPtr dynamicCast(const CGenericRcPtr<U>& other)
    {
        T* object = dynamic_cast<T*>(other.m_object);
        if (object == nullptr) {
            return CGenericRcPtr();
        }
        return CGenericRcPtr(other.shareCell(), object);
    }

private:
    template <typename U> friend class CGenericRcPtr;

    // Takes over a cell that already counts this pointer.
    CGenericRcPtr(CCountHolder* sharedCell, T* object) : m_cell(sharedCell), m_object(object) {}

    static void deleteAs(void* object) { delete static_cast<T*>(object); }

    static void* asVoid(T* object) { return const_cast<void*>(static_cast<const void*>(object)); }

    // The address that is the same through every base of the object.
    static const void* identityOf(T* object)
    {
        if constexpr (std::is_polymorphic_v<T>) {
            return dynamic_cast<const void*>(object);
        } else {
            return static_cast<const void*>(object);
        }
    }

    static CCountHolder* adopt(T* newObject)
    {
        if (newObject == nullptr) {
            return new CCountHolder;
        }
        const void* identity = identityOf(newObject);
        CCountHolder* cell = CCountHolder::adopt(asVoid(newObject), &deleteAs, identity);
        VXK_CHECK(cell->getIdentity() == identity && cell->getCount() != 0, "CGenericRcPtr", 180);
        return cell;
    }

    // The cell a copy of this pointer uses: a fresh one when empty.
    CCountHolder* shareCell() const
    {
        if (m_object == nullptr) {
            return new CCountHolder;
        }
        m_cell->addReference();
        VXK_CHECK(m_cell->getObject() != nullptr && m_cell->getCount() != 0, "CGenericRcPtr", 180);
        return m_cell;
    }

    template <typename U> void assign(const CGenericRcPtr<U>& other)
    {
        if (m_cell == other.m_cell || m_object == other.m_object) {
            return;
        }
        // Take the new reference before dropping the old one: dropping may
        // delete an object that owns `other`.
        CCountHolder* cell = other.shareCell();
        T* object = other.m_object;
        CCountHolder* old = m_cell;
        m_cell = cell;
        m_object = object;
        releaseCell(old);
    }

    static void releaseCell(CCountHolder* cell)
    {
        if (cell != nullptr && cell->release()) {
            cell->deleteObject();
            delete cell;
        }
    }

    CCountHolder* m_cell;
    T* m_object{nullptr};
};

template <typename T> using CRcPtr = CGenericRcPtr<T>;

template <typename T> using CRcPtrConst = CGenericRcPtr<const T>;

// Creates a T and the counted pointer that holds it.
template <typename T, typename... Args> CRcPtr<T> makeRc(Args&&... args)
{
    return CRcPtr<T>(new T(std::forward<Args>(args)...));
}

}  // namespace MMU
