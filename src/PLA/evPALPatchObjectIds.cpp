#include "PLA/evPALPatchObjectIds.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALPatchObjectIds, "evPALPatchObjectIds", 8);

namespace PLA {

evPALPatchObjectIds::evPALPatchObjectIds(const std::string& persistentClassName,
                                         const PLAI::IStorageHandler::IdPairs& ids, PLAI::IReceiveDataCB* callback,
                                         MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALPatchObjectIdsId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_ids(ids)
{
}

}  // namespace PLA
