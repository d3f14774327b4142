#include "PLA/evPALUpdateAllOfClass.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALUpdateAllOfClass, "evPALUpdateAllOfClass", 4);

namespace PLA {

evPALUpdateAllOfClass::evPALUpdateAllOfClass(const std::string& persistentClassName,
                                             MMU::CRcPtr<PLAI::IInstanceUpdateOperator> updater,
                                             PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALUpdateAllOfClassId, callback, std::move(sync)),
      m_persistentClassName(persistentClassName),
      m_updater(updater)
{
}

}  // namespace PLA
