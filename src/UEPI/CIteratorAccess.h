// The scoped holder in which the design model hands out its reference-counted iterators.
#pragma once

namespace UEPI {

// Holds one reference of the iterator it points to. Setting it to another
// iterator retains the new one before it releases the old one, so setting it
// to the iterator it holds changes nothing.
template <typename TIterator> class CIteratorAccess {
public:
    CIteratorAccess() = default;
    explicit CIteratorAccess(TIterator iterator) { set(iterator); }
    CIteratorAccess(const CIteratorAccess& other) { set(other.m_iterator); }
    CIteratorAccess& operator=(const CIteratorAccess& other)
    {
        set(other.m_iterator);
        return *this;
    }
    virtual ~CIteratorAccess() { set(nullptr); }

    void set(TIterator iterator)
    {
        if (iterator != nullptr) {
            iterator->retain();
        }
        TIterator old = m_iterator;
        m_iterator = iterator;
        if (old != nullptr) {
            old->release();
        }
    }
    TIterator get() const { return m_iterator; }
    TIterator operator->() const { return m_iterator; }
    bool isNull() const { return m_iterator == nullptr; }

private:
    TIterator m_iterator{nullptr};
};

}  // namespace UEPI
