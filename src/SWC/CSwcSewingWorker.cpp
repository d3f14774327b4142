/*
 * Gives the sewing worker's virtual operations a fallback that logs an error and fails a check,
 * and holds the small amount of real logic built on top of them. A concrete worker overrides the
 * operations; a call that still lands in a fallback returns false or 0, or leaves its reference
 * arguments untouched. The axis range queries build on that last point: they call the virtual
 * range getters and take an untouched value as a missing axis. The thread tension setters wrap
 * their value in a parameter and send it through the virtual parameter handlers, so the concrete
 * worker decides what becomes of it.
 */
#include "SWC/CSwcSewingWorker.h"
#include "SWC/SwcParamIds.h"

#include "SWC/ISewingController.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <string>
#include <utility>

namespace SWC {

namespace {

// The base's answer to an operation the concrete worker should have: an Error line and the assertion function.
void baseDoesNothing(const std::string& operation, std::int32_t line)
{
    // The trace comes before the check, so the operation's name is logged even if the assertion
    // function does not return.
    TCSI::trace(TCSI::Channel::SWC, TCSI::kError, TCSI::kDefault,
                "CSwcSewingWorker::" + operation + "  base class does nothing");
    // The condition is constant, so the check fails on each call. `line` is not a source line but
    // a number that identifies the operation, for example 10 for doApplyStartCoordinates() and 79
    // for onParameterValue(); a new operation needs a number of its own.
    VXK_CHECK(false, "CSwcSewingWorker", line);
}

// Stitch 5 gives "doUpdateCurrentStitch( 5 )", with a space inside each bracket.
std::string withArgument(const char* operation, const std::string& argument)
{
    return std::string(operation) + "( " + argument + " )";
}

std::string boolText(bool value)
{
    return value ? "1" : "0";
}

// Negates a limit on the wrong side of 0 and orders the pair.
template <typename T> void normalizePair(T& lower, T& innerLower, T& innerUpper, T& upper)
{
    // The signs are put right before the order is checked, since a negation can reverse a pair.
    // With lower 3 and innerLower -5, lower becomes -3 here, and the swap below then gives lower
    // -5 and innerLower -3. A limit of 0 is left alone.
    if (lower > 0) {
        lower = -lower;
    }
    if (innerLower > 0) {
        innerLower = -innerLower;
    }
    if (innerUpper < 0) {
        innerUpper = -innerUpper;
    }
    if (upper < 0) {
        upper = -upper;
    }
    // After the swaps the outer limit lies at or beyond the inner one on both sides: innerUpper 4
    // and upper 2 come out as 2 and 4.
    if (lower > innerLower) {
        std::swap(lower, innerLower);
    }
    if (innerUpper > upper) {
        std::swap(innerUpper, upper);
    }
}

}  // namespace

// Only plain pointers are kept and nothing here frees them. The controller has to stay alive as
// long as the worker is used, since rebuildCommandList() goes through it on each call.
CSwcSewingWorker::CSwcSewingWorker(const CSwcConfiguration* configuration, ISewingController* controller)
    : m_configuration(configuration), m_controller(controller)
{
    VXK_CHECK(configuration != nullptr, "CSwcSewingWorker", 1);
    VXK_CHECK(controller != nullptr, "CSwcSewingWorker", 2);
}

void CSwcSewingWorker::doNothingFirst(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/)
{
}

void CSwcSewingWorker::doNothingSecond(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/)
{
}

void CSwcSewingWorker::doNothingThird(std::int32_t /*a*/, std::int32_t /*b*/, std::int32_t /*c*/)
{
}

// getWorkerStatus() passes 0 here and returns the answer, so a worker without an override reports
// status 0 and leaves nothing in the trace.
std::int32_t CSwcSewingWorker::doReservedOperation(std::int32_t /*value*/)
{
    return 0;
}

// resetSewingWorker() ends here too and hands the false on to its caller.
bool CSwcSewingWorker::doApplyStartCoordinates(bool /*reset*/)
{
    baseDoesNothing("doApplyStartCoordinates()", 10);
    return false;
}

void CSwcSewingWorker::doPrepareStart()
{
    baseDoesNothing("doPrepareStart()", 20);
}

// Also reached through doSwitchAxisOutputOff(), as doEnableAxisMoves() is through
// doSwitchAxisOutputOn(). A worker that overrides just one of the two can switch in one direction
// only.
void CSwcSewingWorker::doDisableAxisMoves()
{
    baseDoesNothing("doDisableAxisMoves()", 21);
}

void CSwcSewingWorker::doEnableAxisMoves()
{
    baseDoesNothing("doEnableAxisMoves()", 22);
}

void CSwcSewingWorker::doEnterSilentMode()
{
    baseDoesNothing("doEnterSilentMode()", 23);
}

void CSwcSewingWorker::doExitSilentMode()
{
    baseDoesNothing("doExitSilentMode()", 24);
}

void CSwcSewingWorker::doForceProcessTrigger()
{
    baseDoesNothing("doForceProcessTrigger()", 25);
}

void CSwcSewingWorker::doRegisterCB()
{
    baseDoesNothing("doRegisterCB()", 26);
}

void CSwcSewingWorker::doRestartActuations()
{
    baseDoesNothing("doRestartActuations()", 27);
}

void CSwcSewingWorker::doUnregisterCB()
{
    baseDoesNothing("doUnregisterCB()", 28);
}

void CSwcSewingWorker::doUpdateThreadTension()
{
    baseDoesNothing("doUpdateThreadTension()", 29);
}

void CSwcSewingWorker::handleFadeAndBreak()
{
    baseDoesNothing("handleFadeAndBreak()", 30);
}

void CSwcSewingWorker::doApplyStitchParameters()
{
    baseDoesNothing("doApplyStitchParameters()", 31);
}

void CSwcSewingWorker::doApplyStitchCountParameter()
{
    baseDoesNothing("doApplyStitchCountParameter()", 32);
}

void CSwcSewingWorker::doResetNeedleBarClutch()
{
    baseDoesNothing("doResetNeedleBarClutch()", 33);
}

void CSwcSewingWorker::doReloadCurrentCommand()
{
    baseDoesNothing("doReloadCurrentCommand()", 34);
}

void CSwcSewingWorker::doApplyStitchCountParameterIfSet()
{
    baseDoesNothing("doApplyStitchCountParameterIfSet()", 35);
}

void CSwcSewingWorker::doRefreshNeedleBarClutch()
{
    baseDoesNothing("doRefreshNeedleBarClutch()", 36);
}

void CSwcSewingWorker::doRequestRestartMark()
{
    baseDoesNothing("doRequestRestartMark()", 37);
}

void CSwcSewingWorker::doAcknowledgeProcessorState()
{
    baseDoesNothing("doAcknowledgeProcessorState()", 38);
}

void CSwcSewingWorker::valueFromLMSReceived()
{
    baseDoesNothing("valueFromLMSReceived()", 39);
}

// startWorker() returns this result unchanged, so a worker without an override cannot report a
// successful start.
bool CSwcSewingWorker::doInitBehaviors()
{
    baseDoesNothing("doInitBehaviors()", 40);
    return false;
}

bool CSwcSewingWorker::doPrepareZRGFreeHandSewingMode()
{
    baseDoesNothing("doPrepareZRGFreeHandSewingMode()", 41);
    return false;
}

bool CSwcSewingWorker::doPrepareZRGSewingMode()
{
    baseDoesNothing("doPrepareZRGSewingMode()", 42);
    return false;
}

bool CSwcSewingWorker::doPrepareSewingMode()
{
    baseDoesNothing("doPrepareSewingMode()", 43);
    return false;
}

// prepareWorkerForMode() drops this result, so on that path a missing override shows only in the
// trace and the failed check.
bool CSwcSewingWorker::doPrepareWorker()
{
    baseDoesNothing("doPrepareWorker()", 44);
    return false;
}

// If the assertion function returns, the caller sees false, which reads the same as a machine
// without this axis.
bool CSwcSewingWorker::hasFabricFeedX()
{
    baseDoesNothing("hasFabricFeedX()", 45);
    return false;
}

bool CSwcSewingWorker::hasNeedleBarClutch()
{
    baseDoesNothing("hasNeedleBarClutch()", 46);
    return false;
}

bool CSwcSewingWorker::isRelativeCoordsWindowActive()
{
    baseDoesNothing("isRelativeCoordsWindowActive()", 47);
    return false;
}

// The fallback also answers isTieUpStitchesRequested(), with an Error line for each query.
bool CSwcSewingWorker::isRestartMarkSet()
{
    baseDoesNothing("isRestartMarkSet()", 48);
    return false;
}

bool CSwcSewingWorker::queryProcessorFlag()
{
    baseDoesNothing("queryProcessorFlag()", 49);
    return false;
}

// The value alone does not tell this 0 from an override that returns 0; the trace and the failed
// check are the only signs.
std::int32_t CSwcSewingWorker::queryProcessorState()
{
    baseDoesNothing("queryProcessorState()", 50);
    return 0;
}

std::int32_t CSwcSewingWorker::queryProcessorValue()
{
    baseDoesNothing("queryProcessorValue()", 51);
    return 0;
}

// The stitch number goes into the message, so the trace shows which update was lost; `immediately`
// is not logged.
void CSwcSewingWorker::doUpdateCurrentStitch(std::int32_t stitch, bool /*immediately*/)
{
    baseDoesNothing(withArgument("doUpdateCurrentStitch", std::to_string(stitch)), 60);
}

void CSwcSewingWorker::doUpdatePresserFootPressure(float /*value*/)
{
    baseDoesNothing("doUpdatePresserFootPressure()", 61);
}

void CSwcSewingWorker::doUpdateUpperFeedY(float /*value*/)
{
    baseDoesNothing("doUpdateUpperFeedY()", 62);
}

// The eight references stay as the caller set them. getFabricFeedXAxisRange() depends on this: it
// finds its start value unchanged and answers false. The two range getters below behave the same
// way.
void CSwcSewingWorker::getRangesOfFabricFeedX(float& /*min*/, float& /*innerMin*/, float& /*innerMax*/, float& /*max*/,
                                              std::int32_t& /*minSteps*/, std::int32_t& /*innerMinSteps*/,
                                              std::int32_t& /*innerMaxSteps*/, std::int32_t& /*maxSteps*/)
{
    baseDoesNothing("getRangesOfFabricFeedX()", 63);
}

void CSwcSewingWorker::getRangesOfFabricFeedY(float& /*min*/, float& /*innerMin*/, float& /*innerMax*/, float& /*max*/,
                                              std::int32_t& /*minSteps*/, std::int32_t& /*innerMinSteps*/,
                                              std::int32_t& /*innerMaxSteps*/, std::int32_t& /*maxSteps*/)
{
    baseDoesNothing("getRangesOfFabricFeedY()", 64);
}

void CSwcSewingWorker::getRangesOfNeedlePositionX(float& /*min*/, float& /*innerMin*/, float& /*innerMax*/,
                                                  float& /*max*/, std::int32_t& /*minSteps*/,
                                                  std::int32_t& /*innerMinSteps*/, std::int32_t& /*innerMaxSteps*/,
                                                  std::int32_t& /*maxSteps*/)
{
    baseDoesNothing("getRangesOfNeedlePositionX()", 65);
}

void CSwcSewingWorker::handleRestartSegment(std::int32_t /*segment*/)
{
    baseDoesNothing("handleRestartSegment()", 66);
}

void CSwcSewingWorker::doForwardAxisValue(const PARI::CParameterRef& /*parameter*/)
{
    baseDoesNothing("doForwardAxisValue()", 67);
}

void CSwcSewingWorker::setNeedleBarClutchHold(bool /*hold*/)
{
    baseDoesNothing("setNeedleBarClutchHold()", 68);
}

void CSwcSewingWorker::doApplyNeedleBarClutch(bool /*apply*/)
{
    baseDoesNothing("doApplyNeedleBarClutch()", 69);
}

void CSwcSewingWorker::doForwardValueToProcessor(std::int32_t /*value*/)
{
    baseDoesNothing("doForwardValueToProcessor()", 70);
}

void CSwcSewingWorker::setNeedleSwingRange(bool /*free*/)
{
    baseDoesNothing("setNeedleSwingRange()", 71);
}

void CSwcSewingWorker::doProcessStitchCommand(bool /*atOnce*/, const PARI::CParameterRef& /*reset*/,
                                              const PARI::CParameterRef& /*securing*/, bool /*feed*/)
{
    baseDoesNothing("doProcessStitchCommand()", 72);
}

void CSwcSewingWorker::doProcessPendingCommand(std::int32_t /*value*/)
{
    baseDoesNothing("doProcessPendingCommand()", 73);
}

bool CSwcSewingWorker::setZRGInsertSecuringStitchesIsActive(bool /*active*/)
{
    baseDoesNothing("setZRGInsertSecuringStitchesIsActive()", 74);
    return false;
}

void CSwcSewingWorker::setMaxDifferenceCoords(float /*f0*/, float /*f1*/, float /*f2*/, float /*f3*/, float /*f4*/,
                                              float /*f5*/, float /*f6*/, float /*f7*/, float /*f8*/, float /*f9*/,
                                              float /*f10*/, float /*f11*/, bool /*force*/)
{
    baseDoesNothing("setMaxDifferenceCoords()", 75);
}

// The requested value is logged, so true appears as "setMyWaitForLMS( 1 )".
bool CSwcSewingWorker::setMyWaitForLMS(bool wait)
{
    baseDoesNothing(withArgument("setMyWaitForLMS", boolText(wait)), 76);
    return false;
}

bool CSwcSewingWorker::setNeedleBarClutchState(bool state)
{
    baseDoesNothing(withArgument("setNeedleBarClutchState", boolText(state)), 77);
    return false;
}

// Without an override, a value given to setThreadTensionStrategy() ends here and goes no further.
void CSwcSewingWorker::onParameterChanged(const PARI::CParameterRef& /*parameter*/)
{
    baseDoesNothing("onParameterChanged()", 78);
}

void CSwcSewingWorker::onParameterValue(const PARI::CParameterRef& /*parameter*/)
{
    baseDoesNothing("onParameterValue()", 79);
}

// Millimetres and steps are handled in separate calls, so a swap in one set does not force one in
// the other. Limits of 100, -40, 60 and -200 steps come out as -100, -40, 60 and 200. The
// arguments are changed in place.
void CSwcSewingWorker::normalizeRanges(float& min, float& innerMin, float& innerMax, float& max, std::int32_t& minSteps,
                                       std::int32_t& innerMinSteps, std::int32_t& innerMaxSteps, std::int32_t& maxSteps)
{
    normalizePair(min, innerMin, innerMax, max);
    normalizePair(minSteps, innerMinSteps, innerMaxSteps, maxSteps);
}

// The processor is fetched from the controller on each call, so the worker holds no pointer to it
// that could go stale. With no processor the answer is false and nothing is rebuilt.
bool CSwcSewingWorker::rebuildCommandList()
{
    USPI::IUniversalSewingProcessor* processor = m_controller->getItsIUniversalSewingProcessor();
    return processor != nullptr && processor->rebuildCommandList();
}

namespace {

// Turns the eight loose values of a range getter into one struct. The getters return nothing, so
// the start value of `min` serves as the signal that no value was written.
template <typename Getter> bool readRange(Getter getter, SSwcAxisRange& range)
{
    // A real lower limit must not equal this value, or its axis would count as missing. A start
    // value of 0 would not do, because 0 is a possible limit. The exact float comparison below
    // works because an untouched `min` still holds this very constant.
    constexpr float kUnset = -1.0e30F;
    float min = kUnset;
    float innerMin = 0.0F;
    float innerMax = 0.0F;
    float max = 0.0F;
    std::int32_t minSteps = 0;
    std::int32_t innerMinSteps = 0;
    std::int32_t innerMaxSteps = 0;
    std::int32_t maxSteps = 0;
    // Only `min` is tested afterwards, so a getter must write all eight values or none. One that
    // wrote only `min` would deliver zeros for the rest.
    getter(min, innerMin, innerMax, max, minSteps, innerMinSteps, innerMaxSteps, maxSteps);
    if (min == kUnset) {
        return false;
    }
    range.minMm = min;
    range.maxMm = max;
    // The minStep fields take the inner limits and the maxStep fields the outer ones, so the outer
    // limits appear twice. Limits of -10, -4, 5 and 12 give minStepMin -4, minStepMax 5,
    // maxStepMin -10 and maxStepMax 12.
    range.minStepMin = innerMin;
    range.minStepMax = innerMax;
    range.maxStepMin = min;
    range.maxStepMax = max;
    // The struct has step counts for the outer limits only; the inner ones are fetched because the
    // getter's signature demands them, and are dropped here.
    range.minSteps = minSteps;
    range.maxSteps = maxSteps;
    return true;
}

}  // namespace

// This method is not virtual, but the lambda calls the virtual getter through `this`, so the
// concrete worker's override supplies the values.
bool CSwcSewingWorker::getFabricFeedXAxisRange(SSwcAxisRange& range)
{
    return readRange([this](float& a, float& b, float& c, float& d, std::int32_t& e, std::int32_t& f, std::int32_t& g,
                            std::int32_t& h) { getRangesOfFabricFeedX(a, b, c, d, e, f, g, h); },
                     range);
}

bool CSwcSewingWorker::getYAxisRange(SSwcAxisRange& range)
{
    return readRange([this](float& a, float& b, float& c, float& d, std::int32_t& e, std::int32_t& f, std::int32_t& g,
                            std::int32_t& h) { getRangesOfFabricFeedY(a, b, c, d, e, f, g, h); },
                     range);
}

bool CSwcSewingWorker::getNeedleAxisRange(SSwcAxisRange& range)
{
    return readRange([this](float& a, float& b, float& c, float& d, std::int32_t& e, std::int32_t& f, std::int32_t& g,
                            std::int32_t& h) { getRangesOfNeedlePositionX(a, b, c, d, e, f, g, h); },
                     range);
}

// The value is not stored here. It travels as a parameter into the virtual onParameterChanged()
// within this call, so an override has to recognise the parameter id to make it count.
void CSwcSewingWorker::setThreadTensionStrategy(std::int32_t value)
{
    onParameterChanged(PARI::CParameterRef(new PARI::CParameter(Param::SEW_THREAD_TENSION_STRATEGY,
                                                                new PARI::CVariant(static_cast<std::int32_t>(value)))));
}

// Goes through onParameterValue(), not onParameterChanged() as the method above does, so a worker
// has to serve both handlers for both strategies to arrive.
void CSwcSewingWorker::setDirectionalSewingThreadTensionStrategy(std::int32_t value)
{
    onParameterValue(PARI::CParameterRef(new PARI::CParameter(Param::SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING,
                                                              new PARI::CVariant(static_cast<std::int32_t>(value)))));
}

}  // namespace SWC
