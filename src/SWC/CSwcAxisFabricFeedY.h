// The logical axis of the fabric feed along the sewing direction (the stitch length): present while the feed component listens to its work feeds.
#pragma once

#include "SWC/CSwcStepperAxis.h"

#include "FFYI/CMsgFFYSetMaxTraversingRangeMm.h"
#include "FFYI/CMsgFFYSetWorkFeedMm.h"

namespace SWC {

class CSwcAxisFabricFeedY : public CSwcRangedStepperAxis {
public:
    explicit CSwcAxisFabricFeedY(const char* name);

    using CSwcLogicalAxis::doMove;
    void doMove(float aValue) override;
    bool getActualValue(float& aValue) override;
    void getCommandedValue(float& aValue) override;
    // At least one receiver listens to `CMsgFFYSetWorkFeedMm`.
    bool isDeviceAvailable() override;

protected:
    void sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke) override;
    void sendFeed(float aMm) override;

private:
    bool readRange(SSwcStepperRange& range) override;

    FFYI::CMsgFFYSetWorkFeedMm::CMsgFFYSetWorkFeedMmSender myFeedSender;
    FFYI::CMsgFFYSetMaxTraversingRangeMm::CMsgFFYSetMaxTraversingRangeMmSender myRangeSender;
};

}  // namespace SWC
