/*
 * Runs the chain that follows a backward kick of the foot control. Starts, cancels and reports are
 * queued as events, and the states call back the actions that insert securing stitches, slow the
 * shaft and request the finishing mode. Whether stitches are inserted decides the path: with them
 * the chain waits for the stop position and the machine stop, without them it finishes at once.
 */
#include "SWC/CSwcFunctionChainFootControllerBackKick.h"
#include "SWC/SwcParamIds.h"

#include "SWC/CSwcMainDrive.h"
#include "SWC/ISewingController.h"
#include "SWC/SWCEvents.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

namespace SWC {

namespace {

constexpr const char* kCSwcFunctionChainFootControllerBackKickSource = "CSwcFunctionChainFootControllerBackKick";

}  // namespace

CSwcFunctionChainFootControllerBackKick::CSwcFunctionChainFootControllerBackKick(ISewingController* controller,
                                                                                 OMThread* thread)
    : CSwcFunctionChain(controller, thread, "CSwcFunctionChainFootControllerBackKick"),
      m_main(*this, getRootState()),
      m_idleState(*this, m_main),
      m_working(*this, m_main),
      m_runningSWCPart(*this, m_working),
      m_finishPending(*this, m_working),
      m_stopPending(*this, m_working)
{
    getRootState().setDefault(m_main);
    m_main.setDefault(m_idleState);
    m_working.setDefault(m_runningSWCPart);
}

CSwcFunctionChainFootControllerBackKick::~CSwcFunctionChainFootControllerBackKick()
{
    // Done in this class and not left to the base, because the states are members here and are
    // gone before the base destructor runs.
    withdrawObservable();
    stopDispatching();
}

void CSwcFunctionChainFootControllerBackKick::startFunctionChain(std::int32_t startIndex)
{
    // Tested before m_startIndex is written, so that the index keeps matching the start already
    // under way. If a start with 3 is outstanding, a call with 5 returns here and the index
    // remains 3.
    if (evSwcStartFunctionChainFootControllerBackKick::getUsedCount() != 0) {
        return;
    }
    m_startIndex = startIndex;
    genOnePending<evSwcStartFunctionChainFootControllerBackKick>(*this, kCSwcFunctionChainFootControllerBackKickSource,
                                                                 1, startIndex);
}

void CSwcFunctionChainFootControllerBackKick::cancelFunctionChain()
{
    // Only working and its children act on this event; a cancel that arrives in idle changes
    // nothing.
    genOnePending<evSwcCancelFunctionChainFootControllerBackKick>(*this, kCSwcFunctionChainFootControllerBackKickSource,
                                                                  2);
}

void CSwcFunctionChainFootControllerBackKick::notifySWCPartFinished()
{
    genOnePending<evSwcFunctionChainFootControllerBackKickSWCPartFinished>(
        *this, kCSwcFunctionChainFootControllerBackKickSource, 3);
}

void CSwcFunctionChainFootControllerBackKick::notifyStopPositionReached()
{
    genOnePending<evSwcFunctionChainFootControllerBackKickStopPositionReached>(
        *this, kCSwcFunctionChainFootControllerBackKickSource, 4);
}

void CSwcFunctionChainFootControllerBackKick::observeZrgSecuring(bool observe)
{
    m_controller->enableZRGInsertSecuringStitches(observe);
}

bool CSwcFunctionChainFootControllerBackKick::insertSecuringStitchesOnBackKick()
{
    const PARI::CParameterRef mode = PARI::getParameter(Param::SEW_SECURING_STITCH_MODE_ON_FOOT_CONTROLLER_BACKWARDS);
    // An unset mode and the value 0 both mean no stitches. With 2, for example, the controller is
    // asked for them and the answer is true.
    if (!PARI::isParameterValueSet(mode) || mode->getValue()->getLong() == 0) {
        return false;
    }
    m_controller->insertSecuringStitches(mode, 1, 1);
    return true;
}

void CSwcFunctionChainFootControllerBackKick::startShaftFading()
{
    // Without a main drive nothing is slowed down, yet the chain goes on to wait for the stop.
    if (CSwcMainDrive* mainDrive = m_controller->getMainDrive()) {
        mainDrive->startShaftFading();
    }
}

void CSwcFunctionChainFootControllerBackKick::requestBackKickFinishingMode()
{
    // The two settings are independent, and a missing one counts as false. If only the cutter is
    // active, sub-mode 174 is requested; if neither is, no message is sent.
    requestFinishingMode(
        parameterIsTrue(PARI::getParameter(Param::SEW_THREAD_CUTTER_ON_FOOT_CONTROLLER_BACKWARD_ACTIVE)),
        parameterIsTrue(PARI::getParameter(Param::SEW_PRESSER_FOOT_RAISING_ON_FOOT_CONTROLLER_BACKWARD_ACTIVE)));
}

}  // namespace SWC
