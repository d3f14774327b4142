/*
 * Looks up the design's queued item for a stitch and returns its release, or 0.0 when there is no
 * design or item.
 */
#include "EMMCmdCorvel/CModuleMoveParameters.h"

namespace EMMCmdCorvel {

double CModuleMoveParameters::getEfRelease(std::int32_t stitch)
{
    EBYI::IEbyDesign* design = EBYI::IEbyDesign::getInstance();
    // A negative stitch must stop here, since the cast below would turn it into a huge index.
    if (design == nullptr || stitch < 0) {
        return 0.0;
    }
    const EBYI::IEbyDesign::IDriveSpeedItem* item = design->getBufferItem(static_cast<std::uint32_t>(stitch));
    return item != nullptr ? getReleaseAngleOf(*item) : 0.0;
}

}  // namespace EMMCmdCorvel
