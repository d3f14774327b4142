// The sewing screens' controller: which pattern or category is chosen, whether the combination was modified, the catalogs of the stitch categories, and the choices turned into requests to the sewing controller.
#pragma once

#include "UICSew/CDriveStartDelayer.h"
#include "UICSew/CUICSewControlParts.h"
#include "UICSew/CUICSewModelHistory.h"
#include "UICSew/CUICSewStitchSnapshotCombination.h"
#include "UICSew/CUICSewControlStates.h"

#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/IUIReactiveAndMsgHandler.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/ICatalogCB.h"
#include "UICI/IUIAction.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFBitmapProvider.h"
#include "UIF/IUIFTextProvider.h"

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

// What the sewing advisor asks of the controller when it applies a
// technique: the pattern of a number, and word once it is loaded.
class ISewPatternSelector {
public:
    virtual ~ISewPatternSelector() = default;
    // Adds `callback` when `add` and it is not listed, else removes it.
    virtual void registerSewControlCB(ISewControlCB* callback, bool add) = 0;
    virtual void selectPatternByNumber(std::int32_t number) = 0;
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
      public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender,
      public ISewPatternSelector {
public:
    // The assertion id of a refused event.
    static constexpr std::int32_t kAssertRefused = 1;
    static constexpr std::int32_t kDefaultMaxCombinationSize = 70;
    static constexpr const char* kLowSpaceText = "Not enough free Storage-Space! Design cannot be saved!";
    static constexpr std::int32_t kLowSpaceBoxKind = 1;
    static constexpr const char* kNumberNotFoundText = "???";
    static constexpr const char* kSnapshotLateText = "snapshot generation took longer than 800ms";
    // The question before every pattern of the combination is removed.
    static constexpr std::int32_t kRemoveAllBoxKind = 7;
    // The storage flows' boxes and texts.
    static constexpr const char* kFolderFullText = "More than 100 Designs in Folder! Design cannot be saved!";
    static constexpr const char* kReadOnlyText = "Cant Overwrite Combination - it is read only!";
    static constexpr const char* kReadOnlyTrace = "Combination cant be overwritten - it is read only!";
    static constexpr std::int32_t kReadOnlyBoxKind = 0;
    static constexpr std::int32_t kDeleteBoxKind = 7;
    static constexpr std::int32_t kOverwriteBoxKind = 7;
    static constexpr std::int32_t kSaveOverwriteBoxKind = 12;
    // The personal folder takes no pattern once its last entry has this index.
    static constexpr std::int32_t kLastPersonalIndex = 99;
    // Node flag of a browser's nameless new-entry row.
    static constexpr std::uint32_t kNewEntryFlag = 1;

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
    class CModelFileAction;
    class CModelTutorialIsActive;
    class CModelSelectedStitch;
    class CSelectPatternByNumberCB;
    class CSelectPatternRepeatByNumberCB;
    // The actions the sewing window's factories make.
    class CAction;
    class CActionSelectStitchCategory;
    class CActionSelectUtilityPattern;
    // The assertion of a model or action made without its controller.
    static constexpr std::int32_t kAssertNoOwner = 2;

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

    // New actions with one reference for the caller.
    CAction* createAction(std::int32_t code);
    CActionSelectStitchCategory* createActionSelectStitchCategory(std::int32_t category);
    CActionSelectUtilityPattern* createActionSelectUtilityPattern(std::int32_t index);

    void registerSewControlCB(ISewControlCB* callback, bool add) override;
    void setUserStitchEdited() { m_userStitchEdited = true; }
    void setCombinationModified(bool modified);
    bool isCombinationMode() const;
    void selectCategory(std::int32_t category, bool force);
    // Answers the category chosen before; nothing while the callback is not
    // attached to the main catalog.
    std::int32_t openCategory(std::int32_t category, const PARI::CParameterRef& start, bool select);
    void setPatternSelectionType(std::int32_t type);
    void selectPatternByNumber(std::int32_t number) override;
    bool findPatternCategory(const PARI::CParameterRef& parameter, bool select);
    // The filter of the upper feed from `VXK_UPPER_FEED_IS_ACTIVATED` (null: none).
    void applyUpperFeedFilter(const PARI::CParameterRef& upperFeed);
    void notifyPatternSelectionType();
    bool isRememberedEntryPersonal();
    // The folder of a stitch category, null for none.
    static const char* categoryFolder(std::int32_t category);

    // The chart's actions.
    CUICSewControlChart& chart() { return *m_chart; }
    void enterSingleMode();
    void enterCombinationMode();
    // Detaches the callback from `from` and attaches it to `to` (either may be null).
    void moveCatalogCB(UICUtil::CUIStorageDeviceCatalog* from, UICUtil::CUIStorageDeviceCatalog* to);
    static void clearSelection(UICUtil::CUIStorageDeviceCatalog* catalog);
    void loadSinglePattern(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& entry);
    void loadFamilyPattern(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& entry);
    void loadCombination(const SDDI::CDeviceCatalogReaderRef& reader);
    // Whether the combination holds `VXK_MAX_COMBINATION_SIZE` patterns (70 without a value) or more.
    bool isCombinationFull();
    // Says in an Info line that a chosen pattern is not inserted because the combination is full.
    void traceCombinationFull() const;
    // Nothing when the combination is full; `restore` restores the history's settings after the insertion.
    void insertPattern(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& entry, bool restore);
    // Where a pattern goes: after the selected one, or first when the whole combination is selected.
    std::int32_t insertPosition() const;
    void replaceWithFamilyPattern(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& entry);
    void removeSelectedPattern();
    // Asks the user and removes every pattern when confirmed.
    void confirmRemoveAllPatterns();
    // The callback moves to the family catalog, which is asked for the entry's reader.
    void openFamilyEntry(const PCC::CCatalogNodeRef& entry);
    void findUtilityEntry(const PARI::CParameterRef& parameter);
    void selectCatalogPattern(const PCC::CCatalogNodeRef& entry);
    void selectCombinationCatalogEntry(const PCC::CCatalogNodeRef& entry);
    void addRememberedEntryToHistory();
    // A category chosen on the category model (the category rules).
    void chooseCategory(std::int32_t category);
    void traceSnapshotLate();
    // The storage flows' steps (saving, overwriting and deleting patterns of
    // the personal folder and combinations of the combination folder).
    void beginSavePattern();
    void checkSpaceAndMakeName();
    void createCombinationEntry(const std::string& name);
    void createSingleEntry(const std::string& name);
    void createPersonalEntry(const std::string& name);
    void saveSingleSelected();
    void saveCombinationSelected();
    void overwriteSelected();
    void overwriteEntry(const PCC::CCatalogNodeRef& entry);
    void deleteSelectedEntry(UICUtil::CUIStorageDeviceCatalog* catalog);
    void deleteCombinationEntry(const PCC::CCatalogNodeRef& entry);
    void deleteAfterConfirm(const PCC::CCatalogNodeRef& entry);
    void deletePersonalEntry();
    // The property sets of the writes: a combination (its thumbnail), a new
    // personal pattern (`single`: the user stitch rule of single-mode saving)
    // and an overwritten personal pattern.
    SDDI::CCountedParamSetRef combinationProperties();
    SDDI::CCountedParamSetRef personalPatternProperties(bool single);
    SDDI::CCountedParamSetRef overwrittenPatternProperties(const PCC::CCatalogNodeRef& entry);
    // Whether the device of `catalog` reports low free space; then the
    // low-space box is requested.
    bool refuseLowSpace(UICUtil::CUIStorageDeviceCatalog* catalog);
    // Asks with the entry's name and thumbnail (box `kind`) when the entry
    // has a thumbnail; true when the flow goes on.
    bool confirmThumbnail(std::int32_t kind, const PCC::CCatalogNodeRef& entry);
    // The history's maximum (parameter `SEW_MAX_HISTORY_STITCHES`), kept for a history built later.
    void setHistoryMaximum(std::int32_t maximum);

    // Queues `event` on this controller; a refusal asserts. An event after
    // the end is dropped with an Info line.
    virtual void queue(OMEvent* event);

    // The category that leaving the families returns to, one for the run.
    static std::int32_t s_returnCategory;
    // The names of the last family entries chosen in single and in combination mode, one each for the run.
    static std::string s_lastFamilyEntryName;
    static std::string s_lastCombinationFamilyEntryName;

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
    // On the window thread, the picture drawn from a shipped pattern's stitches (`stitchPictureOf`); else none.
    PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                     const PCC::CCatalogEntry& entry) override;
    void onUniqueEntryName(const std::string& name) override;

private:
    static constexpr std::int32_t kNoParameter = -1;

    void listenToParameters(bool on);
    // Lets go of the models the build holds (each once).
    void releaseModels();
    // The first of the folders holding an entry whose property equals `parameter`.
    std::int32_t findCategoryOf(const PARI::CParameterRef& parameter, const std::int32_t* categories,
                                std::size_t count);
    void setCatalogsEnabled(bool enabled);
    // The family catalog filtered by `family` and its entry of the sibling `index`, or null.
    PCC::CCatalogNodeRef findFamilySibling(const PARI::CParameterRef& family, std::int32_t index);
    // 0 after another family entry than `name` was chosen, else the held family index.
    std::int32_t siblingIndexToFind(const std::string& lastName, const std::string& name) const;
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
    std::int32_t m_historyMaximum{0};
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
    std::unique_ptr<CUICSewControlChart> m_chart;
};

// The pattern selection type; disabled while running and in type 6.
class CUICSewControl::CModelPatternSelectionType : public UIF::CUIFValueModel {
public:
    explicit CModelPatternSelectionType(CUICSewControl* owner);
    float value() override;
    // The highest type; a button that sets a type checks it against this.
    float maximum() override { return 9.0f; }
    void setValue(float value) override;
    bool isEnabled() override;

private:
    CUICSewControl* m_owner;
};

// The chosen stitch category (8 while the eighth view is shown); choosing
// one follows the category rules.
class CUICSewControl::CModelStitchCategory : public UIF::CUIFValueModel {
public:
    explicit CModelStitchCategory(CUICSewControl* owner);
    float value() override;
    float maximum() override { return 15.0f; }
    void setValue(float value) override;
    bool isEnabled() override;

private:
    CUICSewControl* m_owner;
};

// 1.0 while the combination is modified.
class CUICSewControl::CModelIsCombiModified : public UIF::CUIFValueModel {
public:
    explicit CModelIsCombiModified(CUICSewControl* owner);
    float value() override;

private:
    CUICSewControl* m_owner;
};

// 1.0 while the remembered pattern is one of the personal program; enabled then.
class CUICSewControl::CModelIsPersonalStitchSelected : public UIF::CUIFValueModel {
public:
    explicit CModelIsPersonalStitchSelected(CUICSewControl* owner);
    float value() override;
    bool isEnabled() override { return value() > 0.0f; }

private:
    CUICSewControl* m_owner;
};

// What the load/overwrite/delete screen does: 0 to 2, other values ignored.
class CUICSewControl::CModelFileAction : public UIF::CUIFValueModel {
public:
    float value() override { return static_cast<float>(m_value); }
    float maximum() override { return 2.0f; }
    void setValue(float value) override;

private:
    std::int32_t m_value{0};
};

// Whether the tutorial is shown: a value above 0 toggles it, any other clears it.
class CUICSewControl::CModelTutorialIsActive : public UIF::CUIFValueModel {
public:
    float value() override { return m_active ? 1.0f : 0.0f; }
    void setValue(float value) override;

private:
    bool m_active{false};
};

// The remembered pattern: its thumbnail and its number.
class CUICSewControl::CModelSelectedStitch : public UIF::CUIFDefaultPresentationModel {
public:
    static constexpr std::size_t kMaxNumberText = 99;
    static constexpr std::uint32_t kThumbnailTransparent = 0xFFFFFF;

    explicit CModelSelectedStitch(CUICSewControl* owner);
    ~CModelSelectedStitch() override;

    // Keeps `entry`, drops both providers and notifies.
    void setEntry(const PCC::CCatalogNodeRef& entry);
    const PCC::CCatalogNodeRef& getEntry() const { return m_entry; }
    // Made on the first query after a change: the entry's `VXK_THUMBNAIL`
    // bytes with white transparent, or none.
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // The entry's `SEW_COMBINATION_NUMBER` as text, empty without one.
    UIF::IUIFTextProvider* textProvider() override;

private:
    void dropProviders();

    CUICSewControl* m_owner;
    PCC::CCatalogNodeRef m_entry;
    UIF::CUIFStreamedBitmapProvider* m_bitmap{nullptr};
    bool m_bitmapMade{false};
    UIF::CUIFSimpleTextProvider* m_text{nullptr};
};

// A number typed into the number entry selects that pattern.
class CUICSewControl::CSelectPatternByNumberCB : public UICUtil::CUIModelText::ITextCB {
public:
    explicit CSelectPatternByNumberCB(CUICSewControl& owner) : m_owner(owner) {}
    // The finished entry read as a number (the text is bound to no
    // parameter); a number that is no pattern number finds none.
    void onTextNotification5(float value) override;

private:
    CUICSewControl& m_owner;
};

// The repeat count typed into the number entry: a whole number from 1 to 99
// requested as `SEW_PATTERN_REPEAT_COUNT`. The text is bound to no
// parameter, so the entry arrives as the finished text read as a number
// (an entry that reads as none asks for nothing).
class CUICSewControl::CSelectPatternRepeatByNumberCB
    : public UICUtil::CUIModelText::ITextCB,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr std::int32_t kMinRepeat = 1;
    static constexpr std::int32_t kMaxRepeat = 99;

    void onTextNotification5(float value) override;
    // The count a typed number asks for.
    static std::int32_t repeatCount(double typed);
};

// Queues one event by its code: 1 begin save, 2 save, 3 remove pattern,
// 4 and 6 escape, 5 begin delete; other codes nothing.
class CUICSewControl::CAction : public UIF::IUIFActionCB {
public:
    CAction(CUICSewControl* owner, std::int32_t code);
    void execute(UIF::CUIFWidget* widget) override;

private:
    CUICSewControl* m_owner;
    std::int32_t m_code;
};

// Chooses a stitch category (8: the eighth view, no folder).
class CUICSewControl::CActionSelectStitchCategory : public UICI::IUIAction {
public:
    CActionSelectStitchCategory(CUICSewControl* owner, std::int32_t category);
    void run(float context) override;

private:
    CUICSewControl* m_owner;
    std::int32_t m_category;
};

// Inserts the utility pattern of an index (`SEW_PATTERN_TYPE`).
class CUICSewControl::CActionSelectUtilityPattern : public UICI::IUIAction {
public:
    CActionSelectUtilityPattern(CUICSewControl* owner, std::int32_t index);
    void run(float context) override;

private:
    CUICSewControl* m_owner;
    std::int32_t m_index;
};

}  // namespace UICSew
