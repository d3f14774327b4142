// The walk over a design's stitch coordinates: across stop layers and designs, as points, targets or moves, and the operations that reshape the points on the way.
#pragma once

#include "UEPExp/CStitchCoord.h"
#include "UEPI/CDesignTransformation.h"
#include "UEPI/IStitchIterator.h"

#include <cstdint>
#include <functional>

namespace UEPExp {

class CDesign;
class CDesignContainer;
class CStopLayer;

class CStitchIterator : public UEPI::IStitchIterator {
public:
    // The point a step hands out; valid only until the iterator's next operation.
    class CStitchWrapper : public UEPI::IStitchCoord {
    public:
        bool isNeedlePointKind() const override;
        std::uint8_t getFlags() const override { return m_point->getFlags(); }
        std::uint8_t getKind() const override { return m_point->getKind(); }
        void getPosition(float& x, float& y) const override { m_point->getPosition(x, y); }
        // True when no point follows in the layer.
        bool isNotKind2() const override { return m_point->getNext() == nullptr; }
        bool isStopKind() const override { return m_point->isStopKind(); }

        CStitchCoord* getPoint() const { return m_point; }
        void setPoint(CStitchCoord* point) { m_point = point; }

    private:
        CStitchCoord* m_point{nullptr};
    };

    // The design's stop layers, then the following designs' up to the
    // design's owner.
    explicit CStitchIterator(CDesign* design);
    // The container's first design on, up to the container's owner.
    explicit CStitchIterator(CDesignContainer* container);
    // The layer and the layers linked after it.
    explicit CStitchIterator(CStopLayer* layer);
    // The list whose head is `*listHead` only.
    explicit CStitchIterator(CStitchCoord** listHead);
    CStitchIterator(const CStitchIterator&) = delete;
    CStitchIterator& operator=(const CStitchIterator&) = delete;

    void destroySelf() override { delete this; }
    std::int32_t getCount() override;
    UEPI::IStitchCoord* peekNext() override;
    bool nextMove(float& x, float& y, std::int32_t& kind) override;
    UEPI::IStitchCoord* next() override;
    bool nextDelta(std::int8_t& dx, std::int8_t& dy, std::int32_t& kind) override;
    bool nextFloatDelta(float& dx, float& dy, std::int32_t& kind) override;
    void reset() override;

    // A new iterator over the same source, at its start.
    CStitchIterator* restartCopy() const;
    // The last point a fresh walk yields; null when there is none.
    CStitchCoord* findLastPoint() const;
    // Moves the cursor to the first point of the next stop layer (or of the
    // next design's first layer); an empty layer or a design without layers
    // ends the walk.
    void advanceLayer();
    // Unlinks every hidden point from its layer and frees it; then resets.
    void removeHiddenPoints();
    // Splits every step longer than `limit` in x or y with hidden points;
    // with `joinLayers` the travel to a new layer starts after the colour
    // change. False when a joining point could not be made (the hidden points
    // are then taken away again).
    bool normalise(float limit, bool joinLayers);
    // On: jumps inside runs of stitches become kind 9. Off: kind 9 becomes 1.
    void markJumps(bool on);
    // On: the last stitch before a jump to a run far enough away becomes a
    // thread cut (kind 5). Off: thread cuts become stitches.
    void markTrims(bool on);
    // Every point mapped (hidden points first taken away).
    void transformPoints(const UEPI::CDesignTransformation& transformation);

    // The cursor, the point the next step passes, was reached by moving on
    // to another point list (the start of the next stop layer).
    bool movedToNextList() const { return m_advanced; }
    // The design, layer and point the last step passed.
    CDesign* getCurrentDesign() const { return m_currentDesign; }
    CStopLayer* getCurrentLayer() const { return m_currentLayer; }
    CStitchCoord* getCurrentPoint() const { return m_current; }

private:
    enum class ESource { kDesign, kLayer, kList };

    // One step: passes the cursor point; null when there was none.
    CStitchCoord* step();
    // Calls `visit` with the head of every point list of the walk, in order.
    void forEachList(const std::function<void(CStitchCoord*& head, CStopLayer* layer)>& visit);
    bool joinLayerStarts();
    void subdivide(float limit, CStitchCoord* from, CStitchCoord* to, bool& failed);

    ESource m_source{ESource::kList};
    CDesign* m_startDesign{nullptr};
    const CDesignContainer* m_limit{nullptr};
    CStopLayer* m_startLayer{nullptr};
    CStitchCoord** m_listHead{nullptr};

    CDesign* m_currentDesign{nullptr};
    CStopLayer* m_currentLayer{nullptr};
    CStitchCoord* m_current{nullptr};
    CDesign* m_cursorDesign{nullptr};
    CStopLayer* m_cursorLayer{nullptr};
    CStitchCoord* m_cursor{nullptr};
    // The last step reached its cursor through `advanceLayer`.
    bool m_advanced{false};
    CStitchWrapper m_wrapper;
};

}  // namespace UEPExp
