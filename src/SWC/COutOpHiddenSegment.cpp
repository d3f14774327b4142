/*
 * Publishes the segment change, a different parameter from the one bound: entry into the scope
 * picks false or no value by the length-control mode, exit takes the value away again. Both then
 * run the base handler for the bound parameter. The mode is read on entry, so a later change of
 * mode within the scope does not alter here what was published.
 */
#include "SWC/COutOpHiddenSegment.h"

#include "SWC/ISewingController.h"
#include "SWC/SwcLengthControl.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"

namespace SWC {

namespace {

constexpr const char* kCOutOpHiddenSegmentSource = "COutOpHiddenSegment";

// The modes in which the segment change is published as false: recording and manual.
bool holdsSegmentChange(std::int32_t mode)
{
    return LengthControl::isRecording(mode) || mode == LengthControl::kManual;
}

}  // namespace

COutOpHiddenSegment::COutOpHiddenSegment(ISewingController* controller) : COutOperation(controller)
{
}

void COutOpHiddenSegment::onCLEnterScope(std::int32_t paramId)
{
    const PARI::CParameterRef mode = readControlLink(Param::SEW_LENGTH_CONTROL_MODE, kCOutOpHiddenSegmentSource, 69);
    // Without a link for the mode nothing is published about the segment change; a link that has
    // no value counts as mode 0.
    if (!mode.isNull()) {
        const std::int32_t value = PARI::isParameterValueSet(mode) ? mode->getValue()->getLong() : 0;
        if (holdsSegmentChange(value)) {
            m_controller->queueParameterChanged(PARI::CParameterRef(new PARI::CParameter(
                static_cast<std::uint16_t>(Param::SEW_SEGMENT_CHANGE), new PARI::CVariant(false))));
        } else {
            publishUnset(Param::SEW_SEGMENT_CHANGE);
        }
    }
    COutOperation::onCLEnterScope(paramId);
}

void COutOpHiddenSegment::onCLExitScope(std::int32_t paramId)
{
    publishUnset(Param::SEW_SEGMENT_CHANGE);
    COutOperation::onCLExitScope(paramId);
}

}  // namespace SWC
