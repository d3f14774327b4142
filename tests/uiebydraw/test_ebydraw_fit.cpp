// The design drawer's fit and draw pass on a plain panel over the shipped "Medium" hoop: a widget's user value forces
// its mode, the whole hoop needs a selected hoop, the grid comes before the cross-hair (and not at all with 0x0800),
// designs far beyond the hoop are cut 200 units beyond it, and designs outside the hoop give the red outline with
// wider margins except during a drag; reference pictures of the hoop alone, of a design with the grid and markers,
// and of a design outside the hoop.
#include "DrawerFixture.h"

#include "UICEby/CDesignPositioningModels.h"
#include "UICEby/CView.h"

#include "PDCI/CMsgPDCPointingStateChanged.h"

#include <gtest/gtest.h>

#include <string>

namespace ebydrawtest {
namespace {

using UICEby::CCoordinateMapping;
using UICEby::CUICEbyDrawer;

constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kBlack = pegRgb(0, 0, 0);
constexpr PegColor kRed = pegRgb(255, 0, 0);
// The Medium hoop's grid colour (kept: its mean is below 192).
constexpr PegColor kGridGrey = pegRgb(128, 128, 128);

class EbyDrawFit : public DrawerFixture {
protected:
    void TearDown() override
    {
        PDCI::CMsgPDCPointingStateChanged::resetPointingState();
        DrawerFixture::TearDown();
    }
    void setDrawMode(std::int32_t mode)
    {
        ui([&] { m_drawer->setDrawMode(mode); });
    }
    // The fit the drawer should make of a box into the panel's client less the margins.
    static CCoordinateMapping expectedFit(const UIF::CUIFPanel& widget, std::int32_t left, std::int32_t bottom,
                                          std::int32_t right, std::int32_t top, std::int32_t margin)
    {
        const PegRect client = widget.getClientRect();
        CCoordinateMapping mapping;
        mapping.setUp({left, top, right, bottom},
                      {client.left + margin, client.top + margin, client.right - margin, client.bottom - margin}, true);
        return mapping;
    }
    void release()
    {
        runOn(m_parameters, [] {
            PDCI::CMsgPDCPointingStateChanged::CMsgPDCPointingStateChangedSender().sendMsgPDCPointingStateChanged(
                PDCI::CMsgPDCPointingStateChanged::kReleased, 0, 10, 10);
        });
    }
};

TEST_F(EbyDrawFit, aWidgetsUserValueAboveZero_forcesItsMode_otherwiseTheDrawingModeHolds)
{
    selectHoop(kMedium);
    ui([&] { m_hoop->setPosInHoop(700, 1100); });
    struct SCase {
        float userValue;
        std::int32_t drawMode;
        std::int32_t screenExtent;
        std::int32_t designExtent;
        std::int32_t designCentreX;
    };
    // A client 300 wide: the close-up shows 10 pixels per 3 units around the needle.
    const SCase cases[] = {
        {3.0f, 0, 10, 3, 700},     {3.7f, 6, 10, 3, 700},     {0.0f, 3, 10, 3, 700},
        {0.0f, 0, 240, 2401, 750}, {0.5f, 0, 240, 2401, 750}, {-3.0f, 0, 240, 2401, 750},
        {8.0f, 3, 240, 2401, 750}, {6.0f, 0, 1, 4, 700},      {4.0f, 0, 1, 3, 700},
    };
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 244, 0);
    for (const SCase& c : cases) {
        setDrawMode(c.drawMode);
        widget->setUserValue(c.userValue);
        CCoordinateMapping mapping;
        ASSERT_TRUE(fitOf(*widget, mapping)) << c.userValue << " " << c.drawMode;
        EXPECT_EQ(mapping.screenExtentX(), c.screenExtent) << c.userValue << " " << c.drawMode;
        EXPECT_EQ(mapping.designExtentX(), c.designExtent) << c.userValue << " " << c.drawMode;
        EXPECT_EQ(mapping.designCentreX(), c.designCentreX) << c.userValue << " " << c.drawMode;
    }
    // The fixed-scale views centre the client; a narrow one shows 4 pixels per 3 units.
    widget->setUserValue(3.0f);
    const std::unique_ptr<UIF::CUIFPanel> narrow = panel(10, 10, 250, 100, 0, 3.0f);
    CCoordinateMapping mapping;
    ASSERT_TRUE(fitOf(*narrow, mapping));
    EXPECT_EQ(mapping.screenExtentX(), 4);
    EXPECT_EQ(onScreen(mapping, 700, 1100), (PegPoint{134, 59}));
    // Modes without a fit draw nothing.
    for (const float other : {9.0f, 12.0f}) {
        narrow->setUserValue(other);
        EXPECT_FALSE(fitOf(*narrow, mapping)) << other;
    }
}

TEST_F(EbyDrawFit, wholeHoop_withoutASelectedHoop_drawsNothing_withAHoopButNoDesign_theHoopOnly)
{
    const std::unique_ptr<UIF::CUIFPanel> widget =
        panel(140, 10, 200, 250, CUICEbyDrawer::kHoopOutline | CUICEbyDrawer::kNeedle);
    CCoordinateMapping mapping;
    EXPECT_FALSE(fitOf(*widget, mapping));
    drawOn(*widget);
    EXPECT_FALSE(shows(kBlack));
    EXPECT_TRUE(assertions().empty());

    selectHoop(kMedium);
    ASSERT_TRUE(fitOf(*widget, mapping));
    // The designs lie in the (empty) hoop: margins of 2.
    EXPECT_EQ(mapping, expectedFit(*widget, 0, 0, kMediumWidth, kMediumHeight, 2));
    drawOn(*widget);
    EXPECT_TRUE(matchesReference("ebydraw_hoop_only.png"));
}

TEST_F(EbyDrawFit, gridMode2_drawsTheGridThenTheCrossHair_mode1_theCrossHair_style0800_neither)
{
    selectHoop(kMedium);
    struct SCase {
        std::int32_t gridMode;
        std::uint16_t style;
        PegColor atCrossHair;  // where the cross-hair lies on a grid line
        PegColor onGrid;
    };
    const SCase cases[] = {
        {2, 0, kRed, kGridGrey},
        {1, 0, kRed, kWhite},
        {0, 0, kWhite, kWhite},
        {2, CUICEbyDrawer::kNoGrid, kWhite, kWhite},
        {1, CUICEbyDrawer::kNoGrid, kWhite, kWhite},
    };
    for (const SCase& c : cases) {
        setGridParameter(c.gridMode);
        const std::unique_ptr<UIF::CUIFPanel> widget = panel(140, 10, 200, 250, c.style);
        CCoordinateMapping mapping;
        ASSERT_TRUE(fitOf(*widget, mapping));
        drawOn(*widget);
        const PegPoint crossing = onScreen(mapping, 760, 1200);
        const PegPoint grid = onScreen(mapping, 300, 1200);
        EXPECT_EQ(pixel(crossing.x, crossing.y), c.atCrossHair) << c.gridMode << " " << c.style;
        EXPECT_EQ(pixel(grid.x, grid.y), c.onGrid) << c.gridMode << " " << c.style;
    }
}

TEST_F(EbyDrawFit, aDesignWithTheGridTheNeedleAndItsFrame_looksAsItsReference)
{
    selectHoop(kMedium);
    setGridParameter(CUICEbyDrawer::kGridFull);
    addDesign({{{400, 600}, {1100, 600}, {1100, 1500}, {400, 1500}, {400, 600}, {1100, 1500}}});
    ui([&] {
        m_design->selectDesign(0);
        m_hoop->setPosInHoop(750, 1000);
    });
    const std::unique_ptr<UIF::CUIFPanel> widget =
        panel(140, 10, 200, 250, CUICEbyDrawer::kHoopOutline | CUICEbyDrawer::kNeedle | CUICEbyDrawer::kBoundingBox);
    drawOn(*widget);
    EXPECT_TRUE(matchesReference("ebydraw_design_grid.png"));
}

TEST_F(EbyDrawFit, inModes1And2_aDesignReaching300BeyondTheHoop_isShownUpTo200Beyond)
{
    selectHoop(kMedium);
    addDesign({{{-300, -300}, {1800, -300}, {1800, 2700}, {-300, 2700}}});
    ui([&] { m_design->selectStopLayer(0); });
    struct SCase {
        std::int32_t mode;
        std::uint16_t style;
        std::int32_t left, bottom, right, top;
    };
    const SCase cases[] = {
        {1, 0, -200, -200, 1700, 2600},
        {2, 0, -200, -200, 1700, 2600},
        {5, 0, -200, -200, 1700, 2600},
        // An endless view is not cut; it shows twice the design's height.
        {1, CUICEbyDrawer::kEndless, -300, -1800, 1800, 4200},
        {2, CUICEbyDrawer::kEndless, -200, -200, 1700, 2600},
    };
    for (const SCase& c : cases) {
        setDrawMode(c.mode);
        const std::unique_ptr<UIF::CUIFPanel> widget = panel(10, 10, 300, 250, c.style);
        CCoordinateMapping mapping;
        ASSERT_TRUE(fitOf(*widget, mapping)) << c.mode;
        // Outside the hoop: margins of 5.
        EXPECT_EQ(mapping, expectedFit(*widget, c.left, c.bottom, c.right, c.top, 5)) << c.mode << " " << c.style;
    }
}

TEST_F(EbyDrawFit, designsOutsideTheHoop_showTheRedOutlineWithMargins5_duringADragTheNormalOneWith2)
{
    selectHoop(kMedium);
    addDesign({{{1200, 2000}, {1900, 2000}, {1900, 2700}, {1200, 2700}, {1200, 2000}}});
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(140, 10, 200, 250, CUICEbyDrawer::kHoopOutline);
    CCoordinateMapping mapping;
    ASSERT_TRUE(fitOf(*widget, mapping));
    EXPECT_EQ(mapping, expectedFit(*widget, 0, 0, kMediumWidth, kMediumHeight, 5));
    drawOn(*widget);
    EXPECT_TRUE(matchesReference("ebydraw_out_of_hoop.png"));
    EXPECT_TRUE(shows(kRed));

    // A drag is under way (a move of no pixels moves nothing).
    ui([&] { m_drawer->moveBy(widget.get(), 0, 0); });
    ASSERT_TRUE(fitOf(*widget, mapping));
    EXPECT_EQ(mapping, expectedFit(*widget, 0, 0, kMediumWidth, kMediumHeight, 2));
    drawOn(*widget);
    EXPECT_FALSE(shows(kRed));
    const PegPoint corner = onScreen(mapping, 0, 0);
    EXPECT_EQ(pixel(corner.x, corner.y), kBlack);

    // Released: the warning again.
    release();
    ui([&] { EXPECT_FALSE(m_drawer->isMoving()); });
    drawOn(*widget);
    EXPECT_TRUE(shows(kRed));
}

// The design view of the stitch-out screens (options 0x1E00: the hoop, the needle's marker, no grid, the selection
// flag for the design's drawing) while the machine embroiders: the stitch-out shows every design (drawing mode 1) in
// stop-layer mode, so the colour being sewn is drawn in its thread and every other colour in grey (200, 200, 200); the
// needle's marker stands where the hoop is, on the white hoop, and the grid stays away though the grid is on.
TEST_F(EbyDrawFit, theStitchOutView_drawsTheColourBeingSewnInItsThread_theOthersGrey_andTheNeedleWhereTheHoopIs)
{
    constexpr std::uint16_t kStitchOutView = 0x1E00;
    constexpr PegColor kDimmed = pegRgb(200, 200, 200);
    selectHoop(kMedium);
    setGridParameter(CUICEbyDrawer::kGridFull);
    addDesign({{{300, 600}, {1200, 600}}, {{300, 1800}, {1200, 1800}}});
    ui([&] {
        m_drawer->setDrawMode(CUICEbyDrawer::kModeDesigns);
        m_design->setStopLayerMode(true);
        m_hoop->setPosInHoop(750, 1200);
    });
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(64, 46, 362, 170, kStitchOutView);
    struct SCase {
        std::int32_t sewn;  // the stop layer being sewn
        std::int32_t firstY;
        std::int32_t otherY;
    };
    for (const SCase& c : {SCase{0, 600, 1800}, SCase{1, 1800, 600}}) {
        SCOPED_TRACE(c.sewn);
        ui([&] { m_design->selectStopLayer(c.sewn); });
        CCoordinateMapping mapping;
        ASSERT_TRUE(fitOf(*widget, mapping));
        drawOn(*widget);
        const PegPoint sewn = onScreen(mapping, 750, c.firstY);
        const PegPoint other = onScreen(mapping, 750, c.otherY);
        EXPECT_NE(pixel(sewn.x, sewn.y), kWhite);
        EXPECT_NE(pixel(sewn.x, sewn.y), kDimmed);
        EXPECT_EQ(pixel(other.x, other.y), kDimmed);
        // The marker: a black cross in a circle of radius 10 round the needle, on the white hoop.
        const PegPoint needle = onScreen(mapping, 750, 1200);
        EXPECT_EQ(pixel(needle.x, needle.y), kBlack);
        EXPECT_EQ(pixel(needle.x + 10, needle.y), kBlack);
        EXPECT_EQ(pixel(needle.x + 5, needle.y + 5), kWhite);
        // Neither the hoop's grid (a line of it runs through (300, 1200)) nor its red cross-hair.
        const PegPoint grid = onScreen(mapping, 300, 1200);
        EXPECT_EQ(pixel(grid.x, grid.y), kWhite);
        EXPECT_FALSE(shows(kRed));
    }
}

TEST_F(EbyDrawFit, aMissingWidgetOrDesign_isAnAssertionOfTheDrawer_andDrawsNothing)
{
    CCoordinateMapping mapping;
    ui([&] {
        EXPECT_FALSE(m_drawer->computeMapping(nullptr, mapping));
        m_drawer->draw(nullptr);
    });
    ASSERT_EQ(assertions().size(), 2u);
    EXPECT_EQ(assertions()[0].first, std::string(CUICEbyDrawer::kSource));
    clearAssertions();
    auto* alone = static_cast<CUICEbyDrawer*>(nullptr);
    ui([&] {
        alone = new CUICEbyDrawer;
        alone->isReady();
        const std::unique_ptr<UIF::CUIFPanel> widget = panel(0, 0, 100, 100, 0);
        EXPECT_FALSE(alone->computeMapping(widget.get(), mapping));
        alone->terminate();
    });
    ASSERT_EQ(assertions().size(), 1u);
    EXPECT_EQ(assertions()[0].first, std::string(CUICEbyDrawer::kSource));
    clearAssertions();
}

// The drawer makes the two positioning toggles when it is ready, over its
// combined design, and lets them go when it ends.
TEST_F(EbyDrawFit, theBoundingBoxAndSelectionPointToggles_areMadeWhenReady_overTheirParameters)
{
    ui([&] {
        ASSERT_NE(m_drawer->getModelBoundingBox(), nullptr);
        ASSERT_NE(m_drawer->getModelSelectionPoints(), nullptr);
        EXPECT_EQ(m_drawer->getModelBoundingBox()->parameterId(), 779);
        EXPECT_EQ(m_drawer->getModelSelectionPoints()->parameterId(), 803);
        EXPECT_EQ(m_drawer->getModelBoundingBox()->value(), 0.0F);
    });
    auto* alone = static_cast<CUICEbyDrawer*>(nullptr);
    ui([&] {
        alone = new CUICEbyDrawer;
        // Held here too: the reference the build step took goes at its end.
        alone->retain();
        alone->isReady();
        EXPECT_NE(alone->getModelBoundingBox(), nullptr);
        alone->terminate();
        EXPECT_EQ(alone->getModelBoundingBox(), nullptr);
        EXPECT_EQ(alone->getModelSelectionPoints(), nullptr);
        alone->release();
    });
}

}  // namespace
}  // namespace ebydrawtest
