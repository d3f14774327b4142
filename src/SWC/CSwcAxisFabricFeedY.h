// The logical axis of the fabric feed along the sewing direction (the stitch length): present while the feed component listens to its work feeds.
#pragma once

#include "SWC/CSwcStepperAxis.h"

#include "FFYI/CMsgFFYSetMaxTraversingRangeMm.h"
#include "FFYI/CMsgFFYSetWorkFeedMm.h"

namespace SWC {

class CSwcAxisFabricFeedY : public CSwcStepperAxis {
public:
    explicit CSwcAxisFabricFeedY(const char* name);

    using CSwcLogicalAxis::doMove;
    void doMove(float aValue) override;
    bool getActualValue(float& aValue) override;
    void getCommandedValue(float& aValue) override;
    void getMinSteps(std::int32_t& aSteps) override;
    void getMinValue(float& aMm) override;
    void getMaxSteps(std::int32_t& aSteps) override;
    void getMaxValue(float& aMm) override;
    void getInnerMinSteps(std::int32_t& aSteps) override;
    void getInnerMinValue(float& aMm) override;
    void getInnerMaxSteps(std::int32_t& aSteps) override;
    void getInnerMaxValue(float& aMm) override;
    // At least one receiver listens to `CMsgFFYSetWorkFeedMm`.
    bool isDeviceAvailable() override;

protected:
    void sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke) override;
    void sendFeed(float aMm) override;

private:
    // The defaults without a device, the latest state with one; false while
    // the device has published none.
    bool readRange(SSwcStepperRange& range);

    FFYI::CMsgFFYSetWorkFeedMm::CMsgFFYSetWorkFeedMmSender myFeedSender;
    FFYI::CMsgFFYSetMaxTraversingRangeMm::CMsgFFYSetMaxTraversingRangeMmSender myRangeSender;
};

}  // namespace SWC
