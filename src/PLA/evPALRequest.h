// The base of the storage handler's request events that are answered through a callback.
#pragma once

#include "PLA/CSyncRequest.h"
#include "MMU/CGenericRcPtr.h"
#include "oxf/OMEvent.h"

namespace PLAI {
class IReceiveDataCB;
}

namespace PLA {

// A synchronous request also holds its answer slot, which is its callback.
class evPALRequest : public OMEvent {
public:
    // With `sync` the callback is the answer slot and `callback` is not used.
    evPALRequest(OMEventId id, PLAI::IReceiveDataCB* callback, MMU::CRcPtr<CSyncRequest> sync);

    PLAI::IReceiveDataCB* getCallback() const { return m_callback; }
    // False for a synchronous request that its caller has given up: it is skipped.
    bool begin() const;

private:
    PLAI::IReceiveDataCB* m_callback{nullptr};
    MMU::CRcPtr<CSyncRequest> m_sync;
};

}  // namespace PLA
