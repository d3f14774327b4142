#include "SDDI/CCountedParamSet.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace SDDI {

CCountedParamSet::CCountedParamSet(const PARI::IParameterSet& other) : PARI::CReadParamSet(other)
{
}

void CCountedParamSet::assign(const PARI::IParameterSet& other)
{
    PARI::CReadParamSet::operator=(other);
}

void CCountedParamSet::add(const PARI::CParameterRef& parameter)
{
    if (!parameter.isNull()) {
        insertShared(parameter);
    }
}

void CCountedParamSet::addRef()
{
    OSSI::increment16(m_refCount);
}

void CCountedParamSet::release()
{
    if (!VXK_CHECK(getRefCount() != 0, "CCountedParamSet", 40)) {
        return;
    }
    if (OSSI::decrement16(m_refCount) == 0) {
        clear();
        delete this;
    }
}

std::uint16_t CCountedParamSet::getRefCount() const
{
    return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_refCount)).load();
}

}  // namespace SDDI
