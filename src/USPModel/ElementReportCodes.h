// The warning and error codes that elements report to their tree's error manager.
#pragma once

#include <cstdint>

namespace USP {

// Warning and error codes are two separate number ranges that overlap: 9, 16, 17, 18, 19 and 20
// occur in both. 17 is an invalid value as a warning but the X machine range as an error, so a
// code means something only together with `doWarning` or `doError`.
inline constexpr std::int32_t kWarningInvalidData = 2;
inline constexpr std::int32_t kWarningReadOnlyPropertyAdded = 3;
inline constexpr std::int32_t kWarningDefaultPropertyAdded = 4;
inline constexpr std::int32_t kWarningNeedsCollaborationProperty = 5;
inline constexpr std::int32_t kWarningMachineRangeUnknown = 7;
inline constexpr std::int32_t kWarningSewableRangeUnknown = 9;
inline constexpr std::int32_t kWarningInvalidPropertyIgnored = 12;
inline constexpr std::int32_t kWarningPropertyInconsistent = 16;
inline constexpr std::int32_t kWarningInvalidValue = 17;
inline constexpr std::int32_t kWarningRivalProperty = 18;
inline constexpr std::int32_t kWarningInvalidSegmentCount = 19;
inline constexpr std::int32_t kWarningSatinCharacteristic = 20;

// Errors can be reported with or without a parameter id, through the two `doError` overloads;
// `doWarning` requires one.
inline constexpr std::int32_t kErrorSegmentActionCount = 9;
inline constexpr std::int32_t kErrorPatternWithoutSegment = 10;
inline constexpr std::int32_t kErrorCombinationWithoutPattern = 11;
inline constexpr std::int32_t kErrorActionScaleX = 15;
inline constexpr std::int32_t kErrorActionScaleY = 16;
inline constexpr std::int32_t kErrorScaleRestrictionY = 21;
inline constexpr std::int32_t kErrorSewingModeInconsistent = 29;
inline constexpr std::int32_t kErrorReferencedOwnerMissing = 32;
inline constexpr std::int32_t kErrorReferencedLinkMissing = 33;
inline constexpr std::int32_t kErrorNotProcessed = 34;
inline constexpr std::int32_t kErrorSegmentGeometryY = 52;

// These four fill the gap between kErrorActionScaleY, 16, and kErrorScaleRestrictionY, 21, so a
// new error code must be checked against both blocks.
inline constexpr std::int32_t kErrorMachineRangeX = 17;
inline constexpr std::int32_t kErrorMachineRangeY = 18;
inline constexpr std::int32_t kErrorConstellationRangeX = 19;
inline constexpr std::int32_t kErrorScaleRestrictionX = 20;

}  // namespace USP
