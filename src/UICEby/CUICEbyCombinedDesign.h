// The designs combined in the hoop as the embroidery screens see them: the selected design, stop layer and stitch, each design's transformation share, the undo and redo control and the observers told of every change.
#pragma once

#include "UICEby/IUIEbyDesignCB.h"

#include "EBYI/CMsgEBYMoveHoopToPositionAndSetStitchIndex.h"
#include "EBYI/CMsgEBYStitchData.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "UEPI/CDesignExtent.h"
#include "UEPI/CIteratorAccess.h"
#include "UIF/CUIFColor.h"
#include "UICI/IUIThing.h"
#include "UICUtil/CThingReference.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include "MSGI/CMsgTimer.h"
#include "TCSI/CObservableValue.h"
#include "oxf/OMProtected.h"

#include <cstdint>
#include <list>
#include <vector>

class OMThread;
class PegThing;
class PegOwnedBitmap;

namespace PARI {
class CParameter;
class IParameterSet;
}  // namespace PARI
namespace PCC {
class CCatalogEntry;
}
namespace SDDI {
class CDeviceCatalogReader;
class CDeviceCatalogWriter;
}  // namespace SDDI

namespace UEPI {
class ICombinedDesign;
class IDesign;
class IDesignIterator;
class IStitchIterator;
class IStopLayer;
class IThreadData;
class IUepProgressCB;
class IUepStopWorkCB;
class CSimpleStitchIterator;
}  // namespace UEPI

namespace UICEby {

class CCmdBaseDesign;
class CCoordinateMapping;
class CModelDesignTransformation;
class CModelDesignPositioningTransformation;
class CModelDesignPositioningSelectedDesignChanged;
class CUIActionBoundingBoxBulletSelector;
class CUIActionDesignPositioningPopTransformations;
class CUIActionDesignPositioningPushTransformations;
class CUIActionResetBulletAndMarkerCollections;
class CUIActionResetDesignPositioning;
class CUIActionSetBoundingBoxBullet;
class CDesignTransformationShare;
class CUICEbyModelHoop;
class CDesignFileBytes;
class CUndoRedoControl;
class CWidgetBitmapPool;

// One per embroidery application, registered as a thing of the sub-application
// and used on the window thread. `activate` binds a new combined design of the
// design manager. Its own presentation model is notified after every change;
// the design observers (`IUIEbyDesignCB`) are called in registration order
// inside the changing operation. Counted: it holds itself from `isReady` to
// `terminate`. Selection: the selected design is -1 (the whole) or below the
// design count (-2 right after all designs were removed); the selected stop
// layer -1 or below the stop-layer count; hoop-position mode and stop-layer
// mode are never on together. The operations that find stitches in the hoop,
// send them and restore a snapshot answer as an empty design does and are
// virtual, so that the controller can be tried against a design with stitches.
class CUICEbyCombinedDesign
    : public UICI::IUIThing,
      public UIF::CUIFDefaultPresentationModel,
      public EBYI::CMsgEBYMoveHoopToPositionAndSetStitchIndex::CMsgEBYMoveHoopToPositionAndSetStitchIndexSender,
      public EBYI::CMsgEBYStitchData::CMsgEBYStitchDataSender,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr const char* kSource = "CUICEbyCombinedDesign";
    static constexpr const char* kNoManagerText = "CUICEbyCombinedDesign: no UEPI::IUepMGR available!";
    static constexpr const char* kSizeObservableName = "itsICombinedDesign_Size";
    static constexpr const char* kBastingDesignName = "$basting_stitches";
    static constexpr std::int32_t kNoSelection = -1;
    static constexpr std::int32_t kAllRemoved = -2;
    static constexpr std::int32_t kFitsUnknown = -1;
    static constexpr std::int32_t kUndoLimit = 100;
    static constexpr std::uint32_t kRedrawDelayMs = 700;
    static constexpr std::int16_t kDefaultPreviewSize = 110;
    // No stitch found.
    static constexpr std::int32_t kNoStitch = -1;
    static constexpr std::int32_t kAssertNoHoop = 1;
    // The insertion places of the design manager: after the design of an id, at the end, at the front.
    static constexpr std::int32_t kPlaceEnd = 0;
    static constexpr std::int32_t kPlaceFront = -1;
    // A clone that would land where its source is moves down by 10 mm.
    static constexpr std::int32_t kCloneFallbackStep = 100;
    // The delete confirmation's preview: small screens, others.
    static constexpr std::int32_t kDeletePreviewSmall = 120;
    static constexpr std::int32_t kDeletePreviewLarge = 140;
    static constexpr std::int32_t kSmallScreenHeight = 320;
    static constexpr std::int32_t kDeleteBoxKind = 7;
    // The text-entry boxes of a lettering text ("EBY_IS_FONT_FILE" 1 and 2).
    static constexpr std::int32_t kLetteringBoxKind = 5;
    static constexpr std::int32_t kLetteringCyrillicBoxKind = 13;
    static constexpr std::int32_t kParamIsFontFile = 46;       // "EBY_IS_FONT_FILE"
    static constexpr std::int32_t kParamReadOnly = 78;         // "VXK_CATALOG_IS_READ_ONLY"
    static constexpr std::int32_t kParamFontCharacters = 145;  // "EBY_FONT_FILE_SUPPORTED_CHARACTERS"
    static constexpr std::int32_t kParamFeatureString = 234;   // "VXK_FEATURE_STRING_VALUE"
    static constexpr std::int32_t kParamInsertBasting = 366;   // "EBY_INSERT_BASTING_STITCHES"
    static constexpr std::int32_t kParamAutoCentre = 783;      // "EBY_LOAD_AUTO_CENTRE_STRATEGY"
    // "EBY_INSERT_BASTING_STITCHES": the basting stays where it is while the designs move.
    static constexpr std::int32_t kBastingStaysInPlace = 2;
    // The kinds that only `isTransformationAllowed` knows.
    static constexpr std::int32_t kKindResequence = 28;
    static constexpr std::int32_t kKindSeveralLayers = 29;

    // The position of a stitch in the hoop (tenths of a millimetre).
    struct SPosition {
        std::int32_t x{0};
        std::int32_t y{0};
        bool operator==(const SPosition&) const = default;
    };

    // The models and actions the window binds (CUICEbyCombinedDesignModels.h).
    class CTextModel;
    class CModelDesignWidth;
    class CModelDesignHeight;
    class CModelDesignExtent;
    class CModelDesignExtentInch;
    class CModelStitchingTime;
    class CModelCurrentStopLayerThreadCode;
    class CModelCurrentStopLayerThreadBrand;
    class CModelCurrentStopLayerThreadColor;
    class CModelDesignSelector;
    class CModelStopLayerSelector;
    class CModelColor;
    class CModelStopLayerType;
    class CModelBrightColor;
    class CModelStopLayerMode;
    class CModelHoopPosMode;
    class CModelGroup;
    class CModelUngroup;
    class CModelUndoCounter;
    class CModelRedoCounter;
    class CModelHasDesign;
    class CModelHasMultipleStopLayers;
    class CModelCanCloneSelectedDesign;
    class CModelCanDeleteSelectedDesign;
    class CModelSelectedDesignChanged;
    class CAction;
    class CActionCloneSelectedDesign;
    class CActionDeleteSelectedDesign;
    class CActionGroupSelectedDesign;
    class CActionUngroupSelectedDesign;
    class CActionMoveUpSelectedDesign;
    class CActionMoveDownSelectedDesign;
    class CActionUndo;
    class CActionRedo;
    class CActionResetTransformations;
    // The drawing (CUICEbyCombinedDesignDrawing.cpp).
    class CDrawer;
    struct CCachedDrawing;

    // The drawings kept for reuse at most.
    static constexpr std::size_t kCachedDrawings = 3;
    // The divisors of the stitching times (stitches per minute at "EBY_SPEED_LIMIT" x percent / 100).
    static constexpr std::int32_t kDesignTimePercent = 58;
    static constexpr std::int32_t kLayerTimePercent = 70;
    static constexpr std::int32_t kParamSpeedLimit = 308;      // "EBY_SPEED_LIMIT"
    static constexpr std::int32_t kParamUseCuttingTool = 495;  // "EBY_USE_CUTTING_TOOL"
    static constexpr std::int32_t kParamTrueColor = 814;       // "EBY_TRUE_COLOR_ACTIVATED"
    static constexpr std::int32_t kParamThumbnail = 44;        // "VXK_THUMBNAIL"

    // Restores the artistic view 700 ms after the last change.
    class CArtisticViewRedrawTimer : public MSGI::CMsgTimer::CMsgTimerReceiver {
    public:
        explicit CArtisticViewRedrawTimer(CUICEbyCombinedDesign& owner) : m_owner(owner) {}
        // Stops a running wait and starts it again.
        void restart();
        void onTimer(const MSGI::CMsgTimer& message) override;

    private:
        CUICEbyCombinedDesign& m_owner;
    };

    // Makes the undo and redo control and nothing else.
    CUICEbyCombinedDesign();
    ~CUICEbyCombinedDesign() override;
    CUICEbyCombinedDesign(const CUICEbyCombinedDesign&) = delete;
    CUICEbyCombinedDesign& operator=(const CUICEbyCombinedDesign&) = delete;

    // Process-wide settings; the embroidery screen area sets them when it starts.
    static void setDefaultPreviewSize(std::int16_t width, std::int16_t height);
    static std::int16_t getDefaultPreviewWidth() { return s_previewWidth; }
    static std::int16_t getDefaultPreviewHeight() { return s_previewHeight; }
    static bool isArtisticView() { return s_artisticView; }
    static void setExtendedView(bool on) { s_extendedView = on; }
    static bool isExtendedView() { return s_extendedView; }
    static void setChooseHoopBySize(bool on) { s_chooseHoopBySize = on; }
    static bool isChooseHoopBySize() { return s_chooseHoopBySize; }
    // Back to the settings of the start (tests).
    static void resetSettings();
    // The pool of the widget-sized bitmaps of the cached drawings.
    static CWidgetBitmapPool& bitmapPool();

    // The life cycle.
    bool isReady() override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    bool activate() override;
    void terminate() override;

    OMProtected& getLock() { return m_lock; }
    // Observers: each at most once, not owned; null is ignored.
    void addDesignObserver(IUIEbyDesignCB* observer);
    void removeDesignObserver(IUIEbyDesignCB* observer);
    bool hasDesignObserver(const IUIEbyDesignCB* observer) const;

    // The designs. Indices count in layer order from 0.
    UEPI::ICombinedDesign* getCombinedDesign() const { return m_combined; }
    // The selected design, or the combined design when none is selected.
    UEPI::IDesign* getSelectedDesign();
    // Below 0 the combined design; null past the end.
    UEPI::IDesign* getDesign(std::int32_t index);
    virtual std::int32_t getDesignCount();
    // -1 when `design` is not one of the combined design's designs.
    std::int32_t getDesignIndex(UEPI::IDesign* design);
    std::int32_t getSelectedDesignIndex() const { return m_selectedDesign; }
    // Null when none is selected.
    UEPI::IStopLayer* getSelectedStopLayer();
    virtual std::int32_t getSelectedStopLayerIndex() const { return m_selectedStopLayer; }
    // Null below 0 or past the end.
    UEPI::IStopLayer* getStopLayer(std::int32_t index);
    virtual std::int32_t getStopLayerCount();
    // The index of the first stop layer of the design at `designIndex` (0 below 0).
    std::int32_t getFirstStopLayerOfDesign(std::int32_t designIndex);
    // The index of the design that holds the stop layer; -1 when none does.
    std::int32_t getDesignOfStopLayer(std::int32_t layerIndex);
    // Stitches of the combined design (kept as the cached count).
    virtual std::int32_t getStitchCount();
    // Stitches of `design`; of the combined design when null.
    std::int32_t getStitchCount(UEPI::IDesign* design);
    std::int32_t getCachedStitchCount() const { return m_cachedStitchCount; }
    // The box of `design` (of the combined design when null).
    virtual UEPI::CDesignExtent getBoundingBox(UEPI::IDesign* design = nullptr);
    // Designs whose share has no positioning change put their box handles on their box again.
    void resetBoundingBoxPoints();
    // The union of the boxes of every design except the basting stitches.
    UEPI::CDesignExtent getDesignsBoundingBox();
    bool makeRoomForStitches(std::int32_t count);
    // The free stitches of the design manager and those held by nothing but
    // recorded commands (used less what the combined design uses).
    virtual std::int32_t getFreeStitchCapacity();
    void executeCommand(CCmdBaseDesign* command);
    CUndoRedoControl* getUndoRedoControl() const { return m_undoRedo; }
    // The last recorded command is a resequencing of the colour layers.
    bool isResequenceOnTop() const;

    // Selection.
    virtual void selectDesign(std::int32_t index);
    void selectStopLayer(std::int32_t index);
    virtual std::int32_t getCurrentStitch() { return m_currentStitch; }
    virtual void setCurrentStitch(std::int32_t index);
    virtual void setStopLayerMode(bool on);
    bool isStopLayerMode() const { return m_stopLayerMode; }
    void setHoopPositionMode(bool on);
    bool isHoopPositionMode() const { return m_hoopPosMode; }
    // -1 unknown, 0 no, 1 yes.
    std::int32_t getFitsInHoop() const { return m_fitsInHoop; }

    // The refresh after every change of the designs (reasons as `IUIEbyDesignCB`).
    void designChanged(bool full, std::int32_t reason);
    void setArtisticView(bool on);
    // Empties the combined design without a command.
    void removeAllDesigns();
    // One share per design and one for the combined design itself.
    void syncTransformationShares();
    // Not retained for the caller; null when the design has none.
    CDesignTransformationShare* getTransformationShare(UEPI::IDesign* design) const;
    CDesignTransformationShare* getCombinedDesignShare() const;
    const std::vector<CDesignTransformationShare*>& getTransformationShares() const { return m_shares; }

    // The two reference points of endless embroidery, kept relative to the designs' box.
    SPosition getReferencePoint1();
    SPosition getReferencePoint2();
    void setReferencePoint1(std::int32_t x, std::int32_t y, bool absolute);
    void setReferencePoint2(std::int32_t x, std::int32_t y, bool absolute);
    // Both points at the x of the real stitch nearest to the designs' lowest
    // y (the later one on a tie), the first point on that edge.
    void setReferencePointsFromTopStitch();

    // The hoop.
    void setHoopModel(CUICEbyModelHoop* hoop);
    CUICEbyModelHoop* getHoopModel() const { return m_hoop; }
    bool setHoopPosition(std::int32_t index);
    std::int32_t getHoopIndex() const { return m_hoopIndex; }
    // The centre of the hoop in design coordinates; false without a hoop model or a hoop.
    virtual bool getHoopCentre(SPosition& centre) const;
    // Width and height of the hoop (its corner at 0, 0); false without a hoop model or a hoop.
    virtual bool getHoopSize(SPosition& size) const;
    // The hoop for the designs becomes the selected one and the designs are
    // centred in it (hoop changes it causes record nothing while a load
    // chooses); nothing without a hoop model.
    virtual void chooseHoop();

    // Stitch transfer, hoop fit and basting (CUICEbyCombinedDesignTransfer.cpp).
    // Stitch indexes count every stitch of every stop layer of every design in
    // layer order; a real stitch is one the needle makes (no jump).
    //
    // Forwards (or from 0): the first of the first two real stitches in a row
    // inside the hoop from `start` on, else the last inside stitch that starts
    // no such pair. Backwards: the first of the last such pair up to `start`
    // (+ 1). `kNoStitch` when there is none. A hoop model is required.
    virtual std::int32_t findStitchInHoop(std::int32_t start, bool forwards);
    // (0, 0) when there is no stitch of that index.
    virtual SPosition getStitchPosition(std::int32_t index);
    // Every real stitch in the hoop (cached until the designs, the stitches or the hoop change).
    virtual bool fitsInHoop();
    void resetFitsInHoop() { m_fitsInHoop = kFitsUnknown; }
    // The real stitch nearest to (x, y) becomes the current one; `maxDistance`
    // lets the selected stop layer (or design) keep it when its own nearest
    // stitch is closer than that.
    void selectStitchAt(std::int32_t x, std::int32_t y, std::int32_t maxDistance);
    // Where the hoop goes: the current stitch, or the centre of the selected
    // design's box while the hoop-position mode is on.
    virtual SPosition getHoopTargetPosition();
    // Real stitches with an index from `from` to `to`, both included.
    std::int32_t countRealStitches(std::int32_t from, std::int32_t to);
    // 0 without a combined design or such a stop layer.
    std::int32_t getStopLayerStitchCount(std::int32_t layerIndex);
    // The stitch where the stop layer begins, moved to the first stitch in
    // the hoop from there when there is one (and a hoop model).
    virtual std::int32_t getFirstStitchOfStopLayer(std::int32_t layerIndex);
    // The first stop layer whose stitches reach past `index`; -1 when none does.
    virtual std::int32_t getStopLayerOfStitch(std::int32_t index);
    // "EBY_OPTIMIZATION_LEVEL" and "EBY_OPTIMIZATION_MIN_DISTANCE" (mm); level
    // 0 when either has no value.
    static void getOptimisationSettings(std::int32_t& level, float& minDistance);
    // Stop-layer types 6 to 9.
    static bool isRhinestoneType(std::int32_t type) { return type >= 6 && type <= 9; }
    bool isEmpty();
    // Some design's size or settings no longer match its stitches.
    virtual bool needsRecalculation();
    // The combined design's properties for a catalog entry (its thread data).
    void getProperties(PARI::IParameterSet& properties);
    // `applyStartPoint`, then the designs as an ".exp" stream through the
    // writer; false when they could not be written.
    bool writeDesignTo(SDDI::CDeviceCatalogWriter& writer);
    // Unless every stop layer is a rhinestone layer, the designs start at the last hoop centre.
    void applyStartPoint();
    // A design "$basting_stitches" around the designs (`kind` 0) or along the
    // hoop (any other kind); the one there before is removed first.
    virtual void insertBastingStitches(std::int32_t kind);
    virtual void removeBastingStitches();
    // Hands the stitches to the embroidery component, then moves the hoop to
    // the first stitch in the hoop from `start` on (from 0 when there is none
    // after it); false when nothing was sent or no stitch lies in the hoop.
    virtual bool sendStitchData(std::int32_t start);
    // The snapshot of a stitch-out (CUICEbyCombinedDesignSnapshot.cpp), in the
    // data directory. "ebysnapshot.dat" (binary object file): the version 2,
    // a parameter set with the designs' colour information and the designs'
    // stream (its length stated); "ebysnapshot.xml" (XML object file): the
    // count 3, the selected hoop (-1 without a hoop model), the place of the
    // designs and "EBY_INSERT_BASTING_STITCHES" (0 without a value). The place
    // is the first real stitch of the first design that is no basting, or
    // the stitch read just before it when it is not the first one.
    static constexpr const char* kSnapshotDesignsFile = "ebysnapshot.dat";
    static constexpr const char* kSnapshotPositionFile = "ebysnapshot.xml";
    static constexpr std::int32_t kSnapshotVersion = 2;
    static constexpr std::int32_t kSnapshotPositionCount = 3;
    // Both files (after the designs start at the last hoop centre).
    void writeSnapshot();
    void writeSnapshotPosition();
    // The designs of the snapshot replace those held and are put where they
    // lay when it was written; the hoop and the basting setting are
    // restored. Answers the hoop index (-1 without one, or when the position
    // file is missing or wrong: the designs read stay, unplaced). A designs
    // file of another version or a damaged one restores nothing (-1).
    // Damaged files and a hoop index that names no hoop give an Error line.
    virtual std::int32_t restoreSnapshot();
    // Where the snapshot puts the designs now (see above); (0, 0) without a real stitch.
    SPosition getSnapshotReference();
    // The step after a recalculation, then `designChanged` (true, 0).
    virtual void finishRecalculation();
    // The hoop model chose another hoop: recorded (unless a load chooses the
    // hoop or none was chosen before), then the designs keep their place
    // relative to the hoop centre.
    virtual void hoopChanged();
    // The thread on which the embroidery design it holds reports its progress.
    virtual void setNotificationThread(OMThread* thread) { m_notificationThread = thread; }
    OMThread* getNotificationThread() const { return m_notificationThread; }

    // The stop layer chosen for stitching; its highest value is the last stop
    // layer. Counted: widgets that show it hold it, possibly past the design.
    UIF::CUIFValueModel* getModelStopLayerSelector();

    // The models and actions `isReady` makes, as they are (null before it and
    // after `terminate`); not retained for the caller.
    CDrawer* getDrawer() const { return m_drawer; }
    CModelDesignWidth* getModelDesignWidth() const { return m_width; }
    CModelDesignHeight* getModelDesignHeight() const { return m_height; }
    CModelDesignExtent* getModelDesignExtent() const { return m_extent; }
    CModelDesignExtentInch* getModelDesignExtentInch() const { return m_extentInch; }
    CModelStitchingTime* getModelStitchingTime() const { return m_stitchingTime; }
    CModelDesignSelector* getModelDesignSelector() const { return m_designSelector; }
    UIF::CUIFPresentationModel* getModelIsLetteringDesign() const;
    CModelCurrentStopLayerThreadColor* getModelCurrentStopLayerThreadColor() const { return m_threadColor; }
    CModelCurrentStopLayerThreadCode* getModelCurrentStopLayerThreadCode() const { return m_threadCode; }
    CModelCurrentStopLayerThreadBrand* getModelCurrentStopLayerThreadBrand() const { return m_threadBrand; }
    CModelStopLayerMode* getModelStopLayerMode() const { return m_stopLayerModeModel; }
    CModelHoopPosMode* getModelHoopPosMode() const { return m_hoopPosModeModel; }
    CModelCanDeleteSelectedDesign* getModelCanDeleteSelectedDesign() const { return m_canDelete; }
    CModelCanCloneSelectedDesign* getModelCanCloneSelectedDesign() const { return m_canClone; }
    CModelHasMultipleStopLayers* getModelHasMultipleStopLayers() const { return m_multipleStopLayers; }
    CModelHasDesign* getModelHasDesign() const { return m_hasDesign; }
    CModelSelectedDesignChanged* getModelSelectedDesignChanged() const { return m_selectedChanged; }
    CModelUndoCounter* getModelUndoCounter() const { return m_undoCounter; }
    CModelRedoCounter* getModelRedoCounter() const { return m_redoCounter; }
    CModelGroup* getModelGroup() const { return m_group; }
    CModelUngroup* getModelUngroup() const { return m_ungroup; }
    CActionDeleteSelectedDesign* getActionDeleteSelectedDesign() const { return m_deleteAction; }
    CActionCloneSelectedDesign* getActionCloneSelectedDesign() const { return m_cloneAction; }
    CActionGroupSelectedDesign* getActionGroupSelectedDesign() const { return m_groupAction; }
    CActionUngroupSelectedDesign* getActionUngroupSelectedDesign() const { return m_ungroupAction; }
    // The design-positioning screen's models and actions (CDesignPositioningModels.h, CDesignPositioningActions.h).
    CModelDesignPositioningTransformation* getModelDesignPositioningTransformation() const
    {
        return m_positioningTransformation;
    }
    CModelDesignPositioningSelectedDesignChanged* getModelDesignPositioningSelectedDesignChanged() const
    {
        return m_positioningChanged;
    }
    CUIActionResetDesignPositioning* getActionResetDesignPositioning() const { return m_resetPositioning; }
    CUIActionSetBoundingBoxBullet* getActionSetBoundingBoxBullet() const { return m_setBullet; }
    CUIActionBoundingBoxBulletSelector* getActionBoundingBoxBulletSelector() const { return m_bulletSelector; }
    CUIActionResetBulletAndMarkerCollections* getActionResetBulletAndMarkerCollections() const
    {
        return m_resetBullets;
    }
    CUIActionDesignPositioningPopTransformations* getActionDesignPositioningPopTransformations() const
    {
        return m_popPositioning;
    }
    CUIActionDesignPositioningPushTransformations* getActionDesignPositioningPushTransformations() const
    {
        return m_pushPositioning;
    }
    // New actions (count 0) for the window builder.
    CActionUndo* createActionUndo();
    CActionRedo* createActionRedo();
    CActionMoveUpSelectedDesign* createActionMoveUpSelectedDesign();
    CActionMoveDownSelectedDesign* createActionMoveDownSelectedDesign();
    CActionResetTransformations* createActionResetTransformations();
    // A new model (count 0) of one transformation value of the selected design (CModelDesignTransformation.h).
    CModelDesignTransformation* createModelDesignTransformation(std::int32_t kind, bool live);

    // The editing operations (CUICEbyCombinedDesignEditing.cpp). Each changes
    // the combined design, records an undoable command, keeps the shares in
    // step and ends with `designChanged`. Stitch memory that cannot be had
    // raises the low-memory exception and changes nothing.
    //
    // Reads a design file (a lettering font asks for its text) and places it
    // in the hoop; `place` is the id of the design it follows, 0 the end,
    // below 0 the front. Replace mode (`replace`, or no design held) empties
    // the combined design and both stacks once the file has loaded. Null,
    // with the designs and the stacks as they were, when nothing was loaded.
    UEPI::IDesign* loadAndAddDesign(SDDI::CDeviceCatalogReader& reader, const PCC::CCatalogEntry& entry,
                                    std::int32_t place, bool replace);
    // A copy of `design` at the end, where its source is, without placing it; null when none could be made.
    UEPI::IDesign* cloneDesign(UEPI::IDesign* design, bool record);
    UEPI::IDesign* addDesignFromStitches(UEPI::CIteratorAccess<UEPI::IStitchIterator*>& stitches, std::int32_t place,
                                         bool record);
    bool canDeleteSelectedDesign();
    bool canGroupSelectedDesign();
    bool canUngroupSelectedDesign();
    // Asks with the design's preview and removes it when confirmed.
    virtual void deleteSelectedDesign();
    // A copy beside the selected design (the whole when none is selected).
    virtual void cloneSelectedDesign();
    void removeDesign(UEPI::IDesign* design, bool record);
    void removeDesignsByName(const char* name, bool record);
    // `count` designs from `first` on (below 1: up to the last) become one group.
    virtual void groupDesigns(UEPI::IDesign* first, std::int32_t count, bool record);
    virtual void ungroupSelectedDesign(bool record);
    // True: one place towards the start of the layer order; false: towards the end.
    virtual void moveSelectedDesignLayer(bool towardsStart);
    bool isTransformationAllowed(std::int32_t kind);
    // Kinds outside 0 to 27 change nothing (Warning line); 21 to 23 are never recorded.
    void transformDesign(std::int32_t kind, float value1, float value2, bool record);
    // `design` null: the combined design.
    void centreInHoop(bool followHoop, UEPI::IDesign* design, bool record);
    virtual void resetTransformations();
    // False when resequencing would change nothing.
    bool resequenceColourLayers(bool record);
    void undoResequence();
    void updateResequencePossible();
    bool isResequencePossible() const { return m_resequencePossible; }
    // The recalculation's stop handle (null when it completed at once or did not start).
    virtual UEPI::IUepStopWorkCB* recalculateStitches(UEPI::IUepProgressCB* progress, bool record);
    // The end of a recalculation the controller started: the stitches
    // post-processed when asked (`postProcess`), then `designChanged` (true, 0).
    virtual void endRecalculation(bool postProcess);
    void changeStopLayerThread(UEPI::IStopLayer* layer, const UEPI::IThreadData& thread, bool record);
    void undo();
    void redo();
    // Goes on in a copy of the combined design and answers the previous one
    // (one reference, the caller's), or null when no copy can be made.
    UEPI::ICombinedDesign* cloneCombinedDesign();
    // Records the replacement of `previous` (released here); null clears both stacks.
    void replaceCombinedDesignRecorded(UEPI::ICombinedDesign* previous);
    // `design` (a reference is taken) becomes the combined design; the shares follow, nothing is selected.
    void replaceCombinedDesign(UEPI::ICombinedDesign* design);
    // The snapshot while the combined design holds no design.
    void restoreSnapshotIfEmpty();
    // `updateResequencePossible`, then `writeSnapshot`.
    void saveSnapshot();
    // The low-memory exception through the exception manager (the count is not used).
    void raiseLowMemory(std::int32_t stitchCount);
    // Where a stop layer is: the id of the design held directly that holds
    // it and its index within that design; false when it is none of them.
    bool locateStopLayer(UEPI::IStopLayer* layer, std::int32_t& designId, std::int32_t& layerIndex);
    // The stop layer at such an address, or null.
    UEPI::IStopLayer* findStopLayer(std::int32_t designId, std::int32_t layerIndex);
    bool isLetteringLoad() const { return m_letteringLoad; }
    bool isReadOnlyLoad() const { return m_readOnlyLoad; }
    SPosition getLastHoopCentre() const { return m_lastHoopCentre; }

    // Small queries of the models and the drawing.
    // The type of `layer`; 0 for null.
    static std::int32_t getStopLayerType(UEPI::IStopLayer* layer);
    // The thread colour of `layer` (red, green, blue); an unused colour for null.
    static UIF::CUIFColor getStopLayerColour(UEPI::IStopLayer* layer);
    // The smallest and largest x and y of every stitch of `layer`; empty for null.
    static UEPI::CDesignExtent getStopLayerBoundingBox(UEPI::IStopLayer* layer);
    // Every stop layer a rhinestone layer (types 6 to 9); false for null.
    static bool isRhinestoneOnly(UEPI::IDesign* design);
    bool isRhinestoneOnly();
    // The stitches of `design` (of the combined design when null) divided by
    // the stitches sewn per minute.
    std::int32_t getStitchingMinutes(UEPI::IDesign* design);
    // Stitches per minute at "EBY_SPEED_LIMIT" x `percent` / 100 (`fallback`
    // without a value); at least 1.
    static std::int32_t stitchesPerMinute(std::int32_t percent, std::int32_t fallback);
    // "%d" of the stop-layer count into the stop-layer mode's text, then notifies it.
    void refreshStopLayerModeText();
    // The texts and states of the selection models after a change of the designs.
    void refreshSelectionModels();

    // Drawing (see CUICEbyCombinedDesignDrawing.cpp). `widget` is the kit
    // object drawn into (its rectangle, on the kit's screen).
    void drawDesigns(PegThing* widget, const CCoordinateMapping& mapping, bool useCache, bool dimAll, bool smooth);
    void drawDesign(PegThing* widget, const CCoordinateMapping& mapping, std::int32_t index);
    // Into `target` (its own pixels, origin at the widget's top-left) when given, else onto the screen.
    void drawStopLayer(PegThing* widget, const CCoordinateMapping& mapping, UEPI::IStopLayer* layer, bool normal,
                       PegOwnedBitmap* target);
    // The same for a widget of rectangle `widgetRect`, without a kit object:
    // so off the window thread for a `target` (previews of the thumbnail
    // generator), where no kit object may be made or deleted.
    void drawStopLayer(const PegRect& widgetRect, const CCoordinateMapping& mapping, UEPI::IStopLayer* layer,
                       bool normal, PegOwnedBitmap* target);
    // A counted "VXK_THUMBNAIL" parameter (the caller releases it) with the
    // picture of `design` (every design when null) in a bitmap stream ("bmp"
    // with `bmp`, else "peg"); 0 for a side gives the default size. Null when
    // no picture can be made. Holds the design lock.
    PARI::CParameter* createPreviewImage(std::int32_t width, std::int32_t height, UEPI::IDesign* design, bool bmp);
    // The same of a design file read through `reader` into a combined design
    // of its own; null without a design manager or when the file gives no
    // design that fits the stitch memory.
    PARI::CParameter* createPreviewImageOfFile(SDDI::CDeviceCatalogReader& reader, const PCC::CCatalogEntry& entry,
                                               std::int32_t width, std::int32_t height, bool bmp);
    std::size_t getCachedDrawingCount() const { return m_cachedDrawings.size(); }
    // Whether a finished drawing of the widget's size with `mapping` is kept.
    bool isCached(const PegThing* widget, const CCoordinateMapping& mapping) const;
    void dropCachedDrawings();

protected:
    // The hoop's outline as basting points (6 mm apart, just inside the
    // outline); nothing without a hoop model.
    virtual void collectHoopOutline(UEPI::CSimpleStitchIterator& points);

private:
    // The stop-layer models after a change of the selected stop layer.
    void refreshStopLayerModels();
    // The texts of the size and time models; the counters notified.
    void refreshDesignModels();
    // The design selector's text, it, its lettering model and the can-delete and can-clone models.
    void notifySelectionOfDesign();
    void releaseModels();
    void drawCachedDesigns(PegThing* widget, const CCoordinateMapping& mapping, bool dimAll, PegOwnedBitmap* target);
    // The stitch index where the stop layer begins (the stitches of the layers before it).
    std::int32_t getStopLayerStartStitch(std::int32_t layerIndex);
    // The basting rectangle around the designs, its points in the hoop.
    void addBastingAroundDesigns(UEPI::CSimpleStitchIterator& points);
    void notifyStopLayerChanged(std::int32_t oldLayer, std::int32_t newLayer);
    void removeShare(std::size_t index);
    void releaseShares();
    // The designs held directly, in layer order (a group is one).
    UEPI::CIteratorAccess<UEPI::IDesignIterator*> heldDesigns() const;
    // Records a command `make` builds; while it builds none, drops the oldest command and tries again.
    template <typename TMake> bool recordRetrying(TMake make);
    // Both load steps of `loadAndAddDesign`: the design or null.
    UEPI::IDesign* loadFromBytes(const CDesignFileBytes& bytes, const PCC::CCatalogEntry& entry, std::int32_t place,
                                 bool lettering);
    // The placement of freshly loaded designs in the hoop.
    void placeLoadedDesigns(const std::vector<UEPI::IDesign*>& designs);
    void placeClone(UEPI::IDesign* source, UEPI::IDesign* clone, const UEPI::CDesignExtent& before);
    // The design to find the selection in again after the designs changed.
    void reselectDesign(std::int32_t index);
    enum class ESnapshotDesigns { kNone, kRead, kRefused };
    // The first step of `restoreSnapshot`.
    ESnapshotDesigns readSnapshotDesigns();

    static std::int16_t s_previewWidth;
    static std::int16_t s_previewHeight;
    static bool s_artisticView;
    static bool s_extendedView;
    static bool s_chooseHoopBySize;

    OMProtected m_lock;
    std::vector<CDesignTransformationShare*> m_shares;
    UEPI::ICombinedDesign* m_combined{nullptr};
    std::int32_t m_hoopIndex{-1};
    std::int32_t m_reference1X{0};
    std::int32_t m_reference1Y{0};
    std::int32_t m_reference2X{0};
    std::int32_t m_reference2Y{0};
    std::int32_t m_fitsInHoop{kFitsUnknown};
    bool m_hoopPosMode{false};
    bool m_stopLayerMode{false};
    TCSI::CObservableLong m_sizeObservable;
    std::int32_t m_cachedStitchCount{0};
    std::int32_t m_selectedDesign{kNoSelection};
    std::int32_t m_currentStitch{kNoStitch};
    std::int32_t m_selectedStopLayer{kNoSelection};
    CArtisticViewRedrawTimer* m_redrawTimer{nullptr};
    CModelStopLayerSelector* m_stopLayerSelector{nullptr};
    CDrawer* m_drawer{nullptr};
    CModelDesignWidth* m_width{nullptr};
    CModelDesignHeight* m_height{nullptr};
    CModelDesignExtent* m_extent{nullptr};
    CModelDesignExtentInch* m_extentInch{nullptr};
    CModelStitchingTime* m_stitchingTime{nullptr};
    CModelDesignSelector* m_designSelector{nullptr};
    CModelCurrentStopLayerThreadColor* m_threadColor{nullptr};
    CModelCurrentStopLayerThreadCode* m_threadCode{nullptr};
    CModelCurrentStopLayerThreadBrand* m_threadBrand{nullptr};
    CModelStopLayerMode* m_stopLayerModeModel{nullptr};
    CModelHoopPosMode* m_hoopPosModeModel{nullptr};
    CModelCanDeleteSelectedDesign* m_canDelete{nullptr};
    CActionDeleteSelectedDesign* m_deleteAction{nullptr};
    CModelCanCloneSelectedDesign* m_canClone{nullptr};
    CActionCloneSelectedDesign* m_cloneAction{nullptr};
    CActionGroupSelectedDesign* m_groupAction{nullptr};
    CActionUngroupSelectedDesign* m_ungroupAction{nullptr};
    CActionMoveUpSelectedDesign* m_moveUpAction{nullptr};
    CActionMoveDownSelectedDesign* m_moveDownAction{nullptr};
    CActionUndo* m_undoAction{nullptr};
    CModelHasMultipleStopLayers* m_multipleStopLayers{nullptr};
    CModelHasDesign* m_hasDesign{nullptr};
    CModelSelectedDesignChanged* m_selectedChanged{nullptr};
    CModelDesignPositioningTransformation* m_positioningTransformation{nullptr};
    CModelDesignPositioningSelectedDesignChanged* m_positioningChanged{nullptr};
    CUIActionResetDesignPositioning* m_resetPositioning{nullptr};
    CUIActionSetBoundingBoxBullet* m_setBullet{nullptr};
    CUIActionBoundingBoxBulletSelector* m_bulletSelector{nullptr};
    CUIActionResetBulletAndMarkerCollections* m_resetBullets{nullptr};
    CUIActionDesignPositioningPopTransformations* m_popPositioning{nullptr};
    CUIActionDesignPositioningPushTransformations* m_pushPositioning{nullptr};
    CModelUndoCounter* m_undoCounter{nullptr};
    CModelRedoCounter* m_redoCounter{nullptr};
    CModelGroup* m_group{nullptr};
    CModelUngroup* m_ungroup{nullptr};
    std::list<CCachedDrawing> m_cachedDrawings;
    CUICEbyModelHoop* m_hoop{nullptr};
    CUndoRedoControl* m_undoRedo{nullptr};
    std::vector<IUIEbyDesignCB*> m_observers;
    bool m_resequencePossible{false};
    bool m_letteringLoad{false};
    bool m_readOnlyLoad{false};
    bool m_autoCentre{false};
    SPosition m_lastHoopCentre;
    bool m_placedOnce{false};
    bool m_choosingHoop{false};
    OMThread* m_notificationThread{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
