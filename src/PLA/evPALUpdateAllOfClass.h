// The storage handler's request: apply an update operation to every stored object of a class.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"
#include "MMU/CGenericRcPtr.h"
#include "PLAI/IInstanceUpdateOperator.h"

#include <string>

namespace PLA {

class evPALUpdateAllOfClass : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALUpdateAllOfClass(const std::string& persistentClassName, MMU::CRcPtr<PLAI::IInstanceUpdateOperator> updater,
                          PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALUpdateAllOfClass"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    const MMU::CRcPtr<PLAI::IInstanceUpdateOperator>& getUpdater() const { return m_updater; }

private:
    std::string m_persistentClassName;
    MMU::CRcPtr<PLAI::IInstanceUpdateOperator> m_updater;
};

}  // namespace PLA
