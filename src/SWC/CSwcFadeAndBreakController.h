// The sewing controller's fade-and-break controller, as far as it is built: it takes its six events and holds the upper-shaft control.
#pragma once

#include "oxf/OMReactive.h"
#include "oxf/OMState.h"

namespace USCI {
class IUpperShaftControl;
}

namespace SWC {

// Until fading and breaking are built, its one state takes the six events
// (start fading, cancel fading, stop preselected, at top, at bottom, stop
// position reached) and does nothing with them; the needle toggle and the
// immediate fading reach the held control directly.
class CSwcFadeAndBreakController : public OMReactive {
public:
    explicit CSwcFadeAndBreakController(OMThread* thread);
    ~CSwcFadeAndBreakController() override;
    CSwcFadeAndBreakController(const CSwcFadeAndBreakController&) = delete;
    CSwcFadeAndBreakController& operator=(const CSwcFadeAndBreakController&) = delete;

    const char* getReactiveName() const override { return "CSwcFadeAndBreakController"; }

    void setUpperShaftControl(USCI::IUpperShaftControl* control) { m_control = control; }
    USCI::IUpperShaftControl* getUpperShaftControl() const { return m_control; }
    void releaseNeedleToggle();
    void startFadingNow();

private:
    class CIdle : public OMState {
    public:
        explicit CIdle(OMState& parent) : OMState(parent, "idle") {}
        bool handle(const OMEvent& event) override;
    };

    USCI::IUpperShaftControl* m_control{nullptr};
    CIdle m_idle;
};

}  // namespace SWC
