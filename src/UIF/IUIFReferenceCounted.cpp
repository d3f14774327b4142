/*
 * Keeps a lock-free count of holders and destroys the object in the release that takes it from 1
 * to 0; a failed check is reported and the step skipped.
 */
#include "UIF/IUIFReferenceCounted.h"

#include "OSSI/Assert.h"

namespace {
constexpr const char* kIUIFReferenceCountedSource = "IUIFReferenceCounted";
}

namespace UIF {

IUIFReferenceCounted::~IUIFReferenceCounted()
{
    VXK_CHECK(m_count.load() == 0, kIUIFReferenceCountedSource, 1);
}

void IUIFReferenceCounted::retain()
{
    ++m_count;
}

void IUIFReferenceCounted::release()
{
    std::int32_t count = m_count.load();
    // A failed exchange reloads count, so the check repeats on the fresh value and the count never
    // drops below 0.
    do {
        if (!VXK_CHECK(count > 0, kIUIFReferenceCountedSource, 2)) {
            return;
        }
    } while (!m_count.compare_exchange_weak(count, count - 1));
    if (count == 1) {
        destroySelf();
    }
}

void IUIFReferenceCounted::destroySelf()
{
    if (!VXK_CHECK(m_count.load() == 0, kIUIFReferenceCountedSource, 3)) {
        return;
    }
    delete this;
}

}  // namespace UIF
