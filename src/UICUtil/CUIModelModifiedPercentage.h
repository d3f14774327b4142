// How far a value is from its default, in percent of the way to the limit on that side (-100 to 100), optionally counted up in steps.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICUtil {

// Holds and observes its source. Each notice of the source sets the target;
// without animation the shown value jumps to it, with animation it starts
// from 0 and moves 5 towards the target every 50 ms. Selected and visible
// follow the source. Made on the window thread, where its timer runs.
class CUIModelModifiedPercentage : public UIF::CUIFValueModel,
                                   public UIF::CUIFModelCB,
                                   public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr std::int32_t kAssertNoSource = 36;
    static constexpr std::uint32_t kStepMs = 50;
    static constexpr float kStep = 5.0f;

    // A null source asserts ("CUIModelModifiedPercentage" 36); the model then stays at 0.
    CUIModelModifiedPercentage(UIF::CUIFValueModel* source, bool animate);
    ~CUIModelModifiedPercentage() override;
    CUIModelModifiedPercentage(const CUIModelModifiedPercentage&) = delete;
    CUIModelModifiedPercentage& operator=(const CUIModelModifiedPercentage&) = delete;

    // The percentage of the source's value now (0 without a source).
    static float percentage(UIF::CUIFValueModel& source);

    float value() override { return m_shown; }
    float maximum() override { return 100.0f; }
    float minimum() override { return -100.0f; }
    bool isSelected() override;
    bool isVisible() override;
    void modelChanged() override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    const char* getClassName() const override { return "CUIModelModifiedPercentage"; }

    float target() const { return m_target; }
    bool isAnimating() const { return isTimerRunning(); }

private:
    UIF::CUIFValueModel* m_source{nullptr};
    bool m_animate;
    float m_target{0.0f};
    float m_shown{0.0f};
};

}  // namespace UICUtil
