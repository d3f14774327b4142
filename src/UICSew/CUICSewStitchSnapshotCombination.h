// The stitch picture of the whole combination on the sewing screen: one pattern picture per pattern, the selected pattern, the sewing position, the models the sewing window binds, and the touches that select and move patterns.
#pragma once

#include "UICSew/CUICSewStitchSnapshot.h"
#include "UICSew/CUICSewStitchSnapshotPattern.h"

#include "UICUtil/CThingReference.h"

#include "SWCI/CMsgSWCRemovePatternFromCombination.h"
#include "SWCI/CMsgSWCStitchSnapShot.h"
#include "SWCI/CSewCombinationStitches.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "UIF/CUIFModel.h"
#include "UIF/CUIFValueModel.h"
#include "UIF/IUIFActionCB.h"
#include "UIF/IUIFTextProvider.h"

#include <cstdint>
#include <vector>

namespace UICSew {

// Window thread only: its receivers are bound to the thread that makes it.
// Its value is the selected pattern (-1 while there are none), its items
// the pattern pictures. Made once by the sewing controller.
class CUICSewStitchSnapshotCombination
    : public CUICSewStitchSnapshot,
      public UIF::CUIFValueModel,
      public UICI::IUIThing,
      public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver,
      public UIF::CUIFModelCB,
      public SWCI::CMsgSWCRemovePatternFromCombination::CMsgSWCRemovePatternFromCombinationSender,
      public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotReceiver {
public:
    // The name the combination carries (as its handler name, spelled so).
    static constexpr const char* kHandlerName = "CUICSewStitchSnaphsotCombination";
    // Types that are icons and selectable only in widgets with `kStyleKeepInView`.
    static constexpr std::uint16_t kStyleKeepInView = 0x0004;
    // Patterns narrower than this are widened by it on either side for touches.
    static constexpr std::int32_t kHitMargin = 200;

    // "1" while every pattern is selected; cleared when single mode comes.
    class CModelAllPatternsSelected : public UIF::CUIFValueModel,
                                      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedReceiver {
    public:
        CModelAllPatternsSelected();
        float value() override { return m_selected ? 1.0f : 0.0f; }
        float maximum() override { return 1.0f; }
        void setValue(float value) override;
        void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    private:
        bool m_selected{false};
    };

    // The selection with -1 for the whole combination.
    class CModelPatternPosition : public UIF::CUIFValueModel {
    public:
        explicit CModelPatternPosition(CUICSewStitchSnapshotCombination* combination);
        float value() override;
        float maximum() override;
        float minimum() override;
        void setValue(float value) override;

    private:
        CUICSewStitchSnapshotCombination* m_combination;
    };

    // "%d/%d" of a value model's value + 1 and its upper limit + 1.
    class CModelSelectedPatternSimpleText : public UIF::IUIFTextProvider {
    public:
        explicit CModelSelectedPatternSimpleText(UIF::CUIFValueModel* owner) : m_owner(owner) {}
        ~CModelSelectedPatternSimpleText() override;
        const char* text() override;

    private:
        char m_text[32]{};
        UIF::CUIFValueModel* m_owner;
        UIF::IUIFTextProvider* m_last{nullptr};
    };

    // The value model of the selected pattern's picture.
    class CModelSelectedPattern : public UIF::CUIFValueModel {
    public:
        explicit CModelSelectedPattern(CUICSewStitchSnapshotCombination* combination);
        ~CModelSelectedPattern() override;
        UIF::IUIFBitmapProvider* bitmapProvider() override;
        UIF::IUIFTextProvider* textProvider() override;
        float maximum() override;
        float minimum() override;
        UIF::CUIFPresentationModel* itemModel(float index) override;
        float value() override;
        void setValue(float value) override;

    private:
        CUICSewStitchSnapshotCombination* m_combination;
        CModelSelectedPatternSimpleText* m_text;
    };

    // "%d/%d" of the selected pattern + 1 and the number of patterns.
    class CUICSewStitchSnapshotSimpleText : public UIF::CUIFValueModel {
    public:
        explicit CUICSewStitchSnapshotSimpleText(CUICSewStitchSnapshotCombination* combination);
        ~CUICSewStitchSnapshotSimpleText() override;
        UIF::IUIFTextProvider* textProvider() override;

    private:
        char m_text[32]{};
        CUICSewStitchSnapshotCombination* m_combination;
        UIF::IUIFTextProvider* m_last{nullptr};
    };

    class CActionKeepRecentBalancedSegments : public UICI::IUIAction {
    public:
        CActionKeepRecentBalancedSegments(CUICSewStitchSnapshotCombination* combination, bool keep);
        void run(float context) override;

    private:
        bool m_keep;
        CUICSewStitchSnapshotCombination* m_combination;
    };

    class CActionSelectPattern : public UIF::IUIFActionPosCB {
    public:
        explicit CActionSelectPattern(CUICSewStitchSnapshotCombination* combination);
        ~CActionSelectPattern() override;
        void run(UIF::CUIFWidget* widget, std::uint16_t x, std::uint16_t y) override;

    private:
        CUICSewStitchSnapshotCombination* m_combination;
    };

    // Moves the selected pattern while the pointer is down.
    class CActionMovePattern : public UIF::IUIFActionPosCB {
    public:
        explicit CActionMovePattern(CUICSewStitchSnapshotCombination* combination);
        ~CActionMovePattern() override;
        void execute(UIF::CUIFWidget* widget, const UIF::SUIFPointerRecord& record) override;

    private:
        CUICSewStitchSnapshotCombination* m_combination;
    };

    CUICSewStitchSnapshotCombination();
    ~CUICSewStitchSnapshotCombination() override;

    // Life cycle.
    bool isReady() override;
    void initialize(UICI::CUIConfirmationToken* token) override;
    void deinitialize(UICI::CUIConfirmationToken* token) override;
    void terminate() override;

    void setStitchData(const SWCI::CSewCombinationStitchesRef& combination, bool rebuild);
    void onMsgSWCStitchSnapShot(const SWCI::CMsgSWCStitchSnapShot& message) override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;
    // -1: the selected pattern.
    CUICSewStitchSnapshotPattern* findPattern(std::int32_t index);
    // -1 removes every pattern; answers the result of the send, or the
    // upper limit when the index lies beyond the last pattern.
    std::int32_t removePattern(std::int32_t index);
    void clearPatterns();
    void updateDisplayWidth();
    void setKeepRecentBalancedSegments(bool keep);
    CActionKeepRecentBalancedSegments* createActionKeepRecentBalancedSegments(bool keep);
    CModelAllPatternsSelected* getAllPatternsSelectedModel();
    bool areAllPatternsSelected() const;

    // Snapshot operations.
    void computeMapping(UIF::CUIFWidget* widget, CSnapshotMapping& mapping) override;
    void drawContent(const CSnapshotMapping& mapping, UIF::CUIFWidget* widget, bool tiled) override;
    void drawWithView(UIF::CUIFWidget* widget, CUICSewStitchView* view) override;
    void getExtents(std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY, std::int32_t& maxY, bool flagA,
                    bool flagB) override;
    void getStitchPosition(std::int32_t pattern, std::int32_t segment, std::int32_t repetition, std::int32_t& x,
                           std::int32_t& y) override;
    bool isNeedleRangeHidden() override;
    bool allowsSidewaysFit() override { return true; }
    void notifyChanged() override;
    void setUseDefaultLayer(bool useDefault) override;
    UIF::CUIFValueModel* getSelectedPatternModel() { return m_selectedModel; }
    CModelPatternPosition* getPatternPositionModel() { return m_positionModel; }
    UIF::CUIFValueModel* getCounterTextModel() { return m_counterText; }

    // Touch.
    std::int32_t hitTestPattern(UIF::CUIFWidget* widget, std::int32_t x, std::int32_t y);
    void movePattern(UIF::CUIFWidget* widget, std::int32_t x, std::int32_t y);
    CActionSelectPattern* createActionSelectPattern() { return new CActionSelectPattern(this); }
    CActionMovePattern* createActionMovePattern() { return new CActionMovePattern(this); }

    // The selection value model.
    float value() override { return static_cast<float>(m_currentPattern); }
    float maximum() override { return static_cast<float>(upperLimit()); }
    float minimum() override { return 0.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override;
    UIF::CUIFPresentationModel* currentItemModel() override { return m_selectedModel; }
    UIF::IUIFBitmapProvider* bitmapProvider() override { return drawer(); }
    UIF::IUIFTextProvider* textProvider() override { return getExtentText(); }
    void setValue(float value) override;
    void modelChanged() override;

    // Queries.
    bool wasSelectedByTouch() const { return m_touchSelected; }
    bool isWholeCombinationSelected() const { return m_wholeCombinationSelected; }
    std::int32_t getSegmentRepetition() const { return m_segmentRepetition; }
    std::int32_t getCurrentPattern() const { return m_currentPattern; }
    std::int32_t getCurrentSegment() const { return m_currentSegment; }
    std::int32_t getPointerRepetition() const { return m_pointerRepetition; }
    std::int32_t getPatternCount() const { return static_cast<std::int32_t>(m_patterns.size()); }
    // The selected pattern (-1 without patterns).
    std::int32_t getSelectedIndex() const { return m_currentPattern; }
    const std::vector<CUICSewStitchSnapshotPattern*>& patterns() const { return m_patterns; }
    void getOrigin(std::int32_t& x, std::int32_t& y) const
    {
        x = m_originX;
        y = m_originY;
    }
    void getLastTouch(std::int32_t& x, std::int32_t& y) const
    {
        x = m_lastTouchX;
        y = m_lastTouchY;
    }

    // The class-wide scroll of tall widgets that keep the selected pattern in view.
    static std::int32_t scrollModelY;
    static std::int32_t scrollPixelY;
    static bool scrollPixelYSet;

private:
    std::int32_t upperLimit() const { return static_cast<std::int32_t>(m_patterns.size()) - 1; }
    void setWholeCombinationSelected(bool whole);
    void notifySelection();
    void layoutPatterns();
    void releasePatterns();
    // The mapping of the view named like the widget, else the widget's own.
    CSnapshotMapping touchMapping(UIF::CUIFWidget* widget);
    // The point where the last pattern ends (0, 0 without patterns).
    void endOfCombination(std::int32_t& x, std::int32_t& y);
    // The Y of the sewing position of the pattern, segment and repetition.
    std::int32_t sewingPositionY();

    friend class CModelPatternPosition;

    bool m_touchSelected{false};
    bool m_wholeCombinationSelected{false};
    std::int16_t m_lastTouchX{0};
    std::int16_t m_lastTouchY{0};
    std::int32_t m_pointerRepetition{0};
    std::int32_t m_currentPattern{-1};
    std::int32_t m_currentSegment{0};
    std::int32_t m_segmentRepetition{0};
    SWCI::CSewCombinationStitchesRef m_stitchData;
    std::int32_t m_originX{0};
    std::int32_t m_originY{0};
    std::vector<CUICSewStitchSnapshotPattern*> m_patterns;
    CModelAllPatternsSelected* m_allSelectedModel{nullptr};
    CModelPatternPosition* m_positionModel{nullptr};
    CModelSelectedPattern* m_selectedModel{nullptr};
    CUICSewStitchSnapshotSimpleText* m_counterText{nullptr};
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSew
