// Hoop geometry: the even-odd test, the edge equations, the three-position hoop and the hoop manager's sets.
#include "XYFixture.h"

#include "HGD/CGrandorHoop.h"
#include "HGD/CHoop.h"
#include "HGD/CHoopMgr.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

namespace xytest {
namespace {

// Builds hoop descriptions as XML text, stores them through the fixture and checks what the hoop
// classes make of them. The text builders feed one another: square gives outline lines, feet gives
// presser foot entries, hoopText wraps both, and grandorText nests three cut-down hoopText results
// in a fourth. The first geometry tests fill a CHoop by hand, while the others store descriptions
// and then construct a CHoopMgr, which loads them in its constructor. The order matters: a
// description stored after that is only picked up when getHoop asks for its id. The last two tests
// use shipped hoop files instead of built text.
struct SLine {
    int sx, sy, ex, ey;
};

// A stored hoop description: `body` is placed after the common attributes.
std::string hoopText(const char* type, int id, const std::string& name, const std::string& presserFeet, int hardwareId,
                     int basic, int width, int height, const std::vector<SLine>& outline, const std::string& tail = "")
{
    // Nothing is escaped on the way in: presserFeet and tail have to be finished markup, and name
    // must hold no XML special characters.
    std::ostringstream text;
    text << "<root><" << type << " ID=\"" << id << "\" VERSION=\"0\"><HoopName>" << name
         << "</HoopName><PathButton></PathButton><HelpText>w4981</HelpText><PresserFootNames>" << presserFeet
         << "</PresserFootNames><HardwareId>" << hardwareId << "</HardwareId><Basic>" << basic << "</Basic><Size><X>"
         << width << "</X><Y>" << height
         << "</Y></Size><VerticalOffset>0</VerticalOffset><StartPoint><X>0</X><Y>0</Y></StartPoint>"
            "<BobbinChange><X>0</X><Y>0</Y></BobbinChange><HoopCentre><X>0</X><Y>0</Y></HoopCentre><Outline><Color>0</"
            "Color><Lines>";
    for (const SLine& line : outline) {
        text << "<e><Element v=\"CLine\"><StartPoint><X>" << line.sx << "</X><Y>" << line.sy
             << "</Y></StartPoint><EndPoint><X>" << line.ex << "</X><Y>" << line.ey << "</Y></EndPoint></Element></e>";
    }
    text << "</Lines></Outline>";
    // The grids and the cross hair are written with no lines in them, so the outline is the only
    // geometry a test hoop carries.
    for (const char* collection : {"GridVertical", "GridHorizontal", "CrossHair"}) {
        text << "<" << collection << "><Color>0</Color><Lines></Lines></" << collection << ">";
    }
    text << tail << "</" << type << "></root>";
    return text.str();
}

// Gives four lines from the corner (x, y) along the low Y side, up the high X side, back, and down
// again. Each line starts where the one before it ends, so the outline is closed, which an
// even-odd count needs.
std::vector<SLine> square(int x, int y, int size)
{
    return {
        {x, y, x + size, y}, {x + size, y, x + size, y + size}, {x + size, y + size, x, y + size}, {x, y + size, x, y}};
}

// One entry is written per name, so feet({""}) is not empty text but a single "<e></e>". That
// empty name marks a hoop for any presser foot; positionBody passes plain "" instead, which lists
// no foot at all.
std::string feet(std::initializer_list<const char*> names)
{
    std::string text;
    for (const char* name : names) {
        text += std::string("<e>") + name + "</e>";
    }
    return text;
}

// The body of one position hoop inside a three-position description.
std::string positionBody(const std::string& name, const std::vector<SLine>& outline)
{
    // The type name, id and hardware id given here are throwaway values: the wrapper with the
    // first two is cut off below, and the hardware id stays 0 for each position.
    const std::string whole = hoopText("X", 0, name, "", 0, 0, 100, 100, outline);
    const std::size_t begin = whole.find("<HoopName>");
    // The search includes "</root>" because "</X>" alone also closes the X coordinates, and the
    // cut would then end inside the size.
    const std::size_t end = whole.find("</X></root>");
    return whole.substr(begin, end - begin);
}

// Three positions stacked: lower 0..100, middle 50..150, upper 100..200 in Y.
std::string grandorText(int id, int lowerId, int middleId, int upperId)
{
    const std::string tail = "<MiddleHoopId>" + std::to_string(middleId) + "</MiddleHoopId><MiddleHoop>" +
                             positionBody("Middle", square(0, 50, 100)) + "</MiddleHoop><UpperHoopId>" +
                             std::to_string(upperId) + "</UpperHoopId><UpperHoop>" +
                             positionBody("Upper", square(0, 100, 100)) + "</UpperHoop><LowerHoopId>" +
                             std::to_string(lowerId) + "</LowerHoopId><LowerHoop>" +
                             positionBody("Lower", square(0, 0, 100)) + "</LowerHoop>";
    // The whole hoop's own outline covers only 0..100 in Y although its size is 200 high. A point
    // such as (50, 175) can therefore be found only through a position, not through this outline.
    return hoopText("GrandorHoopData", id, "Grandor", feet({""}), 5, 0, 100, 200, square(0, 0, 100), tail);
}

class HoopGeometry : public XYFixture {};

TEST_F(HoopGeometry, squareOutline_evenOddInsideTest)
{
    HGD::CHoop hoop(1);
    for (const SLine& line : square(0, 0, 100)) {
        hoop.getOutline().addLine(HGD::CPoint(static_cast<std::int16_t>(line.sx), static_cast<std::int16_t>(line.sy)),
                                  HGD::CPoint(static_cast<std::int16_t>(line.ex), static_cast<std::int16_t>(line.ey)));
    }
    struct SCase {
        std::int16_t x, y;
        bool inside;
    };
    // The left and bottom edges are outside, the right and top ones inside.
    const SCase cases[] = {{50, 50, true}, {150, 50, false}, {0, 50, false},  {100, 50, true},
                           {50, 0, false}, {50, 100, true},  {-1, 50, false}, {50, 101, false}};
    // The id lookup has to agree with the inside test: it gives the hoop's own id, 1, for a point
    // inside and 0 for a point outside.
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.x) + "," + std::to_string(item.y));
        EXPECT_EQ(hoop.isInside(item.x, item.y), item.inside);
        EXPECT_EQ(hoop.getHoopIdAt(HGD::CPoint(item.x, item.y)), item.inside ? 1 : 0);
    }
    EXPECT_FALSE(HGD::CHoop(2).isInside(0, 0)) << "an empty outline holds nothing";
}

// Each edge is a normal (a, b) of length 1000 and a distance c scaled by the same 1000, measured
// from the middle of the hoop's size. For 100 x 100 the middle is (50, 50), so the line y = 0 is
// 50 away and c is 50000; a vertical offset of 20 makes that 70 and 70000.
TEST_F(HoopGeometry, edgeEquations_ofAxisParallelAndDiagonalLines)
{
    struct SCase {
        SLine line;
        int verticalOffset;
        int c, a, b;
    };
    // The normal points away from the middle whichever way the line is drawn: y = 0 and y = 100
    // both run left to right, yet b is -1000 for one and 1000 for the other. A diagonal through
    // the middle has c = 0 and no outer side, so there the drawing direction decides, and
    // reversing the line swaps the signs. 707 is 1000 divided by the square root of 2.
    const SCase cases[] = {
        {{0, 0, 100, 0}, 0, 50000, 0, -1000},    {{100, 0, 100, 100}, 0, 50000, 1000, 0},
        {{0, 0, 100, 100}, 0, 0, -707, 707},     {{100, 100, 0, 0}, 0, 0, 707, -707},
        {{0, 100, 100, 100}, 0, 50000, 0, 1000}, {{0, 0, 100, 0}, 20, 70000, 0, -1000},
        {{0, 100, 0, 0}, 0, 50000, -1000, 0},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.line.sx) + "," + std::to_string(item.line.sy) + "->" +
                     std::to_string(item.line.ex) + "," + std::to_string(item.line.ey));
        // A new hoop for each case keeps the edge list at exactly one entry.
        HGD::CHoop hoop(1);
        hoop.setSize(HGD::CPoint(100, 100));
        hoop.setVerticalOffset(item.verticalOffset);
        hoop.getOutline().addLine(
            HGD::CPoint(static_cast<std::int16_t>(item.line.sx), static_cast<std::int16_t>(item.line.sy)),
            HGD::CPoint(static_cast<std::int16_t>(item.line.ex), static_cast<std::int16_t>(item.line.ey)));
        // Size and offset are set before this call because the distances depend on both.
        hoop.computeEdgeLines();
        ASSERT_EQ(hoop.getEdges().size(), 1U);
        EXPECT_EQ(hoop.getEdges()[0].distanceC, item.c);
        EXPECT_EQ(hoop.getEdges()[0].normalA, item.a);
        EXPECT_EQ(hoop.getEdges()[0].normalB, item.b);
    }
}

TEST_F(HoopGeometry, storedDescriptionsFromOutside_areReportedNotAsserted)
{
    struct SCase {
        const char* what;
        std::string text;
        const char* error;
        bool loads;
    };
    std::string unknown = hoopText("HoopData", 3, "Odd", feet({""}), 1, 0, 100, 100, square(0, 0, 100));
    // Nine is the length of v="CLine" with its quotes. Only the first of the four outline lines is
    // changed, so a single unknown element is enough to refuse the description.
    unknown.replace(unknown.find("v=\"CLine\""), 9, "v=\"CCircle\"");
    const SCase cases[] = {
        {"coinciding points", hoopText("HoopData", 3, "Dot", feet({""}), 1, 0, 100, 100, {{50, 50, 50, 50}}),
         "EBY/Error/Default> HoopData 3: an outline line has coinciding points (50, 50)", true},
        // The serialisation refuses the whole description: it does not load.
        {"unknown element", unknown, "EBY/Error/Default> HoopData 3: unknown element type \"CCircle\" is left out",
         false},
    };
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.what);
        setStoredObject("HoopData", 3, item.text);
        // Tracing starts before the manager exists, since the errors are reported while its
        // constructor loads the hoops.
        beginTrace();
        HGD::CHoopMgr manager;
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find(item.error), std::string::npos) << trace;
        // A line of no length is reported but the hoop stays usable, whereas the unknown element
        // leaves no hoop under id 3.
        EXPECT_EQ(manager.getHoop(3) != nullptr, item.loads);
    }
}

TEST_F(HoopGeometry, getHoopZero_isNull)
{
    setStoredObject("HoopData", 1, hoopText("HoopData", 1, "Small", feet({""}), 1, 1, 100, 100, square(0, 0, 100)));
    HGD::CHoopMgr manager;
    EXPECT_EQ(manager.getHoop(0), nullptr);
    EXPECT_EQ(manager.getHoopCount(), 1U);
    EXPECT_EQ(manager.getHoop(9), nullptr) << "no description of the id";
}

TEST_F(HoopGeometry, findHoop_looksOnlyAmongTheLoadedHoops)
{
    setStoredObject("HoopData", 1, hoopText("HoopData", 1, "Small", feet({""}), 1, 1, 100, 100, square(0, 0, 100)));
    HGD::CHoopMgr manager;
    // Stored after the manager loaded: only `getHoop` asks for it.
    setStoredObject("HoopData", 9, hoopText("HoopData", 9, "Late", feet({""}), 9, 1, 10, 10, square(0, 0, 10)));
    EXPECT_EQ(manager.findHoop(1), manager.getHoop(1));
    EXPECT_NE(manager.findHoop(1), nullptr);
    EXPECT_EQ(manager.findHoop(0), nullptr);
    // This has to come before getHoop(9) below, which loads the hoop and keeps it, so that
    // findHoop then returns the same object.
    EXPECT_EQ(manager.findHoop(9), nullptr);
    EXPECT_EQ(manager.findHoop(77), nullptr);
    ASSERT_NE(manager.getHoop(9), nullptr);
    EXPECT_EQ(manager.findHoop(9), manager.getHoop(9));
}

TEST_F(HoopGeometry, threePositionHoop_entersAndLinksItsPositions)
{
    setStoredObject("GrandorHoopData", 20, grandorText(20, 21, 22, 23));
    HGD::CHoopMgr manager;
    // One stored description enters four hoops: the whole one under 20 and its positions under 21,
    // 22 and 23.
    EXPECT_EQ(manager.getHoopCount(), 4U);
    // Found without loading: a stored description under 22 would not be asked for.
    setStoredObject("HoopData", 22, hoopText("HoopData", 22, "Other", feet({""}), 9, 0, 10, 10, square(0, 0, 10)));
    HGD::CHoop* middle = manager.getHoop(22);
    ASSERT_NE(middle, nullptr);
    // The name tells the two candidates for id 22 apart: "Middle" is the position already entered,
    // "Other" the description stored later.
    EXPECT_EQ(middle->getHoopName(), "Middle");
    ASSERT_NE(middle->getFirstLinkedHoop(), nullptr);
    ASSERT_NE(middle->getSecondLinkedHoop(), nullptr);
    // Each position links to the other two. The middle one has the upper first and the lower
    // second; the outer ones have the middle first and the opposite end second. The whole hoop has
    // no first link.
    EXPECT_EQ(middle->getFirstLinkedHoop()->getObjectId(), 23);
    EXPECT_EQ(middle->getSecondLinkedHoop()->getObjectId(), 21);
    HGD::CHoop* upper = manager.getHoop(23);
    HGD::CHoop* lower = manager.getHoop(21);
    ASSERT_NE(upper, nullptr);
    ASSERT_NE(lower, nullptr);
    EXPECT_EQ(upper->getFirstLinkedHoop(), middle);
    EXPECT_EQ(upper->getSecondLinkedHoop(), lower);
    EXPECT_EQ(lower->getFirstLinkedHoop(), middle);
    EXPECT_EQ(lower->getSecondLinkedHoop(), upper);

    auto* grandor = dynamic_cast<HGD::CGrandorHoop*>(manager.getHoop(20));
    ASSERT_NE(grandor, nullptr);
    EXPECT_EQ(grandor->getFirstLinkedHoop(), nullptr);
    struct SCase {
        std::int16_t x, y;
        std::uint16_t id;
    };
    // (50, 75) lies in the lower and the middle position: the lower one wins.
    const SCase cases[] = {{50, 25, 21}, {50, 75, 21}, {50, 125, 22}, {50, 175, 23}, {50, 250, 0}};
    for (const SCase& item : cases) {
        SCOPED_TRACE(std::to_string(item.y));
        EXPECT_EQ(grandor->getHoopIdAt(item.x, item.y), item.id);
        EXPECT_EQ(grandor->isInside(HGD::CPoint(item.x, item.y)), item.id != 0);
    }
    // The test never calls computeEdgeLines, so these edges show that loading computes them for
    // the nested positions too.
    EXPECT_EQ(grandor->getLowerHoop().getEdges().size(), 4U) << "each position has its edges";
}

TEST_F(HoopGeometry, hoopSets_fallBackToHoopsForAnyPresserFoot)
{
    setStoredObject("HoopData", 1, hoopText("HoopData", 1, "Any", feet({""}), 1, 0, 100, 100, square(0, 0, 100)));
    // Despite its name this hoop lists both "A" and "B". That makes "A" a foot with one hoop and
    // "B" a foot with two, the two sides of the fallback rule.
    setStoredObject("HoopData", 2,
                    hoopText("HoopData", 2, "OnlyA", feet({"A", "B"}), 2, 0, 100, 100, square(0, 0, 100)));
    setStoredObject("HoopData", 3, hoopText("HoopData", 3, "OnlyB", feet({"B"}), 3, 0, 100, 100, square(0, 0, 100)));
    HGD::CHoopMgr manager;
    // "A" is listed by one hoop: the hoops for any presser foot join it.
    EXPECT_NE(manager.getHoopByName("OnlyA", "A"), nullptr);
    EXPECT_NE(manager.getHoopByName("Any", "A"), nullptr);
    EXPECT_NE(manager.getHoopByHardwareId(1, "A"), nullptr);
    // "B" is listed by two: it keeps its own.
    EXPECT_EQ(manager.getHoopByName("Any", "B"), nullptr);
    EXPECT_EQ(manager.getHoopSet("B").getHoopsByName().size(), 2U);
    // A name no hoop lists gets the hoops for any presser foot only.
    EXPECT_EQ(manager.getHoopSet("C").getHoopsByName().size(), 1U);
    // The addresses are compared, not the contents: a second request must return the same set.
    EXPECT_EQ(&manager.getHoopSet("A"), &manager.getHoopSet("A")) << "made once";
}

TEST_F(HoopGeometry, basicHoopsOfOneArea_keepTheLowerId)
{
    // The map is keyed by width times height from the stored size, not by the outline, which is
    // the same for all four. 200 x 50 and 100 x 100 both give 10000 and collide, and id 4 wins
    // over 7 although it is stored later. "Plain" is not basic and gets no entry.
    setStoredObject("HoopData", 7, hoopText("HoopData", 7, "Wide", feet({""}), 7, 1, 200, 50, square(0, 0, 100)));
    setStoredObject("HoopData", 4, hoopText("HoopData", 4, "Square", feet({""}), 4, 1, 100, 100, square(0, 0, 100)));
    setStoredObject("HoopData", 5, hoopText("HoopData", 5, "Big", feet({""}), 5, 1, 300, 300, square(0, 0, 100)));
    setStoredObject("HoopData", 6, hoopText("HoopData", 6, "Plain", feet({""}), 6, 0, 10, 10, square(0, 0, 100)));
    HGD::CHoopMgr manager;
    const auto& byArea = manager.getBasicHoopsBySize("");
    ASSERT_EQ(byArea.size(), 2U);
    EXPECT_EQ(byArea.at(10000)->getObjectId(), 4);
    // 300 x 300 gives 90000, which does not fit 16 bits, so the key has to be wider than the
    // coordinates.
    EXPECT_EQ(byArea.at(90000)->getObjectId(), 5);
}

TEST_F(HoopGeometry, shippedHoops_loadForTheEmptyPresserFoot)
{
    for (const int id : {2, 5, 13, 15}) {
        setStoredObject("HoopData", static_cast<std::uint16_t>(id),
                        shippedFile("hoops.zip/HoopData" + std::to_string(id) + ".xml"));
    }
    setStoredObject("GrandorHoopData", 9, shippedFile("hoops.zip/GrandorHoopData9.xml"));
    HGD::CHoopMgr manager;
    struct SCase {
        std::uint32_t hardwareId;
        const char* name;
    };
    const SCase cases[] = {{2, "Medor"}, {5, "Medium"}, {9, "Grandor"}, {13, "Small"}, {15, "Oval"}};
    for (const SCase& item : cases) {
        HGD::CHoop* hoop = manager.getHoopByHardwareId(item.hardwareId, "");
        ASSERT_NE(hoop, nullptr) << item.name;
        EXPECT_EQ(hoop->getHoopName(), item.name);
        // Both lookups must lead to the same object, so the pointers are compared.
        EXPECT_EQ(manager.getHoopByName(item.name, ""), hoop);
    }
    // The positions under ids of their own, beyond the hoops' codes.
    for (const auto& [id, position] :
         {std::pair<std::uint16_t, const char*>{16, "GrandorLower"}, {17, "GrandorMiddle"}, {18, "GrandorUpper"}}) {
        ASSERT_NE(manager.getHoop(id), nullptr) << position;
        EXPECT_EQ(manager.getHoop(id)->getHoopName(), position);
    }
    EXPECT_EQ(manager.getHoop(9)->getHoopName(), "Grandor");
    HGD::CHoop* small = manager.getHoopByName("Small", "");
    EXPECT_TRUE(small->isInside(small->getHoopCentre()));
    EXPECT_TRUE(small->isInside(small->getStartPoint()));
    EXPECT_EQ(small->getEdges().size(), 4U);
    EXPECT_EQ(manager.getBasicHoopsBySize("").size(), 3U);
}

// The three-position hoop's positions name the whole hoop's feet and not the empty name: with "26" or "40C" on, the
// position codes 7 and 11 find the lower and upper position and 9 the whole hoop; for any other foot (the empty
// name's set) the codes 7 and 11 find none, and the empty name's set, which the hoop choice lists, holds no position.
TEST_F(HoopGeometry, shippedPositions_areInTheSetsOfTheWholeHoopsFeetOnly)
{
    for (const int id : {2, 5, 13, 15}) {
        setStoredObject("HoopData", static_cast<std::uint16_t>(id),
                        shippedFile("hoops.zip/HoopData" + std::to_string(id) + ".xml"));
    }
    setStoredObject("GrandorHoopData", 9, shippedFile("hoops.zip/GrandorHoopData9.xml"));
    HGD::CHoopMgr manager;
    struct SCase {
        const char* foot;
        std::uint32_t code;
        const char* hoop;
    };
    // A null hoop name means that the lookup must find nothing. "A" with code 9 still finds the
    // whole hoop, while the positions stay hidden from that foot.
    const SCase cases[] = {
        {"26", 7, "GrandorLower"},   {"26", 9, "Grandor"}, {"26", 11, "GrandorUpper"}, {"40C", 7, "GrandorLower"},
        {"40C", 11, "GrandorUpper"}, {"", 7, nullptr},     {"", 9, "Grandor"},         {"", 11, nullptr},
        {"A", 7, nullptr},           {"A", 9, "Grandor"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::string(c.foot) + " " + std::to_string(c.code));
        const HGD::CHoop* hoop = manager.getHoopByHardwareId(c.code, c.foot);
        if (c.hoop == nullptr) {
            EXPECT_EQ(hoop, nullptr);
        } else {
            ASSERT_NE(hoop, nullptr);
            EXPECT_EQ(hoop->getHoopName(), c.hoop);
        }
    }
    for (const auto& [name, hoop] : manager.getHoopSet("").getHoopsByName()) {
        // Searching backwards from position 0 can match only at the start, so this is a prefix
        // test. "Grandor" itself is allowed; a longer name such as "GrandorLower" fails.
        EXPECT_EQ(name.rfind("Grandor", 0) == 0 && name != "Grandor", false) << name << " is offered for any foot";
    }
}

}  // namespace
}  // namespace xytest
