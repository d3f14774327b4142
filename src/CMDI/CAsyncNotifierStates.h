// The one state of the completion notifier.
#pragma once

#include "oxf/OMState.h"

namespace CMDI {

class ICmdCB;

class CAsyncNotifier_running : public OMState {
public:
    CAsyncNotifier_running(OMState& parent, ICmdCB& callback);

    bool handle(const OMEvent& event) override;

private:
    ICmdCB& m_callback;
};

}  // namespace CMDI
