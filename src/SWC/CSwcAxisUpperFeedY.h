// The logical axis of the upper (dual) feed: present only while some component listens to its work feeds, which none of this machine does.
#pragma once

#include "SWC/CSwcStepperAxis.h"

#include "UFYI/CMsgUFYSetMaxTraversingRangeMm.h"
#include "UFYI/CMsgUFYSetWorkFeedMm.h"

namespace SWC {

class CSwcAxisUpperFeedY : public CSwcStepperAxis {
public:
    explicit CSwcAxisUpperFeedY(const char* name);

    using CSwcLogicalAxis::doMove;
    void doMove(float aValue) override;
    bool getActualValue(float& aValue) override;
    // The lower end is never above 0.
    void getMinValue(float& aMm) override;
    void getMaxValue(float& aMm) override;
    // At least one receiver listens to `CMsgUFYSetWorkFeedMm`.
    bool isDeviceAvailable() override;

protected:
    void sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke) override;
    void sendFeed(float aMm) override;

private:
    UFYI::CMsgUFYSetMaxTraversingRangeMm::CMsgUFYSetMaxTraversingRangeMmSender myRangeSender;
    UFYI::CMsgUFYSetWorkFeedMm::CMsgUFYSetWorkFeedMmSender myFeedSender;
};

}  // namespace SWC
