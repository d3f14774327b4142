#include "SDDI/CDeviceCatalogWriter.h"

#include "OSSI/IOSServiceMGR.h"
#include "TCSI/Assert.h"

#include <atomic>

namespace SDDI {

void CDeviceCatalogWriter::addRef()
{
    OSSI::increment16(m_refCount);
}

void CDeviceCatalogWriter::release()
{
    if (!VXK_CHECK(std::atomic_ref<std::uint16_t>(m_refCount).load() != 0, "CDeviceCatalogWriter", 30)) {
        return;
    }
    if (OSSI::decrement16(m_refCount) == 0) {
        delete this;
    }
}

}  // namespace SDDI
