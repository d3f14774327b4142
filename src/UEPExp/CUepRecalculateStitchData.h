// The design side of a stitch recalculation: packs the stitches, asks the stitch processor over the message bus, relays its progress and result.
#pragma once

#include "MSBI/CMsgBusClient.h"
#include "UEPI/CRecalculationSettings.h"
#include "UEPI/IUepCallbacks.h"

#include <atomic>
#include <cstdint>

class OMThread;

namespace MSBI {
class CEbyStitchData;
class CMsgEbyRecalculateStitchData;
}  // namespace MSBI
namespace UEPI {
class IStitchIterator;
}

namespace UEPExp {

// A design makes it on its first recalculation and ends it with
// `releaseService`. The first request subscribes the service at the bus for
// the processor's progress (id 5) and result (id 4) of its current request;
// both are taken on the context's thread. One request at a time is in
// progress: a new one, `stopWork` or the result ends it; answers for an
// earlier request are not taken. Without a bus the request is still built
// but nothing is sent and no answer comes (an Error line says so).
class CUepRecalculateStitchData : public MSBI::CMsgBusClient, public UEPI::IUepStopWorkCB {
public:
    // `context` is the thread the answers are taken on; asserts for null and
    // for the framework's main thread.
    explicit CUepRecalculateStitchData(OMThread* context);
    CUepRecalculateStitchData(const CUepRecalculateStitchData&) = delete;
    CUepRecalculateStitchData& operator=(const CUepRecalculateStitchData&) = delete;

    // Aborts a request still in progress (its callback hears `finished(false)`,
    // the processor an abort), packs the stitches and sends them under a new
    // id, or adds them to the collecting request when one is installed.
    // Answers the handle that stops it.
    UEPI::IUepStopWorkCB* requestRecalculation(UEPI::IStitchIterator& stitches, float scaleX, float scaleY,
                                               const UEPI::CRecalculationSettings& settings,
                                               UEPI::IUepProgressCB* callback);
    // Ends the request in progress: the processor is told to abort, the callback hears `finished(false)`.
    void stopWork() override;
    // The result of the last request, or null; the caller holds its reference from then on.
    MSBI::CEbyStitchData* takeResult();
    // Ends a request in progress and deletes the service: at once when it
    // never subscribed, else once the bus has let it go.
    void releaseService();

    // The processor's answers; those for another id than the current request's are not taken.
    void onProgress(std::int32_t requestId, std::int32_t percent);
    // Takes a reference to `data` as the result and tells the callback `finished(true)`.
    void onResult(std::int32_t requestId, MSBI::CEbyStitchData* data);

    // 0 while no request is in progress.
    std::int32_t getCurrentRequestId() const { return m_currentRequestId.load(); }
    OMThread* getContext() const { return getThread(); }
    bool isListening() const { return m_listening; }

    // The bus handler: results and progress of the current request only.
    const char* getName() const override { return "CUepRecalculateStitchData"; }
    bool accepts(const MSBI::IMsg& message) const override;
    void onMsgEbyRecalculateStitchDataProgress(const MSBI::CMsgEbyRecalculateStitchDataProgress& message) override;
    void onMsgEbyRecalculateStitchDataResult(const MSBI::CMsgEbyRecalculateStitchDataResult& message) override;
    // The bus let the service go: it ends.
    void onUnsubscribed(bool removed) override;

    // Process-wide: a request that collects the entries of several designs
    // (a combined design's batch); null when none is installed. The
    // installer keeps it and sends it.
    static MSBI::CMsgEbyRecalculateStitchData* getCollectingRequest();
    static void setCollectingRequest(MSBI::CMsgEbyRecalculateStitchData* request);
    // The id the next request gets.
    static std::int32_t peekNextRequestId();

protected:
    const char* getReactiveName() const override { return "CUepRecalculateStitchData"; }

private:
    ~CUepRecalculateStitchData() override;
    void releaseResult();
    bool startListening();

    bool m_listening{false};
    bool m_releasing{false};
    MSBI::CEbyStitchData* m_result{nullptr};
    // Read by the bus thread in `accepts`.
    std::atomic<std::int32_t> m_currentRequestId{0};
    UEPI::IUepProgressCB* m_callback{nullptr};
};

}  // namespace UEPExp
