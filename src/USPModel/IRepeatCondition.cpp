#include "USPModel/IRepeatCondition.h"

#include "TCSI/Assert.h"

#include <limits>

namespace USP {

void IRepeatCondition::addRef()
{
    if (!VXK_CHECK(m_refCount < std::numeric_limits<std::uint16_t>::max(), "IRepeatCondition", 1)) {
        return;
    }
    ++m_refCount;
}

void IRepeatCondition::release()
{
    if (!VXK_CHECK(m_refCount > 0, "IRepeatCondition", 2)) {
        return;
    }
    if (--m_refCount == 0) {
        delete this;
    }
}

}  // namespace USP
