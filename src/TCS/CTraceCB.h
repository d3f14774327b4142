// The host-link callback of the trace-record channel (80).
#pragma once

#include "SPDI/IProtokollCB.h"

namespace TCS {

class CTraceController;

// A record that was not sent tells the controller the monitor is gone.
class CTraceCB : public SPDI::IProtokollCB {
public:
    void setController(CTraceController* controller) { m_controller = controller; }

    void protokollConnectionFailed() override;
    void protokollReceived() override {}
    void protokollSent() override {}

private:
    CTraceController* m_controller{nullptr};
};

}  // namespace TCS
