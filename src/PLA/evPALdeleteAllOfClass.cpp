#include "PLA/evPALdeleteAllOfClass.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALdeleteAllOfClass, "evPALdeleteAllOfClass", 4);

namespace PLA {

evPALdeleteAllOfClass::evPALdeleteAllOfClass(const std::string& persistentClassName, PLAI::IReceiveDataCB* callback,
                                             MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALdeleteAllOfClassId, callback, std::move(sync)), m_persistentClassName(persistentClassName)
{
}

}  // namespace PLA
