// Opens the catalog of a device provider directly and waits for it (how the persistence devices read a provider).
#pragma once

#include "PCC/CatalogRefs.h"

namespace SDDI {

class ILogicDeviceProvider;

class CSynchronizedGetDeviceCatalog {
public:
    // The root folder, or null: an error answer, a null provider, a call on
    // the thread "SDD" or no answer within the deadline (both with an Error line).
    PCC::CCatalogFolderRef getCatalog(ILogicDeviceProvider* provider);
};

}  // namespace SDDI
