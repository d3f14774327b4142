// The stitch picture of one pattern of the combination: its stitch records, extents, drawing and the list of its segments.
#pragma once

#include "UICSew/CUICSewStitchSnapshot.h"

#include "SWCI/CSewPatternStitches.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "UIF/CUIFPresentationModel.h"
#include "UIF/CUIFValueModel.h"

#include <cstdint>
#include <vector>

namespace UICSew {

class CUICSewStitchSnapshotCombination;

// Window thread only; counted. Its value is the combination's current
// segment, its items the pattern's segments. A stitch record's element is
// the repetition of its segment (the stitch data repeats a segment by its
// repeat count); a stitch continues the needle point of the one before when
// it carries the partial-feed flag, and has no penetration when it is a
// move.
class CUICSewStitchSnapshotPattern : public CUICSewStitchSnapshot,
                                     public UIF::CUIFValueModel,
                                     public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    struct SStitchRecord {
        std::int32_t segment{0};
        std::int32_t element{0};
        std::uint8_t continuation{0};
        std::uint8_t penetration{1};
        std::int32_t x{0};
        std::int32_t y{0};
    };

    // One segment of the pattern as a list item; its drawer draws that segment.
    class CSegmentPresentationModel : public UIF::CUIFDefaultPresentationModel {
    public:
        class CDrawer : public UIF::IUIFBitmapProvider {
        public:
            explicit CDrawer(CSegmentPresentationModel& owner) : m_owner(owner) {}
            const PegBitmap* bitmap() override { return nullptr; }
            bool isAnimated() override { return false; }
            void drawWithoutBitmap(PegThing* widget) override;

        private:
            CSegmentPresentationModel& m_owner;
        };

        CSegmentPresentationModel(std::int32_t segment, CUICSewStitchSnapshotPattern* pattern);
        ~CSegmentPresentationModel() override;
        UIF::IUIFBitmapProvider* bitmapProvider() override { return m_drawer; }
        std::int32_t segment() const { return m_segment; }

    private:
        std::int32_t m_segment;
        CUICSewStitchSnapshotPattern* m_pattern;
        CDrawer* m_drawer;
    };

    // Special pattern types drawn as icons (and padded in compact thumbnails).
    static bool isIconType(std::int32_t type);
    static constexpr std::int32_t kPasses = 10;
    static constexpr std::int32_t kCompactPasses = 50;
    // Style bits read by the pattern drawing besides the base's.
    static constexpr std::uint16_t kStyleIconOnExtents = 0x0004;
    static constexpr std::uint16_t kStyleCurrentSegment = 0x0010;
    static constexpr std::uint16_t kStyleMultiMove = 0x0020;
    static constexpr std::uint16_t kStyleMarkerLine = 0x0100;
    static constexpr std::uint16_t kStyleFrame = 0x0400;
    static constexpr std::uint16_t kStyleBalanced = 0x0800;

    CUICSewStitchSnapshotPattern(CUICSewStitchSnapshotCombination* combination,
                                 const SWCI::CSewPatternStitchesRef& pattern);
    ~CUICSewStitchSnapshotPattern() override;

    void load(const SWCI::CSewPatternStitchesRef& pattern);
    void setStartPosition(std::int32_t x, std::int32_t y);
    void getStartPosition(std::int32_t& x, std::int32_t& y) const;

    void drawContent(const CSnapshotMapping& mapping, UIF::CUIFWidget* widget, bool tiled) override;
    void getExtents(std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY, std::int32_t& maxY, bool balanced,
                    bool single) override;
    void getStitchPosition(std::int32_t segment, std::int32_t count, std::int32_t unused, std::int32_t& x,
                           std::int32_t& y) override;
    bool isNeedleRangeHidden() override { return m_sideways; }
    bool allowsSidewaysFit() override { return !m_sideways; }
    void notifyChanged() override { notifyObservers(); }
    void drawWithView(UIF::CUIFWidget* widget, CUICSewStitchView* view) override;
    void drawSegment(std::int32_t segment, const CSnapshotMapping& mapping, UIF::CUIFWidget* widget);
    // The last record of one pass from the given start.
    void endPosition(std::int32_t& x, std::int32_t& y);
    void setKeepBalancedSegments(bool keep);

    // The stitch records (the segment list of the combination's layout).
    std::vector<SStitchRecord> collectStitches(bool balanced, bool single) const;
    std::int32_t segmentRepetitions(std::int32_t segment) const;
    // The list position of a segment number (-1 when the pattern has none).
    std::int32_t segmentPosition(std::int32_t segment) const;

    // The value model over the segments.
    float value() override;
    float maximum() override;
    float minimum() override { return 0.0f; }
    UIF::CUIFPresentationModel* itemModel(float index) override;
    float displayValue() override;
    void setValue(float value) override;
    bool isSelected() override;

    std::int32_t patternIndex() const { return m_patternIndex; }
    std::int32_t repetitions() const { return m_repetitions; }
    std::int32_t type() const { return m_type; }
    bool finalize() const { return m_finalize; }
    bool hasSidewaysMotion() const { return m_sideways; }
    bool showsPenetrationPoints() const { return m_showPenetration; }
    std::size_t segmentCount() const { return m_segments.size(); }
    std::size_t balancedCount() const { return m_balanced.size(); }

private:
    struct SDrawChoice;
    void drawPattern(const CSnapshotMapping& mapping, UIF::CUIFWidget* widget, bool tiled, const SDrawChoice& choice);
    // The item models handed out, released with the snapshot.
    std::vector<CSegmentPresentationModel*> m_items;

    CUICSewStitchSnapshotCombination* m_combination;
    std::int32_t m_patternIndex{0};
    std::int32_t m_repetitions{1};
    std::int32_t m_type{SWCI::CSewPatternStitches::kDefaultPatternType};
    bool m_finalize{true};
    bool m_sideways{false};
    bool m_showPenetration{false};
    std::vector<SWCI::CSewSegmentStitchesRef> m_segments;
    std::vector<SWCI::CSewSegmentStitchesRef> m_balanced;
    std::int32_t m_startX{0};
    std::int32_t m_startY{0};
};

}  // namespace UICSew
