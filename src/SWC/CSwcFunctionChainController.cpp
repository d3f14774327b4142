/*
 * Owns the securing chain and the back-kick chain and passes starts, cancels and stop reports to
 * both. Both chains run on one thread, chosen at construction. The reports are only handed over;
 * each chain decides by its own state whether they matter. The linked operations object is needed
 * just for cancelling, where the securing chain is detached from it.
 */
#include "SWC/CSwcFunctionChainController.h"

#include "SWC/CSwcFunctionChainFootControllerBackKick.h"
#include "SWC/CSwcFunctionChainSecuring.h"
#include "SWC/CSwcOperations.h"
#include "SWC/ControllerParts.h"
#include "SWC/SWCEvents.h"

#include "TCSI/Assert.h"

#include "oxf/OMThread.h"

namespace SWC {

namespace {

constexpr const char* kCSwcFunctionChainControllerSource = "CSwcFunctionChainController";

}  // namespace

CSwcFunctionChainController::CSwcFunctionChainController(ISewingController* controller, OMThread* thread)
    : m_controller(controller)
{
    // The fallback is the thread that runs this constructor, so with a null thread the object has
    // to be made on the thread meant to run the chains.
    OMThread* owner = thread != nullptr ? thread : OMThread::getCurrentThread();
    m_securing = std::make_unique<CSwcFunctionChainSecuring>(controller, owner);
    VXK_CHECK(m_securing != nullptr, kCSwcFunctionChainControllerSource, 1);
    m_backKick = std::make_unique<CSwcFunctionChainFootControllerBackKick>(controller, owner);
    VXK_CHECK(m_backKick != nullptr, kCSwcFunctionChainControllerSource, 2);
}

CSwcFunctionChainController::~CSwcFunctionChainController()
{
    VXK_CHECK(m_securing != nullptr, kCSwcFunctionChainControllerSource, 3);
    VXK_CHECK(m_backKick != nullptr, kCSwcFunctionChainControllerSource, 4);
    // The chains are deleted in the reverse order of their making.
    m_backKick.reset();
    m_securing.reset();
}

bool CSwcFunctionChainController::startChains()
{
    // Both results are stored before they are combined, because a direct && of the calls would
    // leave the back-kick chain unstarted whenever the securing chain failed.
    const bool securing = m_securing->startBehavior();
    const bool backKick = m_backKick->startBehavior();
    return securing && backKick;
}

void CSwcFunctionChainController::setOperations(CSwcOperations* operations)
{
    m_operations = operations;
}

bool CSwcFunctionChainController::cancelFunctionChains()
{
    m_backKick->cancelFunctionChain();
    m_securing->cancelFunctionChain();
    // A cancelled securing chain no longer hears the combination's securing requests.
    return m_operations != nullptr && m_operations->detachFunctionChainSecuring();
}

void CSwcFunctionChainController::notifyMachineStopped()
{
    m_securing->notifyMachineStopped();
    if (m_backKick != nullptr) {
        // The back-kick chain uses this event only in stopPending, after it has taken the stop
        // position; in its other states the report has no effect.
        genOnePending<evSwcFunctionChainFootControllerBackKickMachineStopped>(*m_backKick,
                                                                              kCSwcFunctionChainControllerSource, 10);
    }
}

void CSwcFunctionChainController::notifyStopPositionReached()
{
    m_securing->notifyStopPositionReached();
    m_backKick->notifyStopPositionReached();
}

void CSwcFunctionChainController::relayDistributorRequest1(std::int32_t /*value*/)
{
    traceBaseDoesNothing("CSwcFunctionChainController::relayDistributorRequest1");
}

}  // namespace SWC
