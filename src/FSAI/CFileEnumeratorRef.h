// A holder of one reference to a file enumerator.
#pragma once

#include "FSAI/IFileEnumerator.h"
#include "TCSI/Assert.h"

#include <utility>

namespace FSAI {

// Making a holder from a raw enumerator takes one more reference, so a
// function that hands out a fresh enumerator returns it in a holder and the
// caller's holder is the only reference left.
class CFileEnumeratorRef {
public:
    CFileEnumeratorRef() = default;
    // Takes a reference to `enumerator` (null gives an empty holder).
    explicit CFileEnumeratorRef(IFileEnumerator* enumerator) : m_enumerator(enumerator)
    {
        if (m_enumerator != nullptr) {
            m_enumerator->addRef();
        }
    }
    CFileEnumeratorRef(const CFileEnumeratorRef& other) : CFileEnumeratorRef(other.m_enumerator) {}
    CFileEnumeratorRef(CFileEnumeratorRef&& other) noexcept : m_enumerator(std::exchange(other.m_enumerator, nullptr))
    {
    }
    ~CFileEnumeratorRef() { reset(); }

    CFileEnumeratorRef& operator=(CFileEnumeratorRef other) noexcept
    {
        std::swap(m_enumerator, other.m_enumerator);
        return *this;
    }

    void reset()
    {
        if (IFileEnumerator* old = std::exchange(m_enumerator, nullptr); old != nullptr) {
            old->release();
        }
    }

    IFileEnumerator* get() const { return m_enumerator; }
    // Access through an empty holder asserts.
    IFileEnumerator* operator->() const
    {
        VXK_CHECK(m_enumerator != nullptr, "CFileEnumeratorRef", 41);
        return m_enumerator;
    }
    bool isNull() const { return m_enumerator == nullptr; }
    explicit operator bool() const { return m_enumerator != nullptr; }

private:
    IFileEnumerator* m_enumerator{nullptr};
};

}  // namespace FSAI
