/*
 * Builds the embroidery upper-shaft controller's state tree from a table and supplies actions
 * around it: moves, start and stop notices, the speed limit and the exchange of the start set.
 * Stops and start-ban messages become events that take() hands to the state machine at once. The
 * tree, the kickback position check, the machine-state observer and both scripts are set up before
 * the machine starts, and the destructor leaves the states before the base goes. The client's
 * start set is parked in m_savedStartCondition while another set is checked.
 */
#include "USC/CUpperShaftControlEMC.h"
#include "USC/UscParamIds.h"

#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>
#include <iterator>

namespace USC {

namespace {

constexpr const char* kCUpperShaftControlEMCSource = "CUpperShaftControlEMC";

// One row of the state tree. The id, not the row's position, picks the slot in m_states, so rows
// may be ordered by the tree instead of by the enum.
struct SStateInfo {
    CEMCState::EId id;
    CEMCState::EId parent;  // kStateCount: the root
    const char* name;
    OMStateKind kind;
};

// Parents before their sub-states; the first sub-state of each is its default.
constexpr SStateInfo kStates[] = {
    {CEMCState::kInit, CEMCState::kStateCount, "init", OMStateKind::Leaf},
    {CEMCState::kMSSFailed, CEMCState::kStateCount, "MSSFailed", OMStateKind::Leaf},
    {CEMCState::kActive, CEMCState::kStateCount, "active", OMStateKind::Or},
    {CEMCState::kStop, CEMCState::kActive, "stop", OMStateKind::Leaf},
    {CEMCState::kKickback, CEMCState::kActive, "state_kickback", OMStateKind::Or},
    {CEMCState::kKbStartCondition, CEMCState::kKickback, "state_startCondition", OMStateKind::Leaf},
    {CEMCState::kKbPresserFoot, CEMCState::kKickback, "state_presserfoot", OMStateKind::Leaf},
    {CEMCState::kKbPresserFootMove, CEMCState::kKickback, "state_presserfootmove", OMStateKind::Leaf},
    {CEMCState::kKbPfFinal, CEMCState::kKickback, "state_pffinal", OMStateKind::Leaf},
    {CEMCState::kKbMove, CEMCState::kKickback, "state_move", OMStateKind::Leaf},
    {CEMCState::kKbPresserFootUp, CEMCState::kKickback, "state_presserfootUp", OMStateKind::Leaf},
    {CEMCState::kMoving, CEMCState::kActive, "moving", OMStateKind::Or},
    {CEMCState::kWaitCondition, CEMCState::kMoving, "waitCondition", OMStateKind::Or},
    {CEMCState::kCheckPreConditions, CEMCState::kWaitCondition, "checkPreConditions", OMStateKind::Or},
    {CEMCState::kModuleAttached, CEMCState::kCheckPreConditions, "moduleAttached", OMStateKind::Leaf},
    {CEMCState::kModuleReady, CEMCState::kCheckPreConditions, "moduleReady", OMStateKind::Leaf},
    {CEMCState::kRunScript, CEMCState::kWaitCondition, "runScript", OMStateKind::Leaf},
    {CEMCState::kMssStopped, CEMCState::kWaitCondition, "mssStopped", OMStateKind::Leaf},
    {CEMCState::kCheckStartConditions, CEMCState::kWaitCondition, "checkStartConditions", OMStateKind::Leaf},
    {CEMCState::kRun, CEMCState::kMoving, "run", OMStateKind::Leaf},
    {CEMCState::kPosEMC, CEMCState::kMoving, "posEMC", OMStateKind::Leaf},
    {CEMCState::kPosMSS, CEMCState::kMoving, "posMSS", OMStateKind::Leaf},
    {CEMCState::kSoft, CEMCState::kMoving, "soft", OMStateKind::Or},
    {CEMCState::kPosSoft, CEMCState::kSoft, "posSoft", OMStateKind::Leaf},
    {CEMCState::kSoftstop, CEMCState::kSoft, "softstop", OMStateKind::Leaf},
    {CEMCState::kSubmode, CEMCState::kSoft, "submode", OMStateKind::Leaf},
    {CEMCState::kStoppedMSSInSubmode, CEMCState::kSoft, "stoppedMSSInSubmode", OMStateKind::Leaf},
    {CEMCState::kStoppedInSubmode, CEMCState::kSoft, "stoppedInSubmode", OMStateKind::Leaf},
    {CEMCState::kResumeToStop, CEMCState::kSoft, "resumeToStop", OMStateKind::Leaf},
    {CEMCState::kResumeToMSSStop, CEMCState::kSoft, "resumeToMSSStop", OMStateKind::Leaf},
    {CEMCState::kResumeScript, CEMCState::kMoving, "resumeScript", OMStateKind::Leaf},
    {CEMCState::kWaitStopScript, CEMCState::kMoving, "waitStopScript", OMStateKind::Leaf},
    {CEMCState::kWaitScriptSoft, CEMCState::kMoving, "waitScriptSoft", OMStateKind::Leaf},
    {CEMCState::kWaitCondSoft, CEMCState::kMoving, "waitCondSoft", OMStateKind::Leaf},
    {CEMCState::kScriptStopped, CEMCState::kMoving, "scriptStopped", OMStateKind::Leaf},
};
// Breaks the build when a state is added to the enum without a row; it compares counts only, so
// each id must still appear just once.
static_assert(std::size(kStates) == CEMCState::kStateCount);

}  // namespace

CUpperShaftControlEMC::CUpperShaftControlEMC(OMThread* thread) : OMReactive(thread)
{
    for (const SStateInfo& info : kStates) {
        const bool atRoot = info.parent == CEMCState::kStateCount;
        // The parent is looked up among the states already built, which is why its row has to come
        // first.
        OMState& parent = atRoot ? getRootState() : stateOf(info.parent);
        m_states[info.id] = std::make_unique<CEMCState>(*this, parent, info.name, info.id, info.kind);
        // The new state already counts as a child here, so the size is 1 just after a parent's
        // first sub-state. That makes kInit the root's default, kStop that of kActive and
        // kWaitCondition that of kMoving; moving a row can therefore change where a transition
        // ends.
        if (parent.getChildren().size() == 1) {
            parent.setDefault(*m_states[info.id]);
        }
    }
    createKickbackPositionCheck();
    createMachineStateObserver(thread);
    loadStartScript();
    loadResumeScript();
    VXK_CHECK(thread != OMThread::getMainThread(), kCUpperShaftControlEMCSource, 59);
    // Stays last, since entering the default state may already use anything prepared above.
    startBehavior();
}

CUpperShaftControlEMC::~CUpperShaftControlEMC()
{
    // The start ban of an operator's stop while soft-stopped would outlive
    // the controller and keep the drive from ever starting again.
    if (isInState(CEMCState::kResumeToMSSStop)) {
        // Has to be decided before stopDispatching(), which leaves the state that the condition
        // asks about.
        sendMsgUMSDisableStart(false);
    }
    // Leaves the states (the presser-foot wait goes with them) before the
    // base's destruction answers the sensor and lets the scripts go.
    stopDispatching();
}

bool CUpperShaftControlEMC::isInState(CEMCState::EId state) const
{
    // Holds for the enclosing states too: in kPosSoft the answer is also true for kSoft, kMoving
    // and kActive. notifyStarted() relies on this when it asks for kMoving.
    return isIn(stateOf(state));
}

void CUpperShaftControlEMC::take(EEMCEventId id)
{
    // The event is a local object, so takeTrigger() must have finished with it on return.
    CEMCEvent event(id);
    takeTrigger(event);
}

void CUpperShaftControlEMC::toMSSStopNozero()
{
    // The request is only traced; no event is taken, so the state stays as it is.
    TCSI::trace(TCSI::Channel::USC, TCSI::kError, TCSI::kDefault,
                "CMsgMSSSet: State 8 is not handled by the embroidery upper-shaft control");
}

void CUpperShaftControlEMC::stop(bool softStop)
{
    // Set for both kinds of stop and before the event, which is handled within the call; a window
    // set afterwards would come too late for a move sent in response.
    setStopWindow(kEmbroideryNeedleStop);
    if (softStop) {
        take(toEMCSoftStopId);
    } else {
        toStop();
    }
}

// The lowest limit that has a value wins, and parameters without one are skipped: with 1000, no
// value and 800 the result is 800. With no value at all the result is kUnlimited and a line is
// traced, so callers must be ready for that.
std::uint32_t CUpperShaftControlEMC::getMaxSpeed()
{
    bool any = false;
    std::uint32_t speed = kUnlimited;
    for (std::int32_t id : {Param::EBY_SPEED_LIMIT, Param::VXK_SPEED_LIMIT, Param::VXK_PRESSER_FOOT_SPEED_MAX}) {
        std::int32_t value = 0;
        if (PARI::getLongParameterValue(id, value)) {
            any = true;
            speed = std::min(speed, static_cast<std::uint32_t>(value));
        }
    }
    if (!any) {
        // Missing data, not a fault of the program: a line, not an assertion.
        TCSI::trace(TCSI::Channel::USC, TCSI::kError, TCSI::kDefault,
                    "CUpperShaftControlEMC: none of EBY_SPEED_LIMIT, VXK_SPEED_LIMIT and "
                    "VXK_PRESSER_FOOT_SPEED_MAX has a value");
    }
    return speed;
}

void CUpperShaftControlEMC::notifyStarted()
{
    // The callback may be null. When set, it hears of every start reported here, kickback turns
    // included, while the message below is limited to kMoving.
    if (USCI::IUpperShaftControlCB* callback = getStartedCallback()) {
        callback->upperShaftStarted();
    }
    // A kickback turn or the big-window positioning is no start of stitching.
    if (isInState(CEMCState::kMoving)) {
        sendMsgUSCState(true, false);
    }
}

void CUpperShaftControlEMC::moveForKickback()
{
    // One rotation at the positioning speed, ending at the top needle stop. The id is stored as
    // the last move's, as moveTo() does with keepId.
    setLastMoveId(sendMoveRequest(kNeedleStopTop, false, 1, 1, getPosSpeed()));
}

void CUpperShaftControlEMC::reportActivation()
{
    sendMsgMSSResult(getLastRequestId(), kMSSActivateUB);
}

void CUpperShaftControlEMC::onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message)
{
    take(message.getSet() ? toEMCRecDisableStartId : toEMCRecEnableStartId);
}

void CUpperShaftControlEMC::checkInsteadOfStartCondition(const char* conditionSet)
{
    // Must come before the new set is written. A second call without restoreStartCondition() in
    // between would save the checked set over the client's.
    m_savedStartCondition = getStartCondition();
    setStartCondition(conditionSet);
    checkStartConditions();
}

void CUpperShaftControlEMC::restoreStartCondition()
{
    setStartCondition(m_savedStartCondition);
}

void CUpperShaftControlEMC::moveTo(const char* window, bool softStop, std::uint32_t rotations, std::uint32_t speed,
                                   bool keepId)
{
    const std::int32_t id = sendMoveRequest(window, softStop, 1, rotations, speed);
    // Without keepId the last move's id still names the earlier move, so a caller that has to
    // recognise this move's result must pass true.
    if (keepId) {
        setLastMoveId(id);
    }
}

void CUpperShaftControlEMC::sendStitchingStopped()
{
    sendMsgEBYStitchingStopped(kStoppedByUser);
}

}  // namespace USC
