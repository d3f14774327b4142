// Design coordinates (y upwards) to screen pixels (y downwards) and back, for every drawing of an embroidery design.
#pragma once

#include <cstdint>

namespace UICEby {

// A plain value: copied and compared field by field, the two mapping
// functions included. Integer arithmetic throughout: each product is formed
// in 64 bits first and then divided, truncating towards zero. The default
// maps (x, y) to (x, -y) both ways.
class CCoordinateMapping {
public:
    // Design rectangles have the larger y on top; screen rectangles at the bottom.
    struct SRect {
        std::int32_t left{0};
        std::int32_t top{0};
        std::int32_t right{0};
        std::int32_t bottom{0};
        bool operator==(const SRect&) const = default;
    };
    // Replaces a plain formula; gets the mapping and the point (in and out).
    using MapFunction = void (*)(const CCoordinateMapping& mapping, std::int32_t& x, std::int32_t& y);

    // The lower part of a tilted design is stretched by this factor (1 / 0.7) ...
    static constexpr float kPerspectiveStretch = 1.4285715f;
    // ... less this share of it towards the top, so the top stays in place.
    static constexpr float kPerspectiveBend = 0.3f;
    // The bottom is widened by half its width, the top not at all.
    static constexpr float kPerspectiveWidening = 0.5f;

    CCoordinateMapping() = default;
    bool operator==(const CCoordinateMapping&) const = default;

    void reset() { *this = CCoordinateMapping(); }
    // The design rectangle fills the screen rectangle (with `keepAspect`
    // wholly and centred); an empty or inverted rectangle counts as one unit.
    // The mapping functions and the stored design rectangle stay as they were.
    void setUp(const SRect& design, const SRect& screen, bool keepAspect);
    // A quarter turn: the design's x runs along the screen's y; keeps the aspect.
    void setUpRotated(const SRect& design, const SRect& screen);
    // The design on a tilted plane, in the screen rectangle less one pixel on
    // every side; screen points map back with the plain formulas.
    void setUpPerspective(const SRect& design, const SRect& screen);

    // The same mapping onto a screen whose origin lies at (dx, dy): a point
    // that mapped to (x, y) maps to (x - dx, y - dy).
    void moveScreenOrigin(std::int32_t dx, std::int32_t dy)
    {
        m_screenCentreX -= dx;
        m_screenCentreY -= dy;
    }
    // The fields of a fixed-scale view, set directly. A screen or design
    // extent below 1 becomes 1, so that no mapping ever divides by 0.
    void setScreenExtents(std::int32_t x, std::int32_t y)
    {
        m_screenExtentX = x > 0 ? x : 1;
        m_screenExtentY = y > 0 ? y : 1;
    }
    void setDesignExtents(std::int32_t x, std::int32_t y)
    {
        m_designExtentX = x > 0 ? x : 1;
        m_designExtentY = y > 0 ? y : 1;
    }
    void setScreenCentre(std::int32_t x, std::int32_t y)
    {
        m_screenCentreX = x;
        m_screenCentreY = y;
    }
    // The same mapping at another scale (each extent at least 1) or with
    // another design point at the screen centre.
    void setScale(std::int32_t screenExtentX, std::int32_t screenExtentY, std::int32_t designExtentX,
                  std::int32_t designExtentY);
    void setDesignCentre(std::int32_t x, std::int32_t y)
    {
        m_designCentreX = x;
        m_designCentreY = y;
    }
    void screenToDesign(std::int32_t& x, std::int32_t& y) const;
    void designToScreen(std::int32_t& x, std::int32_t& y) const;

    // The plain formulas, whatever function is set.
    void plainScreenToDesign(std::int32_t& x, std::int32_t& y) const;
    void plainDesignToScreen(std::int32_t& x, std::int32_t& y) const;

    const SRect& designRect() const { return m_design; }
    std::int32_t screenExtentX() const { return m_screenExtentX; }
    std::int32_t screenExtentY() const { return m_screenExtentY; }
    std::int32_t screenCentreX() const { return m_screenCentreX; }
    std::int32_t screenCentreY() const { return m_screenCentreY; }
    std::int32_t designExtentX() const { return m_designExtentX; }
    std::int32_t designExtentY() const { return m_designExtentY; }
    std::int32_t designCentreX() const { return m_designCentreX; }
    std::int32_t designCentreY() const { return m_designCentreY; }

private:
    static void rotatedScreenToDesign(const CCoordinateMapping& mapping, std::int32_t& x, std::int32_t& y);
    static void rotatedDesignToScreen(const CCoordinateMapping& mapping, std::int32_t& x, std::int32_t& y);
    static void perspectiveDesignToScreen(const CCoordinateMapping& mapping, std::int32_t& x, std::int32_t& y);

    SRect m_design;
    std::int32_t m_screenExtentX{1};
    std::int32_t m_screenExtentY{1};
    std::int32_t m_screenCentreX{0};
    std::int32_t m_screenCentreY{0};
    std::int32_t m_designExtentX{1};
    std::int32_t m_designExtentY{1};
    std::int32_t m_designCentreX{0};
    std::int32_t m_designCentreY{0};
    MapFunction m_screenToDesign{nullptr};
    MapFunction m_designToScreen{nullptr};
};

}  // namespace UICEby
