// Run modes and sub-modes: their ids, names and the "Run::Sub" text form.
#pragma once

#include <cstdint>
#include <string>
#include <string_view>

namespace SYMI {

// Run modes (ids 0 to 9).
enum ERunMode : std::int32_t {
    kRunModeSewing = 0,
    kRunModeEmbroidery = 1,
    kRunModeService = 2,
    kRunModeSetup = 3,
    kRunModeProductionTest = 4,
    kRunModeUICalibration = 5,
    kRunModeStitchRegulator = 6,
    kRunModeQuiltMotion = 7,
    kRunModeRovlix = 8,
    kRunModeHome = 9,
};

inline constexpr std::int32_t kRunModeCount = 10;
inline constexpr std::int32_t kSubModeCount = 207;
// A few sub-mode ids the system names directly.
inline constexpr std::int32_t kSubModeDefault = 0;
inline constexpr std::int32_t kSubModeIdle = 1;
inline constexpr std::int32_t kSubModeCutThread = 174;
inline constexpr std::int32_t kSubModeCutThreadAndRaisePresserFoot = 175;
inline constexpr std::int32_t kSubModeRaisePresserFoot = 177;
inline constexpr std::int32_t kSubModeHome = 183;
inline constexpr std::int32_t kSubModeAdvisor = 205;

// The name tables, each ended by its end entry ("LAST_RUNMODE" at index 10,
// "LAST_SUBMODE" at index 207).
const char* const* getRunModeNames();
const char* const* getSubModeNames();

// Whether the machine has the run mode: the subsystems have an entry
// operation for it (see `ISubSystemMGR::dispatchRunModeEntry`). Quilt motion
// and home are named in the tables but served by nobody.
bool isServedRunMode(std::int32_t runMode);

// The name of a valid id.
const char* getRunModeName(std::int32_t runMode);
const char* getSubModeName(std::int32_t subMode);

// Exact, case-sensitive comparison in table order; -1 when no name matches.
std::int32_t findRunModeId(std::string_view name);
std::int32_t findSubModeId(std::string_view name);

// The run-mode name, followed by "::" and the sub-mode name unless the
// sub-mode is 0 ("Service::InfoVersions", "Service"). Only for valid ids.
std::string formatRunMode(std::int32_t runMode, std::int32_t subMode);

}  // namespace SYMI
