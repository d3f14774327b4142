// The common part of the axes that command a stepper in millimetres (needle swing, fabric feeds, upper feed): the last commanded value, the range message and the feed move.
#pragma once

#include "SWC/CSwcLogicalAxis.h"

#include <cstdint>

namespace SWC {

// A stepper's range as its state message reports it.
struct SSwcStepperRange {
    std::int32_t minSteps{0};
    std::int32_t maxSteps{0};
    float minMm{0.0F};
    float maxMm{0.0F};
    std::int32_t mappingStepOrg{0};
    float mappingMmOrg{0.0F};

    // With both ends on one side of zero the end nearer to zero, else the
    // mapping origin.
    std::int32_t innerSteps() const;
    float innerMm() const;
};

class CSwcStepperAxis : public CSwcLogicalAxis {
public:
    using CSwcLogicalAxis::doMove;

    // Sends the stored range at once and clears `myRangeHasToBeSent`.
    void doSendMaxTraversingRange() override;

protected:
    explicit CSwcStepperAxis(const char* name);

    virtual void sendMaxTraversingRange(float aLowerBound, float aUpperBound, float aMaxStroke) = 0;
    virtual void sendFeed(float /*aMm*/) {}

    // The feed move after its device check and its own preparation: compares
    // with the device's actual position, sends the range first when it is
    // due, limits the value to the device range and sends it unless it is
    // the last value within `tolerance` and the device stands there.
    void moveFeed(float aValue, float tolerance);
    // Parameter 55 has a value and it is false: the feed dog is down.
    static bool isFeedDogLowered();
    // The Error line of a state whose position converts to no millimetres
    // (a state from outside); the axis keeps the value it had.
    void logPositionNotConverted() const;

    float myLastCommandedValue{0.0F};
};

// A stepper axis whose range is its device's: the range getters answer what
// `readRange` reads and keep the value they were given while it reads none.
// Both inner limits are the range's `innerSteps` and `innerMm`.
class CSwcRangedStepperAxis : public CSwcStepperAxis {
public:
    void getMinSteps(std::int32_t& aSteps) override;
    void getMinValue(float& aMm) override;
    void getMaxSteps(std::int32_t& aSteps) override;
    void getMaxValue(float& aMm) override;
    void getInnerMinSteps(std::int32_t& aSteps) override;
    void getInnerMinValue(float& aMm) override;
    void getInnerMaxSteps(std::int32_t& aSteps) override;
    void getInnerMaxValue(float& aMm) override;

protected:
    using CSwcStepperAxis::CSwcStepperAxis;

    // The defaults without a device, the latest state with one; false while
    // the device has published none.
    virtual bool readRange(SSwcStepperRange& range) = 0;

private:
    // `value` becomes what `field` takes from the range; it stays while there is none.
    template <class T, class Field> void answer(T& value, Field field)
    {
        SSwcStepperRange range;
        if (readRange(range)) {
            value = field(range);
        }
    }
};

}  // namespace SWC
