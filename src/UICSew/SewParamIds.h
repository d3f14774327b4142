// The parameter ids the sewing screens' controller reads, listens to, serves or filters by.
#pragma once

#include <cstdint>

namespace UICSew::param {

// No two ids in this list share a number, and a new one has to keep it so, since the number is all
// that tells one parameter from another.
inline constexpr std::int32_t SEW_COMBINATION_ID = 17;
inline constexpr std::int32_t SEW_PATTERN_ID = 18;
inline constexpr std::int32_t SEW_COMBINATION_MIRROR_HORIZONTAL = 33;
inline constexpr std::int32_t SEW_PATTERN_MIRROR_HORIZONTAL = 34;
// The list is not sorted by number: 23 stands after 34, and 43 after 61. Search all of it before
// adding a number.
inline constexpr std::int32_t SEW_PATTERN_REPEAT_COUNT = 23;
inline constexpr std::int32_t SEW_PATTERN_MIRROR_VERTICAL = 37;
inline constexpr std::int32_t SEW_PATTERN_TYPE = 59;
inline constexpr std::int32_t SEW_MANUAL_IS_ACTIVE = 61;
inline constexpr std::int32_t SEW_COMBINATION_NUMBER = 43;
// thumbnailOf() in StitchPictures.cpp narrows this id to std::uint16_t for CParameter. 44 passes
// unchanged, but a number above 65535 would wrap: 65580 would arrive as 44 too.
inline constexpr std::int32_t VXK_THUMBNAIL = 44;
inline constexpr std::int32_t VXK_PERSISTENT_OBJECT_ID = 45;
inline constexpr std::int32_t VXK_PERSISTENT_CLASS_NAME = 201;
inline constexpr std::int32_t VXK_CATALOG_IS_READ_ONLY = 78;
inline constexpr std::int32_t SEW_MODE_IS_COMBINATION = 81;
inline constexpr std::int32_t SEW_LENGTH_CONTROL_MODE = 82;
inline constexpr std::int32_t SEW_PATTERN_IS_ALLOWED_IN_COMBINATION_MODE = 116;
inline constexpr std::int32_t SEW_PATTERN_HAS_SIDEWAY_MOTION = 120;
inline constexpr std::int32_t VXK_CURRENT_LANGUAGE = 138;
inline constexpr std::int32_t SEW_PATTERN_CUTTING_SPACE_LENGTH = 167;
inline constexpr std::int32_t VXK_CATALOG_NODE_INDEX = 195;
inline constexpr std::int32_t SEW_PATTERN_FAMILY = 202;
inline constexpr std::int32_t SEW_PATTERN_FAMILY_INDEX = 203;
inline constexpr std::int32_t SEW_PERMANENT_REVERSE_Y = 226;
inline constexpr std::int32_t VXK_UPPER_FEED_IS_ACTIVATED = 325;
inline constexpr std::int32_t SEW_PATTERN_OVERALL_LENGTH = 327;
inline constexpr std::int32_t VXK_ALLOWED_NEEDLE_PENETRATION_RANGE = 360;
inline constexpr std::int32_t VXK_ALLOWED_NEEDLE_BAR_RANGE = 373;
inline constexpr std::int32_t SEW_CHANGE_PATTERN_OFFSET_X = 382;
inline constexpr std::int32_t SEW_CHANGE_PATTERN_OFFSET_Y = 383;
inline constexpr std::int32_t SEW_PATTERN_OVERALL_WIDTH = 553;
inline constexpr std::int32_t SEW_SHOW_LENGTH_TYPE = 555;
inline constexpr std::int32_t SEW_PATTERN_SIBLING_INDEX = 562;
// The largest id here. 859 fits into 16 bits, so each id of the list could be narrowed the way
// VXK_THUMBNAIL is.
inline constexpr std::int32_t VXK_MAX_COMBINATION_SIZE = 859;

}  // namespace UICSew::param
