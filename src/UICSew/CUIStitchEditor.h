// The user's own stitch: an ordered list of needle points edited by commands and touches, with undo, triple
// stitches, grid snapping and a step-by-step animation; the value model a window binds to the editor's view.
#pragma once

#include "UICSew/CUICSewControl.h"
#include "UICSew/CUICSewStitchSnapshot.h"

#include "MSGI/CMsgTimer.h"
#include "SWCI/CMsgSWCLoadNewCombination.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"
#include "UIF/CUIFDerivedModels.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <string>
#include <vector>

namespace UICSew {

class CUICSewApp;
class CUICSewStitchSnapshotCombination;

// Window thread only; nothing is locked. Positions are micrometres: x
// across the feed (0 the needle centre), y along the feed. The editor's
// value is the 1-based index of the selected point (of the playing point
// while the animation runs). Counted like every model: the sewing window
// holds one reference for its lifetime.
class CUIStitchEditor : public UIF::CUIFValueModel,
                        public ISewControlCB,
                        public CUICSewStitchSnapshot::ISewStitchSnapshotCB,
                        public UIF::CUIFModelCB,
                        public MSGI::CMsgTimer::CMsgTimerReceiver,
                        public SWCI::CMsgSWCLoadNewCombination::CMsgSWCLoadNewCombinationSender,
                        public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsSender {
public:
    static constexpr const char* kSource = "CUIStitchEditor";
    // The stitch as the file of the data directory keeps it.
    static constexpr const char* kFileName = "seamcrafter.usd";
    // What apply asks of the stitch settings after the hand-over.
    static constexpr std::int32_t kResetLevel = 2;
    static constexpr std::int32_t kResetArgument = 1;
    static constexpr std::int32_t kAssertNoOwner = 1;

    // Point flags.
    static constexpr std::uint32_t kFlagTriple = 1;      // the step into the point is sewn forward, back, forward
    static constexpr std::uint32_t kFlagKept = 2;        // kept by the stroke simplification (transient)
    static constexpr std::uint32_t kFlagNew = 4;         // stroke point not yet checked (transient)
    static constexpr std::uint32_t kFlagRemove = 8;      // marked for removal (transient)
    static constexpr std::uint32_t kFlagTransport = 16;  // reached without a penetration (sewing form only)

    static constexpr std::int32_t kMaxPoints = 2000;
    static constexpr std::int32_t kMaxWidth = 9000;
    static constexpr std::int32_t kMaxFeedStep = 6000;
    static constexpr std::int32_t kSidewaysStep = 1000;
    static constexpr std::int32_t kGridStep = 1000;
    static constexpr std::uint32_t kAnimationMs = 250;
    static constexpr std::int32_t kUndoLimit = 20;
    // Forward, back and forward steps whose ends lie closer than this merge
    // into one triple point.
    static constexpr std::int32_t kTripleTolerance = 500;
    static constexpr float kMaxWidthLock = 9.0f;
    // The box and text of go to point.
    static constexpr std::int32_t kGoToBoxType = 6;
    static constexpr const char* kGoToText = "#";
    static constexpr std::int32_t kGoToParameterId = 236;

    enum ECommand : std::int32_t {
        kApply = 0,
        kClear = 1,
        kDelete = 2,
        kDuplicate = 3,
        kMirror = 4,
        kMirrorAlongFeed = 5,
        kMarkRangeStart = 6,
        kToggleSelectAll = 7,
        kStartRange = 8,
        kSelectAll = 9,
        kClearRange = 10,
        kToggleTriple = 11,
        kReverse = 12,
        kPlayStop = 13,
        kStop = 14,
        kRefresh = 15,
        kGrid = 16,
        kUndo = 17,
        kRedo = 18,
        kGoToPoint = 19,
        kImport = 20,
    };

    // One needle point, from a pool of the editor's points that lives for
    // the whole program.
    struct CEditorPoint {
        static void* operator new(std::size_t size);
        static void operator delete(void* block);

        std::uint32_t flags{0};
        std::int32_t x{0};
        std::int32_t sidewaysOffset{0};
        std::int32_t y{0};
        CEditorPoint* next{nullptr};
    };

    // x of the selected point; setting it moves the selected range sideways.
    class CModelXDistance : public UIF::CUIFValueModel {
    public:
        explicit CModelXDistance(CUIStitchEditor& editor) : m_editor(editor) {}
        float value() override;
        float maximum() override;
        float minimum() override { return -maximum(); }
        void setValue(float value) override;

    private:
        CUIStitchEditor& m_editor;
    };

    // The feed step into the selected range; setting it moves the range along the feed.
    class CModelYDistance : public UIF::CUIFValueModel {
    public:
        static constexpr float kLimit = 1000000.0f;
        explicit CModelYDistance(CUIStitchEditor& editor) : m_editor(editor) {}
        float value() override;
        float maximum() override { return kLimit; }
        float minimum() override { return -kLimit; }
        void setValue(float value) override;

    private:
        CUIStitchEditor& m_editor;
    };

    // The width lock in millimetres (0: none); selected while it is set.
    class CModelWidthLock : public UIF::CUIFValueModel {
    public:
        float value() override { return m_value; }
        float maximum() override { return kMaxWidthLock; }
        float minimum() override { return 0.0f; }
        void setValue(float value) override;
        bool isSelected() override { return m_value > 0.0f; }

    private:
        float m_value{0.0f};
    };

    class CTouchInput;
    class CDrawer;
    class CUSPReader;

    // A null owner is an assertion; the editor is then made all the same,
    // without a controller.
    explicit CUIStitchEditor(CUICSewApp* owner);
    // The same over the controller and its combination picture as given
    // (either may be null): the owner's build makes them.
    CUIStitchEditor(CUICSewApp* owner, CUICSewControl* control, CUICSewStitchSnapshotCombination* combination);
    ~CUIStitchEditor() override;
    CUIStitchEditor(const CUIStitchEditor&) = delete;
    CUIStitchEditor& operator=(const CUIStitchEditor&) = delete;

    // The value model.
    float value() override;
    float maximum() override { return static_cast<float>(m_count); }
    float minimum() override { return m_count > 0 ? 1.0f : 0.0f; }
    void setValue(float value) override;
    UIF::IUIFBitmapProvider* bitmapProvider() override;
    // Also notifies both distance models and rewrites the size text.
    void notifyObservers() override;

    // Point operations.
    CEditorPoint* addPoint(std::int32_t x, std::int32_t y);
    CEditorPoint* addStrokePoint(std::int32_t x, std::int32_t y);
    void removePoint(CEditorPoint* point);
    void clearPoints();
    void selectPoint(CEditorPoint* point);
    CEditorPoint* pointAt(std::int32_t index) const;
    CEditorPoint* findNearestPoint(std::int32_t x, std::int32_t y) const;
    CEditorPoint* findPredecessor(const CEditorPoint* point) const;
    std::vector<CEditorPoint*> collectSelection() const;
    void moveSelection(const std::vector<CEditorPoint*>& range, std::int32_t dx, std::int32_t dy);
    std::int32_t clampToWidthLock(std::int32_t x) const;
    void snapToGrid(std::int32_t& x, std::int32_t& y) const;
    void snapSelection(const std::vector<CEditorPoint*>& range);
    void trimToPointLimit();
    void detectTripleStitches();
    void importCurrentPattern();
    void pushUndoSnapshot();
    void executeCommand(std::int32_t code);
    bool isCommandActive(std::int32_t code) const;
    void startAnimation();
    void stopAnimation();

    // Callbacks.
    void onPatternSelected(const PCC::CCatalogNodeRef& entry) override;
    void onStitchDataReplaced(CUICSewStitchSnapshot* combination) override;
    void modelChanged() override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    // Queries.
    CEditorPoint* firstPoint() const { return m_first; }
    CEditorPoint* lastPoint() const;
    CEditorPoint* selectedPoint() const { return m_selected; }
    CEditorPoint* rangeAnchor() const { return m_anchor; }
    CEditorPoint* playingPoint() const { return m_playing; }
    std::int32_t animationPhase() const { return m_phase; }
    bool isAnimating() const { return m_playing != nullptr; }
    std::int32_t pointCount() const { return m_count; }
    // 1-based, 0 for null or a point not in the list.
    std::int32_t indexOf(const CEditorPoint* point) const;
    // The selected point is the last and the anchor the first.
    bool isAllSelected() const;
    bool isGridMode() const { return m_gridMode; }
    void setGridMode(bool on) { m_gridMode = on; }
    bool needsRecentre() const { return m_recentre; }
    void setRecentre(bool recentre) { m_recentre = recentre; }
    // Half the width lock in micrometres, truncated (0: no lock).
    std::int32_t halfWidthLock() const;
    float widthLock() const;
    std::size_t undoCount() const { return m_history.size(); }
    std::int32_t undoIndex() const { return m_historyIndex; }
    CUICSewApp* owner() const { return m_owner; }
    CUICSewStitchSnapshotCombination* combination() const { return m_combination; }

    CDrawer* drawer() const { return m_drawer; }
    CTouchInput* touchInput() const { return m_touchInput; }
    CModelXDistance* getModelXDistance() const { return m_xDistance; }
    CModelYDistance* getModelYDistance() const { return m_yDistance; }
    CModelWidthLock* getModelWidthLock() const { return m_widthLock; }
    UIF::CUIFSimpleTextPresentationModel* getModelSizeText() const { return m_sizeText; }
    const char* sizeText() const { return m_sizeBuffer; }

    // Hands the points to the sewing controller as a combination (their
    // sewing form served by a `CUSPReader`), keeps the file variant in
    // `kFileName`, and tells the controller that no catalog entry is chosen.
    void applyToSewing();

private:
    struct SPointCopy {
        std::uint32_t flags;
        std::int32_t x;
        std::int32_t y;
    };
    struct SSnapshot {
        std::int32_t selected{0};
        std::int32_t anchor{0};
        std::vector<SPointCopy> points;
    };

    void insertAfter(CEditorPoint* where, CEditorPoint* point);
    // Unlinks and frees `point` (its predecessor given, null when first),
    // handing the selected, anchor and playing roles on.
    void unlink(CEditorPoint* previous, CEditorPoint* point);
    // Frees every point and forgets selection, anchor and animation.
    void freeAllPoints();
    void deleteSelection();
    void duplicateSelection();
    void mirrorSelection();
    // Codes 5 and 12: the range's steps in reverse order, added to or
    // taken from the feed position.
    void reverseSelection(bool forward);
    void toggleTriple();
    void restoreSnapshot(const SSnapshot& snapshot);
    void goToPoint();
    void refresh();
    void record();
    void advanceAnimation();
    void writeSizeText();
    static void writeStitchFile(const std::string& text);

    CUICSewApp* m_owner;
    CUICSewControl* m_control;
    CUICSewStitchSnapshotCombination* m_combination;
    CEditorPoint* m_first{nullptr};
    CEditorPoint* m_selected{nullptr};
    CEditorPoint* m_anchor{nullptr};
    CEditorPoint* m_playing{nullptr};
    std::int32_t m_count{0};
    std::int32_t m_phase{0};
    bool m_recentre{false};
    bool m_gridMode{false};
    std::vector<SSnapshot> m_history;
    std::int32_t m_historyIndex{-1};
    CDrawer* m_drawer{nullptr};
    CTouchInput* m_touchInput{nullptr};
    CModelXDistance* m_xDistance{nullptr};
    CModelYDistance* m_yDistance{nullptr};
    CModelWidthLock* m_widthLock{nullptr};
    UIF::CUIFSimpleTextPresentationModel* m_sizeText{nullptr};
    char m_sizeBuffer[64]{};
};

}  // namespace UICSew
