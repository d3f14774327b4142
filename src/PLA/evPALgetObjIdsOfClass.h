// The storage handler's request: list the object ids of a class.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"
#include "PLAI/IStorageHandler.h"

#include <string>

namespace PLA {

class evPALgetObjIdsOfClass : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALgetObjIdsOfClass(const std::string& persistentClassName, PLAI::IStorageHandler::ObjectIds* ids,
                          PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALgetObjIdsOfClass"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    PLAI::IStorageHandler::ObjectIds* getIds() const { return m_ids; }

private:
    std::string m_persistentClassName;
    PLAI::IStorageHandler::ObjectIds* m_ids{nullptr};
};

}  // namespace PLA
