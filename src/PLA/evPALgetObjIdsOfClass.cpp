#include "PLA/evPALgetObjIdsOfClass.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALgetObjIdsOfClass, "evPALgetObjIdsOfClass", 8);

namespace PLA {

evPALgetObjIdsOfClass::evPALgetObjIdsOfClass(const std::string& persistentClassName,
                                             PLAI::IStorageHandler::ObjectIds* ids, PLAI::IReceiveDataCB* callback,
                                             MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALgetObjIdsOfClassId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_ids(ids)
{
}

}  // namespace PLA
