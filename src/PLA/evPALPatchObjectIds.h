// The storage handler's request: renumber stored objects of a class.
#pragma once

#include "PLA/evPALRequest.h"
#include "PLAI/PLAEventIds.h"
#include "MMU/PooledClass.h"
#include "PLAI/IStorageHandler.h"

#include <string>

namespace PLA {

class evPALPatchObjectIds : public evPALRequest {
public:
    MMU_POOLED_CLASS();

    evPALPatchObjectIds(const std::string& persistentClassName, const PLAI::IStorageHandler::IdPairs& ids,
                        PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync = {});

    const char* getClassName() const override { return "evPALPatchObjectIds"; }
    const std::string& getPersistentClassName() const { return m_persistentClassName; }
    const PLAI::IStorageHandler::IdPairs& getIds() const { return m_ids; }

private:
    std::string m_persistentClassName;
    PLAI::IStorageHandler::IdPairs m_ids;
};

}  // namespace PLA
