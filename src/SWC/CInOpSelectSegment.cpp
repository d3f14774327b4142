/*
 * Restarts sewing at a requested segment of the current pattern. The pattern comes from the
 * processor's published state, the segment from the request, and the starter needs both. Only a
 * value that is no number or lies outside the published range is reported through the door.
 */
#include "SWC/CInOpSelectSegment.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

#include "PARI/CVariant.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/ModuleChannels.h"

namespace SWC {

namespace {

TCSI::COutsideDoor& segmentSelectionDoor()
{
    static TCSI::COutsideDoor door(TCSI::Channel::SWC, "Segment selection");
    return door;
}

}  // namespace

CInOpSelectSegment::CInOpSelectSegment(ISewingController* controller)
    : CInOperation(controller), m_starter(controller != nullptr ? controller->getCombinationStarter() : nullptr)
{
}

bool CInOpSelectSegment::notifyChange(const PARI::CParameterRef& parameter)
{
    if (!PARI::isParameterValueSet(parameter)) {
        return false;
    }
    if (!parameter->getValue()->isScalar()) {
        segmentSelectionDoor().refuse("SEW_ELEMENT_SEGMENT_INDEX needs a number");
        return false;
    }
    const std::int32_t segment = parameter->getValue()->getLong();
    const PARI::CParameterRef pattern = readStateOutput(Param::SEW_ELEMENT_PATTERN_INDEX);
    // Without a current pattern or a starter no restart is possible, and the request ends here
    // without a refusal line.
    if (!PARI::isParameterValueSet(pattern) || m_starter == nullptr) {
        return false;
    }
    // The processor publishes the current segment index with the last
    // segment of the current pattern as its maximum.
    if (!isPublishedIndex(segmentSelectionDoor(), Param::SEW_ELEMENT_SEGMENT_INDEX, "segment", "no pattern is current",
                          segment)) {
        return false;
    }
    // With pattern 2 current and segments 0 to 3 published, a request for 3 restarts at pattern 2,
    // segment 3; a request for 4 was refused above.
    m_starter->restartAt(pattern->getValue()->getLong(), segment, -1, 0);
    return true;
}

}  // namespace SWC
