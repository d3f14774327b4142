/*
 * Turns machine messages into events for the calibration's state machine and carries out what its
 * states ask for by sending messages back. An incoming message is first checked against the area's
 * own run mode, then posted as an event through a door; the states react by calling the action
 * methods near the end. The mode handler and the run-mode check share the own run mode, which
 * start() sets. Until then it holds the "none" mode and incoming messages raise nothing.
 */
#include "UICStp/CUICStpModelCalibrateReferencePoint.h"

#include "UICStp/UICStpEvents.h"

#include "UICI/CUIConfirmationToken.h"

#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

#include <utility>

namespace UICStp {

namespace {

constexpr std::int32_t kRunModeService = 2;
constexpr std::int32_t kRunModeSetup = 3;
constexpr std::int32_t kMovingDone = 1;

}  // namespace

// Members are built in the order the header declares them, not the order written here. The three
// sub-states receive m_inMode as their parent, so it must stay declared before them.
CUICStpModelCalibrateReferencePoint::CUICStpModelCalibrateReferencePoint(OMThread* thread,
                                                                         std::function<std::int32_t()> areaRunMode)
    : OMReactive(thread),
      m_waitOnMode(*this, getRootState()),
      m_inMode(*this, getRootState()),
      m_detectHoop(*this, m_inMode),
      m_conditionViolated(*this, m_inMode),
      m_moveToHoopCentre(*this, m_inMode),
      m_exitMode(*this, getRootState()),
      m_areaRunMode(std::move(areaRunMode))
{
    // The machine begins by waiting, and a transition that targets m_inMode goes on into hoop
    // detection. Without the second default, entering the calibration would name no sub-state to
    // start in.
    getRootState().setDefault(m_waitOnMode);
    m_inMode.setDefault(m_detectHoop);
}

CUICStpModelCalibrateReferencePoint::~CUICStpModelCalibrateReferencePoint()
{
    // Done in the destructor's body because the state members are destroyed right after it, and no
    // event may reach them then.
    stopDispatching();
}

void* CUICStpModelCalibrateReferencePoint::operator new(std::size_t size)
{
    return ::operator new(size);
}

void CUICStpModelCalibrateReferencePoint::operator delete(CUICStpModelCalibrateReferencePoint* object,
                                                          std::destroying_delete_t)
{
    // A destroying delete receives the object while it is still alive: the delete expression runs
    // no destructor itself, so destroy() has to see to both the destruction and the memory.
    OMReactive::destroy(object);
}

void CUICStpModelCalibrateReferencePoint::operator delete(void* block) noexcept
{
    ::operator delete(block);
}

bool CUICStpModelCalibrateReferencePoint::isReady()
{
    listenToCalibration(false);
    m_reference.take(*this);
    return true;
}

void CUICStpModelCalibrateReferencePoint::initialize(UICI::CUIConfirmationToken* token)
{
    startBehavior();
    UICI::CUIConfirmationToken::releaseConfirmationTokenHolder(token);
}

void CUICStpModelCalibrateReferencePoint::start()
{
    std::int32_t subMode = 0;
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(m_ownRunMode, subMode);
    // The area starts while the machine enters its run mode, and the machine
    // announces the mode only once every subsystem has entered it: the mode
    // announced last may still be the one left. The area knows the run mode
    // it was started in.
    if (m_areaRunMode) {
        // A zero answer means the area has no run mode to offer, and the announced one stays. If 2
        // was announced last and the area answers 3, the own mode becomes 3; if the area answers
        // 0, it stays 2.
        if (const std::int32_t runMode = m_areaRunMode(); runMode != 0) {
            m_ownRunMode = runMode;
        }
    }
}

void CUICStpModelCalibrateReferencePoint::terminate()
{
    // May delete the object: the last step.
    m_reference.give(*this);
}

bool CUICStpModelCalibrateReferencePoint::attachThread(OMThread* /*thread*/)
{
    return true;
}

void CUICStpModelCalibrateReferencePoint::onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& /*message*/)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    // The message's content is not read: the check fetches the current run mode and sub mode and
    // fills both variables, which the lines below rely on.
    if (!isInOwnRunMode(runMode, subMode) || (runMode != kRunModeService && runMode != kRunModeSetup)) {
        return;
    }
    // With own run mode 3, the pair 3 and 148 raises the enter event. Run mode 3 with another sub
    // mode raises the exit event, but only while the calibration is active, so ordinary sub mode
    // changes post nothing.
    if (subMode == kCalibrationSubMode) {
        raise<evUICStpEnterMode>();
    } else if (isIn(m_inMode)) {
        raise<evUICStpExitMode>();
    }
}

void CUICStpModelCalibrateReferencePoint::onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    // A status sent while the hoop is still moving is dropped, so only a finished movement decides
    // the outcome.
    if (!isInOwnRunMode(runMode, subMode) || message.getMovingStatus() != kMovingDone) {
        return;
    }
    // Types 0 and 1 count as no hoop; 2 and above count as a detected one.
    if (message.getHoopType() < kFirstHoopType) {
        raise<evUICStpNoHoopDetected>();
    } else {
        raise<evUICStpHoopDetected>();
    }
}

void CUICStpModelCalibrateReferencePoint::onMsgCCVConditionItemViolated(
    const CCVI::CMsgCCVConditionItemViolated& /*message*/)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    if (isInOwnRunMode(runMode, subMode)) {
        raise<evUICStpConditionItemViolated>();
    }
}

void CUICStpModelCalibrateReferencePoint::onMsgCCVConditionItemUserCancelled(
    const CCVI::CMsgCCVConditionItemUserCancelled& /*message*/)
{
    std::int32_t runMode = 0;
    std::int32_t subMode = 0;
    if (isInOwnRunMode(runMode, subMode)) {
        // Leaves the calibration sub mode, which ends the calibration.
        sendMsgMACChangeToPreviousSystemMode();
    }
}

void CUICStpModelCalibrateReferencePoint::showStep(float step)
{
    // Stored before the observers are told, because they read the new step back through value().
    m_step = step;
    notifyObservers();
}

void CUICStpModelCalibrateReferencePoint::listenToCalibration(bool listen)
{
    if (listen) {
        CMsgEBYHoopStatusReceiver::attach();
        CMsgCCVConditionItemViolatedReceiver::attach();
        CMsgCCVConditionItemUserCancelledReceiver::attach();
    } else {
        CMsgEBYHoopStatusReceiver::detach();
        CMsgCCVConditionItemViolatedReceiver::detach();
        CMsgCCVConditionItemUserCancelledReceiver::detach();
    }
}

void CUICStpModelCalibrateReferencePoint::detectHoop()
{
    sendMsgEBYDetectHoop();
}

void CUICStpModelCalibrateReferencePoint::moveToHoopCentre()
{
    // The step changes to 1 as soon as the move is requested; no hoop status is awaited.
    sendMsgEBYMoveHoopToDefinedPosition(kHoopCentrePosition);
    showStep(kStepCentred);
}

bool CUICStpModelCalibrateReferencePoint::isInOwnRunMode(std::int32_t& runMode, std::int32_t& subMode) const
{
    MACI::CMsgMACSystemModeChanged::getCurrentSystemMode(runMode, subMode);
    // Both arguments are filled even when the answer is false. The first test matters before
    // start(): the own mode is then 10, and a current mode of 10 would otherwise match it.
    return runMode != kNoRunMode && runMode == m_ownRunMode;
}

template <typename Event> void CUICStpModelCalibrateReferencePoint::raise()
{
    // A static inside a template exists once per event type, so each event has its own door,
    // shared by all calibration objects.
    static TCSI::COutsideDoor door(TCSI::Channel::UICStp, "Reference-point calibration event");
    door.tryPost(*this, door.tryCreate<Event>());
}

}  // namespace UICStp
