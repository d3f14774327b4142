#include "PLA/evPALRequest.h"

#include <utility>

namespace PLA {

evPALRequest::evPALRequest(OMEventId id, PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync)
    : OMEvent(id), m_callback(sync.isNull() ? callback : sync.get()), m_sync(std::move(sync))
{
}

bool evPALRequest::begin() const
{
    return m_sync.isNull() || m_sync->begin();
}

}  // namespace PLA
