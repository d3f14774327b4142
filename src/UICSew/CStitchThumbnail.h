// Renders a stitch snapshot off screen into a small picture stored as a `VXK_THUMBNAIL` parameter: the stitches
// alone, or the stitches with the width, length and length-mode texts of the sewing history.
#pragma once

#include "UICSew/CSnapshotMapping.h"

#include "PARI/CParameter.h"

#include "kit/PegTypes.h"

#include <cstdint>
#include <string>

class L32Screen;

namespace UIF {
class CUIFPanel;
}

namespace UICSew {

class CUICSewStitchSnapshot;

// Window thread only. Draws on a temporary 32-bit screen of the picture's
// size from the graphic-screen point, through a temporary panel; both are
// gone when the call returns.
class CStitchThumbnail {
public:
    // The picture may be this many pixels each way at most.
    static constexpr std::int32_t kMaxSide = 1000;
    static constexpr std::uint16_t kStyleHistory = 0x2001;
    static constexpr std::uint16_t kStyleCompact = 0x0001;
    static constexpr PegColor kBackground = pegRgb(150, 150, 150);
    static constexpr PegColor kTextColour = pegRgb(250, 250, 250);

    // The texts of the history picture and the font index of the mode text.
    struct SHistoryTexts {
        std::string width;
        std::string length;
        std::string mode;
        std::int32_t modeFont{1};
    };

    explicit CStitchThumbnail(CUICSewStitchSnapshot& snapshot) : m_snapshot(snapshot) {}

    // Counted parameters (one reference for the caller), or null when the
    // size is out of range or there is no screen to draw on.
    PARI::CParameter* create(std::int32_t width, std::int32_t height, bool sideways, bool sameScale, bool useSaveView);
    PARI::CParameter* createHistory(std::int32_t width, std::int32_t height);
    // Read from the parameters at the snapshot's layer.
    SHistoryTexts historyTexts() const;

    // "%.1f" with a point whatever the locale.
    static std::string formatTenths(double value);
    // The cutting space in mm brought to the nearest half millimetre, as
    // the history shows it.
    static std::string cuttingSpaceText(float millimetres);

private:
    // The panel drawn over the whole temporary screen; `paint` draws the
    // content. Null when nothing could be drawn.
    template <typename Paint>
    PARI::CParameter* render(std::int32_t width, std::int32_t height, std::uint16_t style, Paint paint);
    void drawTexts(L32Screen& screen, std::int32_t width, std::int32_t height);

    CUICSewStitchSnapshot& m_snapshot;
};

}  // namespace UICSew
