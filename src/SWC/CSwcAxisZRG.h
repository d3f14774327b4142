// The logical axis of the stitch regulator: takes the feed of each stitch as a stitch length and sends it to the regulator in micrometres.
#pragma once

#include "SWC/CSwcLogicalAxis.h"

#include "ASLI/CMsgASLSetStitchLength.h"

namespace SWC {

// It does not ask whether a regulator listens nor whether moves are enabled;
// `setMoveIsSuppressed` silences it. Its range comes from the latest
// `CMsgASLRange`: ±4.0 mm (inner ±0.4 mm) and 0 steps while none came.
class CSwcAxisZRG : public CSwcLogicalAxis {
public:
    explicit CSwcAxisZRG(const char* name);

    using CSwcLogicalAxis::doMove;
    // Sends |aValue| as the stitch length, equal values too.
    void doMove(float aValue) override;
    // The last stitch length; always true.
    bool getActualValue(float& aValue) override;
    void getMinSteps(std::int32_t& aSteps) override;
    void getMinValue(float& aMm) override;
    void getMaxSteps(std::int32_t& aSteps) override;
    void getMaxValue(float& aMm) override;
    void getInnerMinSteps(std::int32_t& aSteps) override;
    void getInnerMinValue(float& aMm) override;
    void getInnerMaxSteps(std::int32_t& aSteps) override;
    void getInnerMaxValue(float& aMm) override;

private:
    // `aMm` in steps of the latest range's resolution; 0 without a range.
    static std::int32_t toSteps(float aMm);

    ASLI::CMsgASLSetStitchLength::CMsgASLSetStitchLengthSender mySender;
    float myLastStitchLength{0.0F};
};

}  // namespace SWC
