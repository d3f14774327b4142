#include "PLA/evPALassignNewObjectId.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALassignNewObjectId, "evPALassignNewObjectId", 4);

namespace PLA {

evPALassignNewObjectId::evPALassignNewObjectId(const std::string& persistentClassName, std::uint16_t* target,
                                               PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALassignNewObjectIdId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_target(target)
{
}

}  // namespace PLA
