/*
 * Turns fading and stop requests into events of a small state machine and carries out that
 * machine's decisions on the linked upper-shaft control. The receive operations go no further than
 * the queue; the state classes take each event later and call back startFading, cancelFading or
 * one of the stop actions. toggleNeedle and startShaftFading bypass the queue and reach the
 * control directly, whatever state is active. The control may be absent, so each path to it tests
 * the pointer first.
 */
#include "SWC/CSwcFadeAndBreakController.h"

#include "SWC/SWCEvents.h"

#include "USCI/IUpperShaftControl.h"

#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

namespace SWC {

namespace {

constexpr const char* kCSwcFadeAndBreakControllerSource = "CSwcFadeAndBreakController";

void traceWarning(const char* text)
{
    TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault, text);
}

}  // namespace

CSwcFadeAndBreakController::CSwcFadeAndBreakController(OMThread* thread)
    : TCSI::CObservableReactive(thread, "CSwcFadeAndBreakController"),
      m_main(getRootState(), "main", OMStateKind::Or),
      m_running(*this, m_main),
      m_regularRunning(*this, m_running),
      m_fading(*this, m_running),
      m_waitingForStopped(*this, m_main)
{
    // These defaults lead a start through main and running into regularRunning. A return to
    // running after a stop ends in regularRunning by the same chain.
    getRootState().setDefault(m_main);
    m_main.setDefault(m_running);
    m_running.setDefault(m_regularRunning);
}

CSwcFadeAndBreakController::~CSwcFadeAndBreakController()
{
    // Dispatching has to end in the destructor body, because the state members are destroyed right
    // after it and a later event would reach dead states.
    withdrawObservable();
    stopDispatching();
}

bool CSwcFadeAndBreakController::startBehavior()
{
    const bool started = TCSI::CObservableReactive::startBehavior();
    if (!started) {
        traceWarning(" CSwcFadeAndBreakController::startBehavior() failed !!!");
    }
    return started;
}

// The parameter is called line, but the callers pass fixed numbers from 1 to 6, one for each kind
// of request.
template <typename Event> void CSwcFadeAndBreakController::receive(std::int32_t line)
{
    genOnePending<Event>(*this, kCSwcFadeAndBreakControllerSource, line);
}

void CSwcFadeAndBreakController::receiveEvSWCStopBottom()
{
    receive<evSWCStopBottom>(1);
}

void CSwcFadeAndBreakController::receiveEvSWCStopPreselected()
{
    receive<evSWCStopPreselected>(2);
}

void CSwcFadeAndBreakController::receiveEvSWCStopTop()
{
    receive<evSWCStopTop>(3);
}

void CSwcFadeAndBreakController::receiveEvSWCCancelFading()
{
    receive<evSWCCancelFading>(4);
}

void CSwcFadeAndBreakController::toggleNeedle()
{
    if (itsIUpperShaftControl != nullptr) {
        itsIUpperShaftControl->startKickback();
    }
}

void CSwcFadeAndBreakController::startShaftFading()
{
    // No event is queued here, so this call by itself does not bring the machine into fading.
    if (itsIUpperShaftControl != nullptr) {
        itsIUpperShaftControl->toStartFading();
    }
}

void CSwcFadeAndBreakController::receiveEvSWCStartFading()
{
    receive<evSWCStartFading>(5);
}

void CSwcFadeAndBreakController::receiveEvSWCStopPositionReached()
{
    receive<evSWCStopPositionReached>(6);
}

void CSwcFadeAndBreakController::startFading()
{
    // A missing control does not hold up the transition that runs this action: the machine still
    // goes to fading, only without the speed call.
    if (itsIUpperShaftControl == nullptr) {
        traceWarning(" --> CSwcFadeAndBreakController::startFading()  itsIUpperShaftControl  not available");
        return;
    }
    itsIUpperShaftControl->reduceToFadingSpeed();
}

void CSwcFadeAndBreakController::cancelFading()
{
    if (itsIUpperShaftControl == nullptr) {
        traceWarning(" --> CSwcFadeAndBreakController::cancelFading()  itsIUpperShaftControl  not available");
        return;
    }
    itsIUpperShaftControl->cancelFading();
}

void CSwcFadeAndBreakController::stopAtBottom()
{
    if (itsIUpperShaftControl != nullptr) {
        itsIUpperShaftControl->stopAtNeedleBottom(false);
    }
}

void CSwcFadeAndBreakController::stopAtTop()
{
    // The top position uses the control's plain stop, while bottom and preselected have calls of
    // their own.
    if (itsIUpperShaftControl == nullptr) {
        if (TCSI::isTraceLevelEnabled(TCSI::Channel::SWC, TCSI::kInfo)) {
            TCSI::trace(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault, " --> itsIUpperShaftControl  not available");
        }
        return;
    }
    itsIUpperShaftControl->stop(false);
}

void CSwcFadeAndBreakController::stopAtPreselected()
{
    if (itsIUpperShaftControl != nullptr) {
        itsIUpperShaftControl->stopAtPreselectedNeedleStop(false);
    }
}

}  // namespace SWC
