#include "PLA/evPALDeleteObject.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALDeleteObject, "evPALDeleteObject", 8);

namespace PLA {

evPALDeleteObject::evPALDeleteObject(const std::string& persistentClassName, std::uint16_t objectId,
                                     PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALDeleteObjectId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_objectId(objectId)
{
}

}  // namespace PLA
