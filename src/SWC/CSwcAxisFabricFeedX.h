// The logical axis of a fabric feed across the sewing direction: present only while some component publishes its state, which none of this machine does.
#pragma once

#include "SWC/CSwcStepperAxis.h"

#include "FFXI/CMsgFFXSetMaxTraversingRangeMm.h"
#include "FFXI/CMsgFFXSetWorkFeedMm.h"

namespace SWC {

class CSwcAxisFabricFeedX : public CSwcRangedStepperAxis {
public:
    explicit CSwcAxisFabricFeedX(const char* name);

    using CSwcLogicalAxis::doMove;
    void doMove(float aValue) override;
    bool getActualValue(float& aValue) override;
    void getCommandedValue(float& aValue) override;
    // At least one sender of `CMsgFFXWorkFeedStateChanged` exists.
    bool isDeviceAvailable() override;

protected:
    void sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke) override;
    void sendFeed(float aMm) override;

private:
    bool readRange(SSwcStepperRange& range) override;

    FFXI::CMsgFFXSetWorkFeedMm::CMsgFFXSetWorkFeedMmSender myFeedSender;
    FFXI::CMsgFFXSetMaxTraversingRangeMm::CMsgFFXSetMaxTraversingRangeMmSender myRangeSender;
};

}  // namespace SWC
