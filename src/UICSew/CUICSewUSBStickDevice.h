// The sewing window's storage stick: sewing files (".usd") and embroidery-format stitch files (".exp") listed,
// loaded, saved in pairs of one base name and deleted through a storage-device catalog.
#pragma once

#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICUtil/ICatalogCB.h"
#include "UIF/CUIFModel.h"
#include "UIF/IUIFActionCB.h"

#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCSaveCombination.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UIF {
class CUIFDefaultValueModel;
}
namespace UICUtil {
class CUIStorageDeviceCatalog;
}

namespace UICSew {

class CUICSewStitchSnapshotCombination;
class CUIStitchEditor;

// Window thread, except `getEntryInfo`, which the catalog may ask from its
// thumbnail thread (the converter guards what it shares). The device is the
// catalog's callback from construction to destruction; the screens reach the
// catalog's list, selection and free space through `getCatalog`.
class CUICSewUSBStickDevice : public UICUtil::ICatalogCB,
                              public UIF::CUIFModelCB,
                              public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender,
                              public SWCI::CMsgSWCSaveCombination::CMsgSWCSaveCombinationSender,
                              public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    static constexpr const char* kSource = "CUICSewUSBStickDevice";
    static constexpr std::int32_t kAssertNoDevice = 59;
    static constexpr std::int32_t kAssertNoCatalog = 451;
    static constexpr const char* kNoSpaceText = "Not enough free Storage-Space! Design cannot be saved!";
    static constexpr std::int32_t kNoSpaceBoxKind = 1;
    // The questions before an entry is overwritten or deleted.
    static constexpr std::int32_t kOverwriteBoxKind = 12;
    static constexpr std::int32_t kDeleteBoxKind = 7;
    // The catalog's list option of the new-file placeholder.
    static constexpr std::uint32_t kPlaceholderFlag = 1;
    // The entries' listed text: their names.
    static constexpr std::int32_t kEntryPropertyId = 76;
    static constexpr std::int32_t kNoSortProperty = -1;

    enum class EMode : std::uint8_t { kNone = 0, kLoading = 1, kSaving = 2, kDeleting = 3 };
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

    class CExpLoader;

    // A null catalog is an assertion; the device then lists nothing.
    CUICSewUSBStickDevice(UICUtil::CUIStorageDeviceCatalog* catalog, CUICSewStitchSnapshotCombination* combination,
                          CUIStitchEditor* editor);
    ~CUICSewUSBStickDevice() override;
    CUICSewUSBStickDevice(const CUICSewUSBStickDevice&) = delete;
    CUICSewUSBStickDevice& operator=(const CUICSewUSBStickDevice&) = delete;

    // A new action (no reference for the caller): 0 loading mode, 1 saving
    // mode, 2 deleting mode, 3 saves under a new name while the device
    // reports free space, else asks for the no-space box; 4 keeps `action`
    // (dropping one kept before) to run once after the next load or save.
    static CAction* createAction(CUICSewUSBStickDevice* device, std::int32_t code, UIF::IUIFActionCB* action);
    void runAction(std::int32_t code, UIF::IUIFActionCB* action);
    void setMode(std::int32_t mode);
    // Runs the kept action once and lets it go.
    void runFollowUp();

    UICUtil::CUIStorageDeviceCatalog* getCatalog() const { return m_catalog; }
    UICUtil::CUIStorageDeviceCatalog* catalog() const { return m_catalog; }
    CUICSewStitchSnapshotCombination* combination() const { return m_combination; }
    CUIStitchEditor* editor() const { return m_editor; }
    CExpLoader* converter() const { return m_converter.get(); }
    EMode mode() const { return m_mode; }
    // Its value sets the mode (the device does not write the mode back).
    UIF::CUIFDefaultValueModel* getModelMode() const { return m_modeModel; }
    // The action code 4 keeps (null: none).
    UIF::IUIFActionCB* followUp() const { return m_followUp; }
    bool isWritingCompanion() const { return m_companion; }

    // The catalog's callbacks.
    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;
    // A failed request ends a save pair under way.
    void onCatalogError() override { m_companion = false; }
    void onReaderReceived(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node) override;
    void onWriterReceived(const SDDI::CDeviceCatalogWriterRef& writer, const PCC::CCatalogNodeRef& node) override;
    void onFolderOpened(const PCC::CCatalogNodeRef& folder) override;
    PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                     const PCC::CCatalogEntry& entry) override;
    void onUniqueEntryName(const std::string& name) override;
    // The mode model changed.
    void modelChanged() override;

    // The catalog's new-file entry: nameless and made for the list.
    static bool isPlaceholder(const PCC::CCatalogNode& node);

private:
    // Whether the catalog's device reports free space above 0.
    bool hasFreeSpace() const;
    void askForNoSpaceBox();
    // Selects list entry `index` with the mode 0 for the duration (no visit acts).
    void selectQuietly(std::int32_t index);
    // The entry of `name` in the root folder of the catalog's device, or null.
    PCC::CCatalogEntryRef findCompanion(const std::string& name) const;
    void overwriteAfterQuestion(const PCC::CCatalogNodeRef& node);
    void deleteAfterQuestion(const PCC::CCatalogNodeRef& node);

    UICUtil::CUIStorageDeviceCatalog* m_catalog;
    CUICSewStitchSnapshotCombination* m_combination;
    CUIStitchEditor* m_editor;
    EMode m_mode{EMode::kNone};
    UIF::CUIFDefaultValueModel* m_modeModel{nullptr};
    std::unique_ptr<CExpLoader> m_converter;
    UIF::IUIFActionCB* m_followUp{nullptr};
    bool m_companion{false};
};

}  // namespace UICSew
