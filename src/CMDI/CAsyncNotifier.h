// The reactive object that hands a command's report to its callback on the callback's thread.
#pragma once

#include "CMDI/CAsyncNotifierStates.h"
#include "CMDI/ICmdCB.h"
#include "oxf/OMReactive.h"

namespace CMDI {

class ICmdCB::CAsyncNotifier : public OMReactive {
public:
    explicit CAsyncNotifier(ICmdCB& callback);

    // Moves to the callback's thread and queues one report event.
    void report(bool successful);

protected:
    const char* getReactiveName() const override { return "CAsyncNotifier"; }

private:
    ICmdCB& m_callback;
    CAsyncNotifier_running m_running;
};

}  // namespace CMDI
