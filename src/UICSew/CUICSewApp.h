// The sewing screens' application: what the sewing and stitch-regulator screen areas share (controller value model, stitch history, snapshot settings, pattern family), kept until the sewing screens fill it.
#pragma once

#include "UICUtil/CUIScreenAreaApp.h"

#include "UIF/CUIFColor.h"

#include <cstdint>

namespace UICSew {

class CUICSewStitchAdvisor;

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
// the sewing screens; here they are only kept.
class CUICSewApp : public UICUtil::CUIScreenAreaApp {
public:
    // The pattern families the screens select on entry.
    static constexpr std::int32_t kFamilySewing = 1;
    static constexpr std::int32_t kFamilyStitchRegulator = 9;
    // The needle offset (`SEW_OFFSET_X`) and the step of its "plus" and
    // "minus" actions.
    static constexpr std::int32_t kNeedleOffsetId = 214;
    static constexpr float kNeedleOffsetStep = 0.2f;

    CUICSewApp();
    ~CUICSewApp() override;

    void setStitchHistoryLimit(std::int32_t count) { m_stitchHistoryLimit = count; }
    std::int32_t stitchHistoryLimit() const { return m_stitchHistoryLimit; }
    void setStitchSnapshotSettings(const SStitchSnapshotSettings& settings) { m_snapshot = settings; }
    const SStitchSnapshotSettings& stitchSnapshotSettings() const { return m_snapshot; }
    void selectPatternFamily(std::int32_t family) { m_patternFamily = family; }
    // 0 until a family is selected.
    std::int32_t patternFamily() const { return m_patternFamily; }
    // The sewing advisor's model, made on first use; the controller's value
    // model goes on the advisor window's OK button.
    CUICSewStitchAdvisor* stitchAdvisor();

private:
    // 0: no limit given.
    std::int32_t m_stitchHistoryLimit{0};
    SStitchSnapshotSettings m_snapshot{};
    std::int32_t m_patternFamily{0};
    CUICSewStitchAdvisor* m_advisor{nullptr};
};

}  // namespace UICSew
