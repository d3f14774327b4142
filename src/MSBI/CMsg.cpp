/*
 * Counts references from zero, so a new message needs an addRef before its first release.
 */
#include "MSBI/CMsg.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

namespace MSBI {

CMsg::~CMsg()
{
    VXK_CHECK(getRefCount() == 0, "CMsg", 38);
}

void CMsg::addRef() const
{
    OSSI::atomicIncrement32(m_refCount);
}

void CMsg::destroy() const
{
    delete this;
}

void CMsg::release() const
{
    if (OSSI::atomicDecrement32(m_refCount) == 0) {
        // Goes through the virtual destroy, so a deriving class can replace the deletion.
        destroy();
    }
}

}  // namespace MSBI
