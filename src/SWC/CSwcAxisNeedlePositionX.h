// The logical axis of the needle swing: sends every stitch's needle position, with its neighbours, to the needle-swing stepper.
#pragma once

#include "SWC/CSwcStepperAxis.h"

#include "NPXI/CMsgNPXMoveToPositionMm.h"
#include "NPXI/CMsgNPXSetMaxTraversingRangeMm.h"

namespace SWC {

class CSwcAxisNeedlePositionX : public CSwcRangedStepperAxis {
public:
    explicit CSwcAxisNeedlePositionX(const char* name);

    using CSwcLogicalAxis::doMove;
    // Sends every call, equal values too; only the current value is limited.
    void doMove(float aPreviousValue, float aCurrentValue, float aNextValue) override;
    void doMove(float aValue) override;
    bool getActualValue(float& aValue) override;
    void getCommandedValue(float& aValue) override;
    void getStoredValue(float& aValue) override;
    // At least one receiver listens to `CMsgNPXMoveToPositionMm`.
    bool isDeviceAvailable() override;
    void setStoredValue(const float& aValue) override;

protected:
    void sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke) override;

private:
    bool readRange(SSwcStepperRange& range) override;

    NPXI::CMsgNPXMoveToPositionMm::CMsgNPXMoveToPositionMmSender myMoveSender;
    NPXI::CMsgNPXSetMaxTraversingRangeMm::CMsgNPXSetMaxTraversingRangeMmSender myRangeSender;
    float myStoredValue{0.0F};
};

}  // namespace SWC
