// The values of `SEW_LENGTH_CONTROL_MODE`: which length control a pattern uses and whether it records or replays.
#pragma once

#include <cstdint>

namespace SWC::LengthControl {

inline constexpr std::int32_t kLmsReplay = 1;
inline constexpr std::int32_t kStitchCounterCounting = 2;
inline constexpr std::int32_t kStitchCounterReplay = 3;
inline constexpr std::int32_t kManual = 4;
inline constexpr std::int32_t kLmsMeasuring = 5;
inline constexpr std::int32_t kMmCounterCounting = 6;
inline constexpr std::int32_t kMmCounterReplay = 7;

// Replays a length recorded before.
constexpr bool isReplay(std::int32_t mode)
{
    return mode == kLmsReplay || mode == kStitchCounterReplay || mode == kMmCounterReplay;
}

// Counts or measures the length it sews.
constexpr bool isRecording(std::int32_t mode)
{
    return mode == kStitchCounterCounting || mode == kLmsMeasuring || mode == kMmCounterCounting;
}

// The recording mode of a replay; any other mode is its own.
constexpr std::int32_t recordingModeOf(std::int32_t mode)
{
    switch (mode) {
    case kLmsReplay:
        return kLmsMeasuring;
    case kStitchCounterReplay:
        return kStitchCounterCounting;
    case kMmCounterReplay:
        return kMmCounterCounting;
    default:
        return mode;
    }
}

static_assert(recordingModeOf(kLmsReplay) == kLmsMeasuring && recordingModeOf(kManual) == kManual);

}  // namespace SWC::LengthControl
