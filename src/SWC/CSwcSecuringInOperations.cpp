/*
 * Turns requests for securing and tie-up stitches into calls on the sewing controller or into runs
 * of a function chain. Change requests and broadcasts arrive through notifyChange with a
 * parameter, while the handler operations run through execute and read what they need from the
 * store or the processor. The single-mode, securing and pattern-break operations work on a
 * CSwcFunctionChainSecuring handed in from outside, and the back-kick operation has a chain class
 * of its own. The securing and back-kick operations act as toggles: a request made while securing
 * is already active cancels it instead of starting another.
 */
#include "SWC/CSwcSecuringInOperations.h"

#include "SWC/CSWCHelper.h"
#include "SWC/CSwcFunctionChainFootControllerBackKick.h"
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

namespace {

using namespace Param;

// The securing mode of the stitches inserted on demand when the store gives none.
constexpr std::int32_t kOnDemandSecuringMode = 4;
// The settings of a securing request while the machine runs.
constexpr std::int32_t kRunningSecuringMode = 4;
constexpr std::int32_t kRunningBreakAfterSecuring = 2;
// Both chains light LED 2.
constexpr std::int32_t kSecuringLed = 2;
constexpr std::int32_t kReleaseNeedleToggle = 1;
constexpr std::int32_t kRunBackKickChain = 2;

// The id has to fit in 16 bits, because the cast drops anything above 65535. The value is a fresh
// allocation handed over to the parameter, and callers keep no pointer to it.
PARI::CParameterRef newParameter(std::int32_t paramId, PARI::CVariant* value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(paramId), value));
}

bool isTrue(const PARI::CParameterRef& parameter)
{
    return PARI::isParameterValueSet(parameter) && parameter->getValue()->getBool();
}

// The limit itself does not count, and a parameter without a value gives false. With limit 1, a
// remainder of 1 is false and 2 is true.
bool isValueAbove(const PARI::CParameterRef& parameter, std::int32_t limit)
{
    return PARI::isParameterValueSet(parameter) && parameter->getValue()->getLong() > limit;
}

// Whether the processor gives a detailed position to secure at.
bool hasPositionDetail()
{
    // Index 0 is a valid position, so -1 marks a level as not given. One level is enough: pattern
    // 0 with segment and action left at -1 yields true.
    std::int32_t pattern = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    CSWCHelper::getPositionDetail(pattern, segment, action);
    return pattern >= 0 || segment >= 0 || action >= 0;
}

}  // namespace

CInOpInsertSecuringStitchesInSingleMode::CInOpInsertSecuringStitchesInSingleMode(ISewingController* controller,
                                                                                 CSwcFunctionChainSecuring* chain)
    : CInOperation(controller), m_chain(chain)
{
    if (m_chain == nullptr) {
        ::assertionFailed("CInOpInsertSecuringStitchesInSingleMode", 48);
    }
}

bool CInOpInsertSecuringStitchesInSingleMode::isSecuringOnTheSpot()
{
    // The processor check guards only the position query. A zero X scale at the first pattern
    // counts as a position even without a processor.
    const bool position = (processor() != nullptr && hasPositionDetail()) || CSWCHelper::isScaleXZeroAtFirstPattern();
    return position && !m_controller->isMachineRunning();
}

bool CInOpInsertSecuringStitchesInSingleMode::notifyChange(const PARI::CParameterRef& /*parameter*/)
{
    // Both branches end in the same publication, so observers of the id learn of a failed request
    // as the value false, matching the return value.
    bool ok = false;
    if (isSecuringOnTheSpot()) {
        PARI::CParameterRef mode = PARI::getParameter(SEW_SECURING_STITCH_MODE_ON_DEMAND);
        if (!PARI::isParameterValueSet(mode)) {
            mode = newParameter(SEW_SECURING_STITCH_MODE_ON_DEMAND, new PARI::CVariant(kOnDemandSecuringMode));
        }
        ok = m_controller->insertSecuringStitches(mode, 0, 0);
    } else {
        PARI::CReadParamSet settings;
        settings.addParameter(newParameter(SEW_SECURING_STITCH_MODE, new PARI::CVariant(kRunningSecuringMode)));
        settings.addParameter(newParameter(SEW_TEMPORARY_BREAK_AT_END_AFTER_SECURING_STITCH,
                                           new PARI::CVariant(kRunningBreakAfterSecuring)));
        ok = startSecuringChain(m_chain, settings, false);
    }
    m_controller->queueParameterChanged(newParameter(SEW_INSERT_SECURING_STITCHES, new PARI::CVariant(ok)));
    return ok;
}

CInOpFunctionChainSecuring::CInOpFunctionChainSecuring(ISewingController* controller, CSwcFunctionChainSecuring* chain)
    : CInOperation(controller), m_chain(chain)
{
    if (m_chain == nullptr) {
        ::assertionFailed("CInOpFunctionChainSecuring", 45);
    }
}

bool CInOpFunctionChainSecuring::isRepeatPending()
{
    return isValueAbove(readStateOutput(SEW_PATTERN_REPEAT_REMAINDER), 1) ||
           isValueAbove(readStateOutput(SEW_COMBINATION_REPEAT_REMAINDER), 1);
}

// Primes the chain, and also starts it unless repeats remain. Nothing happens without a processor,
// a chain or sewing mode.
void CInOpFunctionChainSecuring::execute()
{
    if (processor() == nullptr || !m_controller->isInSewingMode() || m_chain == nullptr) {
        return;
    }
    // A chain that is already primed or running makes this call a cancellation. A further call is
    // needed to begin again.
    if (!m_chain->isIdle()) {
        m_controller->cancelFunctionChains();
        return;
    }
    // Read before the chain is touched, so the decision below rests on the state at the time of
    // the request.
    const bool more = isRepeatPending();
    if (isTrue(readControlLink(SEW_INSERT_SECURING_STITCHES))) {
        m_controller->cancelFunctionChains();
        m_chain->cancelFunctionChain();
        return;
    }
    // The single-mode operation observes the same request id, so it is detached before the chain
    // takes over. The back-kick operation keeps the same order.
    m_controller->detachInsertSecuringStitchesInSingleMode();
    m_chain->primeFunctionChain(kSecuringLed, false);
    // With a remainder of 2 or more the chain stays primed but is not started here. A remainder of
    // 1, or none reported, starts it at once, with -1 where the back-kick operation passes a
    // pattern index.
    if (!more) {
        m_chain->startFunctionChain(-1);
    }
}

CInOpFunctionChainPatternTemporaryBreakAtEnd::CInOpFunctionChainPatternTemporaryBreakAtEnd(
    ISewingController* controller, CSwcFunctionChainSecuring* chain)
    : CInOperation(controller), m_chain(chain)
{
    if (m_chain == nullptr) {
        ::assertionFailed("CInOpFunctionChainPatternTemporaryBreakAtEnd", 46);
    }
}

void CInOpFunctionChainPatternTemporaryBreakAtEnd::execute()
{
    PARI::CReadParamSet settings;
    for (std::int32_t paramId :
         {SEW_SECURING_STITCH_MODE, SEW_TEMPORARY_BREAK_AT_END_AFTER_SECURING_STITCH,
          SEW_SECURING_STITCH_ON_POSITION_AMOUNT, SEW_SECURING_STITCH_IN_LINE_AMOUNT,
          SEW_THREAD_CUTTER_AFTER_SECURING_ACTIVE, SEW_PRESSER_FOOT_RAISING_AFTER_SECURING_ACTIVE}) {
        // Settings without a stored value are left out of the set rather than filled with a
        // default, unlike the fixed pair that single mode sends.
        const PARI::CParameterRef stored = PARI::getParameter(paramId);
        if (PARI::isParameterValueSet(stored)) {
            settings.addParameter(stored);
        }
    }
    startSecuringChain(m_chain, settings, true);
}

CInOpFunctionChainFootControllerBackKick::CInOpFunctionChainFootControllerBackKick(
    ISewingController* controller, CSwcFunctionChainFootControllerBackKick* chain)
    : CInOperation(controller), m_chain(chain)
{
    if (m_chain == nullptr) {
        ::assertionFailed("CInOpFunctionChainFootControllerBackKick", 49);
    }
}

void CInOpFunctionChainFootControllerBackKick::execute()
{
    // Preset so that a read which leaves the variable untouched ends in the needle toggle.
    std::int32_t mode = kReleaseNeedleToggle;
    PARI::getLongParameterValue(FOOT_CONTROLLER_BACKWARD_MODE, mode);
    // Handled ahead of the processor and sewing-mode checks, so the toggle works without either.
    // Mode 2 goes on to the chain, and other values, such as 3, do nothing.
    if (mode == kReleaseNeedleToggle) {
        m_controller->releaseNeedleToggle();
        return;
    }
    if (mode != kRunBackKickChain || processor() == nullptr || !m_controller->isInSewingMode() || m_chain == nullptr) {
        return;
    }
    if (isTrue(readControlLink(SEW_INSERT_SECURING_STITCHES))) {
        m_controller->cancelFunctionChains();
        m_chain->cancelFunctionChain();
        return;
    }
    m_controller->detachInsertSecuringStitchesInSingleMode();
    m_chain->startFunctionChain(CSWCHelper::getCurrentPatternIndex());
}

CInOpActionTemporaryImmediatelyInsertSecuringStitches::CInOpActionTemporaryImmediatelyInsertSecuringStitches(
    ISewingController* controller)
    : CInOperation(controller)
{
}

void CInOpActionTemporaryImmediatelyInsertSecuringStitches::execute()
{
    // The stored mode is passed on as read, even without a value. The second argument is 1 while
    // the machine runs and 0 at standstill, the same 0 that single mode passes on the spot.
    const PARI::CParameterRef mode = PARI::getParameter(SEW_SECURING_STITCH_MODE_ON_DEMAND);
    m_controller->insertSecuringStitches(mode, m_controller->isMachineRunning() ? 1 : 0, 0);
}

CInOpInsertSecuringStitchesOnThreadCutterStarted::CInOpInsertSecuringStitchesOnThreadCutterStarted(
    ISewingController* controller)
    : CInOperation(controller)
{
}

bool CInOpInsertSecuringStitchesOnThreadCutterStarted::notifyChange(const PARI::CParameterRef& parameter)
{
    // The null test has to come first because getId is called on the parameter. Whatever the
    // outcome, the base class still receives the parameter and supplies the result.
    if (!parameter.isNull() && parameter->getId() == VXK_INSERT_SECURING_STITCHES_ON_TC && isTrue(parameter)) {
        m_controller->insertSecuringStitchesOnThreadCutterStarted();
    }
    return CInOperation::notifyChange(parameter);
}

CInOpInsertTieUpStitches::CInOpInsertTieUpStitches(ISewingController* controller) : CInOperation(controller)
{
}

// Recognises the value this operation published itself and consumes the mark, so one publication
// suppresses one notification. After publishing 3, the next 3 is swallowed and a later 3 inserts
// again, while a 5 arriving in between does not match and leaves the mark in place.
bool CInOpInsertTieUpStitches::isOwnEcho(std::int32_t value)
{
    if (m_pendingEcho != value) {
        return false;
    }
    m_pendingEcho.reset();
    return true;
}

bool CInOpInsertTieUpStitches::notifyChange(const PARI::CParameterRef& parameter)
{
    if (PARI::isParameterValueSet(parameter)) {
        const std::int32_t value = parameter->getValue()->getLong();
        // isOwnEcho stands last because it clears the mark on a match. Tested earlier, it could
        // use up the mark on a notification for another id.
        if (parameter->getId() == SEW_TIE_UP_STITCHES && value > 0 && !isOwnEcho(value)) {
            m_controller->insertTieUpStitches(false);
            // Set before sending, so that an echo delivered during the send is already recognised
            // and does not insert a second time.
            m_pendingEcho = value;
            sendMsgPARParameterChanged(newParameter(SEW_TIE_UP_STITCHES, new PARI::CVariant(value)));
        } else if (parameter->getId() == VXK_TIE_UP_STITCHES && value > 0 &&
                   isTrue(PARI::getParameter(VXK_TIE_UP_STITCHES_ENABLED))) {
            m_controller->insertTieUpStitches(true);
        }
    }
    return CInOperation::notifyChange(parameter);
}

CInOpTieUpStitchesEnabled::CInOpTieUpStitchesEnabled(ISewingController* controller) : CInOperation(controller)
{
}

bool CInOpTieUpStitchesEnabled::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    // Switching off resets the sewing worker and returns that result. Switching on succeeds either
    // way, but applies the setting only if tie-up stitches were requested.
    if (!parameter->getValue()->getBool()) {
        return m_controller->resetSewingWorker(true);
    }
    if (m_controller->isTieUpStitchesRequested()) {
        m_controller->applyTieUpStitchesSetting();
    }
    return true;
}

}  // namespace SWC
