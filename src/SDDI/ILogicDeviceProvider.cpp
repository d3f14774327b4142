/*
 * Counts a provider's references from 0 and deletes it at the last release.
 */
#include "SDDI/ILogicDeviceProvider.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace SDDI {

void ILogicDeviceProvider::addRef()
{
    OSSI::increment16(m_refCount);
}

void ILogicDeviceProvider::release()
{
    // Checked before decrementing, because 0 would wrap to 65535 in 16 bits.
    if (!VXK_CHECK(getRefCount() != 0, "ILogicDeviceProvider", 30)) {
        return;
    }
    if (OSSI::decrement16(m_refCount) == 0) {
        delete this;
    }
}

std::uint16_t ILogicDeviceProvider::getRefCount() const
{
    return std::atomic_ref<std::uint16_t>(const_cast<std::uint16_t&>(m_refCount)).load();
}

}  // namespace SDDI
