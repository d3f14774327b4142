// The base of every iterator of the design model: a plain reference count and the walk's length.
#pragma once

#include <cstdint>

namespace UEPI {

// Created with count 0; the holders (`CIteratorAccess`) retain and release
// it; the release that reaches 0 destroys it. The count is not atomic: an
// iterator and its holders belong to one thread.
class IRCIterator {
public:
    virtual ~IRCIterator() = default;

    // Deletes the iterator.
    virtual void destroySelf() = 0;
    // The number of entries a fresh walk yields; the iterator does not move.
    virtual std::int32_t getCount() = 0;

    void retain() { ++m_refCount; }
    // Asserts (and keeps the iterator) when the count is 0 already.
    void release();
    std::int32_t getRefCount() const { return m_refCount; }

private:
    std::int32_t m_refCount{0};
};

}  // namespace UEPI
