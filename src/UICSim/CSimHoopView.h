// The fabric area in Embroidery: the hoop in use, fitted into the area, with the stitches made in it so far and the
// needle's place in the hoop.
#pragma once

#include "kit/PegTypes.h"

#include <cstddef>
#include <cstdint>
#include <deque>
#include <functional>
#include <vector>

class L32Screen;

namespace UICSim {

// The picture is fixed to the hoop: the whole hoop stays in view and every
// stitch keeps its pixel while the hoop moves under the needle, whose mark
// moves instead. Hoop coordinates are tenths of a millimetre from the hoop's
// corner, y upwards, as the hoop descriptions and the module's positions
// give them. Lives on the panel's (UI) thread.
class CSimHoopView {
public:
    // Beyond this many stitches the oldest go.
    static constexpr std::size_t kMaxStitches = 100000;
    // Pixels kept free round the hoop for its rim and the needle's mark.
    static constexpr int kRimMargin = 6;
    // Room in pixels round a changed point for the marks drawn there.
    static constexpr int kMarkMargin = 5;

    struct SPoint {
        std::int32_t x{0};
        std::int32_t y{0};
        bool operator==(const SPoint&) const = default;
    };

    // What the panel draws of a hoop: its size and its outline's corners.
    struct SHoopShape {
        std::int32_t width{0};
        std::int32_t height{0};
        std::vector<SPoint> outline;
    };
    // Answers the shape of a hoop id, false for an id no hoop has.
    using HoopLookup = std::function<bool(std::uint16_t hoopId, SHoopShape& shape)>;

    // The hoop mapped onto an area's pixels, the hoop's centre on the area's.
    struct SFrame {
        float scale{0.0f};
        float centreX{0.0f};
        float centreY{0.0f};
        float hoopCentreX{0.0f};
        float hoopCentreY{0.0f};

        SFrame(const PegRect& area, const SHoopShape& shape);
        int pixelX(std::int32_t x) const;
        int pixelY(std::int32_t y) const;
    };

    // Boxes of hoop coordinates that changed, for the redraw.
    struct SBox {
        SPoint low;
        SPoint high;
        bool empty{true};
        void add(const SPoint& point);
    };

    explicit CSimHoopView(HoopLookup lookup);

    // The hoop status's hoop and position. Another hoop than before empties
    // the stitches; a hoop id the lookup does not know leaves no hoop.
    // Answers whether the hoop changed.
    bool setHoop(std::uint16_t hoopId);
    void setNeedleAt(const SPoint& at) { m_needleAt = at; }
    // The needle went down at the hoop's position: a stitch.
    void addStitch();
    void setNeedleDown(bool down) { m_needleDown = down; }
    void clearStitches() { m_stitches.clear(); }

    bool hasHoop() const { return m_hoopId != 0; }
    std::uint16_t hoopId() const { return m_hoopId; }
    const SHoopShape& shape() const { return m_shape; }
    const std::deque<SPoint>& stitches() const { return m_stitches; }
    const SPoint& needleAt() const { return m_needleAt; }

    // Draws the fabric, the hoop, the stitches and the needle's mark into
    // `area` on `screen` (the screen's clip holds what is drawn).
    void draw(L32Screen& screen, const PegRect& area) const;
    // The pixels of `box` in `area`, with room for the marks; the whole area
    // without a hoop.
    PegRect pixelsOf(const SBox& box, const PegRect& area) const;

private:
    HoopLookup m_lookup;
    std::uint16_t m_hoopId{0};
    SHoopShape m_shape;
    std::deque<SPoint> m_stitches;
    SPoint m_needleAt;
    bool m_needleDown{false};
};

}  // namespace UICSim
