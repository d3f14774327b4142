// The transformation between stitch coordinates (micrometres) and widget pixels of a stitch picture.
#pragma once

#include <cstdint>

namespace UICSew {

// A plain record, copied by value. X is the needle-swing direction (0 at the
// needle centre), Y the feed direction. Products are worked out in 64 bits:
// a long combination at a strong zoom must not wrap around into a sign change.
// Divisions truncate toward zero.
class CSnapshotMapping {
public:
    // When sideways, (x, y) is first turned into (y, mirrorMin + mirrorMax - x).
    void toPixel(std::int32_t& x, std::int32_t& y) const;
    // The way back, without the sideways turn.
    void toModel(std::int32_t& px, std::int32_t& py) const;
    // The pixel of one model coordinate by its axis's formula, without the
    // sideways turn.
    std::int32_t pixelX(std::int32_t x) const;
    std::int32_t pixelY(std::int32_t y) const;

    // Centres the extents in the pixel rectangle. Reversed or empty extents
    // count as a span of 1; with `sameScale` the tighter axis sets the scale.
    void fitToRect(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY, std::int32_t left,
                   std::int32_t top, std::int32_t right, std::int32_t bottom, bool sameScale);
    // The same turned so that the feed runs along the pixel X axis; without
    // `sameScale` the seam starts at the left edge.
    void fitToRectSideways(std::int32_t minX, std::int32_t minY, std::int32_t maxX, std::int32_t maxY,
                           std::int32_t left, std::int32_t top, std::int32_t right, std::int32_t bottom,
                           bool sameScale);

    // Both pixel spans and both model spans.
    void setScale(std::int32_t pixels, std::int32_t micrometres);
    void setZoom(float zoom) { m_zoom = zoom; }
    float zoom() const { return m_zoom; }
    void setPixelOriginX(std::int32_t value) { m_pixelOriginX = value; }
    void setPixelOriginY(std::int32_t value) { m_pixelOriginY = value; }
    void setModelOriginX(std::int32_t value) { m_modelOriginX = value; }
    void setModelOriginY(std::int32_t value) { m_modelOriginY = value; }
    void setPixelSpans(std::int32_t x, std::int32_t y)
    {
        m_pixelSpanX = x;
        m_pixelSpanY = y;
    }
    void setModelSpans(std::int32_t x, std::int32_t y)
    {
        m_modelSpanX = x;
        m_modelSpanY = y;
    }

    std::int32_t mirrorMin() const { return m_mirrorMin; }
    std::int32_t mirrorMax() const { return m_mirrorMax; }
    bool sideways() const { return m_sideways; }
    std::int32_t pixelSpanX() const { return m_pixelSpanX; }
    std::int32_t pixelSpanY() const { return m_pixelSpanY; }
    std::int32_t pixelOriginX() const { return m_pixelOriginX; }
    std::int32_t pixelOriginY() const { return m_pixelOriginY; }
    std::int32_t modelSpanX() const { return m_modelSpanX; }
    std::int32_t modelSpanY() const { return m_modelSpanY; }
    std::int32_t modelOriginX() const { return m_modelOriginX; }
    std::int32_t modelOriginY() const { return m_modelOriginY; }

private:
    std::int32_t pixelOnX(std::int64_t x) const;
    std::int32_t pixelOnY(std::int64_t y) const;

    std::int32_t m_mirrorMin{0};
    std::int32_t m_mirrorMax{0};
    bool m_sideways{false};
    std::int32_t m_pixelSpanX{1};
    std::int32_t m_pixelSpanY{1};
    std::int32_t m_pixelOriginX{0};
    std::int32_t m_pixelOriginY{0};
    std::int32_t m_modelSpanX{1};
    std::int32_t m_modelSpanY{1};
    std::int32_t m_modelOriginX{0};
    std::int32_t m_modelOriginY{0};
    float m_zoom{1.0f};
};

}  // namespace UICSew
