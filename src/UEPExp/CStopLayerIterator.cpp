/*
 * Walks stop layers in their linked order, crossing from design to design where the source allows
 * it, and works out an order that brings equal threads together. The cursor stands on the layer
 * the next step hands out; resetting and stepping both move it past designs without layers, so a
 * null cursor means the walk is over. `computeOrder` gathers its layers through the same walk and
 * loses the caller's position, whereas `getCount` restores it.
 */
#include "UEPExp/CStopLayerIterator.h"

#include "UEPExp/CDesign.h"
#include "UEPExp/CDesignContainer.h"
#include "UEPExp/CStopLayer.h"
#include "TCSI/Assert.h"

namespace UEPExp {

CStopLayerIterator::CStopLayerIterator(CDesign* design) : m_startDesign(design), m_limit(design)
{
    reset();
}

// A null container leaves no start at all, so the walk is empty. `m_oneDesign` must be set before
// `reset`, which may already ask for the next design.
CStopLayerIterator::CStopLayerIterator(CDesignContainer* container)
    : m_startDesign(container != nullptr ? container->getFirstDesign() : nullptr),
      m_limit(container),
      m_oneDesign(container != nullptr && container->asDesign() != nullptr)
{
    reset();
}

CStopLayerIterator::CStopLayerIterator(CStopLayer* layer) : m_startLayer(layer)
{
    reset();
}

std::int32_t CStopLayerIterator::getCount()
{
    CDesign* savedDesign = m_cursorDesign;
    CStopLayer* savedCursor = m_cursor;
    reset();
    std::int32_t count = 0;
    while (step() != nullptr) {
        ++count;
    }
    m_cursorDesign = savedDesign;
    m_cursor = savedCursor;
    return count;
}

// The order holds zero-based positions in the walk. Threads red, blue, red give 0, 2, 1; if the
// blue layer overlaps the second red one and `keepOverlapOrder` is set, they give 0, 1, 2 and the
// result is false.
bool CStopLayerIterator::computeOrder(std::vector<std::int32_t>& order, bool keepOverlapOrder)
{
    order.clear();
    reset();
    std::vector<CStopLayer*> layers;
    for (CStopLayer* layer = step(); layer != nullptr; layer = step()) {
        layers.push_back(layer);
    }
    const std::size_t count = layers.size();
    std::vector<bool> taken(count, false);
    // Both caches fill on demand and are sized up front, so references into them stay valid. An
    // empty optional means not computed yet, unlike a computed list without rectangles.
    std::vector<std::optional<UEPI::CDesignExtent>> extents(count);
    std::vector<std::optional<std::vector<UEPI::CDesignExtent>>> rectangles(count);
    const auto extentOf = [&](std::size_t index) -> const UEPI::CDesignExtent& {
        if (!extents[index]) {
            UEPI::CDesignExtent extent;
            layers[index]->getExtent(extent, true);
            extents[index] = extent;
        }
        return *extents[index];
    };
    const auto rectanglesOf = [&](std::size_t index) -> const std::vector<UEPI::CDesignExtent>& {
        if (!rectangles[index]) {
            rectangles[index] = buildRectangles(*layers[index]);
        }
        return *rectangles[index];
    };
    const auto overlap = [&](std::size_t a, std::size_t b) {
        // Comparing the whole extents first spares layers that lie far apart the building of
        // rectangles.
        if (!extentOf(a).intersects(extentOf(b))) {
            return false;
        }
        for (const UEPI::CDesignExtent& first : rectanglesOf(a)) {
            for (const UEPI::CDesignExtent& second : rectanglesOf(b)) {
                if (first.intersects(second)) {
                    return true;
                }
            }
        }
        return false;
    };

    bool joined = false;
    for (std::size_t i = 0; i < count; ++i) {
        if (taken[i]) {
            continue;
        }
        taken[i] = true;
        order.push_back(static_cast<std::int32_t>(i));
        for (std::size_t j = i + 1; j < count; ++j) {
            if (taken[j] || !layers[i]->isSameThread(layers[j])) {
                continue;
            }
            bool blocked = false;
            // Layers already taken come earlier in the order anyway. Any other layer in between
            // can block, even one of the same thread that was itself held back.
            for (std::size_t k = i + 1; keepOverlapOrder && k < j && !blocked; ++k) {
                blocked = !taken[k] && overlap(k, j);
            }
            if (!blocked) {
                order.push_back(static_cast<std::int32_t>(j));
                taken[j] = true;
                // Set even when the layer was next in line anyway, so two neighbours of one thread
                // give true with their order unchanged.
                joined = true;
            }
        }
    }
    TCSI::check(order.size() == count, "CStopLayerIterator", 1);
    reset();
    return joined;
}

// This is the layer `next` will return, not the one it returned last.
UEPI::IStopLayer* CStopLayerIterator::getCurrent()
{
    return m_cursor;
}

UEPI::IStopLayer* CStopLayerIterator::next()
{
    return step();
}

void CStopLayerIterator::reset()
{
    if (m_startDesign != nullptr) {
        m_cursorDesign = m_startDesign;
        m_cursor = m_startDesign->getFirstStopLayer();
        while (m_cursor == nullptr && m_cursorDesign != nullptr) {
            m_cursorDesign = nextDesign(m_cursorDesign);
            m_cursor = m_cursorDesign != nullptr ? m_cursorDesign->getFirstStopLayer() : nullptr;
        }
        return;
    }
    m_cursorDesign = nullptr;
    m_cursor = m_startLayer;
}

std::vector<UEPI::CDesignExtent> CStopLayerIterator::buildRectangles(const CStopLayer& layer)
{
    std::vector<UEPI::CDesignExtent> rectangles;
    bool open = false;
    std::int32_t left = 0;
    std::int32_t right = 0;
    std::int32_t bottom = 0;
    std::int32_t top = 0;
    for (const CStitchCoord* point = layer.getFirstPoint(); point != nullptr; point = point->getNext()) {
        if (!point->isShown() || point->getKind() != kKindStitch) {
            continue;
        }
        const auto x = static_cast<std::int32_t>(point->getX());
        const auto y = static_cast<std::int32_t>(point->getY());
        if (!open) {
            left = right = x;
            bottom = top = y;
            open = true;
            continue;
        }
        bool widened = false;
        if (x < left) {
            left = x;
            widened = true;
        } else if (x > right) {
            right = x;
            widened = true;
        }
        if (y > top) {
            top = y;
            widened = true;
        } else if (y < bottom) {
            bottom = y;
            widened = true;
        }
        if (!widened) {
            continue;
        }
        // A box closes once it has both width and height and either side exceeds the limit. Going
        // from 0,0 over 20,10 (21 by 11) to 40,10 makes it 41 wide, so it is stored and the next
        // box starts at 40,10, leaving no gap.
        const bool isLine = left == right || bottom == top;
        const bool isSmall = right - left + 1 <= kRectangleSide && top - bottom + 1 <= kRectangleSide;
        if (isLine || isSmall) {
            continue;
        }
        rectangles.emplace_back(left, right, bottom, top);
        left = right = x;
        bottom = top = y;
    }
    // A leftover line is kept, a single position is not; after a split that position already lies
    // in the stored box.
    if (open && (left != right || bottom != top)) {
        rectangles.emplace_back(left, right, bottom, top);
    }
    return rectangles;
}

CStopLayer* CStopLayerIterator::step()
{
    CStopLayer* layer = m_cursor;
    if (layer == nullptr) {
        return nullptr;
    }
    m_cursor = layer->getNext();
    // A walk started from a layer has no cursor design, so it ends with that layer's chain.
    while (m_cursor == nullptr && m_cursorDesign != nullptr) {
        m_cursorDesign = nextDesign(m_cursorDesign);
        m_cursor = m_cursorDesign != nullptr ? m_cursorDesign->getFirstStopLayer() : nullptr;
    }
    return layer;
}

CDesign* CStopLayerIterator::nextDesign(const CDesign* design) const
{
    return m_oneDesign ? nullptr : CDesignContainer::findNextDesign(design, m_limit);
}

}  // namespace UEPExp
