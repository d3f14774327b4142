// The stitch snapshot for the sewing screens: collects snapshot requests, takes the stitches from the processor when the controller lets it send, publishes the overall sizes and sends a copy to every listener.
#pragma once

#include "SWC/ASwcObject.h"

#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "SWCI/CSewCombinationStitches.h"

#include <cstdint>
#include <functional>
#include <string>

namespace SWC {

class ISewingController;

// Everything runs on the sewing controller's thread, called by the
// controller. Several requests in a row cost one snapshot: they are
// recorded and released by the next `sendSnapShotIfChanged`. The snapshot
// tells when it gets work (a request recorded or its stitches changed while
// it had none), so that whoever paces the sends need not look without it.
class CSwcStitchSnapShot : public ASwcObject, public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotSender {
public:
    explicit CSwcStitchSnapShot(ISewingController* controller);
    ~CSwcStitchSnapShot() override;

    // Each of the four requests does nothing while the controller allows no snapshot.
    virtual void requestSnapShot();
    virtual void requestSnapShotOfPattern(std::int32_t patternIdx);
    // The coordinates are not used: a request like `requestSnapShot`.
    virtual void requestSnapShotAt(std::int32_t first, std::int32_t second);
    virtual void invalidateSnapShot();
    // Releases a pending request; sends a copy when the stitches changed
    // since the last send and answers whether it sent. The controller passes
    // -1 and 1.0, with which the two arguments change nothing.
    virtual bool sendSnapShotIfChanged(std::int32_t patternPosition, double scale);

    // Whether the next `sendSnapShotIfChanged` has anything to do.
    bool hasWork() const { return m_requestPending || m_changed; }
    // Called (on the controller's thread) each time `hasWork` becomes true.
    void setWorkNotice(std::function<void()> notice) { m_workNotice = std::move(notice); }

    void recordRequest(std::int32_t patternIdx, std::int32_t segmentIdx, std::int32_t actionIdx);
    // Takes the stitches as "WantGetSnapShot" says; true when new ones were taken.
    bool releaseSnapShot(std::int32_t aPatternIdx, std::int32_t aSegmentIdx, std::int32_t aActionIdx);
    // With `temporaryRange` the restricted range X is opened to the machine
    // range for the time of the release. The stitches when they were taken, else null.
    SWCI::CSewCombinationStitches* releaseSnapShotOfCurrentPattern(bool temporaryRange);
    // Turns the processor's action index into the index the screens
    // highlight, counting the repeats of short sequences; the action stays
    // within 0 and the segment's stitch count - 2.
    void mapActionIndex(std::int32_t& patternIdx, std::int32_t& segmentIdx, std::int32_t& actionIdx, bool keep);
    void resetRepeatCount() { m_repeatCount = 0; }

    SWCI::CSewCombinationStitches& getStitches() { return m_stitches; }
    std::int32_t getSnapShotNumber() const { return m_snapShotNumber; }
    bool isRequestPending() const { return m_requestPending; }
    std::int32_t getRequestedPatternIndex() const { return m_requestedPatternIdx; }

private:
    void emptyStitches();
    void publishPatternSize();
    void publishCombinationSize();
    void setSize(std::int32_t paramId, double millimetres);
    void writeTraceTable();
    std::int32_t currentPatternIndex() const;
    void markRequestPending();
    void markChanged(bool changed);
    void noticeIfWorkBegan(bool hadWork);

    std::int32_t m_requestedActionIdx{-1};
    bool m_wholeCombination{false};
    bool m_releaseNeeded{true};
    std::int32_t m_requestedPatternIdx{-1};
    std::int32_t m_requestedSegmentIdx{-1};
    bool m_requestPending{false};
    bool m_changed{false};
    std::int32_t m_lastMappedActionIdx{-1};
    std::int32_t m_snapShotNumber{0};
    std::int32_t m_lastPatternIdx{-1};
    std::int32_t m_lastSegmentIdx{-1};
    std::int32_t m_repeatCount{0};
    std::int32_t m_repeatOffset{0};
    // Held by this object for its whole life; sends share copies of it.
    SWCI::CSewCombinationStitches m_stitches;
    // Whether the stitches were taken for the whole combination.
    bool m_stitchesOfCombination{false};
    ISewingController* m_controller;
    std::function<void()> m_workNotice;
};

}  // namespace SWC
