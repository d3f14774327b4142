// The storage handler's request: store the class catalog.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

namespace PLA {

class evPALStoreCatalog : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    explicit evPALStoreCatalog(PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALStoreCatalog"; }
};

}  // namespace PLA
