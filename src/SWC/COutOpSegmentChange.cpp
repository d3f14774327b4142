/*
 * Sets or clears the segment-change flags of the current pattern when the flag's scope changes or
 * is entered. Both handlers settle the value first and hand it to setSegmentChange, which walks
 * the pattern and its segments. Only then does the base handler fetch and publish the parameter,
 * so it reads after the write.
 */
#include "SWC/COutOpSegmentChange.h"

#include "SWC/CSWCHelper.h"
#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "USPI/CElementAddress.h"
#include "USPI/IUniversalSewingProcessor.h"

#include "PARI/CVariant.h"
#include "TCSI/Assert.h"

namespace SWC {

namespace {

constexpr const char* kCOutOpSegmentChangeSource = "COutOpSegmentChange";

}  // namespace

COutOpSegmentChange::COutOpSegmentChange(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpSegmentChange::setSegmentChange(bool value, std::int32_t segment)
{
    USPI::IUniversalSewingProcessor* usp = processor();
    if (usp == nullptr) {
        return;
    }
    const std::int32_t pattern = CSWCHelper::getCurrentPatternIndex();
    std::int32_t patterns = 0;
    std::int32_t segments = 0;
    std::int32_t actions = 0;
    CSWCHelper::getElementCounts(patterns, segments, actions);
    // A count of zero or less still leaves one segment to visit, so a negative argument then
    // covers the indices -1 and 0.
    if (segments <= 0) {
        segments = 1;
    }
    // With 3 segments, an argument of -1 visits -1, 0, 1 and 2, where -1 addresses the pattern
    // itself; an argument of 2 visits index 2 alone.
    const std::int32_t first = segment;
    const std::int32_t last = segment >= 0 ? segment : segments - 1;
    const std::int32_t line = segment >= 0 ? 174 : 205;
    for (std::int32_t index = first; index <= last; ++index) {
        const PARI::CParameterRef link = usp->getControlLinkParameter(Param::SEW_SEGMENT_CHANGE, pattern, index, -1);
        if (link.isNull()) {
            continue;
        }
        if (link->getId() != Param::SEW_SEGMENT_CHANGE) {
            ::assertionFailed(kCOutOpSegmentChangeSource, line);
        }
        const PARI::CParameterRef flag(
            new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_SEGMENT_CHANGE), new PARI::CVariant(value)));
        USPI::CElementAddress address;
        address.patternIndex = pattern;
        address.segmentIndex = index;
        usp->setControlLinkValue(flag, &address, true, true, false, PARI::kLayerTemp);
    }
}

void COutOpSegmentChange::onCLChangeScope(std::int32_t paramId)
{
    setSegmentChange(false, -1);
    COutOperation::onCLChangeScope(paramId);
}

void COutOpSegmentChange::onCLEnterScope(std::int32_t paramId)
{
    const PARI::CParameterRef mode = readControlLink(Param::SEW_LENGTH_CONTROL_MODE, kCOutOpSegmentChangeSource, 90);
    bool flag = false;
    if (PARI::isParameterValueSet(mode) && LengthControl::isReplay(mode->getValue()->getLong())) {
        // Presence counts here, not the value: a link that holds false still exists.
        auto exists = [this](std::int32_t id) { return !readControlLink(id, kCOutOpSegmentChangeSource, 90).isNull(); };
        // In a replay mode, manual alone gives false; manual together with a stitch counter gives
        // true, and so does having no manual link.
        flag = !exists(Param::SEW_MANUAL_IS_ACTIVE) || exists(Param::SEW_MM_COUNTER_IS_ACTIVE) ||
               exists(Param::SEW_LMS_IS_ACTIVE) || exists(Param::SEW_STITCH_COUNTER_IS_ACTIVE);
    }
    setSegmentChange(flag, -1);
    COutOperation::onCLEnterScope(paramId);
}

}  // namespace SWC
