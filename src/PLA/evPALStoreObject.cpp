#include "PLA/evPALStoreObject.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALStoreObject, "evPALStoreObject", 32);

namespace PLA {

evPALStoreObject::evPALStoreObject(SERI::IComplexType* object, const std::string& persistentClassName,
                                   PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALStoreObjectId, callback, std::move(sync)),
      m_object(object),
      m_persistentClassName(persistentClassName)
{
}

}  // namespace PLA
