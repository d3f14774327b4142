// The sewing screens' application: what the sewing and stitch-regulator screen areas share (controller value model, stitch history, snapshot settings, pattern family), kept until the sewing screens fill it.
#pragma once

#include "UICI/IUISubApp.h"

#include "UICUtil/CUIActionInvokeSYMModeFactory.h"
#include "UICUtil/CUIModelSYMSubMode.h"
#include "UICUtil/CUIVFMActionDelegator.h"

#include "UIF/CUIFColor.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <memory>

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
// the sewing screens; here they are only kept. The controller's value model
// is 1.0 while the setup screen covers the area and 0 otherwise.
class CUICSewApp : public UICI::IUISubApp {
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

    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    // The setup screen covers the area, then leaves it again.
    void onLeave() override;
    void onEnter() override;
    // Makes the area's mode-action factory and sub-mode model and registers
    // them as its things (the derived area's build asks its things).
    bool isReady() override;
    // The sub-mode model follows the new sub-mode.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    // The things end; the factory and the model are gone then.
    void terminateThings() override;

    void setStitchHistoryLimit(std::int32_t count) { m_stitchHistoryLimit = count; }
    std::int32_t stitchHistoryLimit() const { return m_stitchHistoryLimit; }
    void setStitchSnapshotSettings(const SStitchSnapshotSettings& settings) { m_snapshot = settings; }
    const SStitchSnapshotSettings& stitchSnapshotSettings() const { return m_snapshot; }
    void selectPatternFamily(std::int32_t family) { m_patternFamily = family; }
    // 0 until a family is selected.
    std::int32_t patternFamily() const { return m_patternFamily; }
    UIF::CUIFValueModel* controllerValueModel() const { return m_controllerValue; }
    // Null before the build and after the end.
    UICUtil::CUIActionInvokeSYMModeFactory* modeActionFactory() const { return m_modeActions; }
    UICUtil::CUIModelSYMSubMode* subModeModel() const { return m_subMode; }
    // The area's machine-function delegator, a thing of the area from its
    // build on; null before the build.
    UICUtil::CUIVFMActionDelegator* machineFunctions() const { return m_machineFunctions.get(); }
    // The sewing advisor's model, made on first use; the controller's value
    // model goes on the advisor window's OK button.
    CUICSewStitchAdvisor* stitchAdvisor();

private:
    // 0: no limit given.
    std::int32_t m_stitchHistoryLimit{0};
    SStitchSnapshotSettings m_snapshot{};
    std::int32_t m_patternFamily{0};
    UIF::CUIFValueModel* m_controllerValue;
    // Registered things: the factory deletes itself at its end, the model
    // holds itself from its build to its end.
    UICUtil::CUIActionInvokeSYMModeFactory* m_modeActions{nullptr};
    UICUtil::CUIModelSYMSubMode* m_subMode{nullptr};
    std::unique_ptr<UICUtil::CUIVFMActionDelegator> m_machineFunctions;
    CUICSewStitchAdvisor* m_advisor{nullptr};
};

}  // namespace UICSew
