// The base of the sewing screens' windows (sewing and stitch regulator): what their builders bind, fetched from the sewing application and its controller, and the two gesture-delete actions.
#pragma once

#include "UICI/IUIWinAdapter.h"
#include "UIF/IUIFActionCB.h"

#include <cstdint>

namespace UICI {
class IUIAction;
}
namespace UICUtil {
class CUIActionInvokeSYMModeFactory;
class CUIModelSYMRunMode;
class CUIModelText;
class CUIStorageDeviceCatalog;
class CUIVFMActionDelegator;
}  // namespace UICUtil

namespace UICSew {

class CUICSewApp;
class CUICSewControl;
class CUICSewModelFootList;
class CUICSewModelHasLengthControlFeature;
class CUICSewModelIsManualSegmentFeatureActive;
class CUICSewModelPresserFootWarning;
class CUICSewModelStitchLength;
class CUICSewModelStitchWidth;
class CUICSewStitchAdvisor;
class CUICSewStitchSnapshotCombination;
class CUIActionSewEscape;
class CUIActionSewModeLoadNewCombination;
class CUIActionSewResetStitchSettings;
class CUIActionSewRewindToStart;
class CUIActionSewSaveStitchSettings;
class CUIStitchEditor;
class CUICSewUSBStickDevice;

// Window thread only. The getters hand out the members without a reference;
// each is null while the application (or its controller) has none.
class CUICSewWin : public UICI::IUIWinAdapter {
public:
    using App = CUICSewApp;

    // Runs its action when a gesture on its widget ends left or right of the widget.
    class CActionGestureDelete : public UIF::IUIFActionPosCB {
    public:
        explicit CActionGestureDelete(UICI::IUIAction* action);
        ~CActionGestureDelete() override;
        void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;

    protected:
        // Whether `x` lies beyond the widget's left or right edge.
        static bool endsOutside(UIF::CUIFWidget* widget, std::int32_t x);
        void runAction();

    private:
        UICI::IUIAction* m_action;
    };

    // The same, only while the combination's selection came from a touch.
    class CActionGestureDeleteCombinationPreview : public CActionGestureDelete {
    public:
        CActionGestureDeleteCombinationPreview(UICI::IUIAction* action, CUICSewStitchSnapshotCombination* combination);
        ~CActionGestureDeleteCombinationPreview() override;
        void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;

    private:
        CUICSewStitchSnapshotCombination* m_combination;
    };

    // A null application is an assertion.
    explicit CUICSewWin(CUICSewApp* app);
    ~CUICSewWin() override;

    CUICSewApp* getSewApp() const { return m_app; }
    CUICSewControl* getSewControl() const;
    UICUtil::CUIActionInvokeSYMModeFactory* getInvokeSYMModeFactory() const;
    UICUtil::CUIVFMActionDelegator* getVFMActionDelegator() const;
    UICUtil::CUIModelSYMRunMode* getRunModeModel() const;
    CUIActionSewEscape* getEscapeAction() const;
    CUIActionSewModeLoadNewCombination* getLoadNewCombinationAction() const;
    CUIActionSewResetStitchSettings* getResetStitchSettingsAction() const;
    CUIActionSewRewindToStart* getRewindToStartAction() const;
    CUIActionSewSaveStitchSettings* getSaveStitchSettingsAction() const;
    CUICSewStitchAdvisor* getStitchAdvisor() const;
    CUICSewStitchSnapshotCombination* getStitchSnapshotCombination() const;
    UICUtil::CUIStorageDeviceCatalog* getStitchCatalog() const;
    UICUtil::CUIStorageDeviceCatalog* getPersonalCatalog() const;
    UICUtil::CUIStorageDeviceCatalog* getCombinationCatalog() const;
    UIF::CUIFValueModel* getPatternSelectionTypeModel() const;
    UICUtil::CUIModelText* getPatternNumberText() const;
    UICUtil::CUIModelText* getIDialogNumberText() const;
    CUICSewModelStitchLength* getStitchLengthModel() const;
    CUICSewModelStitchWidth* getStitchWidthModel() const;
    CUICSewModelHasLengthControlFeature* getHasLengthControlFeatureModel() const;
    CUICSewModelIsManualSegmentFeatureActive* getManualSegmentFeatureActiveModel() const;
    CUICSewModelPresserFootWarning* getPresserFootWarningModel() const;
    CUICSewModelFootList* getFootListModel() const;

    // New actions around the application's remove-pattern action (a missing
    // one is an assertion and gives null).
    CActionGestureDelete* createActionGestureDelete();
    CActionGestureDeleteCombinationPreview* createActionGestureDeleteCombinationPreview();

    // Made on the first request, kept until the window goes (the editor
    // counted: the window holds one reference). The stick's device needs
    // the controller's window-only catalog: null before the build.
    CUIStitchEditor* getStitchEditor();
    CUICSewUSBStickDevice* getUSBStickDevice();

private:
    CUICSewApp* m_app;
    CUIStitchEditor* m_stitchEditor{nullptr};
    CUICSewUSBStickDevice* m_stickDevice{nullptr};
};

}  // namespace UICSew
