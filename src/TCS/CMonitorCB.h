// The host-link callback of the monitor's command channel (81).
#pragma once

#include "SPDI/IProtokollCB.h"

namespace TCS {

class CTraceController;

// A failed message or the loss of the link tells the controller the monitor is gone.
class CMonitorCB : public SPDI::IProtokollCB {
public:
    void setController(CTraceController* controller) { m_controller = controller; }

    void protokollConnectionFailed() override;
    void protokollError() override;
    void protokollReceived() override;
    void protokollSent() override;

private:
    CTraceController* m_controller{nullptr};
};

}  // namespace TCS
