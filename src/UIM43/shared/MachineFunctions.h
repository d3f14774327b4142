// The numbers of the machine functions (keys and buttons of the machine) the screen areas map to their actions.
#pragma once

#include <cstdint>

namespace UIM43 {

// A held step key repeats its step every this many milliseconds.
inline constexpr std::uint32_t kStepRepeatMs = 200;

// Needle-offset steps: the start function repeats until its stop function.
inline constexpr std::int32_t kFunctionStepDown = 6;
inline constexpr std::int32_t kFunctionStepUp = 7;
inline constexpr std::int32_t kFunctionStepDownStop = 8;
inline constexpr std::int32_t kFunctionStepUpStop = 9;
inline constexpr std::int32_t kFunctionFavorite = 14;
inline constexpr std::int32_t kFunctionSetup = 18;
inline constexpr std::int32_t kFunctionSelectValue = 19;
inline constexpr std::int32_t kFunctionSewing = 21;
inline constexpr std::int32_t kFunctionEmbroidery = 22;
inline constexpr std::int32_t kFunctionAdvisor = 38;
inline constexpr std::int32_t kFunctionContextHelp = 39;
inline constexpr std::int32_t kFunctionSetupHome = 46;
// The embroidery area's stitch-out, hoop-position and design-check keys.
inline constexpr std::int32_t kFunctionStitchOut = 32;
inline constexpr std::int32_t kFunctionHoopPosition0 = 97;
inline constexpr std::int32_t kFunctionHoopPosition1 = 98;
inline constexpr std::int32_t kFunctionCheckDesignOutline = 100;
inline constexpr std::int32_t kFunctionPositionDesign = 101;
inline constexpr std::int32_t kFunctionCheckDesignCenter = 102;
inline constexpr std::int32_t kFunctionBack = 86;

// The sub modes that give an area its back function.
inline constexpr std::int32_t kBackSubModeUserSewing = 107;
inline constexpr std::int32_t kBackSubModeUserEbyTestPattern = 152;
inline constexpr std::int32_t kBackSubModeUserEmbroidery = 153;

}  // namespace UIM43
