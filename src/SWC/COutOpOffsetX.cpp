/*
 * Applies the offset in a fixed order: thread tension, current parameter, stitch and snapshot,
 * then publication.
 */
#include "SWC/COutOpOffsetX.h"

#include "SWC/CSWCHelper.h"
#include "SWC/ISewingController.h"

#include "TCSI/Assert.h"

namespace SWC {

void COutOpOffsetX::step(std::int32_t paramId)
{
    const PARI::CParameterRef offset = readControlLink(paramId);
    if (offset.isNull()) {
        return;
    }
    if (offset->getId() != paramId) {
        ::assertionFailed("COutOpOffsetX", 90);
    }
    m_controller->changeThreadTension(offset);
    // The parameter must be set as current before `publishCurrent` is called at the end.
    setCurrent(offset);
    updateStitchAndSnapshot(CSWCHelper::getCurrentPatternIndex(), paramId, 0, false);
    publishCurrent();
}

}  // namespace SWC
