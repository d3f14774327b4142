// The storage handler's request: delete a stored object.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"

#include <cstdint>
#include <string>

namespace PLA {

class evPALDeleteObject : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALDeleteObject(const std::string& persistentClassName, std::uint16_t objectId, PLAI::IReceiveDataCB* callback,
                      MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALDeleteObject"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    std::uint16_t getObjectId() const { return m_objectId; }

private:
    std::string m_persistentClassName;
    std::uint16_t m_objectId{0};
};

}  // namespace PLA
