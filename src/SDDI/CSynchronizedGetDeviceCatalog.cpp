/*
 * Waits on a slot until the provider has answered with its root folder or an error.
 */
#include "SDDI/CSynchronizedGetDeviceCatalog.h"

#include "SDDI/CAnswerSlot.h"
#include "SDDI/ILogicDeviceProvider.h"
#include "PCC/CCatalogFolder.h"

namespace SDDI {

PCC::CCatalogFolderRef CSynchronizedGetDeviceCatalog::getCatalog(ILogicDeviceProvider* provider)
{
    // The null test comes first because the refusal text already reads the provider's name.
    if (provider == nullptr || isRefusedOnDeviceThread("openCatalog of " + provider->getName())) {
        return {};
    }
    const CAnswerSlotRef slot = CAnswerSlot::make();
    slot->expect();
    provider->openCatalog(slot.get());
    return slot->waitFor("openCatalog of " + provider->getName()) ? slot->getFolder() : PCC::CCatalogFolderRef();
}

}  // namespace SDDI
