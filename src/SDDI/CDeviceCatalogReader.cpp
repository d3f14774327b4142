#include "SDDI/CDeviceCatalogReader.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace SDDI {

void CDeviceCatalogReader::addRef()
{
    OSSI::increment16(m_refCount);
}

void CDeviceCatalogReader::release()
{
    if (!VXK_CHECK(std::atomic_ref<std::uint16_t>(m_refCount).load() != 0, "CDeviceCatalogReader", 30)) {
        return;
    }
    if (OSSI::decrement16(m_refCount) == 0) {
        delete this;
    }
}

}  // namespace SDDI
