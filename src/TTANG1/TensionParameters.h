// The parameter ids of the thread tension and readers of their current values.
#pragma once

#include <cstdint>
#include <string>

namespace TTANG1 {

inline constexpr std::int32_t kParamThreadTensionAdjustment = 257;  // VXK_THREAD_TENSION_ADJUSTMENT
inline constexpr std::int32_t kParamThreadTension = 300;            // VXK_THREAD_TENSION
inline constexpr std::int32_t kParamRangeMin = 375;                 // SRC_TTA_DEVICE_UNIT_RANGE_MIN
inline constexpr std::int32_t kParamRangeMax = 376;                 // SRC_TTA_DEVICE_UNIT_RANGE_MAX
inline constexpr std::int32_t kParamRangeCalibrationDone = 377;     // SRC_TTA_DEVICE_UNIT_RANGE_CALIBRATION_DONE
inline constexpr std::int32_t kParamLowerSteps = 427;               // SRC_TTA_LOWER_TENSION_STEPS
inline constexpr std::int32_t kParamHigherSteps = 428;              // SRC_TTA_HIGHER_TENSION_STEPS
inline constexpr std::int32_t kParamLowerHigherDone = 429;          // SRC_TTA_LOWER_HIGHER_TENSION_STEPS_DONE
inline constexpr std::int32_t kParamCurrentThread = 502;            // VXK_TTA_CURRENT_THREAD
inline constexpr std::int32_t kParamMinTension = 511;               // VXK_TTA_MIN_TENSION
inline constexpr std::int32_t kParamTraceFactory = 627;             // TR_TTA_FACTORY
inline constexpr std::int32_t kParamTraceService = 628;             // TR_TTA_SERVICE
inline constexpr std::int32_t kParamHigherStepsOffset = 629;        // SRC_TTA_HIGHER_TENSION_STEPS_OFFSET
inline constexpr std::int32_t kParamLowerStepsOffset = 630;         // SRC_TTA_LOWER_TENSION_STEPS_OFFSET
inline constexpr std::int32_t kParamHighestSteps = 631;             // SRC_TTA_HIGHEST_TENSION_STEPS
inline constexpr std::int32_t kParamHighestStepsOffset = 632;       // SRC_TTA_HIGHEST_TENSION_STEPS_OFFSET
inline constexpr std::int32_t kParamUseDynamicTension = 670;        // VXK_TTA_USE_DYNAMIC_TENSION

// The effective value of the current parameter of `id`; false when it is
// not set, null or not of a fitting type (then `value` is unchanged).
bool readParameter(std::int32_t id, std::int32_t& value);
bool readParameter(std::int32_t id, double& value);
bool readParameter(std::int32_t id, bool& value);
bool readParameter(std::int32_t id, std::string& value);

// A curve's double result as a step position: 0.5 added, truncated toward
// zero. False for a result that is no number or lies beyond 32 bits.
bool toSteps(double value, std::int32_t& steps);

}  // namespace TTANG1
