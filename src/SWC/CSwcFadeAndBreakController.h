// The sewing controller's fade-and-break controller: turns the main-drive strategy's fading and break requests into calls on the upper-shaft control of the sewing mode.
#pragma once

#include "SWC/ASwcObject.h"
#include "SWC/CSwcFadeAndBreakControllerStates.h"

#include "TCSI/CObservableReactive.h"

class OMThread;

namespace USCI {
class IUpperShaftControl;
}

namespace SWC {

// Runs on the sewing controller's thread. The receive operations queue
// their event only while no event of its class is outstanding, so at most
// one request of each kind waits; the needle toggle and the immediate
// fading call the linked control at once. Fading starts only from regular
// running, a stop is requested once, and entering `running` (at the start
// and after every stop) gives the operator's speed back.
class CSwcFadeAndBreakController : public TCSI::CObservableReactive, public ASwcObject {
public:
    explicit CSwcFadeAndBreakController(OMThread* thread);
    ~CSwcFadeAndBreakController() override;
    CSwcFadeAndBreakController(const CSwcFadeAndBreakController&) = delete;
    CSwcFadeAndBreakController& operator=(const CSwcFadeAndBreakController&) = delete;

    const char* getReactiveName() const override { return "CSwcFadeAndBreakController"; }

    // Warns " CSwcFadeAndBreakController::startBehavior() failed !!!" when refused.
    bool startBehavior();

    virtual void receiveEvSWCStopBottom();
    virtual void receiveEvSWCStopPreselected();
    virtual void receiveEvSWCStopTop();
    virtual void receiveEvSWCCancelFading();
    // One needle toggle by the main drive.
    virtual void toggleNeedle();
    // Caps the speed at the control's fading speed and tells its machine.
    virtual void startShaftFading();
    virtual void receiveEvSWCStartFading();
    virtual void receiveEvSWCStopPositionReached();

    // The owner links the control of the registered main drive (null when none).
    void setUpperShaftControl(USCI::IUpperShaftControl* control) { itsIUpperShaftControl = control; }
    USCI::IUpperShaftControl* getUpperShaftControl() const { return itsIUpperShaftControl; }

    // Actions of the states.
    void startFading();
    void cancelFading();
    void stopAtBottom();
    void stopAtTop();
    void stopAtPreselected();

    OMState& getRunningState() { return m_running; }
    OMState& getRegularRunningState() { return m_regularRunning; }
    OMState& getFadingState() { return m_fading; }
    OMState& getWaitingForStoppedState() { return m_waitingForStopped; }

private:
    template <typename Event> void receive(std::int32_t line);

    USCI::IUpperShaftControl* itsIUpperShaftControl{nullptr};
    OMState m_main;
    CSwcFadeAndBreakController_running m_running;
    CSwcFadeAndBreakController_regularRunning m_regularRunning;
    CSwcFadeAndBreakController_fading m_fading;
    CSwcFadeAndBreakController_waitingForStopped m_waitingForStopped;
};

}  // namespace SWC
