#include "PLA/evPALStoreCatalog.h"

#include <utility>

MMU_DEFINE_POOLED_CLASS(PLA::evPALStoreCatalog, "evPALStoreCatalog", 4);

namespace PLA {

evPALStoreCatalog::evPALStoreCatalog(PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : evPALRequest(PLAI::evPALStoreCatalogId, callback, std::move(sync))
{
}

}  // namespace PLA
