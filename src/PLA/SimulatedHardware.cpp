#include "PLAI/SimulatedHardware.h"

#include "PLA/CClassCatalog.h"
#include "PLA/CSimulatedIicDevice.h"

namespace PLAI {

bool findCatalogImportName(const std::string& className, std::string& importName)
{
    const PLA::CClassCatalog catalog;
    const PLA::IClassClass* description = catalog.findClass(className);
    if (description == nullptr) {
        return false;
    }
    importName = description->getImportFileName();
    return true;
}

std::unique_ptr<IOPI::IIicDevice> createSimulatedIicDevice()
{
    return std::make_unique<PLA::CSimulatedIicDevice>();
}

}  // namespace PLAI
