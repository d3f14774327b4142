// The base of the toolkit's shared objects (models, actions, providers): an atomic reference count.
#pragma once

#include "UIF/CUIFSmallObject.h"

#include <atomic>
#include <cstdint>

namespace UIF {

// A new object has count 0 and belongs to nobody; whoever stores a pointer
// retains it and releases it when dropping it; the last release destroys it.
// Counting faults are reported and the program goes on. The count is atomic
// because a model may cross threads while a request holds it (thumbnails);
// the object itself is still used and destroyed on the window thread.
class IUIFReferenceCounted : public CUIFSmallObject {
public:
    IUIFReferenceCounted() = default;
    IUIFReferenceCounted(const IUIFReferenceCounted&) = delete;
    IUIFReferenceCounted& operator=(const IUIFReferenceCounted&) = delete;
    ~IUIFReferenceCounted() override;

    virtual void retain();
    virtual void release();
    virtual void destroySelf();

    std::int32_t referenceCount() const { return m_count.load(); }

private:
    std::atomic<std::int32_t> m_count{0};
};

// Replaces a held pointer: retains the new one, releases the old one;
// nothing when they are the same.
template <typename T> void replaceHeld(T*& held, T* next)
{
    if (held == next) {
        return;
    }
    if (next != nullptr) {
        next->retain();
    }
    T* old = held;
    held = next;
    if (old != nullptr) {
        old->release();
    }
}

}  // namespace UIF
