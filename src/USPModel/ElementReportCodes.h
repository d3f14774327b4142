// The warning and error codes that elements report to their tree's error manager.
#pragma once

#include <cstdint>

namespace USP {

inline constexpr std::int32_t kWarningDefaultPropertyAdded = 4;
inline constexpr std::int32_t kWarningNeedsCollaborationProperty = 5;
inline constexpr std::int32_t kWarningMachineRangeUnknown = 7;
inline constexpr std::int32_t kWarningSewableRangeUnknown = 9;
inline constexpr std::int32_t kWarningInvalidPropertyIgnored = 12;
inline constexpr std::int32_t kWarningPropertyInconsistent = 16;

inline constexpr std::int32_t kErrorMachineRangeX = 17;
inline constexpr std::int32_t kErrorMachineRangeY = 18;
inline constexpr std::int32_t kErrorScaleRestrictionX = 20;

}  // namespace USP
