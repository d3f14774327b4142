#include "CCV/CCCVSewingToolHandler.h"

#include "CCV/ParameterValues.h"
#include "CCVI/ConditionItems.h"
#include "BTI/CRangeVector.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <array>
#include <cstddef>

namespace CCV {

namespace {

constexpr std::int32_t kStitchPlateRange = 349;                     // "VXK_STITCH_PLATE_WIDTH_RANGE"
constexpr std::int32_t kPresserFootRange = 359;                     // "VXK_PRESSER_FOOT_WIDTH_RANGE"
constexpr std::int32_t kNeedleRange = 330;                          // "VXK_NEEDLE_WIDTH_RANGE"
constexpr std::int32_t kPresserFootBarrier = 514;                   // "VXK_PRESSER_FOOT_WIDTH_BARRIER"
constexpr std::int32_t kNeedleNameCCVSewingToolHandler = 534;       // "VXK_NEEDLE_NAME"
constexpr std::int32_t kPresserFootNameCCVSewingToolHandler = 350;  // "VXK_PRESSER_FOOT_NAME"
constexpr std::int32_t kStitchPlateNameCCVSewingToolHandler = 525;  // "VXK_STITCH_PLATE_NAME"
constexpr std::int32_t kPenetrationRange = 360;                     // "VXK_ALLOWED_NEEDLE_PENETRATION_RANGE"
constexpr std::int32_t kNeedleBarRange = 373;                       // "VXK_ALLOWED_NEEDLE_BAR_RANGE"
constexpr std::int32_t kNeedleBarBarrier = 515;                     // "VXK_NEEDLE_BAR_BARRIER"

constexpr std::array<std::int32_t, 4> kTriggers{kPresserFootRange, kStitchPlateRange, kNeedleRange,
                                                kPresserFootBarrier};
constexpr const char* kPunch = "PUNCH";

using Ranges = BTI::CRangeVector<double>;

bool hasName(std::int32_t id, const char* name)
{
    std::string value;
    return readStringParameter(id, value) && value == name;
}

}  // namespace

CCCVSewingToolHandler::CCCVSewingToolHandler()
{
    for (const std::int32_t id : kTriggers) {
        setListening(id, true);
    }
}

CCCVSewingToolHandler::~CCCVSewingToolHandler() = default;

void CCCVSewingToolHandler::onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message)
{
    const PARI::CParameter* parameter = message.getParameter().get();
    if (getEffectiveValue(parameter) == nullptr) {
        return;
    }
    for (const std::int32_t id : kTriggers) {
        if (parameter->getId() == id) {
            calculateSewingRanges();
            return;
        }
    }
}

bool CCCVSewingToolHandler::isPunchToolFitted()
{
    return hasName(kNeedleNameCCVSewingToolHandler, kPunch) || hasName(kPresserFootNameCCVSewingToolHandler, kPunch) ||
           hasName(kPresserFootNameCCVSewingToolHandler, kPunchPresserFootName) ||
           hasName(kStitchPlateNameCCVSewingToolHandler, kPunch);
}

void CCCVSewingToolHandler::calculateSewingRanges()
{
    const bool punch = isPunchToolFitted();
    std::vector<double> stitchPlate;
    std::vector<double> presserFoot;
    if (!readDoubleVectorParameter(kStitchPlateRange, stitchPlate) ||
        !readDoubleVectorParameter(kPresserFootRange, presserFoot)) {
        return;
    }
    const std::vector<double> penetration = Ranges::intersect(Ranges(stitchPlate), Ranges(presserFoot)).toVector();
    sendRange(kPenetrationRange, &penetration);

    std::vector<double> needle;
    const bool hasNeedle = readDoubleVectorParameter(kNeedleRange, needle);
    if (!hasNeedle || needle.size() < 2) {
        if (hasNeedle) {
            // A stored needle range too short to have a low and a high end.
            TCSI::trace(TCSI::Channel::CCV, TCSI::kError, TCSI::kDefault,
                        "CCCVSewingToolHandler: VXK_NEEDLE_WIDTH_RANGE holds fewer than two values");
        }
        sendRange(kNeedleBarRange, nullptr);
        sendMsgCCVConditionItemStateChanged(CCVI::kAdequateSewingTool, false, false);
        return;
    }
    const double low = needle.front();
    const double high = needle.back();
    std::vector<double> needleBar;
    for (std::size_t i = 0; i + 1 < penetration.size(); i += 2) {
        const double from = penetration[i] - low;
        const double to = penetration[i + 1] - high;
        if (from <= to) {
            needleBar.push_back(punch ? 0.0 : from);
            needleBar.push_back(punch ? 0.0 : to);
        }
    }
    if (needleBar.empty()) {
        // A needle of several ranges that all lie inside the penetration
        // ranges may still stand at 0.
        const std::vector<double> inside = Ranges::intersect(Ranges(needle), Ranges(penetration)).toVector();
        if (inside == needle) {
            needleBar = {0.0, 0.0};
        }
    }
    sendRange(kNeedleBarRange, &needleBar);
    sendMsgCCVConditionItemStateChanged(CCVI::kAdequateSewingTool, !needleBar.empty(), false);

    std::vector<double> barrier;
    const bool hasBarrier = readDoubleVectorParameter(kPresserFootBarrier, barrier);
    sendRange(kNeedleBarBarrier, hasBarrier ? &barrier : nullptr);
}

void CCCVSewingToolHandler::sendRange(std::int32_t id, const std::vector<double>* range)
{
    PARI::CVariant* value = range != nullptr ? new PARI::CVariant(*range) : nullptr;
    sendMsgPARParameterChanged(PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
}

}  // namespace CCV
