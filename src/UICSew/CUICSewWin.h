// The base of the sewing screens' windows (sewing and stitch regulator): what their builders bind, fetched from the sewing application and its controller, and the two gesture-delete actions.
#pragma once

#include "UICI/CMsgUICMessageBoxShow.h"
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

// The storage stick of a sewing window: its catalog (the controller's
// window-only catalog, on which the screens open "SEW_PC_CARD") and the
// actions the selection and memory screens run on it. Listing, loading,
// writing and deleting the stick's files come with the storage stick's own
// work; until then the modes are only kept and no file is handled.
class CUICSewUSBStickDevice : public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    static constexpr const char* kSource = "CUICSewUSBStickDevice";
    static constexpr std::int32_t kAssertNoDevice = 59;
    static constexpr const char* kNoSpaceText = "Not enough free Storage-Space! Design cannot be saved!";
    static constexpr std::int32_t kNoSpaceBoxKind = 1;

    enum class EMode : std::uint8_t { kNone, kLoading, kSaving, kDeleting };
    // The codes of `createAction`.
    enum ECode : std::int32_t { kLoad = 0, kSave = 1, kDelete = 2, kWrite = 3, kWhenDone = 4 };

    // Runs one code on its device when executed.
    class CAction : public UIF::IUIFActionCB {
    public:
        // A null device is an assertion; the action then does nothing.
        CAction(CUICSewUSBStickDevice* device, std::int32_t code, UIF::IUIFActionCB* action);
        ~CAction() override;
        void execute(UIF::CUIFWidget* widget) override;

    private:
        CUICSewUSBStickDevice* m_device;
        std::int32_t m_code;
        UIF::IUIFActionCB* m_action{nullptr};
    };

    CUICSewUSBStickDevice(UICUtil::CUIStorageDeviceCatalog* catalog, CUICSewStitchSnapshotCombination* combination,
                          CUIStitchEditor* editor);
    ~CUICSewUSBStickDevice() override;
    CUICSewUSBStickDevice(const CUICSewUSBStickDevice&) = delete;
    CUICSewUSBStickDevice& operator=(const CUICSewUSBStickDevice&) = delete;

    UICUtil::CUIStorageDeviceCatalog* getCatalog() const { return m_catalog; }
    UICUtil::CUIStorageDeviceCatalog* catalog() const { return m_catalog; }
    CUICSewStitchSnapshotCombination* combination() const { return m_combination; }
    CUIStitchEditor* editor() const { return m_editor; }
    EMode mode() const { return m_mode; }
    // The action code 4 keeps (null: none).
    UIF::IUIFActionCB* followUp() const { return m_followUp; }

    // A new action (no reference for the caller): 0 loading mode, 1 saving
    // mode, 2 deleting mode, 3 writes onto the stick while its device reports
    // free space, else asks for the no-space box; 4 keeps `action` (dropping
    // one kept before) to run once the device has handled a chosen file.
    static CAction* createAction(CUICSewUSBStickDevice* device, std::int32_t code, UIF::IUIFActionCB* action);
    void run(std::int32_t code, UIF::IUIFActionCB* action);
    // Runs the kept action once and lets it go.
    void runFollowUp();

private:
    // Whether the stick's device reports free space above 0.
    bool hasFreeSpace() const;

    UICUtil::CUIStorageDeviceCatalog* m_catalog;
    CUICSewStitchSnapshotCombination* m_combination;
    CUIStitchEditor* m_editor;
    EMode m_mode{EMode::kNone};
    UIF::IUIFActionCB* m_followUp{nullptr};
};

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
    // counted: the window holds one reference).
    CUIStitchEditor* getStitchEditor();
    CUICSewUSBStickDevice* getUSBStickDevice();

private:
    CUICSewApp* m_app;
    CUIStitchEditor* m_stitchEditor{nullptr};
    CUICSewUSBStickDevice* m_stickDevice{nullptr};
};

}  // namespace UICSew
