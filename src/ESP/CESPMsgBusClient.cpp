/*
 * Turns recalculation messages into runs of CEmbroideryStitchProcessor. The items of a request are
 * copied to the end of m_pending, and the front one is started when m_running is null. A run's own
 * result and an abort from outside both end in finishRequest, which compares the reference with
 * the running request first and with the queue second. Once the run has left its running state,
 * endRun releases the processor, drops its item and starts the next.
 */
#include "ESP/CESPMsgBusClient.h"

#include "MSBI/CEbyStitchData.h"
#include "MSBI/CMsgEbyRecalculateStitchData.h"
#include "MSBI/CMsgEbyRecalculateStitchDataAbort.h"
#include "MSBI/CMsgEbyRecalculateStitchDataResult.h"
#include "OSSI/Assert.h"
#include "oxf/OMOSFactory.h"

#include <cmath>

namespace ESP {

namespace {

constexpr float kSmallestParameterB = 0.00001F;

// The engine takes the reciprocal: 2.0 gives 0.5. A value too near zero to divide by, on either
// side, gives the neutral factor 1.0.
float factorOf(float parameterB)
{
    return std::fabs(parameterB) < kSmallestParameterB ? 1.0F : 1.0F / parameterB;
}

}  // namespace

CESPMsgBusClient::CESPMsgBusClient(OMThread* thread, RecalcEngine engine)
    : MSBI::CMsgBusClient(thread), m_engine(engine)
{
    VXK_CHECK(thread != nullptr, "CESPMsgBusClient", 63);
}

CESPMsgBusClient::~CESPMsgBusClient()
{
    leaveBus();
    if (m_running != nullptr) {
        m_running->release();
        m_running = nullptr;
    }
    for (SPendingItem& item : m_pending) {
        releaseItem(item);
    }
    m_pending.clear();
    m_pendingCount.store(0);
}

void CESPMsgBusClient::acceptRequests()
{
    for (const std::int32_t id : kAcceptedIds) {
        setAcceptedId(id, true);
    }
}

void CESPMsgBusClient::onMsgEbyRecalculateStitchData(const MSBI::CMsgEbyRecalculateStitchData& message)
{
    for (const MSBI::CMsgEbyRecalculateStitchData::SItem& item : message.getItems()) {
        SPendingItem copy;
        copy.requestReference = item.requestValue;
        copy.stitches = item.stitches;
        copy.parameterA = item.first[0];
        copy.parameterB = item.first[1];
        copy.scaleX = item.second[0];
        copy.scaleY = item.second[1];
        // An item without stitches is queued all the same: its processor publishes a null result
        // on construction, and handling that result takes the item off the list.
        if (copy.stitches != nullptr) {
            copy.stitches->addRef();
        }
        m_pending.push_back(copy);
    }
    m_pendingCount.store(m_pending.size());
    if (!m_pending.empty()) {
        startFirstPending();
    }
}

void CESPMsgBusClient::onMsgEbyRecalculateStitchDataAbort(const MSBI::CMsgEbyRecalculateStitchDataAbort& message)
{
    finishRequest(message.getRequestValue());
}

void CESPMsgBusClient::onMsgEbyRecalculateStitchDataResult(const MSBI::CMsgEbyRecalculateStitchDataResult& message)
{
    finishRequest(CEmbroideryStitchProcessor::fromBusReference(message.getRequestReference()));
}

void CESPMsgBusClient::startFirstPending()
{
    // Callers need not know whether a run is going on: a held run makes this call do nothing, and
    // endRun calls it again later.
    if (m_running != nullptr) {
        return;
    }
    const SPendingItem& item = m_pending.front();
    auto* processor = new CEmbroideryStitchProcessor(item.requestReference, item.stitches, item.scaleX, item.scaleY,
                                                     factorOf(item.parameterB), item.parameterA, m_engine);
    m_running = processor;
    m_running->addRef();
    // The thread's own reference, held until the end of its run.
    processor->addRef();
    // Both references must exist by now, as a short run can give back the thread's one before this
    // handler returns.
    processor->start();
}

void CESPMsgBusClient::finishRequest(std::int32_t requestReference)
{
    if (m_running != nullptr && m_running->getRequestReference() == requestReference) {
        // A second abort, or a result that crosses with the abort, finds the timer already
        // polling; onTimer will finish the request.
        if (m_awaitingAbortedRun) {
            return;
        }
        m_running->abort();
        // A result is published from inside the engine call, so even a request that succeeded can
        // still be in its running state here.
        if (m_running->getState() == CEmbroideryStitchProcessor::kRunning) {
            m_abortWaits.fetch_add(1);
            if (startTimerPeriodic(kAbortPollMs)) {
                m_awaitingAbortedRun = true;
                return;
            }
            // Every timer slot is in use (an Error line): the run is looked
            // at here, as it must end before the next one starts.
            while (m_running->getState() == CEmbroideryStitchProcessor::kRunning) {
                m_abortWaits.fetch_add(1);
                OMOSFactory::instance()->delayCurrentThread(kAbortPollMs);
            }
        }
        endRun();
        return;
    }
    // The request is not the running one, so it is dropped from the queue without a run; an
    // unknown reference changes nothing.
    removePending(requestReference);
    if (!m_pending.empty()) {
        startFirstPending();
    }
}

void CESPMsgBusClient::onTimer(const MSGI::CMsgTimer& /*message*/)
{
    // A tick with no abort outstanding must not reach endRun, which would let go of a newer run
    // that is still working.
    if (!m_awaitingAbortedRun) {
        stopTimer();
        return;
    }
    if (m_running != nullptr && m_running->getState() == CEmbroideryStitchProcessor::kRunning) {
        m_abortWaits.fetch_add(1);
        return;
    }
    stopTimer();
    m_awaitingAbortedRun = false;
    endRun();
}

void CESPMsgBusClient::endRun()
{
    if (m_running != nullptr) {
        // Read before the release, which may destroy the processor.
        const std::int32_t requestReference = m_running->getRequestReference();
        m_running->release();
        m_running = nullptr;
        removePending(requestReference);
    }
    if (!m_pending.empty()) {
        startFirstPending();
    }
}

void CESPMsgBusClient::removePending(std::int32_t requestReference)
{
    for (auto it = m_pending.begin(); it != m_pending.end(); ++it) {
        // With equal references only the first item goes. The running request is at the front, so
        // endRun removes that one and leaves a later duplicate queued.
        if (it->requestReference == requestReference) {
            releaseItem(*it);
            m_pending.erase(it);
            m_pendingCount.store(m_pending.size());
            return;
        }
    }
}

void CESPMsgBusClient::releaseItem(SPendingItem& item)
{
    if (item.stitches != nullptr) {
        item.stitches->release();
        item.stitches = nullptr;
    }
}

}  // namespace ESP
