// A stitch snapshot with fixed extents and lines, a small headless screen, and the current parameters the
// snapshots read, for the tests of the stitch pictures.
#pragma once

#include "UICSew/CUICSewStitchSnapshot.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "UIF/CUIFPanel.h"
#include "UIF/CUIFWidget.h"

#include "kit/L32Screen.h"
#include "support/CConsoleTraceTest.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <vector>

namespace sewsnaptest {

// One stitch line in micrometres.
struct SLine {
    std::int32_t x1;
    std::int32_t y1;
    std::int32_t x2;
    std::int32_t y2;
};

// Gives fixed extents (`narrow` for the second ask with flags (0, 1), when
// set) and draws its lines in the stitch-line colour, each through the mapping.
class CTestSnapshot : public UICSew::CUICSewStitchSnapshot {
public:
    struct SExtents {
        std::int32_t minX{0};
        std::int32_t maxX{0};
        std::int32_t minY{0};
        std::int32_t maxY{0};
    };

    void getExtents(std::int32_t& minX, std::int32_t& maxX, std::int32_t& minY, std::int32_t& maxY, bool flagA,
                    bool flagB) override
    {
        asked.push_back({flagA, flagB});
        const SExtents& e = (!flagA && flagB && hasNarrow) ? narrow : extents;
        minX = e.minX;
        maxX = e.maxX;
        minY = e.minY;
        maxY = e.maxY;
    }
    void getStitchPosition(std::int32_t /*pattern*/, std::int32_t /*segment*/, std::int32_t /*repetition*/,
                           std::int32_t& x, std::int32_t& y) override
    {
        x = 0;
        y = 0;
    }
    bool isNeedleRangeHidden() override { return rangeHidden; }
    void notifyChanged() override {}
    void drawContent(const UICSew::CSnapshotMapping& mapping, UIF::CUIFWidget* widget, bool tiled) override
    {
        contentTiled.push_back(tiled);
        contentStyles.push_back(widget->getStyle());
        contentUserValues.push_back(widget->userValue());
        lastMapping = mapping;
        std::uint8_t red = 0;
        std::uint8_t green = 0;
        std::uint8_t blue = 0;
        stitchLineColor.getRgb(red, green, blue);
        for (const SLine& line : lines) {
            std::int32_t x1 = line.x1;
            std::int32_t y1 = line.y1;
            std::int32_t x2 = line.x2;
            std::int32_t y2 = line.y2;
            mapping.toPixel(x1, y1);
            mapping.toPixel(x2, y2);
            PegThing::screen()->line(x1, y1, x2, y2, pegRgb(red, green, blue));
        }
    }

    SExtents extents;
    SExtents narrow;
    bool hasNarrow{false};
    bool rangeHidden{false};
    std::vector<SLine> lines;
    std::vector<std::pair<bool, bool>> asked;
    std::vector<bool> contentTiled;
    std::vector<std::uint16_t> contentStyles;
    std::vector<float> contentUserValues;
    UICSew::CSnapshotMapping lastMapping;
};

// A zigzag of `width` micrometres across the needle centre and `length` along the seam, in steps of 1 mm.
inline std::vector<SLine> zigzag(std::int32_t width, std::int32_t length)
{
    std::vector<SLine> lines;
    for (std::int32_t y = 0; y + 1000 <= length; y += 1000) {
        const bool right = (y / 1000) % 2 == 0;
        lines.push_back({right ? -width / 2 : width / 2, y, right ? width / 2 : -width / 2, y + 1000});
    }
    return lines;
}

class SnapshotFixture : public testsupport::CConsoleTraceTest {
protected:
    void SetUp() override
    {
        CConsoleTraceTest::SetUp();
        PegThing::setScreen(&m_screen);
        clearScreen(pegRgb(255, 255, 255));
    }
    void TearDown() override
    {
        PegThing::setScreen(nullptr);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        UICSew::CUICSewStitchSnapshot::setDisplayWidth(UICSew::CUICSewStitchSnapshot::kMinDisplayWidth);
        UICSew::CUICSewStitchSnapshot::stitchLineColor = UIF::CUIFColor(50, 50, 50, 0);
        UICSew::CUICSewStitchSnapshot::compactThumbnails = false;
        CConsoleTraceTest::TearDown();
    }

    void clearScreen(PegColor colour)
    {
        PegBrush brush;
        brush.fillColor = colour;
        brush.flags = PegBrush::kFill;
        brush.width = 0;
        m_screen.rectangle(m_screen.getRect(), brush);
    }
    // The current value of a parameter, as a broadcast leaves it.
    static void publish(std::int32_t id, PARI::CVariant* value)
    {
        PARI::CCurrentValueTable::getInstance().store(
            PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value)));
    }
    // Draws the snapshot into a panel of the style at (10, 10), `size` pixels square.
    void drawInPanel(std::uint16_t style, int size = 100)
    {
        UIF::CUIFPanel panel(10, 10, static_cast<std::int16_t>(size), static_cast<std::int16_t>(size), std::uint16_t{0},
                             style);
        m_screen.beginDraw();
        m_snapshot.draw(&panel);
        m_screen.endDraw();
    }
    ::testing::AssertionResult expectScreen(const std::string& name)
    {
        return testsupport::compareScreen(VXK_UISEWSNAP_REF_DIR, name, m_screen.getDrawBuffer(), m_screen.getWidth(),
                                          m_screen.getHeight(), m_screen.getStride());
    }
    PegColor pixel(int x, int y) const { return m_screen.getPixel(x, y) & 0x00FFFFFFu; }

    L32Screen m_screen{PegRect(0, 0, 119, 119)};
    CTestSnapshot m_snapshot;
};

}  // namespace sewsnaptest
