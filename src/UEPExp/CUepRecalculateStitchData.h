// The design side of a stitch recalculation: one request at a time, whose progress and result go to the design's relay.
#pragma once

#include "UEPI/CRecalculationSettings.h"
#include "UEPI/IUepCallbacks.h"

#include <cstdint>

class OMThread;

namespace MSBI {
class CEbyStitchData;
}
namespace UEPI {
class IStitchIterator;
}

namespace UEPExp {

// A design makes it on its first recalculation and ends it with
// `releaseService`. Its bus part (packing the stitches, sending the request,
// taking the processor's answers on its context's thread) is not here yet:
// a request stays in progress until `onProgress` / `onResult` bring the
// processor's answers for its id, or until `stopWork` ends it.
class CUepRecalculateStitchData : public UEPI::IUepStopWorkCB {
public:
    explicit CUepRecalculateStitchData(OMThread* context);
    CUepRecalculateStitchData(const CUepRecalculateStitchData&) = delete;
    CUepRecalculateStitchData& operator=(const CUepRecalculateStitchData&) = delete;

    // Aborts a request still in progress (its callback hears `finished(false)`),
    // then starts the next one under a new id; answers the handle that stops it.
    UEPI::IUepStopWorkCB* requestRecalculation(UEPI::IStitchIterator& stitches, float scaleX, float scaleY,
                                               const UEPI::CRecalculationSettings& settings,
                                               UEPI::IUepProgressCB* callback);
    // Ends the request in progress: its callback hears `finished(false)`.
    void stopWork() override;
    // The result of the last request, or null; the caller holds its reference from then on.
    MSBI::CEbyStitchData* takeResult();
    // Ends a request in progress and deletes the service.
    void releaseService();

    // The processor's answers; those for another id than the current request's are not taken.
    void onProgress(std::int32_t requestId, std::int32_t percent);
    // Takes a reference to `data` as the result and tells the callback `finished(true)`.
    void onResult(std::int32_t requestId, MSBI::CEbyStitchData* data);

    // 0 while no request is in progress.
    std::int32_t getCurrentRequestId() const { return m_currentRequestId; }
    OMThread* getContext() const { return m_context; }

private:
    ~CUepRecalculateStitchData() override;
    void releaseResult();

    OMThread* m_context;
    MSBI::CEbyStitchData* m_result{nullptr};
    std::int32_t m_currentRequestId{0};
    UEPI::IUepProgressCB* m_callback{nullptr};
};

}  // namespace UEPExp
