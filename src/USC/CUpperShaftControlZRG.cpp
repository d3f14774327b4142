/*
 * Controls the upper shaft while the regulator sews: requests from the sensor, results of moves
 * and results of sewing are translated into events of a state machine built from a constant table.
 * Ids link orders to results: sending a sew command or a fading move stores its id, and later
 * results are compared with it. The kind of start is remembered as well, because it decides which
 * sew command goes out. The constructor builds the states, loads the scripts and starts the
 * machine itself.
 */
#include "USC/CUpperShaftControlZRG.h"
#include "USC/UscParamIds.h"

#include "USC/CMachineStateObserver.h"
#include "OSSI/Assert.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <iterator>
#include <string>

namespace USC {

namespace {

constexpr const char* kCUpperShaftControlZRGSource = "CUpperShaftControlZRG";
// The machine model whose drive reports a stop of the regulator's run as a replaced move.
constexpr double kModelReportingReplacedStops = 9.0;
constexpr std::int32_t kReplacedReason = 3;
constexpr std::int32_t kSoftStopReason = 5;
constexpr std::int32_t kSewingEnded = 1;

struct SStateInfo {
    CZRGState::EId id;
    CZRGState::EId parent;  // kStateCount: the root
    const char* name;
};

// Parents before their sub-states; the first sub-state of each is its default
// (the script-or-check states choose theirs when they are entered).
constexpr SStateInfo kStates[] = {
    {CZRGState::kInit, CZRGState::kStateCount, "Init"},
    {CZRGState::kMSSFailed, CZRGState::kStateCount, "MSSFailed"},
    {CZRGState::kActive, CZRGState::kStateCount, "active"},
    {CZRGState::kStop, CZRGState::kActive, "stop"},
    {CZRGState::kMoving, CZRGState::kActive, "moving"},
    {CZRGState::kWaitCondition, CZRGState::kMoving, "waitCondition"},
    {CZRGState::kRunScript, CZRGState::kWaitCondition, "runScript"},
    {CZRGState::kCheckStartConditions, CZRGState::kWaitCondition, "checkStartConditions"},
    {CZRGState::kSpeed, CZRGState::kMoving, "speed"},
    {CZRGState::kPosSWC, CZRGState::kMoving, "posSWC"},
    {CZRGState::kPosMSS, CZRGState::kMoving, "posMSS"},
    {CZRGState::kKickback, CZRGState::kActive, "kickback"},
    {CZRGState::kWaitPos, CZRGState::kKickback, "waitPos"},
    {CZRGState::kWaitEnd, CZRGState::kKickback, "waitEnd"},
    {CZRGState::kRunKickback, CZRGState::kKickback, "runKickback"},
    {CZRGState::kKbCondition, CZRGState::kKickback, "kbCondition"},
    {CZRGState::kKbConditionRunScript, CZRGState::kKbCondition, "kbCondition_runScript"},
    {CZRGState::kCheckCondition, CZRGState::kKbCondition, "checkCondition"},
    {CZRGState::kFading, CZRGState::kActive, "fading"},
    {CZRGState::kFadingWaitCondition, CZRGState::kFading, "waitConditon"},
    {CZRGState::kFadingRunScript, CZRGState::kFadingWaitCondition, "waitConditon_runScript"},
    {CZRGState::kFadingCheckStartConditions, CZRGState::kFadingWaitCondition, "waitConditon_checkStartConditions"},
    {CZRGState::kFadingRun, CZRGState::kFading, "run"},
    {CZRGState::kFadingPos, CZRGState::kFading, "pos"},
};
// Catches a state without a row; the order of the rows is not checked here, although the
// constructor depends on it.
static_assert(std::size(kStates) == CZRGState::kStateCount);

bool isModelReportingReplacedStops()
{
    // A model without a scalar value counts as one that does not report replaced stops. The value
    // is tested first, because getDouble() needs one.
    const PARI::CParameterRef model = PARI::getParameter(Param::VXK_MODEL);
    return PARI::isParameterValueSet(model) && model->getValue()->isScalar() &&
           model->getValue()->getDouble() == kModelReportingReplacedStops;
}

}  // namespace

CUpperShaftControlZRG::CUpperShaftControlZRG(OMThread* thread) : OMReactive(thread)
{
    for (const SStateInfo& info : kStates) {
        const bool atRoot = info.parent == CZRGState::kStateCount;
        // stateOf reads an entry of m_states, so the parent's row must have been handled already.
        OMState& parent = atRoot ? getRootState() : stateOf(info.parent);
        m_states[info.id] = std::make_unique<CZRGState>(*this, parent, info.name, info.id);
        // Creating the state has added it to its parent, so a count of one marks the first
        // sub-state: waitCondition becomes the default of moving, and speed, which comes second,
        // does not.
        if (parent.getChildren().size() == 1) {
            parent.setDefault(*m_states[info.id]);
        }
    }
    createKickbackPositionCheck();
    createMachineStateObserver(thread);
    loadStartScript();
    loadStopScript();
    loadKickbackScript();
    VXK_CHECK(thread != OMThread::getMainThread(), kCUpperShaftControlZRGSource, 62);
    // Started last, so that the states, the observer and the scripts are in place when the first
    // state is entered.
    startBehavior();
}

CUpperShaftControlZRG::~CUpperShaftControlZRG()
{
    // Leaves the states (their time-outs go with them) before the base's
    // destruction answers the sensor and lets the scripts go.
    stopDispatching();
}

bool CUpperShaftControlZRG::isInState(CZRGState::EId state) const
{
    return isIn(stateOf(state));
}

void CUpperShaftControlZRG::take(EZRGEventId id)
{
    CZRGEvent event(id);
    takeTrigger(event);
}

void CUpperShaftControlZRG::onKickbackWindowChanged(bool inside)
{
    take(inside ? toZRGKickBackNeedleUpId : toZRGKickBackNeedleDownId);
}

void CUpperShaftControlZRG::reportActivation()
{
    sendMsgMSSResult(getLastRequestId(), kMSSActivateUB);
}

void CUpperShaftControlZRG::onMsgMSSSet(const MSSI::CMsgMSSSet& message)
{
    // Remembered before any trigger, as the states act within the call and answers such as
    // reportActivation use the last request's id.
    rememberRequest(message);
    switch (message.getState()) {
    case kMSSStop:
        toMSSStop();
        break;
    case kMSSStartFC:
    case kMSSStartSU:
        // Stored before the start, because sendSewStart chooses its command by it.
        m_startByFootControl = message.getState() == kMSSStartFC;
        toMSSStart();
        break;
    case kMSSKickback:
        // One message carries both edges: a value other than 0 begins the kickback, 0 ends it.
        if (message.getValue() != 0) {
            toMSSKickback();
        } else {
            toMSSKickbackEnd();
        }
        break;
    default:
        // Speed changes and the rest mean nothing while the regulator sews.
        break;
    }
}

void CUpperShaftControlZRG::onMsgUMSResult(const UMSI::CMsgUMSResult& message)
{
    const std::int32_t state = message.getState();
    const std::int32_t reason = message.getReason();
    CMachineStateObserver* observer = getMachineStateObserver();
    // Results of every move, the regulator's too: the clients follow each
    // start and stop of the shaft.
    if (state == -1) {
        // On this model the observer is told of a stop even when the reason is 3, but the machine
        // gets toUMSResultStop only for other reasons. On any other model, state -1 with reason 3
        // changes nothing. The move id is not compared for state -1.
        if (isModelReportingReplacedStops()) {
            observer->toStop();
            if (reason != kReplacedReason) {
                toUMSResultStop();
            }
        } else if (reason != kReplacedReason) {
            observer->toStop();
            toUMSResultStop();
        }
    } else if (state == 1) {
        observer->toRun();
    } else if (state == 0 && reason != kSoftStopReason) {
        observer->toStop();
    }
    // For state 0 only the last move of this controller counts: with last id 40, a result for id
    // 41 reaches the observer alone. A soft stop, reason 5, reaches neither.
    if (message.getId() == getLastMoveId() && state == 0 && reason != kSoftStopReason) {
        toUMSResultStop();
    }
}

void CUpperShaftControlZRG::onMsgASLSewResult(const ASLI::CMsgASLSewResult& message)
{
    // A late result of an earlier sew command has another id and is ignored, so it cannot stop the
    // current one.
    if (message.getId() == m_lastSewId && message.getResult() == kSewingEnded) {
        take(toZRGASLStopId);
    }
}

void CUpperShaftControlZRG::onMsgMSSToggleStopPosition(const MSSI::CMsgMSSToggleStopPosition& /*message*/)
{
    toggleNeedleStop();
}

void CUpperShaftControlZRG::toggleNeedleStop()
{
    const PARI::CParameterRef parameter = PARI::getParameter(Param::ZRG_NEEDLE_STOP_POSITION_IS_UP);
    if (!PARI::isParameterValueSet(parameter) || !parameter->getValue()->isScalar()) {
        TCSI::trace(TCSI::Channel::USC, TCSI::kWarning, TCSI::kDefault,
                    "ZRG_NEEDLE_STOP_POSITION_IS_UP has no value: the needle stop is not toggled");
        return;
    }
    sendMsgPARChangeParameter(Param::ZRG_NEEDLE_STOP_POSITION_IS_UP, !parameter->getValue()->getBool());
}

void CUpperShaftControlZRG::sendSew(std::int32_t command)
{
    m_lastSewId = static_cast<std::int32_t>(sendMsgASLSew(command));
}

void CUpperShaftControlZRG::sendSewStart()
{
    sendSew(m_startByFootControl ? kSewStartByFootControl : kSewStartByKey);
}

void CUpperShaftControlZRG::moveAtFadingSpeed(const char* window, std::uint32_t rotations)
{
    // The id is stored so that onMsgUMSResult can recognise the end of this move; the speed is the
    // fading speed, whatever the last request asked for.
    setLastMoveId(sendMoveRequest(window, false, 1, rotations, getFadingSpeed()));
}

}  // namespace USC
