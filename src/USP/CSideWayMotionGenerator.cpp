#include "USP/CSideWayMotionGenerator.h"

namespace USP {

bool CSideWayMotionGenerator::normalizeSideWayMotion(CElementVector& /*elements*/, std::uint8_t& /*changed*/,
                                                     const PARI::CParameterRef& /*parameter*/, double /*lower*/,
                                                     double /*upper*/, double /*step*/, double /*unused*/,
                                                     bool /*keepFeedX*/, double /*unusedToo*/)
{
    return true;
}

bool CSideWayMotionGenerator::limitSideWayMotion(CElementVector& /*elements*/, const PARI::CParameterRef& /*parameter*/,
                                                 double /*width*/)
{
    return true;
}

bool CSideWayMotionGenerator::adjustSideWayMotion(CElementVector& /*elements*/, double& /*sum*/)
{
    return true;
}

bool CSideWayMotionGenerator::resolveFeedX(CElementVector& /*elements*/)
{
    return true;
}

}  // namespace USP
