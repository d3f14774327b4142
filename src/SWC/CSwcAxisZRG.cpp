#include "SWC/CSwcAxisZRG.h"

#include "SWC/CSwcAxisText.h"

#include "ASLI/CMsgASLRange.h"

#include <cmath>
#include <cstdint>
#include <limits>

namespace SWC {

namespace {

constexpr float kNoRangeMaxMm = 4.0F;
constexpr float kNoRangeInnerMm = 0.4F;
constexpr float kDefaultResolutionMm = 0.1F;
constexpr double kMicrometresPerMm = 1000.0;

// Micrometres of the latest range in mm, negated when `negative` and the
// quotient is positive; `otherwise` without a range.
float rangeMm(bool useMax, bool negative, float otherwise)
{
    const MSGI::CMsgRef latest = ASLI::CMsgASLRange::getLatest();
    const ASLI::CMsgASLRange* range = ASLI::CMsgASLRange::asRange(latest);
    if (range == nullptr) {
        return otherwise;
    }
    const float mm =
        static_cast<float>((useMax ? range->getStitchLengthMax() : range->getStitchLengthMin()) / kMicrometresPerMm);
    return negative && mm > 0.0F ? -mm : mm;
}

}  // namespace

CSwcAxisZRG::CSwcAxisZRG(const char* name) : CSwcLogicalAxis(name)
{
}

void CSwcAxisZRG::doMove(float aValue)
{
    if (myMoveIsSuppressed) {
        return;
    }
    const float length = std::fabs(aValue);
    const double micrometres = std::round(static_cast<double>(length) * kMicrometresPerMm);
    const double limited = std::fmin(micrometres, static_cast<double>(std::numeric_limits<std::uint32_t>::max()));
    mySender.sendMsgASLSetStitchLength(std::isfinite(limited) ? static_cast<std::uint32_t>(limited) : 0U);
    myLastStitchLength = length;
}

bool CSwcAxisZRG::getActualValue(float& aValue)
{
    aValue = myLastStitchLength;
    return true;
}

std::int32_t CSwcAxisZRG::toSteps(float aMm)
{
    const MSGI::CMsgRef latest = ASLI::CMsgASLRange::getLatest();
    const ASLI::CMsgASLRange* range = ASLI::CMsgASLRange::asRange(latest);
    if (range == nullptr) {
        return 0;
    }
    const float resolution =
        range->getStitchLengthResolution() > 0.0F ? range->getStitchLengthResolution() : kDefaultResolutionMm;
    return roundToLong(static_cast<double>(aMm) / resolution);
}

void CSwcAxisZRG::getMinSteps(std::int32_t& aSteps)
{
    float mm = 0.0F;
    getMinValue(mm);
    aSteps = toSteps(mm);
}

void CSwcAxisZRG::getMinValue(float& aMm)
{
    aMm = rangeMm(true, true, -kNoRangeMaxMm);
}

void CSwcAxisZRG::getMaxSteps(std::int32_t& aSteps)
{
    float mm = 0.0F;
    getMaxValue(mm);
    aSteps = toSteps(mm);
}

void CSwcAxisZRG::getMaxValue(float& aMm)
{
    aMm = rangeMm(true, false, kNoRangeMaxMm);
}

void CSwcAxisZRG::getInnerMinSteps(std::int32_t& aSteps)
{
    float mm = 0.0F;
    getInnerMinValue(mm);
    aSteps = toSteps(mm);
}

void CSwcAxisZRG::getInnerMinValue(float& aMm)
{
    aMm = rangeMm(false, true, -kNoRangeInnerMm);
}

void CSwcAxisZRG::getInnerMaxSteps(std::int32_t& aSteps)
{
    float mm = 0.0F;
    getInnerMaxValue(mm);
    aSteps = toSteps(mm);
}

void CSwcAxisZRG::getInnerMaxValue(float& aMm)
{
    aMm = rangeMm(false, false, kNoRangeInnerMm);
}

}  // namespace SWC
