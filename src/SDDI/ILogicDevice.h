// A named storage device as its clients hold it: the requests, queued to the thread "SDD", and observers.
#pragma once

#include "SDDI/ILogicDeviceRequest.h"

namespace SDDI {

// While no provider is attached every request is answered with
// `logicDeviceError`; the space queries answer -1.0.
class ILogicDevice : public ILogicDeviceRequest {
public:
    // The observer hears of every folder a create, change or delete touched
    // until it is unregistered; both answer `logicDeviceSuccess` on it. A
    // null observer is ignored.
    virtual void registerObserver(ILogicDeviceClientCB* observer) = 0;
    virtual void unregisterObserver(ILogicDeviceClientCB* observer) = 0;
};

}  // namespace SDDI
