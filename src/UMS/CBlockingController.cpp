/*
 * Watches for a motor that is commanded to turn while its shaft stands, using a state machine
 * driven by timeouts. `startBlockingCheck` and `stopBlockingCheck` feed it events, and the states
 * call back into `isShaftStanding` and `raiseBlocked`. `startController` must have started the
 * machine before these events can move it between states.
 */
#include "UMS/CBlockingController.h"

#include "EXMI/Exceptions.h"
#include "EXMI/IExmMGR.h"
#include "IOPI/IDigitalInput.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "OSSI/Assert.h"
#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"
#include "TCSI/CTraceChannel.h"
#include "TCSI/Trace.h"
#include "oxf/OMThread.h"

#include <algorithm>

namespace UMS {

namespace {

constexpr const char* kCBlockingControllerSource = "CBlockingController";
constexpr const char* kSpeedInputNameBlockingController = "diSpeed2";

TCSI::CTraceChannel g_channelBlockingController("UMS_CBlockingControl", TCSI::kWarning);

}  // namespace

CBlockingController::CBlockingController(OMThread* thread)
    : OMReactive(thread),
      m_start(*this, getRootState(), "start", CBlockingControllerState::kStart),
      m_measure(*this, getRootState(), "measure", CBlockingControllerState::kMeasure),
      m_blocking(*this, getRootState(), "blocking", CBlockingControllerState::kBlocking, OMStateKind::Or),
      m_blockMeasure(*this, m_blocking, "blockMeasure", CBlockingControllerState::kBlockMeasure)
{
    getRootState().setDefault(m_start);
    // Entering `blocking` also enters `blockMeasure`, so the long wait and the repeated check run
    // side by side.
    m_blocking.setDefault(m_blockMeasure);
}

CBlockingController::~CBlockingController()
{
    // Comes before dispatching ends, so that the machine can still take the stop event and cancel
    // its timeouts.
    stopBlockingCheck();
    stopDispatching();
}

void CBlockingController::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitTimeMs", m_waitTimeMs, false));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("WaitBlockingMs", m_waitBlockingMs, false));
}

bool CBlockingController::startController()
{
    const bool onMainThread = getThread() == OMThread::getMainThread();
    VXK_CHECK(!onMainThread, kCBlockingControllerSource, 99);
    // The check above only reports; the refusal is made here, and `startBehavior` is not reached
    // on the main thread.
    return !onMainThread && startBehavior();
}

bool CBlockingController::isInState(CBlockingControllerState::EId state) const
{
    // Indexed by the state id, so the order must follow `EId`.
    const CBlockingControllerState* states[] = {&m_start, &m_measure, &m_blocking, &m_blockMeasure};
    return states[state]->isActive();
}

void CBlockingController::take(EBlockingEventId id)
{
    // A local event is enough, because it is handled before `takeTrigger` returns.
    OMEvent event(id);
    takeTrigger(event);
}

// Looks the input up anew at each start. If the point manager or the input is missing, or the
// input is unavailable or does not open, no event is sent and the machine stays in `start`,
// without any report.
void CBlockingController::startBlockingCheck()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    m_speedInput = points != nullptr && points->existsIOPoint(kSpeedInputNameBlockingController)
                       ? IOPI::toDigitalInput(points->getIOPoint(kSpeedInputNameBlockingController))
                       : nullptr;
    if (m_speedInput != nullptr && m_speedInput->isAvailable() && m_speedInput->open()) {
        take(toStartMeasureId);
    }
}

void CBlockingController::stopBlockingCheck()
{
    take(toStopMeasureId);
}

std::uint32_t CBlockingController::checkPeriodMs() const
{
    // The configured value is signed: -5 becomes 0 here instead of a huge unsigned period.
    return static_cast<std::uint32_t>(std::max(m_waitTimeMs, 0));
}

bool CBlockingController::isShaftStanding() const
{
    // With no speed commanded a still shaft is normal and must not count as blocked.
    if (m_commandedSpeed == 0) {
        return false;
    }
    // A failed read tells as little as a missing input: the shaft counts as standing.
    std::int32_t rpm = 0;
    if (m_speedInput != nullptr && !m_speedInput->read(rpm)) {
        rpm = 0;
    }
    return rpm == 0;
}

void CBlockingController::raiseBlocked()
{
    EXMI::IExmMGR* exceptions = EXMI::IExmMGR::getInstance();
    if (VXK_CHECK(exceptions != nullptr, kCBlockingControllerSource, 132)) {
        exceptions->throwException(new EXMI::CVXK_MainDriveBlocked("No Position Change"));
    }
    // Sent even when there is no exception manager, so the condition still blocks the drive.
    sendMsgCCVConditionItemStateChanged(kUnblockedItem, false, false);
    if (TCSI::isTraceLevelEnabled(g_channelBlockingController, TCSI::kError)) {
        TCSI::trace(g_channelBlockingController, TCSI::kError, TCSI::kDefault,
                    "Main Motor Blocked: No Position Change");
    }
}

void CBlockingController::onMsgCCVConditionItemUserCancelled(const CCVI::CMsgCCVConditionItemUserCancelled& message)
{
    // Cancels of other items are ignored; for item 38 the state goes from false back to true.
    if (message.getItemId() == kUnblockedItem) {
        sendMsgCCVConditionItemStateChanged(kUnblockedItem, true, false);
    }
}

}  // namespace UMS
