// The sewing screens' application: owns the sewing controller and the actions and models the sewing windows bind to; the sewing and stitch-regulator screen areas derive from it.
#pragma once

#include "UICUtil/CUIScreenAreaApp.h"

#include "UIF/CUIFColor.h"

#include <cstdint>
#include <memory>

namespace UICUtil {
class CUIActionParamApplyAndSave;
class CUIActionParamRevertAndSave;
class CUIActionSaveRestoreParams;
class CUIModelSYMPreviousRunMode;
class CUIModelSYMRunMode;
class CUIModelValue;
}  // namespace UICUtil

namespace UICSew {

class CUICSewControl;
class CUICSewErrorHandler;
class CUICSewModelFootList;
class CUICSewModelHasLengthControlFeature;
class CUICSewModelIsManualSegmentFeatureActive;
class CUICSewModelPresserFootWarning;
class CUICSewModelStitchLength;
class CUICSewModelStitchWidth;
class CUICSewStitchAdvisor;
class CUIActionSewAddPatternToPersonalProgram;
class CUIActionSewClearStitchSettings;
class CUIActionSewEscape;
class CUIActionSewModeDeleteCombination;
class CUIActionSewModeLoadNewCombination;
class CUIActionSewModeOverwriteCombination;
class CUIActionSewRemoveAllPatterns;
class CUIActionSewRemovePattern;
class CUIActionSewRemovePatternFromPersonalProgram;
class CUIActionSewResetStitchSettings;
class CUIActionSewRewindToStart;
class CUIActionSewSaveStitchSettings;
class CUIActionSewShowStitchAdvisor;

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

// Window thread only. The build makes the members and registers each with
// the area's container at once, in their order (the controller first); the
// container's life cycle reaches them in that order. The presence model
// reads 0 while the sewing screen is entered and 1.0 while it is left or
// being initialised or de-initialised. The stitch settings are written by
// the derived screen area on entry and read by the sewing screens.
class CUICSewApp : public UICUtil::CUIScreenAreaApp {
public:
    // The pattern families the screens select on entry.
    static constexpr std::int32_t kFamilySewing = 1;
    static constexpr std::int32_t kFamilyStitchRegulator = 9;
    // The needle offset (`SEW_OFFSET_X`) and the step of its "plus" and
    // "minus" actions.
    static constexpr std::int32_t kNeedleOffsetId = 214;
    static constexpr float kNeedleOffsetStep = 0.2f;

    // The colours of the stitch pictures (those of `CUICSewStitchSnapshot`),
    // for the whole program; the screen areas set their own on initialising.
    static UIF::CUIFColor& stitchLineColor;
    static UIF::CUIFColor& forbiddenRangeColor;

    CUICSewApp();
    ~CUICSewApp() override;

    // The build.
    bool isReady() override;
    // The default thumbnail size (once per run), then presence 1.0.
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    // Presence 1.0.
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void onLeave() override;
    void onEnter() override;
    // The run-mode models follow, then presence 0.
    void onRunModeChanged(std::int32_t runMode, std::int32_t subMode) override;
    void terminateThings() override;

    const char* getName() const override { return "UISubAppSewing"; }

    // The members, null before the build.
    CUICSewControl* controller() const { return m_controller.get(); }
    UICUtil::CUIActionParamApplyAndSave* applyAndSaveAction() const { return m_applyAndSave; }
    UICUtil::CUIActionParamRevertAndSave* revertAndSaveAction() const { return m_revertAndSave; }
    UICUtil::CUIModelSYMRunMode* runModeModel() const { return m_runMode; }
    UICUtil::CUIModelSYMPreviousRunMode* previousRunModeModel() const { return m_previousRunMode; }
    UICUtil::CUIActionSaveRestoreParams* saveRestoreParamsAction() const { return m_saveRestore; }
    UICUtil::CUIModelValue* presenceModel() const { return m_presence; }
    // The sewing screen's actions; null before the build and after the end.
    CUIActionSewAddPatternToPersonalProgram* addToPersonalAction() const { return m_addToPersonal; }
    CUIActionSewRemovePatternFromPersonalProgram* removeFromPersonalAction() const { return m_removeFromPersonal; }
    CUIActionSewModeOverwriteCombination* overwriteModeAction() const { return m_overwriteMode; }
    CUIActionSewModeLoadNewCombination* loadModeAction() const { return m_loadMode; }
    CUIActionSewModeDeleteCombination* deleteModeAction() const { return m_deleteMode; }
    CUIActionSewEscape* escapeAction() const { return m_escape; }
    CUIActionSewRemovePattern* removePatternAction() const { return m_removePattern; }
    CUIActionSewRemoveAllPatterns* removeAllPatternsAction() const { return m_removeAll; }
    CUIActionSewRewindToStart* rewindToStartAction() const { return m_rewind; }
    CUIActionSewSaveStitchSettings* saveStitchSettingsAction() const { return m_saveStitchSettings; }
    CUIActionSewResetStitchSettings* resetStitchSettingsAction() const { return m_resetStitchSettings; }
    CUIActionSewClearStitchSettings* clearStitchSettingsAction() const { return m_clearStitchSettings; }
    CUIActionSewShowStitchAdvisor* showAdvisorAction() const { return m_showAdvisor; }
    // The small models the sewing windows bind; null before the build and after the end.
    CUICSewModelPresserFootWarning* presserFootWarningModel() const { return m_footWarning; }
    CUICSewModelStitchWidth* stitchWidthModel() const { return m_stitchWidth; }
    CUICSewModelStitchLength* stitchLengthModel() const { return m_stitchLength; }
    CUICSewModelHasLengthControlFeature* lengthControlFeatureModel() const { return m_lengthControl; }
    CUICSewModelIsManualSegmentFeatureActive* manualSegmentFeatureModel() const { return m_manualSegment; }
    CUICSewModelFootList* footListModel() const { return m_footList; }
    // Made last in the build of the first sewing application of the process
    // and kept (not a thing of the container): the sewing and the
    // stitch-regulator areas share it, so an exception shows one box. It
    // goes with its application; null in the others.
    CUICSewErrorHandler* errorHandler() const { return m_errorHandler.get(); }

    // The thumbnail size of a stored combination: three quarters of the
    // screen's width and a ninth of its height, 0 before the first
    // initialisation on a screen.
    static std::int32_t defaultThumbnailWidth() { return s_defaultThumbnailWidth; }
    static std::int32_t defaultThumbnailHeight() { return s_defaultThumbnailHeight; }

    void setStitchHistoryLimit(std::int32_t count) { m_stitchHistoryLimit = count; }
    std::int32_t stitchHistoryLimit() const { return m_stitchHistoryLimit; }
    void setStitchSnapshotSettings(const SStitchSnapshotSettings& settings) { m_snapshot = settings; }
    const SStitchSnapshotSettings& stitchSnapshotSettings() const { return m_snapshot; }
    void selectPatternFamily(std::int32_t family) { m_patternFamily = family; }
    // 0 until a family is selected.
    std::int32_t patternFamily() const { return m_patternFamily; }
    // The sewing advisor's model, made on first use once the controller
    // exists (null before); the controller's value model goes on the advisor
    // window's OK button.
    CUICSewStitchAdvisor* stitchAdvisor();

private:
    void setPresence(float value);

    // The application that holds the process's error handler.
    static CUICSewApp* s_errorHandlerOwner;
    static std::int32_t s_defaultThumbnailWidth;
    static std::int32_t s_defaultThumbnailHeight;

    // Owned here (a reactive object is deleted by its owner); the container
    // lets it go first.
    std::unique_ptr<CUICSewControl> m_controller;
    // Registered things; each holds itself from its build to its end.
    UICUtil::CUIActionParamApplyAndSave* m_applyAndSave{nullptr};
    UICUtil::CUIActionParamRevertAndSave* m_revertAndSave{nullptr};
    UICUtil::CUIModelSYMRunMode* m_runMode{nullptr};
    UICUtil::CUIModelSYMPreviousRunMode* m_previousRunMode{nullptr};
    UICUtil::CUIActionSaveRestoreParams* m_saveRestore{nullptr};
    UICUtil::CUIModelValue* m_presence{nullptr};
    // Things of the container (each holds itself while registered).
    CUIActionSewAddPatternToPersonalProgram* m_addToPersonal{nullptr};
    CUIActionSewRemovePatternFromPersonalProgram* m_removeFromPersonal{nullptr};
    CUIActionSewModeOverwriteCombination* m_overwriteMode{nullptr};
    CUIActionSewModeLoadNewCombination* m_loadMode{nullptr};
    CUIActionSewModeDeleteCombination* m_deleteMode{nullptr};
    CUIActionSewEscape* m_escape{nullptr};
    CUIActionSewRemovePattern* m_removePattern{nullptr};
    CUIActionSewRemoveAllPatterns* m_removeAll{nullptr};
    CUIActionSewRewindToStart* m_rewind{nullptr};
    CUIActionSewSaveStitchSettings* m_saveStitchSettings{nullptr};
    CUIActionSewResetStitchSettings* m_resetStitchSettings{nullptr};
    CUIActionSewClearStitchSettings* m_clearStitchSettings{nullptr};
    CUIActionSewShowStitchAdvisor* m_showAdvisor{nullptr};
    CUICSewModelPresserFootWarning* m_footWarning{nullptr};
    CUICSewModelStitchWidth* m_stitchWidth{nullptr};
    CUICSewModelStitchLength* m_stitchLength{nullptr};
    CUICSewModelHasLengthControlFeature* m_lengthControl{nullptr};
    CUICSewModelIsManualSegmentFeatureActive* m_manualSegment{nullptr};
    CUICSewModelFootList* m_footList{nullptr};
    std::unique_ptr<CUICSewErrorHandler> m_errorHandler;
    // 0: no limit given.
    std::int32_t m_stitchHistoryLimit{0};
    SStitchSnapshotSettings m_snapshot{};
    std::int32_t m_patternFamily{0};
    CUICSewStitchAdvisor* m_advisor{nullptr};
};

}  // namespace UICSew
