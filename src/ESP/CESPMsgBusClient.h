// The stitch processor's bus client: keeps the recalculation requests in arrival order and runs them one at a time.
#pragma once

#include "ESP/CEmbroideryStitchProcessor.h"
#include "MSBI/CMsgBusClient.h"
#include "MSGI/CMsgTimer.h"

#include <atomic>
#include <cstdint>
#include <list>

class OMThread;

namespace MSBI {
class CEbyStitchData;
}  // namespace MSBI

namespace ESP {

// Every handler runs on the client's thread. The running request stays first
// in the pending list until its result or abort has been handled; only then
// does the next one start, so one engine call runs at a time. An aborted run
// that has not left its running state yet is looked at again every 10 ms on
// a message timer: the thread takes its messages meanwhile (new requests
// queue, queued ones can be aborted) instead of sleeping in the handler.
class CESPMsgBusClient : public MSBI::CMsgBusClient, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    // The bus ids the client takes: request, abort and result.
    static constexpr std::int32_t kAcceptedIds[] = {3, 6, 4};
    static constexpr std::int32_t kAbortPollMs = 10;

    // Asserts ("CESPMsgBusClient" 63) without a thread.
    explicit CESPMsgBusClient(OMThread* thread, RecalcEngine engine);
    // Deletes the pending items and lets go of a running processor without aborting it.
    ~CESPMsgBusClient() override;

    const char* getName() const override { return "ESP"; }
    void acceptRequests();

    void onMsgEbyRecalculateStitchData(const MSBI::CMsgEbyRecalculateStitchData& message) override;
    void onMsgEbyRecalculateStitchDataAbort(const MSBI::CMsgEbyRecalculateStitchDataAbort& message) override;
    void onMsgEbyRecalculateStitchDataResult(const MSBI::CMsgEbyRecalculateStitchDataResult& message) override;
    // Looks again at the aborted run; once it left running, finishes its request.
    void onTimer(const MSGI::CMsgTimer& message) override;

    // For the tests and diagnostics; any thread may ask.
    std::size_t getPendingCount() const { return m_pendingCount.load(); }
    // How often an abort looked again at a run that had not left its running state.
    std::uint32_t getAbortWaits() const { return m_abortWaits.load(); }

private:
    // One queued request; holds its own reference to the stitch data.
    struct SPendingItem {
        std::int32_t requestReference{0};
        MSBI::CEbyStitchData* stitches{nullptr};
        float parameterA{0.0F};
        float parameterB{1.0F};
        float scaleX{1.0F};
        float scaleY{1.0F};
    };

    void startFirstPending();
    void finishRequest(std::int32_t requestReference);
    // Lets the run go and takes its request off the list; starts the next.
    void endRun();
    void removePending(std::int32_t requestReference);
    static void releaseItem(SPendingItem& item);

    CEmbroideryStitchProcessor* m_running{nullptr};
    // The running request was aborted and its run has not left running yet.
    bool m_awaitingAbortedRun{false};
    std::list<SPendingItem> m_pending;
    // The size of `m_pending`, kept beside it for readers on other threads.
    std::atomic<std::size_t> m_pendingCount{0};
    RecalcEngine m_engine{nullptr};
    std::atomic<std::uint32_t> m_abortWaits{0};
};

}  // namespace ESP
