// The simulator's touch control: the touch messages of the window stand in for the touch panel, and its calibration service takes the calibration touches from them.
#pragma once

#include "PDCI/ITouchCalibrationService.h"
#include "PDCI/ITouchControlMGR.h"

#include <cstdint>
#include <mutex>

namespace UUIWin32 {

// Made by the user-interface manager with the window thread's subsystem and
// installed as the touch control while that subsystem lives. A calibration
// takes the presses of the window's touch messages: while a point is asked
// for, the next press is the calibration touch (it and its release do not
// reach the kit). A press within `kAcceptRadius` pixels of the point is
// taken, another is refused and the caller asks again. The correction is
// the mean offset of the three touches, added to every later touch; it
// stays in the simulator's memory only.
class CSimTouchControl : public PDCI::ITouchControlMGR, public PDCI::ITouchCalibrationService {
public:
    static constexpr std::int32_t kAcceptRadius = 20;
    static constexpr std::int32_t kPointCount = 3;

    explicit CSimTouchControl(SYMI::ISubSystemMGR* subSystem);
    ~CSimTouchControl() override;

    PDCI::ITouchCalibrationService* touchCalibrationService() override { return this; }
    SYMI::ISubSystemMGR* subSystem() override { return m_subSystem; }

    void endCalibration() override;
    void beginCalibration(PDCI::ITouchCalibrationCB* callback) override;
    void setCalibrationPoint(std::int32_t x, std::int32_t y) override;

    // A touch message at (`x`, `y`) of the window; answers true when the
    // calibration took it, so it goes no further. Pressed: 1, released: 0.
    bool takeTouch(std::int32_t action, std::int32_t x, std::int32_t y);
    // Adds the correction of the last calibration to a touch position.
    void correct(std::int32_t& x, std::int32_t& y) const;

private:
    struct SOffset {
        std::int32_t dx{0};
        std::int32_t dy{0};
    };

    SYMI::ISubSystemMGR* m_subSystem;
    mutable std::mutex m_lock;
    PDCI::ITouchCalibrationCB* m_callback{nullptr};
    bool m_waitingForPress{false};
    bool m_swallowRelease{false};
    std::int32_t m_targetX{0};
    std::int32_t m_targetY{0};
    std::int32_t m_taken{0};
    SOffset m_offsets[kPointCount]{};
    SOffset m_correction{};
};

}  // namespace UUIWin32
