#include "PLA/evPALLoadObject.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALLoadObject, "evPALLoadObject", 32);

namespace PLA {

evPALLoadObject::evPALLoadObject(SERI::IComplexType* object, const std::string& persistentClassName,
                                 const std::string& importFileName, PLAI::IReceiveDataCB* callback,
                                 MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALLoadObjectId, callback, std::move(sync)),
      m_object(object),
      m_persistentClassName(persistentClassName),
      m_importFileName(importFileName)
{
}

}  // namespace PLA
