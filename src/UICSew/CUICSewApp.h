// The sewing screens' application: what the sewing and stitch-regulator screen areas share (controller value model, stitch history, snapshot settings, pattern family), kept until the sewing screens fill it.
#pragma once

#include "UICI/IUISubApp.h"

#include "UIF/CUIFColor.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICSew {

// The sizes and colours of the stitch snapshots the sewing screens draw.
struct SStitchSnapshotSettings {
    bool enabled{false};
    std::int16_t combinationWidth{0};
    std::int16_t combinationHeight{0};
    std::int16_t patternWidth{0};
    std::int16_t patternHeight{0};
    UIF::CUIFColor background{};
    UIF::CUIFColor marker{};
};

// The settings are written by the derived screen area on entry and read by
// the sewing screens; here they are only kept. The controller's value model
// is 1.0 while the setup screen covers the area and 0 otherwise.
class CUICSewApp : public UICI::IUISubApp {
public:
    // The pattern families the screens select on entry.
    static constexpr std::int32_t kFamilySewing = 1;
    static constexpr std::int32_t kFamilyStitchRegulator = 9;

    CUICSewApp();
    ~CUICSewApp() override;

    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // The setup screen covers the area, then leaves it again.
    void onLeave() override;
    void onEnter() override;

    void setStitchHistoryLimit(std::int32_t count) { m_stitchHistoryLimit = count; }
    std::int32_t stitchHistoryLimit() const { return m_stitchHistoryLimit; }
    void setStitchSnapshotSettings(const SStitchSnapshotSettings& settings) { m_snapshot = settings; }
    const SStitchSnapshotSettings& stitchSnapshotSettings() const { return m_snapshot; }
    void selectPatternFamily(std::int32_t family) { m_patternFamily = family; }
    // 0 until a family is selected.
    std::int32_t patternFamily() const { return m_patternFamily; }
    UIF::CUIFValueModel* controllerValueModel() const { return m_controllerValue; }

private:
    // 0: no limit given.
    std::int32_t m_stitchHistoryLimit{0};
    SStitchSnapshotSettings m_snapshot{};
    std::int32_t m_patternFamily{0};
    UIF::CUIFValueModel* m_controllerValue;
};

}  // namespace UICSew
