// The storage handler's request: hand out a new object id of a class.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

#include <cstdint>
#include <string>

namespace PLA {

class evPALassignNewObjectId : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALassignNewObjectId(const std::string& persistentClassName, std::uint16_t* target,
                           PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALassignNewObjectId"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    std::uint16_t* getTarget() const { return m_target; }

private:
    std::string m_persistentClassName;
    std::uint16_t* m_target{nullptr};
};

}  // namespace PLA
