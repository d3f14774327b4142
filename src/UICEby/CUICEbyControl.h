// The embroidery screens' controller: the screen shown (its mode value), one event operation per user request, the
// embroidery component's stitching messages, the catalog's, hoop model's and combined design's callbacks turned into
// events, the resume stitch index kept in the EEPROM, and the small models of the stitch-out.
#pragma once

#include "UICEby/CUICEbyControlStates.h"

#include "UEPI/IUepCallbacks.h"
#include "UICEby/IUIEbyDesignCB.h"
#include "UICEby/IUIEbyHoopCB.h"

#include "UICI/CMsgUICMessageBoxShow.h"
#include "UICI/IUIBehavior.h"
#include "UICUtil/CUIModelText.h"
#include "UICUtil/ICatalogCB.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFTextProvider.h"

#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemViolated.h"
#include "EBYI/CMsgEBYDetectHoop.h"
#include "EBYI/CMsgEBYHoopStatus.h"
#include "EBYI/CMsgEBYLoadStitchData.h"
#include "EBYI/CMsgEBYMoveHoopToDefinedPosition.h"
#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYRunningIsAllowed.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "EBYI/CMsgEBYStitchingStarted.h"
#include "EBYI/CMsgEBYStitchingStatus.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CMsgPARSaveParameterSettings.h"

#include "oxf/OMProtected.h"
#include "oxf/OMReactive.h"
#include "oxf/OMTimeout.h"

#include <cstddef>
#include <cstdint>
#include <memory>
#include <new>
#include <string>

namespace UICEby {

class CUICEbyCombinedDesign;
class CUICEbyDrawer;
class CUICEbyEndlessEby;
class CUICEbyModelHoop;
class evUICEbyStitchingStatus;

// Window thread only: its receivers are bound to the thread that constructs
// it, and its callbacks only queue events, which its chart takes one per turn
// of the thread's loop. Made by the embroidery sub-application with no thread
// and bound by `attachThread`; deleted by its owner (its value model's last
// release ends its behaviour, not the object).
class CUICEbyControl
    : public OMReactive,
      public UICI::IUIBehavior,
      public UICUtil::ICatalogCB,
      public UIF::CUIFValueModel,
      public IUIEbyHoopCB,
      public IUIEbyDesignCB,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
      public EBYI::CMsgEBYDetectHoop::CMsgEBYDetectHoopSender,
      public EBYI::CMsgEBYRunningIsAllowed::CMsgEBYRunningIsAllowedSender,
      public EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex::CMsgEBYMoveHoopToPositionAndSetStitchIndexSender,
      public EBYI::CMsgEBYStitchingStarted::CMsgEBYStitchingStartedReceiver,
      public EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedReceiver,
      public EBYI::CMsgEBYStitchingStatus::CMsgEBYStitchingStatusReceiver,
      public EBYI::CMsgEBYStitchData::CMsgEBYStitchDataSender,
      public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
      public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedReceiver,
      public EBYI::CMsgEBYLoadStitchData::CMsgEBYLoadStitchDataReceiver,
      public EBYI::CMsgEBYHoopStatus::CMsgEBYHoopStatusReceiver,
      public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
      public EBYI::CMsgEBYMoveHoopToDefinedPosition::CMsgEBYMoveHoopToDefinedPositionSender,
      public CCVI::CMsgCCVConditionItemViolated::CMsgCCVConditionItemViolatedSender,
      public MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeSender {
public:
    // Assertion ids (source "CUICEbyControl").
    static constexpr std::int32_t kAssertRefused = 1;
    static constexpr std::int32_t kAssertNoDesign = 2;
    static constexpr std::int32_t kAssertNoHoop = 3;
    static constexpr std::int32_t kAssertNoEndless = 4;
    static constexpr std::int32_t kAssertNoCheckKind = 5;

    static constexpr std::int32_t kNoMode = -1;
    static constexpr std::int32_t kNoCheckKind = -1;
    static constexpr std::int32_t kCheckKindOutline = 12;
    static constexpr std::int32_t kCheckKindBoundingBox = 33;
    static constexpr std::int32_t kNoResume = -1;
    // The EEPROM fixed-data word in which the embroidery component keeps the
    // stitch index it reached (-1 after a finished design).
    static constexpr std::int32_t kResumeStitchIndexWord = 14;
    // Parameters listened to while initialised.
    static constexpr std::int32_t kParamMoveHoopWhileEditing = 384;  // `EBY_MOVE_HOOP_WHILE_EDITING`
    static constexpr std::int32_t kParamMinTrimDistance = 778;       // `EBY_MIN_TRIM_DISTANCE`
    // The run mode in which basting stitches are not inserted (Setup).
    static constexpr std::int32_t kRunModeSetup = 3;
    // What `StopReason` 6 asks and how the answer is taken.
    static constexpr std::int32_t kAskBoxKind = 2;
    static constexpr const char* kAskHelpPage = "htm://m2.htm";
    static constexpr std::int32_t kParkPosition = 3;
    // What a hoop that may not move opens while the design positions are checked.
    static constexpr std::int32_t kHoopBoxKind = 1;
    static constexpr const char* kHoopHelpPage = "htm://m31.htm";
    static constexpr std::int32_t kMovingNotAllowed = 2;
    static constexpr const char* kUnderOneMinute = "<1 min.";
    // Parameters the checks against the hoop read.
    static constexpr std::int32_t kParamDesignBoundingBox = 779;  // `EBY_DESIGN_BOUNDING_BOX`
    static constexpr std::int32_t kParamSelectionPoints =
        803;  // `EBY_POSITION_DESIGN_USING_SELECTION_POINTS_IS_ACTIVE`
    // Parameters the stitch-out reads and sets.
    static constexpr std::int32_t kParamMonochrome = 135;     // `EBY_MONOCHROME_STITCHING_IS_ACTIVATED`
    static constexpr std::int32_t kParamTiedOn = 419;         // `VXK_TIED_ON`
    static constexpr std::int32_t kParamLayerMode = 567;      // `EBY_LAYER_MODE`
    static constexpr std::int32_t kParamInsertBasting = 366;  // `EBY_INSERT_BASTING_STITCHES`
    static constexpr std::int32_t kParamStitchIndex = 557;    // `EBY_STITCH_INDEX`
    // The layer mode with which a finished design leaves the hoop where it is.
    static constexpr std::int32_t kLayerModeKeepHoop = 22;
    // The condition item the stitch position is confirmed with ("ValidEbyStitchPos").
    static constexpr std::int32_t kItemValidStitchPos = 4;
    static constexpr std::int32_t kModeRecalculating = 21;
    static constexpr std::int32_t kModeDesignTooLarge = 20;
    // The storage devices of the design choice, saving and deleting. The
    // catalog tells its device by the very name pointer, so the screens take
    // these (one address each in the whole program).
    static constexpr char kCardDevice[] = "EBY_PC_CARD";
    static constexpr char kUserDesignsDevice[] = "EmbroideryUserDesigns";
    static constexpr char kMyDesignDevice[] = "MyDesign";
    static constexpr char kTestDesignsDevice[] = "EmbroideryTestDesigns";
    // Catalog properties and filters.
    static constexpr std::int32_t kParamThumbnail = 44;      // `VXK_THUMBNAIL`
    static constexpr std::int32_t kParamNodeName = 76;       // `VXK_CATALOG_NODE_NAME`
    static constexpr std::int32_t kParamReadOnly = 78;       // `VXK_CATALOG_IS_READ_ONLY`
    static constexpr std::int32_t kParamNodeIndex = 195;     // `VXK_CATALOG_NODE_INDEX`
    static constexpr std::int32_t kParamFeatureLabel = 233;  // `VXK_FEATURE_LABEL`
    // "MyDesign" takes a new entry while it lists fewer than this.
    static constexpr std::int32_t kMyDesignEntries = 100;
    static constexpr std::int32_t kStorageBoxKind = 1;
    static constexpr const char* kStorageText = "Not enough free Storage-Space! Design cannot be saved!";
    static constexpr std::int32_t kDeleteBoxKind = 7;
    static constexpr std::int32_t kOverwriteBoxKind = 12;
    static constexpr const char* kNumberNotFound = "???";

    // The regions of the chart that the operations below look at.
    enum class ERegion { editDesign, readyToStitch, stitchOut, checkDesignPositions, stitchRunning, skippingStitches };

    // The models and actions the embroidery window binds to.
    class CModelAddBastingStitches;
    class CModelLayerRemainingStitches;
    class CModelLayerRemainingStitchingTime;
    class CModelRecalculateStitchesProgress;
    class CModelResequenceColorLayers;
    class CModelSkipStitches;
    class CModelTotalRemainingStitches;
    class CModelTotalRemainingStitchingTime;
    class CModelTutorialIsActive;
    class CActionSetMode;
    class CActionSetPendingMode;
    class CSelectDesignByNumberCB;

    // Each of the three objects is required (a missing one asserts); the
    // combined design and the hoop model are retained until `terminate`.
    CUICEbyControl(CUICEbyCombinedDesign* design, CUICEbyModelHoop* hoop, CUICEbyEndlessEby* endless, OMThread* thread);
    ~CUICEbyControl() override;

    // Both allocating bases meet here: the controller comes from the heap and
    // is deleted as a reactive object (waiting for its dispatch).
    static void* operator new(std::size_t size);
    void operator delete(CUICEbyControl* object, std::destroying_delete_t);
    // Only for a constructor that throws.
    static void operator delete(void* block) noexcept;

    const char* getReactiveName() const override { return "CUICEbyControl"; }

    void setDrawer(CUICEbyDrawer* drawer);
    CUICEbyDrawer* getDrawer() const { return m_drawer; }

    // The life cycle of the sub-application's things.
    bool isReady() override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    bool prepare() override;
    bool activate() override;
    void terminate() override;
    bool attachThread(OMThread* thread) override;
    void start() override;

    // Forgets the time-out handle `timeout` (cancelled or used up); answers
    // whether it was one of the two.
    bool cancelTimeout(OMTimeoutHandle timeout);
    OMTimeoutHandle getReadyToStartTimeout() const { return m_readyToStartTimeout; }
    OMTimeoutHandle getSavingTimeout() const { return m_savingTimeout; }
    void setReadyToStartTimeout(OMTimeoutHandle timeout) { m_readyToStartTimeout = timeout; }
    void setSavingTimeout(OMTimeoutHandle timeout) { m_savingTimeout = timeout; }
    // Held while a catalog entry's preview is built.
    OMProtected& getProtectedResource() { return m_protected; }

    // The value model: the mode.
    float value() override { return static_cast<float>(m_mode); }
    void setValue(float value) override;
    std::int32_t getMode() const { return m_mode; }

    // The chart's steps of the life cycle.
    void initializeStep(UICI::CUIConfirmationToken* token);
    void deinitializeStep(UICI::CUIConfirmationToken* token);
    void startThings();
    // The last event: the behaviour ends.
    void onTerminateEvent();

    // Event operations: each queues its event (a refusal asserts).
    void genAddBastingStitches(std::int32_t kind);
    void genAddDesign();
    void genAdjustThreadTension();
    void genChangeStitchSettings();
    void genChangeThreadBrand();
    void genCheckDesignBottomLeft();
    void genCheckDesignBottomRight();
    void genCheckDesignCenter();
    void genCheckDesignOutline();
    void genCheckDesignTopLeft();
    void genCheckDesignTopRight();
    void genDeleteDesign();
    void genEditDesign();
    void genEndlessEbyFillHoop();
    void genEscape();
    void genMoveHoop();
    void genMoveHoopToThreadingPosition();
    void genNewDesign();
    void genOK();
    void genPositionDesign();
    void genRemoveBastingStitches();
    void genSaveDesign();
    void genSelectDesignByNumber();
    virtual void genSelectTestDesign();
    void genSkipStitches(std::int32_t count);
    void genStartShaper();
    void genStitchOut();
    void genUndoSkipStitches();
    void genWait();
    void genInitStitchData();
    // Queues `evUICEbyMode` with `mode` (the set-mode action).
    void genMode(std::int32_t mode);

    CActionSetMode* createActionSetMode(std::int32_t mode);
    CActionSetPendingMode* createActionSetPendingMode(std::int32_t mode);

    // Entering the sub-application: the design finishes its recalculation,
    // and a stitch-out under way is prepared again.
    virtual void resumeStitchOut();
    // Reads the resume point from the EEPROM; true when there is one and the
    // designs of that stitch-out were restored.
    bool hasResumeStitchIndex();
    // Clears a known resume point, in the EEPROM too.
    void clearResumeStitchIndex();
    void setLayerRemainingMinutes(std::int32_t minutes);
    void setTotalRemainingMinutes(std::int32_t minutes);
    void setSkipCount(std::int32_t count);
    void skipStitches(std::int32_t count);
    void undoSkipStitches();
    void addBastingStitches(std::int32_t kind);
    void removeBastingStitches();
    // The chart's reaction to a stitching status while ready to stitch.
    void onStitchingStatus(const evUICEbyStitchingStatus& status);
    void setTutorialActive(bool active);
    void setPendingMode(std::int32_t mode) { m_pendingMode = mode; }
    void setCheckKind(std::int32_t kind) { m_checkKind = kind; }

    // The hoop goes to the design's hoop target while editing (parameter 384
    // `EBY_MOVE_HOOP_WHILE_EDITING`, true without a value); else only the
    // position is noted.
    virtual void moveHoopToCurrentStitch();
    // Entering `readyToStitch` (and the sub-application again while
    // stitching): the counters start again, the resume point of the EEPROM
    // is taken and the stitches go to the module.
    virtual void prepareStitchOut();
    // The design choice's folder: "EmbroideryUserDesigns" at its root unless
    // that or "EBY_PC_CARD" is the catalog's device, with the free space of
    // "MyDesign" shown.
    virtual void openUserDesignFolder();
    // The listed entry whose `VXK_CATALOG_NODE_INDEX` is `number` becomes
    // current; `final` also loads it, or shows "???" when there is none.
    virtual void selectDesignByNumber(std::int32_t number, bool final);

    // Accessors.
    std::int32_t getCurrentStitchIndex() const { return m_currentStitchIndex; }
    std::int32_t getLayerRemainingMinutes() const { return m_layerRemainingMinutes; }
    std::int32_t getTotalRemainingMinutes() const { return m_totalRemainingMinutes; }
    std::int32_t getResumeStitchIndex() const { return m_resumeStitchIndex; }
    bool isSkipPending() const { return m_skipPending; }
    std::int32_t getSkipCount() const { return m_skipCount; }
    bool isTutorialActive() const { return m_tutorialActive; }
    std::int32_t getCheckKind() const { return m_checkKind; }
    std::int32_t getStitchDataStart() const { return m_stitchDataStart; }
    std::int32_t getPendingMode() const { return m_pendingMode; }
    CUICEbyCombinedDesign* getCombinedDesign() const { return m_combinedDesign; }
    CUICEbyModelHoop* getHoopModel() const { return m_hoopModel; }
    CUICEbyEndlessEby* getEndlessEby() const { return m_endlessEby; }
    CModelAddBastingStitches* getModelAddBastingStitches() const { return m_addBastingModel; }
    CModelLayerRemainingStitches* getModelLayerRemainingStitches() const { return m_layerStitchesModel; }
    CModelLayerRemainingStitchingTime* getModelLayerRemainingStitchingTime() const { return m_layerTimeModel; }
    CModelRecalculateStitchesProgress* getModelRecalculateStitchesProgress() const { return m_progressModel; }
    CModelResequenceColorLayers* getModelResequenceColorLayers() const { return m_resequenceModel; }
    CModelSkipStitches* getModelSkipStitches() const { return m_skipModel; }
    CModelTotalRemainingStitches* getModelTotalRemainingStitches() const { return m_totalStitchesModel; }
    CModelTotalRemainingStitchingTime* getModelTotalRemainingStitchingTime() const { return m_totalTimeModel; }
    CModelTutorialIsActive* getModelTutorialIsActive() const { return m_tutorialModel; }
    UICUtil::CUIModelText* getModelDesignNumber() const { return m_numberText; }
    CSelectDesignByNumberCB* getSelectDesignByNumberCB() const { return m_numberCB.get(); }
    // Whether an `evUICEbyDesignChanged` waits in the queue.
    bool isDesignChangedPending() const { return m_designChangedPending; }
    // The chart took the waiting `evUICEbyDesignChanged`: the next change queues one again.
    void takeDesignChanged() { m_designChangedPending = false; }
    // The chart's reaction to a design change that no state below the top took.
    virtual void onDesignChangedEvent() { takeDesignChanged(); }

    // Message endpoints.
    void onMsgEBYStitchingStarted(const EBYI::CMsgEBYStitchingStarted& message) override;
    void onMsgEBYStitchingStatus(const EBYI::CMsgEBYStitchingStatus& message) override;
    void onMsgEBYStitchingStopped(const EBYI::CMsgEBYStitchingStopped& message) override;
    void onMsgEBYLoadStitchData(const EBYI::CMsgEBYLoadStitchData& message) override;
    void onMsgEBYHoopStatus(const EBYI::CMsgEBYHoopStatus& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    // The module put on or taken off ("AttachEmbroideryModule"): queues evUICEbyModuleAttachmentChanged.
    void onMsgCCVConditionItemStateChanged(const CCVI::CMsgCCVConditionItemStateChanged& message) override;

    // Catalog callback.
    void visitEntry(const CEntryRef& entry) override;
    void visitFolder(const CFolderRef& folder) override;
    void onCatalogError() override;
    void onCatalogChanged() override {}
    // How the folder's entries are named and sorted, by device and folder.
    void onFolderOpened(const PCC::CCatalogNodeRef& folder) override;
    void onReaderReceived(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node) override;
    // The preview of the entry's design, read through a synchronous catalog
    // of the device (the thumbnail generator's thread for folders on a card).
    PARI::CParameterRef getEntryInfo(SDDI::ILogicDevice* device, const PCC::CCatalogNodeRef& folder,
                                     const PCC::CCatalogEntry& entry) override;
    void onWriterReceived(const SDDI::CDeviceCatalogWriterRef& writer, const PCC::CCatalogNodeRef& node) override;
    void onUniqueEntryName(const std::string& name) override;

    // Hoop callback.
    void onHoopAttached() override;
    void onHoopDataChanged() override;
    void onHoopMovingNotAllowed() override;
    void onNoHoopAttached() override;
    void onHoopPosChanged() override;
    void onSelectedHoopChanged() override;

    // Design callback.
    void onDesignChanged(bool full, std::int32_t reason) override;
    void onCurrentStitchMoved(std::int32_t oldIndex, std::int32_t newIndex, std::int32_t count) override;
    void onStopLayerChanged(std::int32_t oldLayer, std::int32_t newLayer) override;

    // Whether the region of the chart is active.
    virtual bool isActive(ERegion region) const;

    // The chart's states, for their transitions.
    CUICEbyControlChart& chart() { return *m_chart; }

    // The embroidery screens' variant: a finished colour layer returns to the
    // stopped screen at once. Process-wide, off at start; the embroidery area
    // switches it on once.
    static void setVariant(bool on) { s_variant = on; }
    static bool isVariant() { return s_variant; }

    // ---- what the chart's states do (CUICEbyControlChartActions.cpp)

    // Stores the mode and notifies the observers when it changed.
    void setMode(std::int32_t mode) { setValue(static_cast<float>(mode)); }
    // The drawer's drawing mode (nothing without a drawer).
    void setDrawMode(std::int32_t mode);
    // The start choice: the design choice, or editing (a stitch-out to resume
    // first queues evUICEbyStitchOut); becomes `createDesign`'s default entry.
    void chooseStart();
    bool hasDesigns() const;
    // A recalculation when the designs need one (mode 21, the progress model
    // its callback), else evUICEbyOK; and its end when the state is left.
    void startRecalculation(bool record);
    void endRecalculation(bool postProcess);
    void invertHoopPositionMode();
    // The check of the design against the hoop: a check kind must be set.
    void beginDesignCheck();
    // evUICEbyOK when the designs fit into the hoop; otherwise mode 20 and the whole design shown.
    void checkDesignFits();
    void beginDesignPositions();
    enum class ECorner { topLeft, topRight, bottomLeft, bottomRight, centre };
    // The hoop moves to a point of the checked box (the selected design's, else the combined design's).
    void moveHoopToBoxPoint(ECorner corner);
    // The hoop moves to the point of the box (corners, centre) nearest to where it is.
    void moveHoopToNearestBoxPoint();
    // The hoop follows the positioning drawer's handle and selection point while they are switched on.
    virtual void followPositioningHandles();
    void detectAttachedHoop();
    // Whether the embroidery module is attached: the published state of "AttachEmbroideryModule" (attached while
    // nobody published it yet).
    bool isModuleAttached() const;
    void parkHoop();
    void lockSystemMode(bool lock);

    // Design choice, saving and deleting through the catalog.
    virtual void openTestDesignFolder();
    // A reader on the chosen entry (`onReaderReceived` answers).
    virtual void openCatalogEntry(const PCC::CCatalogNodeRef& node);
    // The design of the reader replaces the combined design (`loadDesign`) or
    // joins it (`addLoadedDesign`); a failure goes back to choosing.
    virtual void loadDesign(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node);
    virtual void addLoadedDesign(const SDDI::CDeviceCatalogReaderRef& reader, const PCC::CCatalogNodeRef& node);
    // The delete screens list only entries that may be deleted (filter
    // `VXK_CATALOG_IS_READ_ONLY` false; from the save screens their filter
    // holds already); nothing is selected.
    virtual void beginDeletingEntries(bool fromSave);
    virtual void endDeletingEntries();
    // Asks (box 7 with the entry's thumbnail, under the mode lock) and deletes
    // the entry on 0; the selection is cleared whatever the answer.
    virtual void confirmAndDeleteEntry(const PCC::CCatalogNodeRef& node);
    // Entering and leaving the save screens: the whole design, stop-layer
    // mode off, the save folder opened, writable entries only.
    virtual void beginSaving();
    virtual void endSaving();
    // "MyDesign" at its root unless that or "EBY_PC_CARD" is the catalog's
    // device; without a catalog the save ends (evUICEbyEscape).
    virtual void openSaveFolder();
    // A new entry: with room for the design (and "MyDesign" below 100
    // entries) a unique name is asked, else the storage box and evUICEbyError.
    virtual void checkStorageAndSave();
    // The chosen entry is overwritten once confirmed (box 12 under the mode
    // lock); its own size counts as free.
    virtual void overwriteSelectedEntry(const PCC::CCatalogNodeRef& node);
    virtual void createEntryWithName(const std::string& name);
    // The design into the writer; a failure shows the storage box.
    virtual void writeDesign(const SDDI::CDeviceCatalogWriterRef& writer);
    virtual void onSaveTimeout();
    // The properties of a new or overwritten entry: the preview, the design's
    // own properties and `VXK_CATALOG_IS_READ_ONLY` false.
    SDDI::CCountedParamSetRef buildEntryProperties();

    // The shaper and endless embroidery.
    // Through the process-wide shaper; nothing without one.
    virtual void stopShaper();
    virtual void startShaping();
    // The saved design back (escape from the fill), or the fill completed; then the saved design goes.
    virtual void restoreEndlessCopy();
    virtual void completeEndlessFill();

    // The stitch-out (CUICEbyControlStitchOut.cpp).
    //
    // Leaving `readyToStitch`: the module lets go of the stitches, the
    // stitch reached becomes the resume point, the basting goes and the
    // current stitch is the first in the hoop from the one reached on.
    virtual void endStitchOut();
    // A stop layer was chosen while idle: the hoop goes to its first stitch in
    // the hoop; a layer without one is passed over in the direction of the change.
    virtual void selectStopLayerForStitching(std::int32_t oldLayer, std::int32_t newLayer);
    // The design changed while stopped or moving the hoop: the hoop goes to
    // the design's hoop target, or to the first stitch in the hoop from the current one.
    virtual void moveHoopToStitchInHoop();
    // The operator took the next stitch in the hoop after one outside it; none: back to editing.
    virtual void continueWithNextStitchInHoop();
    virtual void toggleHoopPositionMode();
    // The design is stitched: the counters start again, the hoop is parked (unless the layer mode says otherwise).
    virtual void finishDesign();
    virtual void leaveFinishedDesign();
    virtual void alignEndlessReference();
    virtual void restartAtFirstStitch();
    virtual void moveHoopToSecondReferencePoint();
    // The hoop goes to the threading point (half the attached hoop's width,
    // where it is in y) and back to where it was.
    virtual void moveHoopToThreadingPosition();
    virtual void moveHoopBackFromThreadingPosition();
    // A new hoop while idle: the basting along the designs is made again (at the first stop layer only).
    virtual void insertBastingForNewHoop();
    // The combined design writes the snapshot's position file.
    virtual void writeSnapshotPosition();
    virtual void showStitchStopped();
    // After the end of a layer: the next stop layer is selected. The stitch
    // loop has put the hoop at that layer's first stitch and made it the
    // module's current one ("EBY_STITCH_INDEX") before it announced the stop,
    // so the screens take that stitch and ask for no move: a move would ban
    // the start the operator may give at once.
    virtual void selectNextStopLayer();
    virtual void sendStitchDataFromStart();
    // Leaving the stitch data screen: the stitch position is to be confirmed
    // (condition item 4 "ValidEbyStitchPos" reported violated).
    virtual void confirmStitchPosition();
    // No single design selected and the stop-layer mode as given.
    virtual void leaveDesignSelection(bool stopLayerMode);
    // The value of the basting model ("EBY_INSERT_BASTING_STITCHES"): 0
    // none, 1 around the designs, 2 along the hoop.
    std::int32_t getBastingValue() const;
    void setStitchDataStart(std::int32_t start) { m_stitchDataStart = start; }
    void takeStitchDataStartFromDesign();
    // `skipPending` cleared; a skip count is set to 0 and shown.
    void resetSkipCount();

protected:
    // Queues `event` on this controller; a refusal asserts. Answers whether it was queued.
    bool queue(OMEvent* event);
    // The value model's last release: the behaviour ends (the owner deletes the object).
    void destroySelf() override;

private:
    // The stitch index word of the EEPROM, when there is a device and it answers (under the EEPROM lock).
    static bool readResumeStitchWord(std::int32_t& value);
    // Refreshes the total and layer remaining-stitches texts.
    void refreshStitchTexts();
    // Stores `count` and shows it.
    void showSkipCount(std::int32_t count);
    // The common end of inserting and removing basting stitches.
    void restartAfterBasting();
    void queueStopReason(std::int32_t reason);
    void releaseModels();
    // Registers or unregisters the hoop callback and the design observer.
    void observe(bool on);

    std::int32_t m_mode{kNoMode};
    std::int32_t m_layerRemainingMinutes{0};
    std::int32_t m_resumeStitchIndex{kNoResume};
    bool m_skipPending{false};
    std::int32_t m_skipCount{0};
    std::int32_t m_currentStitchIndex{0};
    std::int32_t m_totalRemainingMinutes{0};
    bool m_tutorialActive{false};
    CModelAddBastingStitches* m_addBastingModel{nullptr};
    CModelLayerRemainingStitches* m_layerStitchesModel{nullptr};
    CModelLayerRemainingStitchingTime* m_layerTimeModel{nullptr};
    CModelRecalculateStitchesProgress* m_progressModel{nullptr};
    CModelResequenceColorLayers* m_resequenceModel{nullptr};
    CModelSkipStitches* m_skipModel{nullptr};
    CModelTotalRemainingStitches* m_totalStitchesModel{nullptr};
    CModelTotalRemainingStitchingTime* m_totalTimeModel{nullptr};
    CModelTutorialIsActive* m_tutorialModel{nullptr};
    std::unique_ptr<CSelectDesignByNumberCB> m_numberCB;
    CUICEbyCombinedDesign* m_combinedDesign{nullptr};
    CUICEbyEndlessEby* m_endlessEby{nullptr};
    CUICEbyModelHoop* m_hoopModel{nullptr};
    // A thing of the container (which ends it).
    UICUtil::CUIModelText* m_numberText{nullptr};
    std::int32_t m_checkKind{kNoCheckKind};
    CUICEbyDrawer* m_drawer{nullptr};
    OMProtected m_protected;
    std::int32_t m_stitchDataStart{0};
    std::int32_t m_pendingMode{kNoMode};
    std::unique_ptr<CUICEbyControlChart> m_chart;
    OMTimeoutHandle m_readyToStartTimeout{OMNoTimeout};
    OMTimeoutHandle m_savingTimeout{OMNoTimeout};
    // Set when an `evUICEbyDesignChanged` is queued, cleared when the chart
    // takes it: at most one waits.
    bool m_designChangedPending{false};
    // Set while the next stop layer is selected after the end of a layer:
    // the change of stop layer is the module's, not the operator's choice.
    bool m_stopLayerFollowsModule{false};
    bool m_observing{false};
    bool m_selfRetained{false};
    bool m_terminateQueued{false};

    static bool s_variant;
};

// A text the window shows, held by its model.
class CControlText : public UIF::IUIFTextProvider {
public:
    const char* text() override { return m_text.c_str(); }
    void set(const std::string& text) { m_text = text; }
    const std::string& get() const { return m_text; }

private:
    std::string m_text;
};

// The models hold their controller and their text (retained for them).
class CUICEbyControl::CModelSkipStitches : public UIF::CUIFValueModel {
public:
    explicit CModelSkipStitches(CUICEbyControl& owner);
    ~CModelSkipStitches() override;
    float value() override { return static_cast<float>(m_owner.getSkipCount()); }
    // Skips that many stitches.
    void setValue(float value) override;
    UIF::IUIFTextProvider* textProvider() override { return m_text; }
    // "%d" of the value.
    void refreshText();
    const std::string& text() const { return m_text->get(); }

private:
    CUICEbyControl& m_owner;
    CControlText* m_text;
};

// The remaining time of the layer or of the design: "%d min.", or "<1 min.".
class CRemainingTimeModel : public UIF::CUIFPresentationModel {
public:
    CRemainingTimeModel();
    ~CRemainingTimeModel() override;
    UIF::IUIFTextProvider* textProvider() override { return m_text; }
    void showMinutes(std::int32_t minutes);
    const std::string& text() const { return m_text->get(); }

private:
    CControlText* m_text;
};

class CUICEbyControl::CModelLayerRemainingStitchingTime : public CRemainingTimeModel {};
class CUICEbyControl::CModelTotalRemainingStitchingTime : public CRemainingTimeModel {};

// The stitch reached and the stitch count, as "%d / %d".
class CRemainingStitchesModel : public UIF::CUIFValueModel {
public:
    CRemainingStitchesModel();
    ~CRemainingStitchesModel() override;
    UIF::IUIFTextProvider* textProvider() override { return m_text; }
    void showCounts(std::int32_t reached, std::int32_t count);
    const std::string& text() const { return m_text->get(); }

private:
    CControlText* m_text;
};

// The total: the value is the current stitch + 1, the highest value the
// design's stitch count. In a rhinestone layer the text counts the real
// stitches (needle points) instead.
class CUICEbyControl::CModelTotalRemainingStitches : public CRemainingStitchesModel {
public:
    explicit CModelTotalRemainingStitches(CUICEbyControl& owner) : m_owner(owner) {}
    float value() override
    {
        return static_cast<float>(static_cast<std::int64_t>(m_owner.getCurrentStitchIndex()) + 1);
    }
    float maximum() override;
    void refresh();

private:
    CUICEbyControl& m_owner;
};

// The stitches of the stop layer that holds the current stitch: the value is
// the current stitch less the layer's first stitch, the highest value the
// layer's stitch count; the text counts from 1 within the layer (real
// stitches in a rhinestone layer). A stitch no layer holds counts in the
// whole design. The widget that shows it takes the layer's thread colour,
// with white text on dark threads and black on bright ones.
class CUICEbyControl::CModelLayerRemainingStitches : public CRemainingStitchesModel {
public:
    // Red + green + blue up to this is a dark thread.
    static constexpr std::int32_t kDarkThreadSum = 450;

    explicit CModelLayerRemainingStitches(CUICEbyControl& owner) : m_owner(owner) {}
    float value() override;
    float maximum() override;
    void refresh();
    void setAuxiliaryState(UIF::CUIFWidget* widget) override;

private:
    CUICEbyControl& m_owner;
};

// 1 while the tutorial is shown; a positive value switches it over, any other clears it.
class CUICEbyControl::CModelTutorialIsActive : public UIF::CUIFValueModel {
public:
    explicit CModelTutorialIsActive(CUICEbyControl& owner) : m_owner(owner) {}
    float value() override { return m_owner.isTutorialActive() ? 1.0f : 0.0f; }
    void setValue(float value) override;

private:
    CUICEbyControl& m_owner;
};

// Parameter 366 `EBY_INSERT_BASTING_STITCHES` (0 none, 1 around the
// designs, 2 along the hoop): a set value is requested and saved; the change
// that comes back has the basting stitches inserted or removed.
class CUICEbyControl::CModelAddBastingStitches
    : public UIF::CUIFValueModel,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
      public PARI::CMsgPARSaveParameterSettings::CMsgPARSaveParameterSettingsSender {
public:
    // Listens to parameter 366 from now on (on the constructing thread).
    explicit CModelAddBastingStitches(CUICEbyControl& owner);
    // The effective value, 0 without one.
    float value() override { return static_cast<float>(m_owner.getBastingValue()); }
    void setValue(float value) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

private:
    CUICEbyControl& m_owner;
};

// The progress of a recalculation the chart started (0 to 100), and its
// callback: the end queues evUICEbyOK on success and evUICEbyEscape otherwise.
// An end reported after the chart let the recalculation go is not passed on.
class CUICEbyControl::CModelRecalculateStitchesProgress : public UIF::CUIFValueModel, public UEPI::IUepProgressCB {
public:
    explicit CModelRecalculateStitchesProgress(CUICEbyControl& owner) : m_owner(owner) {}
    float value() override { return static_cast<float>(m_percent); }
    float maximum() override { return 100.0F; }

    // A recalculation starts: its end is awaited.
    void begin();
    // The handle that stops it (null when it ended at once or did not start).
    void setHandle(UEPI::IUepStopWorkCB* handle);
    // The chart leaves the recalculation: a running one is stopped, its end not passed on.
    void letGo();
    void clearHandle() { m_handle = nullptr; }
    bool isRunning() const { return m_running; }
    // A recalculation began since the chart last let one go.
    bool wasStarted() const { return m_started; }
    UEPI::IUepStopWorkCB* getHandle() const { return m_handle; }

    void progress(std::int32_t percent) override;
    void finished(bool success) override;

private:
    CUICEbyControl& m_owner;
    std::int32_t m_percent{0};
    UEPI::IUepStopWorkCB* m_handle{nullptr};
    bool m_running{false};
    bool m_started{false};
};
// 1 while the colour layers' resequencing is the combined design's last
// undoable command; enabled while resequencing is possible. A positive value
// resequences, any other undoes it; a stitch-out under way then sends the
// stitches again from 0 and shows the counts again.
class CUICEbyControl::CModelResequenceColorLayers : public UIF::CUIFValueModel {
public:
    explicit CModelResequenceColorLayers(CUICEbyControl& owner) : m_owner(owner) {}
    float value() override;
    float maximum() override { return 1.0F; }
    bool isEnabled() override;
    void setValue(float value) override;
    void refresh() { notifyObservers(); }

private:
    CUICEbyControl& m_owner;
};

// Queues `evUICEbyMode` with its code.
class CUICEbyControl::CActionSetMode : public UIF::IUIFActionCB {
public:
    CActionSetMode(CUICEbyControl& owner, std::int32_t mode) : m_owner(owner), m_mode(mode) {}
    void execute(UIF::CUIFWidget* widget) override;

private:
    CUICEbyControl& m_owner;
    std::int32_t m_mode;
};

// Sets the controller's pending mode.
class CUICEbyControl::CActionSetPendingMode : public UIF::IUIFActionCB {
public:
    CActionSetPendingMode(CUICEbyControl& owner, std::int32_t mode) : m_owner(owner), m_mode(mode) {}
    void execute(UIF::CUIFWidget* widget) override;

private:
    CUICEbyControl& m_owner;
    std::int32_t m_mode;
};

// A typed design number selects that design; the end of the entry makes it final.
class CUICEbyControl::CSelectDesignByNumberCB : public UICUtil::CUIModelText::ITextCB {
public:
    explicit CSelectDesignByNumberCB(CUICEbyControl& owner) : m_owner(owner) {}
    // An edit that reads as a number.
    void onTextNotification4(float value) override;
    // The end of the entry, when the text reads as a number.
    void onTextNotification5(float value) override;

private:
    CUICEbyControl& m_owner;
};

}  // namespace UICEby
