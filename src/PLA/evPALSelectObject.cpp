#include "PLA/evPALSelectObject.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALSelectObject, "evPALSelectObject", 8);

namespace PLA {

evPALSelectObject::evPALSelectObject(const std::string& persistentClassName, std::uint16_t objectId,
                                     SERI::IComplexTypeFactory* factory, PLAI::IReceiveDataCB* callback,
                                     MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALSelectObjectId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_objectId(objectId),
      m_factory(factory)
{
}

}  // namespace PLA
