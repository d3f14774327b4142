// The walk over stop layers, and the sewing order that brings layers of one thread together.
#pragma once

#include "UEPI/CDesignExtent.h"
#include "UEPI/IStopLayerIterator.h"

#include <cstdint>
#include <optional>
#include <vector>

namespace UEPExp {

class CDesign;
class CDesignContainer;
class CStopLayer;

class CStopLayerIterator : public UEPI::IStopLayerIterator {
public:
    // Rectangles of the overlap test grow until both sides pass this, in 0.1 mm.
    static constexpr std::int32_t kRectangleSide = 30;

    // The design's layers, then those of the designs after it up to the top.
    explicit CStopLayerIterator(CDesign* design);
    // The container's first design on, up to the container: a single design
    // is walked alone, never on into the designs held after it.
    explicit CStopLayerIterator(CDesignContainer* container);
    // The layer and the layers linked after it.
    explicit CStopLayerIterator(CStopLayer* layer);
    CStopLayerIterator(const CStopLayerIterator&) = delete;
    CStopLayerIterator& operator=(const CStopLayerIterator&) = delete;

    void destroySelf() override { delete this; }
    std::int32_t getCount() override;
    // Layers of one thread follow the first of them; with `keepOverlapOrder`
    // a layer stays behind a layer of another thread that it overlaps. Resets.
    bool computeOrder(std::vector<std::int32_t>& order, bool keepOverlapOrder) override;
    UEPI::IStopLayer* getCurrent() override;
    UEPI::IStopLayer* next() override;
    void reset();

    // The small rectangles of a layer's shown stitches the overlap test compares.
    static std::vector<UEPI::CDesignExtent> buildRectangles(const CStopLayer& layer);

private:
    CStopLayer* step();
    // The design whose layers follow those of `design`, or null.
    CDesign* nextDesign(const CDesign* design) const;

    CDesign* m_startDesign{nullptr};
    const CDesignContainer* m_limit{nullptr};
    CStopLayer* m_startLayer{nullptr};
    CDesign* m_cursorDesign{nullptr};
    CStopLayer* m_cursor{nullptr};
    bool m_oneDesign{false};
};

}  // namespace UEPExp
