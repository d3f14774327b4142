// The one-shot timer that defers the stitch manager's work after an elongation change.
#pragma once

#include "MSGI/CMsgTimer.h"

#include <cstdint>

namespace USP {

// What the helper asks of the stitch manager it serves.
class IStitchManagerDeferredWork {
public:
    // May change the delay, which starts at `CUsp2003StitchManagerHelper::kDefaultDelayMs`.
    virtual void adjustApplyDelay(std::uint32_t& milliseconds) = 0;
    // The work done once the delay passed.
    virtual void reprocessAfterElongationChange() = 0;

protected:
    ~IStitchManagerDeferredWork() = default;
};

// Each `start` restarts the delay, so a run of changes is worked once, after
// the last one. Runs on the stitch manager's framework thread.
class CUsp2003StitchManagerHelper : public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kDefaultDelayMs = 100;

    // A null stitch manager is ignored.
    void start(IStitchManagerDeferredWork* stitchManager);
    void onTimer(const MSGI::CMsgTimer& message) override;

    std::uint32_t getDelayMs() const { return myDelayMs; }

private:
    IStitchManagerDeferredWork* myStitchManager{nullptr};
    std::uint32_t myDelayMs{kDefaultDelayMs};
};

}  // namespace USP
