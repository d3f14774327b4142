// Reads the current parameters the module design data and the module generation work with, each with its fallback.
#pragma once

#include <cstdint>

namespace EMMCmd {

// Every read takes the current parameter of its id (the last broadcast); a
// parameter that does not exist, has no value or holds another kind of value
// gives the fallback. No data of its own: the functions are static.
class CDesignParameters {
public:
    static constexpr std::int32_t kSpeedLimitId = 308;
    static constexpr std::int32_t kSliderPosId = 156;
    static constexpr std::int32_t kStitchIndexId = 557;
    static constexpr std::int32_t kLayerModeId = 567;
    static constexpr std::int32_t kThreadTensionId = 131;
    static constexpr std::int32_t kSrcThreadTensionOffsetId = 687;
    static constexpr std::int32_t kThreadTensionOffsetId = 16;
    static constexpr std::int32_t kBobbinWorkActivatedId = 796;
    static constexpr std::int32_t kStopForManualCutId = 510;
    static constexpr std::int32_t kThreadlessStitchingId = 440;
    static constexpr std::int32_t kFabricThicknessId = 104;
    static constexpr std::int32_t kEnableDraftModeId = 483;
    static constexpr std::int32_t kThreaderIsActivatedId = 184;
    static constexpr std::int32_t kEnduranceTestIsActiveId = 410;
    static constexpr std::int32_t kModuleCorrectionOffsetXId = 133;
    static constexpr std::int32_t kModuleCorrectionOffsetYId = 134;
    static constexpr std::int32_t kNeedleOffsetXId = 568;
    static constexpr std::int32_t kNeedleOffsetYId = 569;
    static constexpr std::int32_t kInsertBastingStitchesId = 366;
    static constexpr std::int32_t kAutoTieOnId = 512;
    static constexpr std::int32_t kTieUpStitchesId = 394;

    // The effective value read as integer, bool or float; false (and
    // `value` unchanged) when there is none.
    static bool readLong(std::int32_t id, std::int32_t& value);
    static bool readBool(std::int32_t id, bool& value);
    static bool readFloat(std::int32_t id, double& value);
    // The effective upper and lower limits read as integer.
    static bool readMaxLong(std::int32_t id, std::int32_t& value);
    static bool readMinLong(std::int32_t id, std::int32_t& value);

    static std::int32_t longOr(std::int32_t id, std::int32_t fallback);
    static bool boolOr(std::int32_t id, bool fallback);

    // `EBY_SPEED_LIMIT`: value 1000, upper limit 1000, lower limit 100 when unreadable.
    static std::int32_t getSpeedLimit();
    static std::int32_t getSpeedLimitMax();
    static std::int32_t getSpeedLimitMin();
    // `VXK_SSU_SLIDER_POS`: value and upper limit, 100 when unreadable.
    static std::int32_t getSliderPos();
    static std::int32_t getSliderPosMax();

    // `EBY_THREAD_TENSION` plus the two offsets where they have a value; 0
    // without a thread tension.
    static double getThreadTensionSum();

    static bool isDraftModeEnabled() { return boolOr(kEnableDraftModeId, true); }
    static bool isEnduranceTestActive() { return boolOr(kEnduranceTestIsActiveId, false); }
    static std::int32_t getModuleCorrectionOffsetX() { return longOr(kModuleCorrectionOffsetXId, 0); }
    static std::int32_t getModuleCorrectionOffsetY() { return longOr(kModuleCorrectionOffsetYId, 0); }
    static std::int32_t getNeedleOffsetX() { return longOr(kNeedleOffsetXId, 0); }
    static std::int32_t getNeedleOffsetY() { return longOr(kNeedleOffsetYId, 0); }

    // Basting stitches are asked for (`EBY_INSERT_BASTING_STITCHES` at least
    // 1) and the last stitching status reports layer 0.
    static bool isBastingRequested();
};

}  // namespace EMMCmd
