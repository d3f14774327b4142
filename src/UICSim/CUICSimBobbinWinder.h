// The simulated bobbin: fills while the bobbin-winder motor runs, a fifth of the bobbin per second.
#pragma once

#include "MSGI/CMsgTimer.h"

#include "UIF/CUIFModel.h"

#include <cstdint>

namespace UICSim {

class CUICSimModelPFEItem;

// Made on the panel's thread, whose timers it uses. The fill level goes to
// the emulator through its item model, so the emulator decides the level
// the panel then sees (and stops the motor at a full bobbin).
class CUICSimBobbinWinder : public UIF::CUIFModelCB, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::uint32_t kFillPeriodMs = 1000;
    static constexpr double kFillStep = 0.2;

    CUICSimBobbinWinder();
    ~CUICSimBobbinWinder() override;
    CUICSimBobbinWinder(const CUICSimBobbinWinder&) = delete;
    CUICSimBobbinWinder& operator=(const CUICSimBobbinWinder&) = delete;

    void modelChanged() override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    bool isRunning() const { return m_running; }
    CUICSimModelPFEItem& fillLevel() { return *m_fillLevel; }
    CUICSimModelPFEItem& motor() { return *m_motor; }

private:
    bool m_running{false};
    CUICSimModelPFEItem* m_fillLevel{nullptr};
    CUICSimModelPFEItem* m_motor{nullptr};
};

}  // namespace UICSim
