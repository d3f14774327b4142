#include "PLA/evPALxchangeObject.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALxchangeObject, "evPALxchangeObject", 4);

namespace PLA {

evPALxchangeObject::evPALxchangeObject(SERI::IComplexType* object, const std::string& persistentClassName,
                                       PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALxchangeObjectId, callback, std::move(sync)),
      m_object(object),
      m_persistentClassName(persistentClassName)
{
}

}  // namespace PLA
