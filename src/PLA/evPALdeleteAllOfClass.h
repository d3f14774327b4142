// The storage handler's request: delete every stored object of a class.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

#include <string>

namespace PLA {

class evPALdeleteAllOfClass : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALdeleteAllOfClass(const std::string& persistentClassName, PLAI::IReceiveDataCB* callback,
                          MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALdeleteAllOfClass"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }

private:
    std::string m_persistentClassName;
};

}  // namespace PLA
