// The ids of the parameters the upper shaft's controls read and write; the names are the key names.
#pragma once

#include <cstdint>

namespace USC::Param {

inline constexpr std::int32_t SEW_MAX_SPEED = 1;
inline constexpr std::int32_t SEW_NEEDLE_STOP_POSITION_IS_UP = 39;
inline constexpr std::int32_t VXK_SPEED_LIMIT = 49;
inline constexpr std::int32_t VXK_PRESSER_FOOT_IS_UP = 54;
inline constexpr std::int32_t VXK_MODEL = 256;
inline constexpr std::int32_t ZRG_NEEDLE_STOP_POSITION_IS_UP = 260;
inline constexpr std::int32_t SEW_SPEED_LIMIT = 307;
inline constexpr std::int32_t EBY_SPEED_LIMIT = 308;
inline constexpr std::int32_t VXK_PRESSER_FOOT_SPEED_MAX = 352;
inline constexpr std::int32_t VXK_PRESSER_FOOT_STEPPER_POSITION = 374;
inline constexpr std::int32_t VXK_OVERLOCK_AIR_THREADER_ACTIVE = 709;
inline constexpr std::int32_t VXK_OVERLOCK_FRONTCOVER_OPEN = 710;
inline constexpr std::int32_t VXK_OVERLOCK_TOPCOVER_ACTIVE = 711;
inline constexpr std::int32_t VXK_OVERLOCK_UPPER_LOOPER_RELEASE = 719;
inline constexpr std::int32_t SEW_MIN_SPEED = 770;
inline constexpr std::int32_t ZRG_FREEHAND_NEEDLE_STOP_POSITION_IS_UP = 771;
inline constexpr std::int32_t SEW_TOPCOVER_SPEED_LIMIT = 838;

}  // namespace USC::Param
