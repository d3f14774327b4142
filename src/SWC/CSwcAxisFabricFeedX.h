// The logical axis of a fabric feed across the sewing direction: present only while some component publishes its state, which none of this machine does.
#pragma once

#include "SWC/CSwcStepperAxis.h"

#include "FFXI/CMsgFFXSetMaxTraversingRangeMm.h"
#include "FFXI/CMsgFFXSetWorkFeedMm.h"

namespace SWC {

class CSwcAxisFabricFeedX : public CSwcStepperAxis {
public:
    explicit CSwcAxisFabricFeedX(const char* name);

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
    // At least one sender of `CMsgFFXWorkFeedStateChanged` exists.
    bool isDeviceAvailable() override;

protected:
    void sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke) override;
    void sendFeed(float aMm) override;

private:
    // The defaults without a device, the latest state with one; false while
    // the device has published none.
    bool readRange(SSwcStepperRange& range);

    FFXI::CMsgFFXSetWorkFeedMm::CMsgFFXSetWorkFeedMmSender myFeedSender;
    FFXI::CMsgFFXSetMaxTraversingRangeMm::CMsgFFXSetMaxTraversingRangeMmSender myRangeSender;
};

}  // namespace SWC
