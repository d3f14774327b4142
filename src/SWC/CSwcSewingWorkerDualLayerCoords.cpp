/*
 * Implements the sewing worker by passing its operations on to two objects it owns: a coordinate
 * distributor, which takes most of the calls, and a clock generator, which handles the position
 * window and the LMS waiting. Both work on a shared motion host, and the clock also refers to the
 * distributor, which fixes the order of construction and destruction. Questions about axes go to
 * the axis server instead, where an axis is looked up by its role each time. Most methods add
 * nothing to the forwarded call; the exceptions are the silent mode order, the start of the
 * behaviors and the check for a needle bar clutch.
 */
#include "SWC/CSwcSewingWorkerDualLayerCoords.h"

#include "SWC/CSwcAxisServer.h"
#include "SWC/CSwcClockGenerator.h"
#include "SWC/CSwcCoordDistributor.h"
#include "SWC/CSwcLogicalAxis.h"
#include "SWC/CSwcMotionHost.h"

#include "TCSI/Assert.h"
#include "TCSI/CTraceScope.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/TraceTypes.h"

namespace SWC {

namespace {

// The axis in a role; null while no axis server exists.
CSwcLogicalAxis* roleAxis(CSwcLogicalAxis* (CSwcAxisServer::*role)() const)
{
    // The server is looked up on each call and no axis pointer is kept, so a change of roles takes
    // effect with the next query. The result can also be null when the server exists but its
    // getter returns null, so callers have to test it.
    CSwcAxisServer* axes = CSwcAxisServer::findInstance();
    return axes == nullptr ? nullptr : (axes->*role)();
}

}  // namespace

CSwcSewingWorkerDualLayerCoords::CSwcSewingWorkerDualLayerCoords(const CSwcConfiguration* configuration,
                                                                 ISewingController* controller, OMThread* thread)
    : CSwcSewingWorker(configuration, controller)
{
    // The order is fixed by the arguments: the distributor needs the host, and the clock needs
    // both. They receive plain pointers, so ownership stays with this worker.
    m_host = std::make_unique<CSwcMotionHost>(controller);
    m_distributor = std::make_unique<CSwcCoordDistributor>(m_host.get(), thread);
    VXK_CHECK(m_distributor != nullptr, "CSwcSewingWorkerDualLayerCoords", 1);
    m_clock = std::make_unique<CSwcClockGenerator>(m_host.get(), m_distributor.get(), thread);
    VXK_CHECK(m_clock != nullptr, "CSwcSewingWorkerDualLayerCoords", 2);
}

CSwcSewingWorkerDualLayerCoords::~CSwcSewingWorkerDualLayerCoords()
{
    // The clock goes first because it was given a pointer to the distributor. The host is not
    // reset here, so it is still there while both are being destroyed.
    m_clock.reset();
    m_distributor.reset();
}

bool CSwcSewingWorkerDualLayerCoords::doApplyStartCoordinates(bool reset)
{
    return m_distributor->doApplyStartCoordinates(reset);
}

void CSwcSewingWorkerDualLayerCoords::doPrepareStart()
{
    m_distributor->doPrepareStart();
}

void CSwcSewingWorkerDualLayerCoords::doDisableAxisMoves()
{
    m_distributor->doDisableAxisMoves();
}

void CSwcSewingWorkerDualLayerCoords::doEnableAxisMoves()
{
    m_distributor->doEnableAxisMoves();
}

// The clock enters silent mode before the distributor and leaves it after the distributor in
// doExitSilentMode(). Through these two methods the distributor is therefore never told to be
// silent while the clock is still active.
void CSwcSewingWorkerDualLayerCoords::doEnterSilentMode()
{
    m_clock->toEnterSilentMode();
    m_distributor->toEnterSilentMode();
}

// Reverse order of doEnterSilentMode(); keep the two methods mirrored when adding another
// participant.
void CSwcSewingWorkerDualLayerCoords::doExitSilentMode()
{
    m_distributor->toExitSilentMode();
    m_clock->toExitSilentMode();
}

// The scope object traces the call for as long as the method runs, so what the distributor logs
// meanwhile falls within it.
void CSwcSewingWorkerDualLayerCoords::doForceProcessTrigger()
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                            "SWC::CSwcSewingWorkerDualLayerCoords::doForceProcessTrigger()");
    m_distributor->toSWCStartCurrentCombination();
}

bool CSwcSewingWorkerDualLayerCoords::doInitBehaviors()
{
    CSwcAxisServer::getInstance().traceAvailability();
    // Both results are stored before they are combined, so the clock is started even when the
    // distributor fails. Writing the two calls directly into the `&&` would skip the clock in that
    // case. With distributor false and clock true the method returns false although the clock has
    // started.
    const bool distributor = m_distributor->startBehavior();
    const bool clock = m_clock->startBehavior();
    return distributor && clock;
}

// Free-hand and ordinary ZRG sewing use the same role assignment; the difference between the two
// modes is not made here.
bool CSwcSewingWorkerDualLayerCoords::doPrepareZRGFreeHandSewingMode()
{
    return CSwcAxisServer::getInstance().assignZRGRoles();
}

bool CSwcSewingWorkerDualLayerCoords::doPrepareZRGSewingMode()
{
    return CSwcAxisServer::getInstance().assignZRGRoles();
}

// Counterpart of the two ZRG methods: it asks for the regular roles. The role decides which axis
// the range and availability queries below look at, so they are to be asked after the mode has
// been prepared.
bool CSwcSewingWorkerDualLayerCoords::doPrepareSewingMode()
{
    return CSwcAxisServer::getInstance().assignRegularRoles();
}

bool CSwcSewingWorkerDualLayerCoords::doPrepareWorker()
{
    return m_distributor->doPrepareWorker();
}

// The position window belongs to the clock, not the distributor; doUnregisterCB() is the matching
// call.
void CSwcSewingWorkerDualLayerCoords::doRegisterCB()
{
    m_clock->registerPositionWindow();
}

// Has no action of its own. It calls the virtual doForceProcessTrigger(), so a restart also
// appears in the trace under that name, and an override of that method changes the restart as
// well.
void CSwcSewingWorkerDualLayerCoords::doRestartActuations()
{
    doForceProcessTrigger();
}

void CSwcSewingWorkerDualLayerCoords::doUnregisterCB()
{
    m_clock->unregisterPositionWindow();
}

void CSwcSewingWorkerDualLayerCoords::doUpdateCurrentStitch(std::int32_t stitch, bool immediately)
{
    if (immediately) {
        m_distributor->updateCurrentStitchImmediately(stitch);
    } else {
        // The cast makes the call use the declaration in ISwcCoordDistributor, so name lookup and
        // access follow the interface and not the concrete class. The immediate variant above is
        // called on the concrete class.
        static_cast<ISwcCoordDistributor&>(*m_distributor).updateCurrentStitch(stitch);
    }
}

void CSwcSewingWorkerDualLayerCoords::doUpdatePresserFootPressure(float value)
{
    m_distributor->doUpdatePresserFootPressure(value);
}

void CSwcSewingWorkerDualLayerCoords::doUpdateThreadTension()
{
    m_distributor->doUpdateThreadTension();
}

void CSwcSewingWorkerDualLayerCoords::doUpdateUpperFeedY(float value)
{
    m_distributor->doUpdateUpperFeedY(value);
}

void CSwcSewingWorkerDualLayerCoords::readRanges(CSwcLogicalAxis* axis, float& min, float& innerMin, float& innerMax,
                                                 float& max, std::int32_t& minSteps, std::int32_t& innerMinSteps,
                                                 std::int32_t& innerMaxSteps, std::int32_t& maxSteps)
{
    // Returning before the first write is what tells the base class that the axis is missing: its
    // range queries find their start value still in `min` and answer false. Filling in zeros here
    // would make a missing axis look like one with a range of 0.
    if (axis == nullptr) {
        return;
    }
    axis->getMinValue(min);
    axis->getInnerMinValue(innerMin);
    axis->getInnerMaxValue(innerMax);
    axis->getMaxValue(max);
    axis->getMinSteps(minSteps);
    axis->getInnerMinSteps(innerMinSteps);
    axis->getInnerMaxSteps(innerMaxSteps);
    axis->getMaxSteps(maxSteps);
}

// The fabric feed in X is the axis in the relative X role, while the needle position further down
// is read from the absolute X role. Swapping the two getters would still compile, since they have
// the same type.
void CSwcSewingWorkerDualLayerCoords::getRangesOfFabricFeedX(float& min, float& innerMin, float& innerMax, float& max,
                                                             std::int32_t& minSteps, std::int32_t& innerMinSteps,
                                                             std::int32_t& innerMaxSteps, std::int32_t& maxSteps)
{
    readRanges(roleAxis(&CSwcAxisServer::getRelativeX), min, innerMin, innerMax, max, minSteps, innerMinSteps,
               innerMaxSteps, maxSteps);
}

void CSwcSewingWorkerDualLayerCoords::getRangesOfFabricFeedY(float& min, float& innerMin, float& innerMax, float& max,
                                                             std::int32_t& minSteps, std::int32_t& innerMinSteps,
                                                             std::int32_t& innerMaxSteps, std::int32_t& maxSteps)
{
    readRanges(roleAxis(&CSwcAxisServer::getRelativeY), min, innerMin, innerMax, max, minSteps, innerMinSteps,
               innerMaxSteps, maxSteps);
}

void CSwcSewingWorkerDualLayerCoords::getRangesOfNeedlePositionX(float& min, float& innerMin, float& innerMax,
                                                                 float& max, std::int32_t& minSteps,
                                                                 std::int32_t& innerMinSteps,
                                                                 std::int32_t& innerMaxSteps, std::int32_t& maxSteps)
{
    readRanges(roleAxis(&CSwcAxisServer::getAbsoluteX), min, innerMin, innerMax, max, minSteps, innerMinSteps,
               innerMaxSteps, maxSteps);
}

void CSwcSewingWorkerDualLayerCoords::handleRestartSegment(std::int32_t segment)
{
    TCSI::CTraceScope scope(TCSI::Channel::SWC, TCSI::kInfo, TCSI::kDefault,
                            "SWC::CSwcSewingWorkerDualLayerCoords::handleRestartSegment()");
    m_distributor->handleRestartSegment(segment);
}

// Needs both an axis in the role and an available device. The range query for the same axis tests
// only the role, so it can deliver limits while this method answers false.
bool CSwcSewingWorkerDualLayerCoords::hasFabricFeedX()
{
    CSwcLogicalAxis* axis = roleAxis(&CSwcAxisServer::getRelativeX);
    return axis != nullptr && axis->isDeviceAvailable();
}

bool CSwcSewingWorkerDualLayerCoords::hasNeedleBarClutch()
{
    CSwcLogicalAxis* axis = roleAxis(&CSwcAxisServer::getNeedleBarClutchRole);
    return axis != nullptr && axis->isDeviceAvailable();
}

// The answer comes from the distributor, not from the processor interface that the base class
// fetches for rebuildCommandList().
std::int32_t CSwcSewingWorkerDualLayerCoords::queryProcessorState()
{
    return m_distributor->queryProcessorState();
}

bool CSwcSewingWorkerDualLayerCoords::isRelativeCoordsWindowActive()
{
    return m_distributor->isRelativeCoordsWindowActive();
}

bool CSwcSewingWorkerDualLayerCoords::isRestartMarkSet()
{
    return m_distributor->isRestartMarkSet();
}

// Pure in the base class, so this class has to define it to be instantiable; the same holds for
// both shared mode setters and the three methods for the thread tension mark and the clutch per
// command.
void CSwcSewingWorkerDualLayerCoords::doResetStitchParameters()
{
    m_distributor->doResetStitchParameters();
}

void CSwcSewingWorkerDualLayerCoords::setAxesSharedMode(bool shared)
{
    m_distributor->setAxesSharedMode(shared);
}

void CSwcSewingWorkerDualLayerCoords::doForwardAxisValue(const PARI::CParameterRef& parameter)
{
    m_distributor->doForwardAxisValue(parameter);
}

void CSwcSewingWorkerDualLayerCoords::doUpdateNeedleBarClutchForCommand(std::int32_t value)
{
    m_distributor->doUpdateNeedleBarClutchForCommand(value);
}

void CSwcSewingWorkerDualLayerCoords::doMarkThreadTensionUpdate()
{
    m_distributor->doMarkThreadTensionUpdate();
}

void CSwcSewingWorkerDualLayerCoords::doApplyNeedleBarClutchForCommand()
{
    m_distributor->doApplyNeedleBarClutchForCommand();
}

// Forwarded without asking hasNeedleBarClutch(), as are the apply, reset and refresh calls; only
// setNeedleBarClutchState() makes that test first.
void CSwcSewingWorkerDualLayerCoords::setNeedleBarClutchHold(bool hold)
{
    m_distributor->setNeedleBarClutchHold(hold);
}

void CSwcSewingWorkerDualLayerCoords::doApplyNeedleBarClutch(bool apply)
{
    m_distributor->doApplyNeedleBarClutch(apply);
}

// The value is dropped on purpose of the override alone: without this empty body the call would
// reach the base class, which logs an error and fails a check.
void CSwcSewingWorkerDualLayerCoords::doForwardValueToProcessor(std::int32_t /*value*/)
{
}

void CSwcSewingWorkerDualLayerCoords::doApplyStitchParameters()
{
    m_distributor->doApplyStitchParameters();
}

void CSwcSewingWorkerDualLayerCoords::setNeedleSwingRange(bool free)
{
    m_distributor->setNeedleSwingRange(free);
}

bool CSwcSewingWorkerDualLayerCoords::queryProcessorFlag()
{
    return m_distributor->queryProcessorFlag();
}

void CSwcSewingWorkerDualLayerCoords::setAxesSecondSharedMode(bool suppressed)
{
    m_distributor->setAxesSecondSharedMode(suppressed);
}

void CSwcSewingWorkerDualLayerCoords::doApplyStitchCountParameter()
{
    m_distributor->doApplyStitchCountParameter();
}

// `reset` and `securing` are passed on as the same references, so the distributor sees the
// caller's objects.
void CSwcSewingWorkerDualLayerCoords::doProcessStitchCommand(bool atOnce, const PARI::CParameterRef& reset,
                                                             const PARI::CParameterRef& securing, bool feed)
{
    m_distributor->doProcessStitchCommand(atOnce, reset, securing, feed);
}

void CSwcSewingWorkerDualLayerCoords::doProcessPendingCommand(std::int32_t value)
{
    m_distributor->doProcessPendingCommand(value);
}

void CSwcSewingWorkerDualLayerCoords::doResetNeedleBarClutch()
{
    m_distributor->doResetNeedleBarClutch();
}

void CSwcSewingWorkerDualLayerCoords::doReloadCurrentCommand()
{
    m_distributor->doReloadCurrentCommand();
}

void CSwcSewingWorkerDualLayerCoords::doApplyStitchCountParameterIfSet()
{
    m_distributor->doApplyStitchCountParameterIfSet();
}

void CSwcSewingWorkerDualLayerCoords::doRefreshNeedleBarClutch()
{
    m_distributor->doRefreshNeedleBarClutch();
}

// The distributor's call gives no result that is used here; true only says that the request was
// passed on, in contrast to the false of the base class.
bool CSwcSewingWorkerDualLayerCoords::setZRGInsertSecuringStitchesIsActive(bool active)
{
    m_distributor->setZRGInsertSecuringStitchesIsActive(active);
    return true;
}

void CSwcSewingWorkerDualLayerCoords::setMaxDifferenceCoords(float f0, float f1, float f2, float f3, float f4, float f5,
                                                             float f6, float f7, float f8, float f9, float f10,
                                                             float f11, bool force)
{
    m_distributor->setMaxDifferenceCoords(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, force);
}

// Same path as setMaxDifferenceCoords() with `force` fixed to false. The twelve values are told
// apart by position alone, so their order must match in both methods.
void CSwcSewingWorkerDualLayerCoords::setMaxDifferenceCoordsWithoutFlag(float f0, float f1, float f2, float f3,
                                                                        float f4, float f5, float f6, float f7,
                                                                        float f8, float f9, float f10, float f11)
{
    m_distributor->setMaxDifferenceCoords(f0, f1, f2, f3, f4, f5, f6, f7, f8, f9, f10, f11, false);
}

// The waiting state is kept by the clock, which is also told by valueFromLMSReceived() when the
// value arrives. Both calls have to go to the same object.
bool CSwcSewingWorkerDualLayerCoords::setMyWaitForLMS(bool wait)
{
    m_clock->setMyWaitForLMS(wait);
    return true;
}

bool CSwcSewingWorkerDualLayerCoords::setNeedleBarClutchState(bool state)
{
    // Without an available clutch the distributor is not called and the caller gets false, whether
    // it asked for true or false. The test is made on each call, so the answer can change once a
    // role is assigned.
    if (!hasNeedleBarClutch()) {
        return false;
    }
    m_distributor->setNeedleBarClutchState(state);
    return true;
}

// The base class sends setThreadTensionStrategy() through this handler and the directional
// strategy through onParameterValue(), so both end up in the distributor.
void CSwcSewingWorkerDualLayerCoords::onParameterChanged(const PARI::CParameterRef& parameter)
{
    m_distributor->onParameterChanged(parameter);
}

void CSwcSewingWorkerDualLayerCoords::onParameterValue(const PARI::CParameterRef& parameter)
{
    m_distributor->onParameterValue(parameter);
}

void CSwcSewingWorkerDualLayerCoords::doRequestRestartMark()
{
    m_distributor->doRequestRestartMark();
}

std::int32_t CSwcSewingWorkerDualLayerCoords::queryProcessorValue()
{
    return m_distributor->queryProcessorValue();
}

void CSwcSewingWorkerDualLayerCoords::doAcknowledgeProcessorState()
{
    m_distributor->doAcknowledgeProcessorState();
}

// Goes to the clock, the object on which setMyWaitForLMS() sets the waiting.
void CSwcSewingWorkerDualLayerCoords::valueFromLMSReceived()
{
    m_clock->toValueFromLMSReceived();
}

}  // namespace SWC
