/*
 * Reacts to a new mirroring by restarting the sewing at the mirrored part, then queues the
 * sideways offset and updates stitch and snapshot before the base handler publishes the mirroring
 * itself. The controller is used at construction and must not be null, while a missing starter
 * just leaves out the restart.
 */
#include "SWC/COutOpMirrorHorizontal.h"

#include "SWC/CSwcCombinationStarter.h"
#include "SWC/ISewingController.h"
#include "SWC/SwcParamIds.h"

namespace SWC {

namespace {

constexpr std::int32_t kRestartPattern = 1;
constexpr std::int32_t kRestartSegment = 2;

}  // namespace

COutOpMirrorHorizontal::COutOpMirrorHorizontal(ISewingController* controller)
    : COutOperation(controller), m_starter(controller->getCombinationStarter())
{
}

void COutOpMirrorHorizontal::onCLChangeValue(std::int32_t paramId)
{
    if (m_starter != nullptr) {
        if (paramId == Param::SEW_PATTERN_MIRROR_HORIZONTAL) {
            m_starter->restartCombination(kRestartPattern);
        } else if (paramId == Param::SEW_SEGMENT_MIRROR_HORIZONTAL) {
            m_starter->restartCombination(kRestartSegment);
        }
    }
    // The offset is queued unchanged, even if its link has no value; a missing link queues
    // nothing.
    if (const PARI::CParameterRef offset = readControlLink(Param::SEW_OFFSET_X); !offset.isNull()) {
        m_controller->queueParameterChanged(offset);
    }
    updateStitchAndSnapshot(-1, paramId, 0, false);
    COutOperation::onCLChangeValue(paramId);
}

}  // namespace SWC
