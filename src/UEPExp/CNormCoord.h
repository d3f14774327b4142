// One entry of the design optimizer's window: a design point, its copy once changed, and the stitch to the next entry.
#pragma once

#include "UEPExp/CStitchCoord.h"
#include "MMU/PooledClass.h"

#include <cstdint>

namespace UEPExp {

class CNormCoord {
public:
    // Entries are blocks of the process-wide pool "CNormCoord".
    static constexpr std::uint32_t kPoolBlocks = 20;
    MMU_POOLED_CLASS();

    CNormCoord(std::int32_t index, bool layerStart, CStitchCoord* designPoint)
        : m_index(index), m_layerStart(layerStart), m_designPoint(designPoint)
    {
    }
    CNormCoord(const CNormCoord&) = delete;
    CNormCoord& operator=(const CNormCoord&) = delete;

    // The copy once the entry was changed, else the design's point.
    CStitchCoord& getPoint() { return m_hasCopy ? m_copy : *m_designPoint; }
    CStitchCoord& getDesignPoint() { return *m_designPoint; }
    // Takes a copy of the design's point on the first call.
    CStitchCoord& makeCopy();
    bool hasCopy() const { return m_hasCopy; }
    CStitchCoord& getCopy() { return m_copy; }

    std::int32_t getIndex() const { return m_index; }
    bool isLayerStart() const { return m_layerStart; }
    double getDistance() const { return m_distance; }
    // The length of the stitch to the next entry (0 without one).
    void updateDistance();

    CNormCoord* getPrevious() const { return m_previous; }
    CNormCoord* getNext() const { return m_next; }
    void setPrevious(CNormCoord* previous) { m_previous = previous; }
    void setNext(CNormCoord* next) { m_next = next; }

    static double distanceBetween(const CStitchCoord& a, const CStitchCoord& b);

private:
    bool m_hasCopy{false};
    double m_distance{0.0};
    std::int32_t m_index;
    bool m_layerStart;
    CStitchCoord* m_designPoint;
    CStitchCoord m_copy;
    CNormCoord* m_previous{nullptr};
    CNormCoord* m_next{nullptr};
};

}  // namespace UEPExp
