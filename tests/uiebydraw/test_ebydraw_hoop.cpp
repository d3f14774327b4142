// The hoop model's drawing over the shipped hoops and hoops of the test's own: the outline closed once, the grid's
// colours on white, the looks of the outline modes, the needle marker's size on the "Grandor" hoop, the basting
// path just inside the outline (inside the hoop, points apart, close points joined directly, none without a hoop),
// and the rectangle of a selected hoop without a variant for the presser foot.
#include "DrawerFixture.h"

#include "support/CObjectTextPersistence.h"
#include "support/FileBytes.h"

#include "HGD/CHoop.h"

#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CVariant.h"
#include "UEPI/IStitchCoord.h"

#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

namespace ebydrawtest {
namespace {

using UICEby::CCoordinateMapping;
using UICEby::CUICEbyModelHoop;

constexpr PegColor kWhite = pegRgb(255, 255, 255);
constexpr PegColor kBlack = pegRgb(0, 0, 0);
constexpr PegColor kRed = pegRgb(255, 0, 0);

// A point in design units. The defaulted comparison is what lets EXPECT_EQ and std::find work on
// whole points.
struct SXYPoint {
    std::int32_t x;
    std::int32_t y;
    bool operator==(const SXYPoint&) const = default;
};

// Adds to the drawer fixture a way to swap the Medium hoop's outline, to rebuild the hoop model
// over the changed data and to collect the basting path as plain points. A test with its own hoop
// data stores it first, then calls remakeHoopModel(), then selects a hoop.
class EbyDrawHoop : public DrawerFixture {
protected:
    // The shipped "Medium" hoop (id 5) with the outline through `points` (start points; each line ends where the
    // next begins).
    static void storeMediumWithOutline(const std::vector<SXYPoint>& points)
    {
        std::string text = testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/hoops.zip/HoopData5.xml");
        const std::size_t from = text.find("<Outline>");
        const std::size_t to = text.find("</Outline>");
        ASSERT_NE(from, std::string::npos);
        std::string lines = "<Outline><Color>0</Color><Lines>";
        for (std::size_t i = 0; i < points.size(); ++i) {
            const SXYPoint& a = points[i];
            const SXYPoint& b = points[(i + 1) % points.size()];
            lines += "<e><Element v=\"CLine\"><StartPoint><X>" + std::to_string(a.x) + "</X><Y>" + std::to_string(a.y) +
                     "</Y></StartPoint><EndPoint><X>" + std::to_string(b.x) + "</X><Y>" + std::to_string(b.y) +
                     "</Y></EndPoint></Element></e>";
        }
        lines += "</Lines>";
        // The range stops just before the closing outline tag, which stays in the text and closes
        // the new element; that is why the new lines do not bring one.
        text.replace(from, to - from, lines);
        testsupport::CObjectTextPersistence::instance().set("HoopData", 5, text);
    }
    // A hoop model of its own over what is stored now (the fixture's stays).
    std::vector<SXYPoint> outlineStitches(std::int32_t distance)
    {
        // Walks the iterator of the fixture's current m_hoop until it returns null, all within one
        // call on the UI thread. An iterator without stitches gives an empty vector.
        std::vector<SXYPoint> points;
        ui([&] {
            const UEPI::CIteratorAccess<UEPI::IStitchIterator*> stitches = m_hoop->createOutlineStitches(distance);
            for (UEPI::IStitchCoord* stitch = stitches->next(); stitch != nullptr; stitch = stitches->next()) {
                float x = 0.0f;
                float y = 0.0f;
                stitch->getPosition(x, y);
                // The casts cut toward zero, so 20.9 is kept as 20; exact comparisons in the tests
                // are with these cut values.
                points.push_back({static_cast<std::int32_t>(x), static_cast<std::int32_t>(y)});
            }
        });
        return points;
    }
    // Replaces the manager and the hoop model so that hoop data stored since setup takes effect.
    // The tests select their hoop again afterwards, since the selection belonged to the model that
    // ended.
    void remakeHoopModel()
    {
        ui([this] {
            // The drawer and the design let go of the model before it ends, and the old manager is
            // replaced only after that, as the model holds it as a plain pointer.
            m_drawer->setHoopModel(nullptr);
            m_design->setHoopModel(nullptr);
            m_hoop->terminate();
            m_manager = std::make_unique<HGD::CHoopMgr>();
            m_hoop = new CUICEbyModelHoop;
            m_hoop->setHoopManager(m_manager.get());
            m_hoop->isReady();
            m_design->setHoopModel(m_hoop);
            m_drawer->setHoopModel(m_hoop);
        });
        // As in the fixture's setup, what the new model asserts while it gets ready must not count
        // against the test.
        clearAssertions();
    }
    // The mapping of the Medium hoop (1500 x 2400) into 150 x 240 pixels at (100, 10).
    static CCoordinateMapping mediumMapping()
    {
        CCoordinateMapping mapping;
        // The design box is given as left, top, right, bottom with y growing upwards, so 2400
        // lands on screen row 10 and 0 near row 249. That makes about ten design units to a pixel.
        mapping.setUp({0, kMediumHeight, kMediumWidth, 0}, {100, 10, 249, 249}, true);
        return mapping;
    }
};

TEST_F(EbyDrawHoop, gridColour_aMeanOf192OrMoreIsDrawnGrey_darkerColoursStay)
{
    struct SCase {
        std::uint8_t red, green, blue;
        PegColor drawn;
    };
    const PegColor grey = pegRgb(192, 192, 192);
    // The limit is the mean of the three channels, not any single one: 180, 180, 255 has a mean of
    // 205 and turns grey although two channels are below 192, while 100, 100, 255 has about 152
    // and stays. 191, 192, 193 sits exactly on the limit.
    const SCase cases[] = {
        {200, 200, 200, grey},
        {180, 180, 255, grey},
        {191, 192, 193, grey},
        {255, 255, 255, grey},
        {100, 100, 255, pegRgb(100, 100, 255)},
        {191, 191, 191, pegRgb(191, 191, 191)},
        {128, 128, 128, pegRgb(128, 128, 128)},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(CUICEbyModelHoop::gridColour(pegRgb(c.red, c.green, c.blue)), c.drawn)
            << int(c.red) << "," << int(c.green) << "," << int(c.blue);
    }
}

TEST_F(EbyDrawHoop, outlinePolygon_isClosedOnce_anOutlineEndingAtItsStartGetsNoExtraPoint)
{
    struct SCase {
        const char* name;
        std::vector<SXYPoint> outline;
        std::size_t points;
    };
    // Both give five points: four corners and the return to the start. The second list already
    // ends at its start, so a closing point added regardless would make it longer.
    const SCase cases[] = {
        {"open", {{0, 0}, {1500, 0}, {1500, 2400}, {0, 2400}}, 5},
        {"closed", {{0, 0}, {1500, 0}, {1500, 2400}, {0, 2400}, {0, 0}}, 5},
    };
    for (const SCase& c : cases) {
        storeMediumWithOutline(c.outline);
        remakeHoopModel();
        selectHoop(kMedium);
        std::vector<PegPoint> polygon;
        ui([&] { polygon = m_hoop->getOutlinePolygon(mediumMapping()); });
        ASSERT_EQ(polygon.size(), c.points) << c.name;
        EXPECT_EQ(polygon.front(), polygon.back()) << c.name;
        // The second point must be the outline's second corner, which pins the order of the points
        // as well as their mapping.
        EXPECT_EQ(polygon[1], onScreen(mediumMapping(), 1500, 0)) << c.name;
    }
}

TEST_F(EbyDrawHoop, outlineModes_drawTheirLooks_andNothingWithoutASelectedHoop)
{
    const CCoordinateMapping mapping = mediumMapping();
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(100, 10, 150, 240, 0);
    // Without a selected hoop nothing is drawn, in any mode.
    clearScreen();
    // A model without a selection has neither an outline nor a size to draw, so the screen must
    // stay white in every mode tried.
    for (std::int32_t mode = 0; mode <= 4; ++mode) {
        ui([&] { m_hoop->drawOutline(widget.get(), mapping, mode); });
    }
    EXPECT_FALSE(shows(kBlack));
    EXPECT_FALSE(shows(kRed));

    selectHoop(kMedium);
    const PegPoint corner = onScreen(mapping, 0, 0);
    const PegPoint inside = onScreen(mapping, 750, 1200);
    struct SCase {
        std::int32_t mode;
        PegColor edge;
        PegColor threeInside;  // three pixels inside the lower left corner, diagonally
        PegColor middle;
    };
    // A background that is neither white nor a line colour tells a hoop filled with white from one
    // left unfilled.
    const PegColor grey = pegRgb(7, 7, 7);
    // The middle shows the fill: white in modes 0, 3 and 4, background in 1, 2 and 5. The edge
    // shows the line: black in 1 and 3, red in 2 and 4, none in 0; mode 5 leaves everything
    // untouched.
    const SCase cases[] = {
        {0, kWhite, kWhite, kWhite}, {1, kBlack, grey, grey}, {2, kRed, kRed, grey},
        {3, kBlack, kWhite, kWhite}, {4, kRed, kRed, kWhite}, {5, grey, grey, grey},
    };
    for (const SCase& c : cases) {
        PegBrush background;
        background.fillColor = grey;
        background.flags = PegBrush::kFill;
        background.width = 0;
        m_screen.rectangle(m_screen.getRect(), background);
        ui([&] { m_hoop->drawOutline(widget.get(), mapping, c.mode); });
        EXPECT_EQ(pixel(corner.x, corner.y), c.edge) << "mode " << c.mode;
        // This samples one pixel in from the corner, up and to the right because screen rows grow
        // downwards. Red there in modes 2 and 4 shows a line wider than one pixel; in the other
        // modes the pixel must already look like the middle.
        EXPECT_EQ(pixel(corner.x + 1, corner.y - 1), c.threeInside == kRed ? kRed : c.middle) << "mode " << c.mode;
        EXPECT_EQ(pixel(inside.x, inside.y), c.middle) << "mode " << c.mode;
    }
}

TEST_F(EbyDrawHoop, needleMarker_hasArmsOf10_butOf8OnTheGrandorHoop)
{
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(0, 0, 480, 272, 0);
    struct SCase {
        std::int32_t hoop;
        std::int32_t arm;
    };
    for (const SCase& c : {SCase{kMedium, 10}, SCase{kGrandor, 8}}) {
        selectHoop(c.hoop);
        ui([&] {
            m_hoop->setPosInHoop(500, 500);
            EXPECT_EQ(m_hoop->getPosInHoop(), (CUICEbyModelHoop::SPoint{500, 500}));
        });
        CCoordinateMapping mapping;
        // The needle's design position and the screen point (240, 136) are made the two centres of
        // the mapping, so the marker is centred on that pixel whatever the scale.
        mapping.setScreenCentre(240, 136);
        mapping.setDesignCentre(500, 500);
        clearScreen();
        ui([&] { m_hoop->drawPosInHoop(widget.get(), mapping); });
        // With arms of 10 the upper tip is row 126 and row 125 is white; with arms of 8 they are
        // rows 128 and 127.
        EXPECT_EQ(pixel(240, 136 - c.arm), kBlack) << c.hoop;
        EXPECT_EQ(pixel(240, 136 - c.arm - 1), kWhite) << c.hoop;
        EXPECT_EQ(pixel(240 + c.arm, 136), kBlack) << c.hoop;
        // Six rows above the centre, the columns on both sides of the upper arm are white, so the
        // arm is one pixel wide.
        EXPECT_EQ(pixel(239, 130), kWhite) << c.hoop;
        EXPECT_EQ(pixel(241, 130), kWhite) << c.hoop;
    }
}

TEST_F(EbyDrawHoop, outlineStitches_ofEveryShippedHoop_lieInsideIt_atLeastTheDistanceApart_andClose)
{
    for (std::int32_t index = 0; index <= 4; ++index) {
        selectHoop(index);
        const std::vector<SXYPoint> points = outlineStitches(60);
        // Guards front() and back() below, which must not be called on an empty vector.
        ASSERT_GE(points.size(), 4u) << index;
        EXPECT_EQ(points.front(), points.back()) << index;
        ui([&] {
            const CUICEbyModelHoop::SSize size = m_hoop->getCurrentHoopSize();
            for (const SXYPoint& point : points) {
                // The comparisons are strict: a stitch on the edge of the hoop's box already
                // fails.
                EXPECT_TRUE(point.x > 0 && point.x < size.width && point.y > 0 && point.y < size.height)
                    << index << ": " << point.x << "," << point.y;
                // The three-position hoop answers for its positions only.
                if (index != kGrandor) {
                    EXPECT_TRUE(m_hoop->isInHoop(point.x, point.y)) << index << ": " << point.x << "," << point.y;
                }
            }
        });
        // The bound leaves out the last gap, the one that closes the path, as it gets whatever
        // length remains. With five points, the gaps ending at points 1 to 3 are checked and the
        // one ending at point 4 is not.
        for (std::size_t i = 1; i + 1 < points.size(); ++i) {
            const double distance = std::hypot(points[i].x - points[i - 1].x, points[i].y - points[i - 1].y);
            EXPECT_GE(distance, 60.0) << index << " at " << i;
        }
    }
}

TEST_F(EbyDrawHoop, outlineStitches_runInsideARectangle_20Units_in)
{
    selectHoop(kMedium);
    const std::vector<SXYPoint> points = outlineStitches(60);
    for (const SXYPoint& point : points) {
        // The inset of 20 taken from a hoop of 1500 x 2400 gives the sides 20 and 1480 across, 20
        // and 2380 up. A point needs to lie on just one of them.
        const bool onSide = point.x == 20 || point.x == 1480 || point.y == 20 || point.y == 2380;
        EXPECT_TRUE(onSide) << point.x << "," << point.y;
    }
    EXPECT_EQ(points.front(), (SXYPoint{20, 20}));
}

TEST_F(EbyDrawHoop, outlineStitches_closePointsAreJoinedDirectly)
{
    // Moved 20 units in, the third and fourth points are 6 units apart in each axis.
    storeMediumWithOutline({{0, 0}, {1500, 0}, {1500, 2400}, {1506, 2406}});
    remakeHoopModel();
    selectHoop(kMedium);
    // The corner (1500, 2400) moves to (1480, 2380) and (1506, 2406) to (1486, 2386), about 8.5
    // units apart. Although a distance of 1 is asked for, no stitch may come between them.
    const std::vector<SXYPoint> points = outlineStitches(1);
    const auto third = std::find(points.begin(), points.end(), SXYPoint{1480, 2380});
    ASSERT_NE(third, points.end());
    ASSERT_NE(third + 1, points.end());
    EXPECT_EQ(*(third + 1), (SXYPoint{1486, 2386}));
    // The long sides are joined by steps of at most 10 units.
    EXPECT_EQ(*(third - 1), (SXYPoint{1480, 2370}));
}

TEST_F(EbyDrawHoop, outlineStitches_withoutASelectedHoop_areEmpty)
{
    EXPECT_TRUE(outlineStitches(60).empty());
    selectHoop(kMedium);
    // The same call on the same data gives stitches once a hoop is selected, so the empty result
    // above comes from the missing selection alone.
    EXPECT_FALSE(outlineStitches(60).empty());
}

// No shipped hoop leaves the selection without geometry: each is made for
// every presser foot. A foot that has two hoops of its own takes only those,
// so the selected shipped hoop has no variant for it: the outline is then the
// selected hoop's rectangle in every mode, without grid, cross-hair or
// basting path; the needle marker stays.
TEST_F(EbyDrawHoop, aSelectedHoopWithoutAVariantForThePresserFoot_drawsItsRectangle_andGivesNoOutlineStitches)
{
    std::string footHoop = testsupport::readFile(std::string(VXK_SOURCE_DIR) + "/data/AppData/hoops.zip/HoopData2.xml");
    const std::size_t feet = footHoop.find("<PresserFootNames>");
    const std::size_t feetEnd = footHoop.find("</PresserFootNames>");
    const std::size_t name = footHoop.find("<HoopName>");
    ASSERT_NE(feet, std::string::npos);
    ASSERT_NE(feetEnd, std::string::npos);
    ASSERT_NE(name, std::string::npos);
    // Only the opening tag and its entries are replaced; the closing tag stays in the text. The
    // hoop then lists the foot "A" and no other.
    footHoop.replace(feet, feetEnd - feet, "<PresserFootNames><e>A</e>");
    for (const std::uint16_t id : {20, 21}) {
        std::string text = footHoop;
        // The insertion puts a prefix before the existing name, so the two copies differ in name
        // as well as in id. The offset was taken before the foot list was replaced, so it holds
        // where the name stands ahead of that list.
        text.replace(name + std::string("<HoopName>").size(), 0, "Foot" + std::to_string(id));
        testsupport::CObjectTextPersistence::instance().set("HoopData", id, text);
    }
    remakeHoopModel();
    // Selected before the foot is put on, so that the change of foot meets an existing selection.
    selectHoop(kMedium);
    // Stores the foot as the current value first and then hands the message to the model directly,
    // so a handler that looks the value up in the table already finds the new one.
    const auto wearFoot = [this](const char* foot) {
        const PARI::CParameterRef parameter(new PARI::CParameter(
            static_cast<std::uint16_t>(CUICEbyModelHoop::kParamPresserFootName), new PARI::CVariant(foot)));
        PARI::CCurrentValueTable::getInstance().store(parameter);
        PARI::CMsgPARParameterChanged changed;
        changed.setParameter(parameter);
        ui([&] { m_hoop->onMsgPARParameterChanged(changed); });
    };
    wearFoot("A");
    ui([this] {
        // Selection and geometry are separate: hasSelectedHoop() stays true while getCurrentHoop()
        // is null, and the size still comes from the selected hoop. Code that needs the outline
        // has to check for the null.
        EXPECT_TRUE(m_hoop->hasSelectedHoop());
        EXPECT_EQ(m_hoop->getCurrentHoop(), nullptr);
        EXPECT_EQ(m_hoop->getCurrentHoopSize().width, kMediumWidth);
        EXPECT_EQ(m_hoop->getCurrentHoopSize().height, kMediumHeight);
    });

    const CCoordinateMapping mapping = mediumMapping();
    const std::unique_ptr<UIF::CUIFPanel> widget = panel(100, 10, 150, 240, 0);
    const PegPoint lowerLeft = onScreen(mapping, 0, 0);
    const PegPoint upperRight = onScreen(mapping, kMediumWidth, kMediumHeight);
    const PegPoint inside = onScreen(mapping, 750, 1200);
    const PegColor grey = pegRgb(7, 7, 7);
    // Mode 5 is included on purpose: it paints nothing for a hoop with geometry, but here it draws
    // the same rectangle as the others.
    for (std::int32_t mode = 0; mode <= 5; ++mode) {
        PegBrush background;
        background.fillColor = grey;
        background.flags = PegBrush::kFill;
        background.width = 0;
        m_screen.rectangle(m_screen.getRect(), background);
        ui([&] { m_hoop->drawOutline(widget.get(), mapping, mode); });
        EXPECT_EQ(pixel(lowerLeft.x, lowerLeft.y), kBlack) << "mode " << mode;
        EXPECT_EQ(pixel(upperRight.x, upperRight.y), kBlack) << "mode " << mode;
        EXPECT_EQ(pixel(inside.x, inside.y), kWhite) << "mode " << mode;
        // One pixel right of and above the upper right corner the background must remain, so the
        // rectangle does not spill over its corner.
        EXPECT_EQ(pixel(upperRight.x + 1, upperRight.y - 1), grey) << "mode " << mode;
    }
    // On a white screen, any black or grey found next could only come from the grid or the
    // cross-hair.
    clearScreen();
    ui([&] {
        m_hoop->drawGrid(widget.get(), mapping);
        m_hoop->drawCrossHair(widget.get(), mapping);
    });
    EXPECT_FALSE(shows(kBlack));
    EXPECT_FALSE(shows(pegRgb(192, 192, 192)));
    EXPECT_TRUE(outlineStitches(60).empty());
    // The screen has not been cleared since and held no black, so the black found now is the
    // marker's.
    ui([&] { m_hoop->drawPosInHoop(widget.get(), mapping); });
    EXPECT_TRUE(shows(kBlack));

    // Back on a foot without hoops of its own, the hoop has its geometry again.
    wearFoot("");
    // No new selectHoop() is needed: the selection outlasted the foot that had no variant of it.
    ui([this] { EXPECT_NE(m_hoop->getCurrentHoop(), nullptr); });
    EXPECT_FALSE(outlineStitches(60).empty());
}

}  // namespace
}  // namespace ebydrawtest
