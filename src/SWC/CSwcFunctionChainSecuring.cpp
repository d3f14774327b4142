/*
 * Turns requests from outside into queued events and supplies the actions that the state objects
 * call when they take those events. A full pass runs from prime and start through part finished,
 * stop position reached and machine stopped. The opening marks an element of the pattern for
 * securing; the end asks for the finishing mode and rewinds. The LED id, the start index and the
 * securing parameters are stored by the requests and read later by the actions, so they must still
 * belong to the pass under way.
 */
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/CSWCHelper.h"

#include "SWC/CSwcLogicalAxis.h"
#include "SWC/ISewingController.h"
#include "SWC/SWCEvents.h"
#include "SWC/SwcParamIds.h"

#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <algorithm>

namespace SWC {

namespace {

constexpr const char* kCSwcFunctionChainSecuringSource = "CSwcFunctionChainSecuring";

bool isSetTrue(const PARI::CParameter* parameter)
{
    // A missing parameter, a missing value and a null value all count as false, so an incomplete
    // set does not switch a finishing mode on.
    const PARI::CVariant* value = parameter == nullptr ? nullptr : parameter->getValue();
    return value != nullptr && !value->isNull() && value->getBool();
}

}  // namespace

CSwcFunctionChainSecuring::CSwcFunctionChainSecuring(ISewingController* controller, OMThread* thread)
    : CSwcFunctionChain(controller, thread, "CSwcFunctionChainSecuring"),
      m_main(*this, getRootState()),
      m_idleState(*this, m_main),
      m_triggerPendingState(*this, m_main),
      m_working(*this, m_main),
      m_runningSWCPart(*this, m_working),
      m_finishPending(*this, m_working),
      m_stopPending(*this, m_working)
{
    // Entering a composite state leads on to its default child: the root ends in `idle`, and a
    // transition to `m_working` begins in `runningSWCPart`.
    getRootState().setDefault(m_main);
    m_main.setDefault(m_idleState);
    m_working.setDefault(m_runningSWCPart);
}

CSwcFunctionChainSecuring::~CSwcFunctionChainSecuring()
{
    // The states are members and are destroyed after this body, so dispatching has to end while
    // they still exist.
    withdrawObservable();
    stopDispatching();
}

void CSwcFunctionChainSecuring::primeFunctionChain(std::int32_t ledId, bool ledState)
{
    // The count belongs to the event class, not to this object. Returning before the assignment
    // keeps `m_ledId` matched to the prime already queued, whose handler switches whichever LED is
    // stored by then.
    if (evSWCPrimeFunctionChain::getUsedCount() != 0) {
        return;
    }
    m_ledId = ledId;
    genOnePending<evSWCPrimeFunctionChain>(*this, kCSwcFunctionChainSecuringSource, 1, ledId, ledState ? 1 : 0);
}

void CSwcFunctionChainSecuring::startFunctionChain(std::int32_t startIndex)
{
    if (evSwcStartFunctionChainSecuring::getUsedCount() != 0) {
        return;
    }
    // The index is handed on twice: the event carries it to `openFunctionChain`, and this copy
    // serves `rewindAfterSecuring` after the machine stop.
    m_startIndex = startIndex;
    genOnePending<evSwcStartFunctionChainSecuring>(*this, kCSwcFunctionChainSecuringSource, 2, startIndex);
}

void CSwcFunctionChainSecuring::cancelFunctionChain()
{
    genOnePending<evSwcCancelFunctionChainSecuring>(*this, kCSwcFunctionChainSecuringSource, 3);
}

void CSwcFunctionChainSecuring::notifySWCPartFinished()
{
    genOnePending<evSwcFunctionChainSecuringSWCPartFinished>(*this, kCSwcFunctionChainSecuringSource, 4);
}

void CSwcFunctionChainSecuring::notifyStopPositionReached()
{
    genOnePending<evSwcFunctionChainStopPositionReached>(*this, kCSwcFunctionChainSecuringSource, 5);
}

void CSwcFunctionChainSecuring::notifyMachineStopped()
{
    genOnePending<evSwcFunctionChainMachineStopped>(*this, kCSwcFunctionChainSecuringSource, 6);
}

void CSwcFunctionChainSecuring::setSecuringParameters(const PARI::IParameterSet& parameters)
{
    // Read at the opening and again at the machine stop, so a set handed over in between changes
    // the finishing mode but not the override already made.
    m_securingParameters = parameters;
}

void CSwcFunctionChainSecuring::switchLed(bool on)
{
    sendMsgKICActivateLED(m_ledId, on);
}

bool CSwcFunctionChainSecuring::openFunctionChain(std::int32_t startIndex)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return false;
    }
    const bool covered = m_controller->overrideSecuringStitchData(m_securingParameters);
    std::int32_t element = -1;
    std::int32_t segment = -1;
    std::int32_t action = -1;
    usp->getActualPosition(element, segment, action);
    if (startIndex < 0 && CSwcLogicalAxis::isAxesSharedMode()) {
        std::int32_t first = -1;
        std::int32_t second = -1;
        std::int32_t third = -1;
        usp->getPositionDetail(first, second, third);
        element = second;
    }
    if (covered) {
        // The element that carries the securing parameter, searched backwards.
        while (readElementParameter(Param::SEW_INSERT_SECURING_STITCHES, element).isNull()) {
            // With the current element at 3 and the parameter on element 1, the search reads 3, 2
            // and 1 and stops there; that element then also gets the active mark.
            --element;
            if (element < 0) {
                TCSI::trace(TCSI::Channel::SWC, TCSI::kWarning, TCSI::kDefault,
                            "CSwcFunctionChainSecuring::openFunctionChain()  --->  could not securing stitches - no "
                            "controlLink available on this pattern");
                // The decrement has gone below zero, to -2 if the search began at -1, so the index
                // is put back to -1 for the accesses that follow.
                element = -1;
                break;
            }
        }
        const PARI::CParameterRef securing = readElementParameter(Param::SEW_INSERT_SECURING_STITCHES, element);
        if (PARI::isParameterValueSet(securing)) {
            // Value and place are saved before the write, because a later read would give the true
            // written here.
            m_savedSecuringValue = securing->getValue()->getBool();
            m_savedElementIndex = element;
            writeElementParameter(CSWCHelper::makeBoolParameter(Param::SEW_INSERT_SECURING_STITCHES, true), element);
        }
    } else {
        writeElementParameter(
            PARI::CParameterRef(new PARI::CParameter(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END, new PARI::CVariant(1))),
            -1);
    }
    writeElementParameter(CSWCHelper::makeBoolParameter(Param::SEW_FUNCTION_CHAIN_IS_ACTIVE, true), element);
    return covered;
}

void CSwcFunctionChainSecuring::requestSecuringFinishingMode()
{
    requestFinishingMode(isSetTrue(m_securingParameters.find(Param::SEW_THREAD_CUTTER_AFTER_SECURING_ACTIVE)),
                         isSetTrue(m_securingParameters.find(Param::SEW_PRESSER_FOOT_RAISING_AFTER_SECURING_ACTIVE)));
}

void CSwcFunctionChainSecuring::rewindAfterSecuring()
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (!CSwcLogicalAxis::isAxesSharedMode() && usp != nullptr) {
        std::int32_t pattern = m_startIndex;
        // A start index of 2 rewinds to pattern 2. With -1 the processor's current pattern is
        // taken, and if that is negative too, pattern 0.
        if (pattern < 0) {
            std::int32_t segment = -1;
            std::int32_t action = -1;
            usp->getActualPosition(pattern, segment, action);
            pattern = std::max(pattern, 0);
        }
        usp->rewind(pattern, -1, -1, 0);
        m_controller->forceProcessTrigger();
    }
    // Runs even when the rewind was skipped for shared axes or a missing processor.
    m_controller->updateCurrentStitch(-1, true);
}

}  // namespace SWC
