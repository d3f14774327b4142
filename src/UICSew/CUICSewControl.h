// The sewing screens' controller: which pattern or category is chosen, whether the combination was modified, the catalogs of the stitch categories, and the choices turned into requests to the sewing controller.
#pragma once

#include "UICSew/CDriveStartDelayer.h"
#include "UICSew/CUICSewControlParts.h"

#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/IUIReactiveAndMsgHandler.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/ICatalogCB.h"
#include "UIF/CUIFValueModel.h"

#include "SWCI/CMsgSWCLoadAndInsertCombination.h"
#include "SWCI/CMsgSWCLoadCombinationAndReplacePattern.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCRewindToStart.h"
#include "SWCI/CMsgSWCSaveCombination.h"
#include "SWCI/CMsgSWCSelectPattern.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "USSI/CMsgUSSSet.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

namespace UICUtil {
class CUIStorageDeviceCatalog;
}

namespace UICSew {

// Told of the patterns the controller loads in single mode.
class ISewControlCB {
public:
    virtual ~ISewControlCB() = default;
    virtual void onPatternSelected(const PCC::CCatalogNodeRef& /*entry*/) {}
};

// Window thread only: its receivers are bound to the thread that builds it,
// so the handlers run between the steps of its chart. Made by the sewing
// sub-application with no thread; its container holds the six catalogs, the
// combination view and the two text models.
class CUICSewControl
    : public UICI::IUIReactiveAndMsgHandler,
      public UICUtil::ICatalogCB,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterReceiver,
      public USSI::CMsgUSSSet::CMsgUSSSetReceiver,
      public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver,
      public SWCI::CMsgSWCSelectPattern::CMsgSWCSelectPatternReceiver,
      public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotReceiver,
      public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
      public SWCI::CMsgSWCLoadAndInsertCombination::CMsgSWCLoadAndInsertCombinationSender,
      public SWCI::CMsgSWCLoadCombinationAndReplacePattern::CMsgSWCLoadCombinationAndReplacePatternSender,
      public SWCI::CMsgSWCRewindToStart::CMsgSWCRewindToStartSender,
      public SWCI::CMsgSWCSaveCombination::CMsgSWCSaveCombinationSender,
      public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender {
public:
    // The assertion id of a refused event.
    static constexpr std::int32_t kAssertRefused = 1;
    static constexpr std::int32_t kDefaultMaxCombinationSize = 70;
    static constexpr const char* kLowSpaceText = "Not enough free Storage-Space! Design cannot be saved!";
    static constexpr std::int32_t kLowSpaceBoxKind = 1;
    static constexpr const char* kNumberNotFoundText = "???";

    // The stitch categories.
    enum ECategory : std::int32_t {
        kCategoryPractical = 1,
        kCategoryDecorative = 2,
        kCategoryAlphabets = 3,
        kCategoryButtonhole = 4,
        kCategoryQuilt = 5,
        kCategoryPersonal = 6,
        kCategoryCombination = 7,
        kCategoryView8 = 8,
        kCategoryFamilies = 14,
    };
    // The pattern selection types.
    enum ESelectionType : std::int32_t {
        kTypeRestore = 0,
        kTypeFolder = 1,
        kTypeFolderOfFolders = 3,
        kTypeAlphabet = 4,
        kTypeFamilies = 5,
        kTypeDisabled = 6,
        kTypeBanner = 7,
        kTypeView8 = 8,
    };

    // The models the sewing window binds to.
    class CModelPatternSelectionType;
    class CModelStitchCategory;
    class CModelIsCombiModified;
    class CModelIsPersonalStitchSelected;
    class CSelectPatternByNumberCB;
    class CSelectPatternRepeatByNumberCB;
    using CModelFileAction = UIF::CUIFDefaultValueModel;
    using CModelSelectedStitch = UIF::CUIFDefaultValueModel;
    using CModelTutorialIsActive = UIF::CUIFDefaultValueModel;

    CUICSewControl();
    ~CUICSewControl() override;

    const char* getReactiveName() const override { return "CUICSewControl"; }
    const char* getName() const override { return "CUICSewControl"; }

    // The build: catalogs, view and models in their order, then the container's build.
    bool isReady() override;
    void initializeStep(UICI::CUIConfirmationToken* token) override;
    void deinitializeStep(UICI::CUIConfirmationToken* token) override;
    void startThings() override;
    void terminateThings() override;

    // Queue their event (a refusal asserts).
    void escape();
    void modeDeleteCombination();
    void modeLoadNewCombination();
    void modeOverwriteCombination();
    void removeAllPatterns();
    void removePattern();
    void removePatternFromPersonalProgram();
    // A message box instead when the attached catalog's device is low on space.
    void addPatternToPersonalProgram();
    void selectUtilityEntry(const PARI::CParameterRef& parameter);
    void addPatternToHistory();

    // Adds `callback` when `add` and it is not listed, else removes it.
    void registerSewControlCB(ISewControlCB* callback, bool add);
    void setUserStitchEdited() { m_userStitchEdited = true; }
    void setCombinationModified(bool modified);
    bool isCombinationMode() const;
    void selectCategory(std::int32_t category, bool force);
    // Answers the category chosen before; nothing while the callback is not
    // attached to the main catalog.
    std::int32_t openCategory(std::int32_t category, const PARI::CParameterRef& start, bool select);
    void setPatternSelectionType(std::int32_t type);
    void selectPatternByNumber(std::int32_t number);
    bool findPatternCategory(const PARI::CParameterRef& parameter, bool select);
    // The filter of the upper feed from `VXK_UPPER_FEED_IS_ACTIVATED` (null: none).
    void applyUpperFeedFilter(const PARI::CParameterRef& upperFeed);
    void notifyPatternSelectionType();
    bool isRememberedEntryPersonal();
    // The folder of a stitch category, null for none.
    static const char* categoryFolder(std::int32_t category);

    // Accessors.
    std::int32_t getChosenCategory() const { return m_chosenCategory; }
    bool isCategoryChosen() const { return m_categoryChosen; }
    std::int32_t getPatternSelectionType() const { return m_selectionType; }
    std::int32_t getSavedSelectionType() const { return m_savedSelectionType; }
    bool isUserStitchEdited() const { return m_userStitchEdited; }
    bool isCombinationModified() const { return m_combinationModified; }
    bool isHistoryPending() const { return m_historyPending; }
    bool isJapanese() const { return m_isJapanese; }
    bool isNotRunning() const { return m_notRunning; }
    std::int32_t getMaxCombinationSize() const { return m_maxCombinationSize; }
    const PCC::CCatalogNodeRef& getRememberedEntry() const { return m_rememberedEntry; }
    void setRememberedEntry(const PCC::CCatalogNodeRef& entry) { m_rememberedEntry = entry; }
    const PARI::CParameterRef& getPatternFamily() const { return m_patternFamily; }
    const PARI::CParameterRef& getPatternFamilyIndex() const { return m_patternFamilyIndex; }
    UICUtil::CUIStorageDeviceCatalog* getMainCatalog() const { return m_mainCatalog; }
    UICUtil::CUIStorageDeviceCatalog* getWindowCatalog() const { return m_windowCatalog; }
    UICUtil::CUIStorageDeviceCatalog* getPersonalCatalog() const { return m_personalCatalog; }
    UICUtil::CUIStorageDeviceCatalog* getCombinationCatalog() const { return m_combinationCatalog; }
    UICUtil::CUIStorageDeviceCatalog* getFamilyCatalog() const { return m_familyCatalog; }
    UICUtil::CUIStorageDeviceCatalog* getUtilityCatalog() const { return m_utilityCatalog; }
    CUICSewStitchSnapshotCombination* getCombinationView() const { return m_combinationView; }
    CModelPatternSelectionType* getModelPatternSelectionType() const { return m_selectionTypeModel; }
    CModelStitchCategory* getModelStitchCategory() const { return m_categoryModel; }
    CModelIsCombiModified* getModelIsCombiModified() const { return m_combiModifiedModel; }
    CModelIsPersonalStitchSelected* getModelIsPersonalStitchSelected() const { return m_personalSelectedModel; }
    CModelFileAction* getModelFileAction() const { return m_fileActionModel; }
    CModelSelectedStitch* getModelSelectedStitch() const { return m_selectedStitchModel; }
    CModelTutorialIsActive* getModelTutorialIsActive() const { return m_tutorialModel; }
    UIF::CUIFDefaultValueModel* getSaveProgressModel() const { return m_saveProgress; }
    UIF::CUIFDefaultValueModel* getSaveModel() const { return m_saveModel; }
    UICUtil::CUIModelText* getNumberTextModel() const { return m_numberText; }
    UICUtil::CUIModelText* getRepeatTextModel() const { return m_repeatText; }
    CUICSewModelHistory* getHistory() const { return m_history; }
    CPatternSizeHelper& getPatternSizeHelper() { return m_sizeHelper; }
    CDriveStartDelayer* getDriveStartDelayer() const { return m_delayer.get(); }
    std::size_t sewControlCBCount() const { return m_callbacks.size(); }

    // The thumbnail sizes of the sewing screens and the node-index order of
    // the personal and combination lists, set by the screen areas.
    static std::int32_t combinationThumbnailWidth;
    static std::int32_t combinationThumbnailHeight;
    static std::int32_t patternThumbnailWidth;
    static std::int32_t patternThumbnailHeight;
    static bool sortedByNodeIndex;

    // Message endpoints.
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    void onMsgPARChangeParameter(const PARI::CMsgPARChangeParameter& message) override;
    void onMsgUSSSet(const USSI::CMsgUSSSet& message) override;
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;
    void onMsgSWCSelectPattern(const SWCI::CMsgSWCSelectPattern& message) override;
    void onMsgSWCStitchSnapShot(const SWCI::CMsgSWCStitchSnapShot& message) override;

    // Catalog callback.
    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;
    void onCatalogError() override;
    void onCatalogChanged() override;
    void onReaderReceived(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node) override;
    void onWriterReceived(const SDDI::CDeviceCatalogWriterRef& writer, const PCC::CCatalogNodeRef& node) override;
    void onFolderOpened(const PCC::CCatalogNodeRef& folder) override;
    // A thumbnail only while a save flow asks for one; none yet.
    PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                     const PCC::CCatalogEntry& entry) override;
    void onUniqueEntryName(const std::string& name) override;

protected:
    // Queues `event` on this controller; a refusal asserts.
    void queue(OMEvent* event);

private:
    static constexpr std::int32_t kNoParameter = -1;

    void listenToParameters(bool on);
    // Lets go of the models the build holds (each once).
    void releaseModels();
    // The first of the folders holding an entry whose property equals `parameter`.
    std::int32_t findCategoryOf(const PARI::CParameterRef& parameter, const std::int32_t* categories,
                                std::size_t count);
    void setCatalogsEnabled(bool enabled);
    static bool isTrue(const PARI::CParameterRef& parameter);

    PARI::CParameterRef m_patternFamily;
    PARI::CParameterRef m_patternFamilyIndex;
    PCC::CCatalogNodeRef m_rememberedEntry;
    std::int32_t m_chosenCategory{0};
    bool m_categoryChosen{false};
    bool m_userStitchEdited{false};
    bool m_combinationModified{false};
    bool m_historyPending{true};
    bool m_isJapanese{false};
    bool m_notRunning{true};
    std::int32_t m_maxCombinationSize{kDefaultMaxCombinationSize};
    std::int32_t m_selectionType{kTypeFolder};
    std::int32_t m_savedSelectionType{kTypeFolder};
    CPatternSizeHelper m_sizeHelper;
    std::unique_ptr<CDriveStartDelayer> m_delayer;
    // Held by counted reference from the build to the end.
    CModelFileAction* m_fileActionModel{nullptr};
    CModelIsCombiModified* m_combiModifiedModel{nullptr};
    CModelIsPersonalStitchSelected* m_personalSelectedModel{nullptr};
    CModelPatternSelectionType* m_selectionTypeModel{nullptr};
    CModelSelectedStitch* m_selectedStitchModel{nullptr};
    CModelStitchCategory* m_categoryModel{nullptr};
    CModelTutorialIsActive* m_tutorialModel{nullptr};
    CUICSewModelHistory* m_history{nullptr};
    UIF::CUIFDefaultValueModel* m_saveProgress{nullptr};
    UIF::CUIFDefaultValueModel* m_saveModel{nullptr};
    std::unique_ptr<CSelectPatternByNumberCB> m_numberCB;
    std::unique_ptr<CSelectPatternRepeatByNumberCB> m_repeatCB;
    // Things of the container (which ends them).
    UICUtil::CUIModelText* m_numberText{nullptr};
    UICUtil::CUIModelText* m_repeatText{nullptr};
    CUICSewStitchSnapshotCombination* m_combinationView{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_mainCatalog{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_windowCatalog{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_personalCatalog{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_combinationCatalog{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_familyCatalog{nullptr};
    UICUtil::CUIStorageDeviceCatalog* m_utilityCatalog{nullptr};
    std::vector<ISewControlCB*> m_callbacks;
};

// The pattern selection type; disabled in type 6.
class CUICSewControl::CModelPatternSelectionType : public UIF::CUIFValueModel {
public:
    explicit CModelPatternSelectionType(CUICSewControl& owner) : m_owner(owner) {}
    float value() override { return static_cast<float>(m_owner.getPatternSelectionType()); }
    bool isEnabled() override { return m_owner.getPatternSelectionType() != kTypeDisabled; }

private:
    CUICSewControl& m_owner;
};

// The chosen stitch category.
class CUICSewControl::CModelStitchCategory : public UIF::CUIFValueModel {
public:
    explicit CModelStitchCategory(CUICSewControl& owner) : m_owner(owner) {}
    float value() override { return static_cast<float>(m_owner.getChosenCategory()); }
    bool isEnabled() override { return m_owner.isNotRunning(); }

private:
    CUICSewControl& m_owner;
};

// 1.0 while the combination is modified.
class CUICSewControl::CModelIsCombiModified : public UIF::CUIFValueModel {
public:
    explicit CModelIsCombiModified(CUICSewControl& owner) : m_owner(owner) {}
    float value() override { return m_owner.isCombinationModified() ? 1.0f : 0.0f; }

private:
    CUICSewControl& m_owner;
};

// 1.0 while the remembered pattern is one of the personal program.
class CUICSewControl::CModelIsPersonalStitchSelected : public UIF::CUIFValueModel {
public:
    explicit CModelIsPersonalStitchSelected(CUICSewControl& owner) : m_owner(owner) {}
    float value() override { return m_owner.isRememberedEntryPersonal() ? 1.0f : 0.0f; }

private:
    CUICSewControl& m_owner;
};

// A number typed into the number entry selects that pattern.
class CUICSewControl::CSelectPatternByNumberCB : public UICUtil::CUIModelText::ITextCB {
public:
    explicit CSelectPatternByNumberCB(CUICSewControl& owner) : m_owner(owner) {}
    void onValueTaken(const PARI::CParameterRef& parameter) override;

private:
    CUICSewControl& m_owner;
};

// The repeat count of the number entry; taken by the chart's next work.
class CUICSewControl::CSelectPatternRepeatByNumberCB : public UICUtil::CUIModelText::ITextCB {};

}  // namespace UICSew
