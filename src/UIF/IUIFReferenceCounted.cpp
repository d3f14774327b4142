#include "UIF/IUIFReferenceCounted.h"

#include "OSSI/Assert.h"

namespace {
constexpr const char* kSource = "IUIFReferenceCounted";
}

namespace UIF {

IUIFReferenceCounted::~IUIFReferenceCounted()
{
    VXK_CHECK(m_count == 0, kSource, 1);
}

void IUIFReferenceCounted::retain()
{
    ++m_count;
}

void IUIFReferenceCounted::release()
{
    if (!VXK_CHECK(m_count > 0, kSource, 2)) {
        return;
    }
    --m_count;
    if (m_count == 0) {
        destroySelf();
    }
}

void IUIFReferenceCounted::destroySelf()
{
    if (!VXK_CHECK(m_count == 0, kSource, 3)) {
        return;
    }
    delete this;
}

}  // namespace UIF
