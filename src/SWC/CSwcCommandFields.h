// The fields of a dual-layered stitch command that the sewing motion reads and writes under its own names.
#pragma once

#include "USPI/IUspDualLayeredCommand.h"

#include <cstdint>

namespace SWC {

// One place that says which field of the command carries which meaning for
// the command getters and the coordinate distributor.
namespace CSwcCommandFields {

inline constexpr std::int32_t kSewingStitch = 10;
inline constexpr std::int32_t kMove = 11;
inline constexpr std::int32_t kSewAbsoluteLayer = 20;
inline constexpr std::int32_t kSewRelativeLayer = 21;
inline constexpr std::int32_t kMoveAbsoluteLayer = 30;
inline constexpr std::int32_t kMoveRelativeLayer = 31;

// The needle's X difference to the next stitch (mm).
inline double getXDifference(const USPI::IUspDualLayeredCommand& command)
{
    return command.getAbsoluteXStroke();
}
// The look-ahead merges the command into the following one.
inline bool isMerge(const USPI::IUspDualLayeredCommand& command)
{
    return command.getIsStitchInStitch();
}
// The stitch-in-stitch test leaves the command alone.
inline bool isNoMonitor(const USPI::IUspDualLayeredCommand& command)
{
    return command.getIsConcatenationStitch();
}
// A queued current-stitch update keeps the command instead of fetching it again.
inline bool isKeep(const USPI::IUspDualLayeredCommand& command)
{
    return command.getHasMoreSplitParts();
}
// The stitch's length is not reported.
inline bool isLengthSuppressed(const USPI::IUspDualLayeredCommand& command)
{
    return command.getIsNullStitch();
}
// The needle position the processor takes over at a pending hand-over.
inline void setReferenceX(USPI::IUspDualLayeredCommand& command, double value)
{
    command.setAdjustedNeedlePositionX(value);
}
// The difference of a separated pair's needle positions.
inline void setDifference(USPI::IUspDualLayeredCommand& command, double value)
{
    command.setEndValue(value);
}
inline bool isMove(const USPI::RcUspDualLayeredCommandPtr& command)
{
    return command && command->getCommandType() == kMove;
}

}  // namespace CSwcCommandFields

}  // namespace SWC
