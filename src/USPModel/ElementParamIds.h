// The parameter ids of the properties that the element base links, checks and queries.
#pragma once

#include <cstdint>

namespace USP::Param {

// The ids of the parameter key table; the names are the table's key names.
inline constexpr std::int32_t SEW_MAX_SPEED = 1;
inline constexpr std::int32_t SEW_BALANCE_X = 12;
inline constexpr std::int32_t SEW_BALANCE_Y = 13;
inline constexpr std::int32_t SEW_THREAD_TENSION = 14;
inline constexpr std::int32_t SEW_PERMANENT_REVERSE_Y_NOT_ALLOWED = 28;
inline constexpr std::int32_t SEW_TEMPORARY_REVERSE_Y_NOT_ALLOWED = 29;
inline constexpr std::int32_t SEW_MANUAL_IS_ACTIVE = 61;
inline constexpr std::int32_t SEW_MODE_IS_COMBINATION = 81;
inline constexpr std::int32_t SEW_LENGTH_CONTROL_MODE = 82;
inline constexpr std::int32_t SEW_BREAK_AT_END = 98;
inline constexpr std::int32_t SEW_LMS_IS_ACTIVE = 122;
inline constexpr std::int32_t SEW_STITCH_COUNTER_IS_ACTIVE = 123;
inline constexpr std::int32_t SEW_MAX_STEP_X = 163;
inline constexpr std::int32_t SEW_MAX_STEP_Y = 164;
inline constexpr std::int32_t SEW_ELONGATION_STYLE = 182;
inline constexpr std::int32_t SEW_ELONGATION_FACTOR = 183;
inline constexpr std::int32_t SEW_MACHINE_RANGE_X = 196;
inline constexpr std::int32_t SEW_MIN_STEP_X = 199;
inline constexpr std::int32_t SEW_MIN_STEP_Y = 200;
inline constexpr std::int32_t SEW_SCALE_MEASURE_Y = 227;
inline constexpr std::int32_t SEW_RANGE_SEWABLE = 229;
inline constexpr std::int32_t SEW_PATTERN_INITIAL_WIDTH = 249;
inline constexpr std::int32_t SEW_SNAPSHOT_SEGMENT_LENGTH = 251;
inline constexpr std::int32_t SEW_MACHINE_RANGE_Y = 294;
inline constexpr std::int32_t SEW_TAPERING_IS_ACTIVE = 301;
inline constexpr std::int32_t SEW_MM_COUNTER_IS_ACTIVE = 314;
inline constexpr std::int32_t SEW_PRESSER_FOOT_PRESSURE = 316;
inline constexpr std::int32_t SEW_PATTERN_ORIENTATION_ANGLE = 334;
inline constexpr std::int32_t SEW_COMBINATION_ORIENTATION_ANGLE = 338;
inline constexpr std::int32_t SEW_THREAD_TENSION_STRATEGY = 391;
inline constexpr std::int32_t SEW_THREAD_TENSION_STRATEGY_DIRECTIONAL_SEWING = 402;
inline constexpr std::int32_t SEW_BALANCE_UPPER_Y = 408;
inline constexpr std::int32_t SEW_DEDICATED_PRESSER_FOOT_PRESSURE = 519;
inline constexpr std::int32_t SEW_ELONGATION_SIZE_FACTOR = 520;
inline constexpr std::int32_t SEW_STITCH_DENSITY = 521;
inline constexpr std::int32_t SEW_TT_STRATEGY_DEPENDING_ON_SL_SW_IS_ACTIV = 564;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_PURPLE = 593;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_YELLOW = 594;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_GREEN = 595;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_BLUE = 596;
inline constexpr std::int32_t VXK_OVERLOCK_TENSION_RED = 597;
inline constexpr std::int32_t VXK_OVERLOCK_DIFFERENTIAL_FEED = 610;
inline constexpr std::int32_t SEW_THREAD_TENSION_BACKUP = 616;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_PURPLE = 722;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_YELLOW = 723;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_GREEN = 724;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_BLUE = 725;
inline constexpr std::int32_t SEW_OVERLOCK_THREAD_TENSION_RED = 726;
inline constexpr std::int32_t SEW_ELONGATION_X = 830;
inline constexpr std::int32_t SEW_ELONGATION_Y = 831;
inline constexpr std::int32_t SEW_ELONGATION_SATIN_DENSITY = 832;

}  // namespace USP::Param
