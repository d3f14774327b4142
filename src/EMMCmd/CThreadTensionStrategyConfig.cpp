#include "EMMCmd/CThreadTensionStrategyConfig.h"

#include "SERI/CSimpleAttribute.h"
#include "SERI/ISerContext.h"

#include <algorithm>

namespace EMMStrategiesNG {

SERI::IInputStreamer& CThreadTensionStrategyConfig::read(SERI::IInputStreamer& in)
{
    SERI::IInputStreamer& result = SERI::IComplexType::read(in);
    prevReduction = std::max(prevReduction, kMinReduction);
    thisReduction = std::max(thisReduction, kMinReduction);
    return result;
}

void CThreadTensionStrategyConfig::describe(SERI::ISerContext& context)
{
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Ofs", ofs));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ThreadUsageSL1", threadUsageSL1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ReleaseAngleSL1", releaseAngleSL1));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StitchLength2", stitchLength2));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ThreadUsageSL2", threadUsageSL2));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ReleaseAngleSL2", releaseAngleSL2));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("StitchLength3", stitchLength3));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ThreadUsageSL3", threadUsageSL3));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ReleaseAngleSL3", releaseAngleSL3));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ZZ_MinSL", zzMinSL));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ZZ_MinSLFac", zzMinSLFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ZZ_MidSL", zzMidSL));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ZZ_MidSLFac", zzMidSLFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ZZ_MaxSL", zzMaxSL));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ZZ_MaxSLFac", zzMaxSLFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ZZ_OFSMin", zzOFSMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MinSL", gsMinSL));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MinSLFac", gsMinSLFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MinSLHighFac", gsMinSLHighFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MidSL", gsMidSL));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MidSLFac", gsMidSLFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MidSLHighFac", gsMidSLHighFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MaxSL", gsMaxSL));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MaxSLFac", gsMaxSLFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_MaxSLHighFac", gsMaxSLHighFac));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("GS_OFSMin", gsOFSMin));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Z_MinLowAngle", zMinLowAngle));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PrevLowReduction", prevLowReduction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ThisLowReduction", thisLowReduction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("Z_MinAngle", zMinAngle));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("PrevReduction", prevReduction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("ThisReduction", thisReduction));
    context.streamSimpleAttribute(SERI::CSimpleAttribute("SingleFilter", singleFilter));
}

double CThreadTensionStrategyConfig::getReleaseAngle(std::int32_t length) const
{
    if (length < stitchLength2) {
        return releaseAngleSL1;
    }
    return length < stitchLength3 ? releaseAngleSL2 : releaseAngleSL3;
}

double CThreadTensionStrategyConfig::getThreadUsage(std::int32_t length) const
{
    if (length < stitchLength2) {
        return threadUsageSL1;
    }
    return length < stitchLength3 ? threadUsageSL2 : threadUsageSL3;
}

}  // namespace EMMStrategiesNG
