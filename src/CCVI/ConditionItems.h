// The fixed table of condition items: ids 0 to 76 and their names.
#pragma once

#include <cstdint>
#include <string>

namespace CCVI {

// Id 0 ("UNDEFINED") is no valid item; 76 ("False") is the last entry.
inline constexpr std::int32_t kConditionItemCount = 77;
inline constexpr std::int32_t kNoConditionItem = 0;

// Items named by the conditions component's own servers and sensors.
inline constexpr std::int32_t kAdequateSewingTool = 1;
inline constexpr std::int32_t kZrgFootAttached = 3;
inline constexpr std::int32_t kAttachEmbroideryModule = 5;
inline constexpr std::int32_t kAttachSewPresserFoot = 16;
inline constexpr std::int32_t kFeedDogLowered = 19;
inline constexpr std::int32_t kFeedDogRaised = 20;
inline constexpr std::int32_t kNeedleZPositionTop = 21;
inline constexpr std::int32_t kPresserFootLowered = 23;
inline constexpr std::int32_t kPresserFootRaised = 24;
inline constexpr std::int32_t kUpperFeedDeactivated = 57;
inline constexpr std::int32_t kUpperFeedActivated = 58;
inline constexpr std::int32_t kPunchToolsClearance = 60;
inline constexpr std::int32_t kCutToolsClearance = 61;
inline constexpr std::int32_t kGemlineToolsClearance = 62;
inline constexpr std::int32_t kPaintToolsClearance = 63;
inline constexpr std::int32_t kLoopingToolsClearance = 64;
inline constexpr std::int32_t kCouchingToolsClearance = 65;
inline constexpr std::int32_t kEmbroideryToolsClearance = 66;
inline constexpr std::int32_t kThreadlessStitchingActivated = 69;
inline constexpr std::int32_t kThreadlessStitchingDeactivated = 70;
inline constexpr std::int32_t kFrontCoverIsClosed = 73;
inline constexpr std::int32_t kFrontCoverIsOpen = 74;

// The id of the entry equal to `name` (exact, case-sensitive); 0 when the
// table has none.
std::int32_t getConditionItemId(const std::string& name);
// The table entry of `id`; an id outside 0..76 asserts and answers "UNDEFINED".
const char* getConditionItemName(std::int32_t id);
// Whether `id` is a valid item (1..76).
inline bool isValidConditionItem(std::int32_t id)
{
    return id > kNoConditionItem && id < kConditionItemCount;
}

}  // namespace CCVI
