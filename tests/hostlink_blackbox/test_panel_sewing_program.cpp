// A user sews from the simulator panel alone, no host parameter broadcast: the panel's presser-foot button lowers the
// foot, the shipped patterns load by name and the pedal sews them stitch for stitch as they are drawn; the stitch
// counter rises by the turns of the shaft, the fabric area shows the seam, and a raised foot shows its pop-up.
#include "PanelSewingProgramTest.h"

#include "MachineScreen.h"

#include "kit/PegPng.h"
#include "os/CSettingsStore.h"
#include "support/screen/ScreenCompare.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <cstring>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

// The fabric area under the needle, and its clear button's cross in the upper right corner.
constexpr int kFabricLeft = 385, kFabricTop = 530, kFabricWidth = 116, kFabricHeight = 190;
constexpr int kClearX = 484, kClearY = 546;
constexpr int kCrossLeft = 470, kCrossBottom = 562;

// The seam's pixels in the fabric area (the cross left out): its stitch points (black) and its thread (white).
struct SSeamPixels {
    std::size_t black{0};
    std::size_t white{0};
};

SSeamPixels seamPixels(const hostlink::SSnapshot& shot)
{
    SSeamPixels seam;
    for (int y = kFabricTop; y < kFabricTop + kFabricHeight; ++y) {
        for (int x = kFabricLeft; x < kFabricLeft + kFabricWidth; ++x) {
            if (x >= kCrossLeft && y < kCrossBottom) {
                continue;
            }
            const std::size_t at = (static_cast<std::size_t>(y) * shot.width + static_cast<std::size_t>(x)) * 4;
            const auto blue = static_cast<std::uint8_t>(shot.pixels[at]);
            const auto green = static_cast<std::uint8_t>(shot.pixels[at + 1]);
            const auto red = static_cast<std::uint8_t>(shot.pixels[at + 2]);
            seam.black += red == 0 && green == 0 && blue == 0 ? 1 : 0;
            seam.white += red == 255 && green == 255 && blue == 255 ? 1 : 0;
        }
    }
    return seam;
}

std::string loadByName(const std::string& name)
{
    return element("CCmdSWCLoadNewCombination",
                   "<DeviceName>SEW_PC_CARD</DeviceName><ParamName>VXK_CATALOG_NODE_NAME</ParamName>" +
                       variant("ParamValue", 4, name));
}

// Whether `values` run through `pass` again and again, starting anywhere in it.
::testing::AssertionResult followsCyclically(const std::vector<double>& values, const std::vector<double>& pass)
{
    for (std::size_t offset = 0; offset < pass.size(); ++offset) {
        bool same = true;
        for (std::size_t at = 0; at < values.size() && same; ++at) {
            same = std::fabs(values[at] - pass[(at + offset) % pass.size()]) < 1e-6;
        }
        if (same) {
            return ::testing::AssertionSuccess();
        }
    }
    return ::testing::AssertionFailure() << ::testing::PrintToString(values) << " does not repeat "
                                         << ::testing::PrintToString(pass);
}

class PanelSewingProgram : public PanelSewingProgramTest {
protected:
    void load(const std::string& name)
    {
        const std::size_t supplies = countLines(kSupplyStarted);
        ASSERT_EQ(runFile("load.xml", loadByName(name)), "onCmdExecuterSuccessful");
        ASSERT_TRUE(listenUntil([this, supplies] { return countLines(kSupplyStarted) > supplies; }));
    }
    // The panel's start/stop key pressed or released, as its button sends it: the safety circuit's key sense, then
    // the key.
    bool startStopKey(bool pressed)
    {
        const std::string value = pressed ? "1" : "0";
        return HostLinkProgramTest::inject(*m_host, "CMsgPFEChangeItemValue",
                                           "<itemId>\"SCKeySenseActive\"</itemId><value>" + value + " </value>") &&
               HostLinkProgramTest::inject(*m_host, "CMsgUICSimKeyStateChanged",
                                           "<KeyCode>4 </KeyCode><PressedState>" + value + " </PressedState>");
    }
    // The foot lowered by the panel and "Straight.usd" loaded.
    void readyToSewStraight()
    {
        ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
        ASSERT_NO_FATAL_FAILURE(load("Straight.usd"));
        listen(300);
    }
};

// A user's walk: the foot down by the panel, "Straight.usd", the pedal for 2 s.
TEST_F(PanelSewingProgram, footDownByThePanel_thePedalSewsEven25mmStitches_theCounterRisesByTheTurns_theFabricShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(readyToSewStraight());
    const std::int32_t before = stitchCounter();
    const std::size_t start = lineCount();
    ASSERT_NO_FATAL_FAILURE(sewWithThePedal(1, 2000));

    const std::size_t turns = turnsSince(start);
    if (turns == 0 && watchdogStopped()) {
        GTEST_SKIP() << kTooLoaded;
    }
    ASSERT_GT(turns, 0U) << "the shaft turned";
    // Every stitch the distributor handed the feed, and every stroke the feed took, is 2.5 mm.
    std::size_t stitches = 0;
    for (const std::string& line : linesSince(start)) {
        if (line.find("CSwcAxisFabricFeedY::doMove(") != std::string::npos) {
            ++stitches;
            EXPECT_NE(line.find("doMove( 2.500 )"), std::string::npos) << line;
        }
        if (line.find("CMsgFFYSetWorkFeedMm/Info/Out>") != std::string::npos) {
            EXPECT_EQ(valueAfter(line, " FeedMm="), "2.500000e+00") << line;
        }
    }
    EXPECT_EQ(stitches, turns);
    // The stitch trace names the combination and the pattern it sews: "Straight", pattern 0 of segment 0.
    std::size_t titles = 0;
    for (const std::string& line : linesSince(start)) {
        if (line.find("-------- Title: ") != std::string::npos) {
            ++titles;
            EXPECT_NE(line.find("-------- Title: Straight"), std::string::npos) << line;
        }
        if (line.find("   ScaleY ") != std::string::npos) {
            EXPECT_NE(line.find(">    0    0 "), std::string::npos) << line;
        }
    }
    EXPECT_GT(titles, 0U);
    // The counter is published once the machine stands, risen by the turns: no stitch is lost.
    EXPECT_TRUE(counterRoseByTheTurns(before, turns));

    // The seam in the fabric area: a stitch point (black) every 10 pixels, white thread between them.
    const std::optional<hostlink::SSnapshot> shot = snapshot();
    ASSERT_TRUE(shot.has_value());
    const SSeamPixels seam = seamPixels(*shot);
    const std::size_t shown = std::min<std::size_t>(turns, 10);
    EXPECT_GE(seam.black, shown);
    EXPECT_GE(seam.white, 8 * (shown - 1));
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

// The cross in the fabric area's corner clears the seam sewn: the area looks as it did before the first stitch.
TEST_F(PanelSewingProgram, theFabricAreasCross_clearsTheSeamSewn)
{
    ASSERT_NO_FATAL_FAILURE(readyToSewStraight());
    const std::optional<hostlink::SSnapshot> bare = snapshot();
    ASSERT_TRUE(bare.has_value());
    const SSeamPixels before = seamPixels(*bare);
    const std::size_t start = lineCount();
    ASSERT_NO_FATAL_FAILURE(sewWithThePedal(3, 1000));
    if (turnsSince(start) == 0 && watchdogStopped()) {
        GTEST_SKIP() << kTooLoaded;
    }
    ASSERT_GT(turnsSince(start), 1U) << "the shaft turned";
    const std::optional<hostlink::SSnapshot> sewn = snapshot();
    ASSERT_TRUE(sewn.has_value());
    const SSeamPixels seam = seamPixels(*sewn);
    ASSERT_GT(seam.black, before.black) << "the stitch points are shown";
    ASSERT_GT(seam.white, before.white) << "the thread is shown";

    ASSERT_TRUE(tapPanel(kClearX, kClearY));
    std::optional<hostlink::SSnapshot> cleared;
    EXPECT_TRUE(listenUntil([&] {
        cleared = snapshot();
        return cleared.has_value() && seamPixels(*cleared).black == before.black &&
               seamPixels(*cleared).white == before.white;
    }));
    ASSERT_TRUE(cleared.has_value());
    EXPECT_EQ(seamPixels(*cleared).black, before.black);
    EXPECT_EQ(seamPixels(*cleared).white, before.white);
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

// The start/stop key held sews without the pedal once it has been held long enough (two seconds in Sewing), at the
// slider's speed; pressed again, it stops the machine.
TEST_F(PanelSewingProgram, theStartStopKeyHeld_sewsWithoutThePedal_pressedAgainItStops)
{
    ASSERT_NO_FATAL_FAILURE(readyToSewStraight());
    const std::optional<hostlink::SSnapshot> bare = snapshot();
    ASSERT_TRUE(bare.has_value());
    const std::size_t start = lineCount();
    ASSERT_TRUE(startStopKey(true));
    const bool turned =
        listenUntil([&] { return turnsSince(start) > 0 || watchdogStopped(); }, kStartLimitMs) && turnsSince(start) > 0;
    ASSERT_TRUE(startStopKey(false));
    if (!turned && watchdogStopped()) {
        GTEST_SKIP() << kTooLoaded;
    }
    ASSERT_TRUE(turned) << "the shaft turned while the key was held";
    // Released, the machine sews on until the key is pressed again.
    listenUntil([&] { return turnsSince(start) >= 3 || watchdogStopped(); });
    EXPECT_GE(turnsSince(start), 3U);
    ASSERT_TRUE(startStopKey(true));
    ASSERT_TRUE(startStopKey(false));
    ASSERT_TRUE(listenUntil([&] { return shaftStandsSince(start); })) << "the second press stops the shaft";
    const std::size_t turns = turnsSince(start);
    listen(1000);
    EXPECT_EQ(turnsSince(start), turns) << "the shaft stands";
    const std::optional<hostlink::SSnapshot> sewn = snapshot();
    ASSERT_TRUE(sewn.has_value());
    EXPECT_GT(seamPixels(*sewn).black, seamPixels(*bare).black) << "the fabric shows the seam";
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

// With the foot up the pedal brings the pop-up that asks to lower it and the shaft stays; the panel's button lowers
// the foot, the pop-up goes, and the next press of the pedal sews.
TEST_F(PanelSewingProgram, footUp_thePedalShowsTheLowerFootPopup_thePanelsFootButtonClosesIt_thePedalThenSews)
{
    ASSERT_TRUE(listenUntil([this] { return footIs("1"); })) << "the foot starts up";
    ASSERT_TRUE(subscribe("CMsgCCVConditionItemViolated"));
    // A subscription is made sure of with a refused injection, an Error line of its own: the lines from then on.
    ASSERT_TRUE(listenUntil([this] { return countLines("Refused injected message") > 0; }));
    const std::size_t first = lineCount();
    ASSERT_NO_FATAL_FAILURE(load("Straight"));
    // The sewing screen with the pattern loaded and nothing over it. While the references are refreshed
    // (UPDATE_REFS=1) the screen as it stands once the load has settled is compared with it, and a screen that
    // differs is written beside the reference (look at both) and fails.
    const std::string alonePath = std::string(VXK_PROGRAM_REF_DIR) + "/sewing_straight.png";
    if (testsupport::refreshingReferences()) {
        listen(CMachineScreen::kWaitMs);
        const std::optional<hostlink::SSnapshot> shot = snapshot();
        ASSERT_TRUE(shot.has_value());
        const std::optional<PegPicture> reference = pegReadPictureFile(alonePath);
        const bool matched = reference.has_value() && reference->width == CMachineScreen::kWidth &&
                             reference->height >= CMachineScreen::kHeight &&
                             CMachineScreen::firstDifferentRow(*shot, *reference, CMachineScreen::kHeight) < 0;
        ASSERT_TRUE(testsupport::referenceVerdict(
            alonePath, matched, "the sewing screen differs from sewing_straight.png",
            [&](const std::string& newPath) { return bool(CMachineScreen::writeReference(*shot, newPath)); }));
    }
    const std::optional<PegPicture> aloneReference = pegReadPictureFile(alonePath);
    ASSERT_TRUE(aloneReference.has_value());
    // Whether the machine screen shows the sewing area alone (true) or something over it.
    const auto showsTheSewingArea = [&](bool alone) {
        return listenUntil(
            [&] {
                const std::optional<hostlink::SSnapshot> shot = snapshot();
                return shot.has_value() && (CMachineScreen::firstDifferentRow(*shot, *aloneReference,
                                                                              CMachineScreen::kHeight) < 0) == alone;
            },
            CMachineScreen::kWaitMs);
    };
    ASSERT_TRUE(showsTheSewingArea(true));
    const std::size_t start = lineCount();
    bool violated = false;
    // A press that brings nothing is made again, as in `sewWithThePedal`: on a computer loaded far beyond its cores
    // the foot control's sensor may miss one.
    for (int press = 0; press < kPresses && !violated && !watchdogStopped(); ++press) {
        if (press > 0) {
            ASSERT_TRUE(tapPanel(kPedalX, kPedalY));
            listen(600);
        }
        ASSERT_TRUE(tapPanel(kPedalX, kPedalY));
        listenUntil(
            [&] {
                for (const std::string& text : takeForwarded("CMsgCCVConditionItemViolated")) {
                    violated = violated || text.find("PresserFootLowered") != std::string::npos;
                }
                return violated || watchdogStopped();
            },
            kStartLimitMs);
    }
    ASSERT_TRUE(violated || watchdogStopped()) << "the pedal brings the pop-up";
    if (!violated) {
        GTEST_SKIP() << kTooLoaded;
    }
    EXPECT_TRUE(showsTheSewingArea(false)) << "the pop-up shows over the sewing area";
    listen(1000);
    EXPECT_EQ(turnsSince(start), 0U) << "the shaft stays";

    ASSERT_TRUE(tapPanel(kFootButtonX, kFootButtonY));
    ASSERT_TRUE(listenUntil([this] { return footIs("0"); }));
    EXPECT_TRUE(showsTheSewingArea(true)) << "the pop-up goes";
    // A new press of the pedal sews.
    ASSERT_TRUE(tapPanel(kPedalX, kPedalY));
    listen(600);
    const std::int32_t before = stitchCounter();
    const std::size_t pressed = lineCount();
    ASSERT_NO_FATAL_FAILURE(sewWithThePedal(3, 0));
    const std::size_t turns = turnsSince(pressed);
    EXPECT_TRUE(counterRoseByTheTurns(before, turns));
    EXPECT_EQ(errorLines(first), std::vector<std::string>{});
    if (turns < 3 && watchdogStopped()) {
        GTEST_SKIP() << kTooLoaded;
    }
    EXPECT_GE(turns, 3U);
}

// A shipped sample: its name as the file browser shows it, and one pass of its stitches as it is drawn, the
// needle's position and the stitch's length in mm each.
struct SSample {
    const char* name;
    std::vector<double> needleMm;
    std::vector<double> lengthMm;
};

std::vector<double> repeated(std::initializer_list<double> values, int times)
{
    std::vector<double> all;
    for (int time = 0; time < times; ++time) {
        all.insert(all.end(), values);
    }
    return all;
}

std::vector<double> joined(std::initializer_list<std::vector<double>> parts)
{
    std::vector<double> all;
    for (const std::vector<double>& part : parts) {
        all.insert(all.end(), part.begin(), part.end());
    }
    return all;
}

const std::vector<SSample>& samples()
{
    static const std::vector<SSample> table = {
        {"Straight", repeated({0.0}, 9), repeated({2.5}, 9)},
        {"Zigzag", {2.0, -2.0}, {0.5, 0.5}},
        {"Wave", {1.0, 2.0, 3.0, 2.0, 1.0, 0.0, -1.0, -2.0, -3.0, -2.0, -1.0, 0.0}, repeated({0.5}, 12)},
        // The left bead forward, a bar tack, the right bead backward, a bar tack.
        {"Buttonhole",
         joined({repeated({-1.5, -2.5}, 4),
                 {2.5, -2.5, 2.5, -2.5, 2.5},
                 repeated({1.5, 2.5}, 4),
                 {-2.5, 2.5, -2.5, 2.5, -2.5}}),
         joined({repeated({0.4}, 8), repeated({0.0}, 5), repeated({-0.4}, 8), repeated({0.0}, 5)})},
    };
    return table;
}

class PanelSewingSamples : public PanelSewingProgram, public ::testing::WithParamInterface<std::size_t> {};

TEST_P(PanelSewingSamples, theSampleIsSewnAsItIsDrawn_needlePositionsAndStitchLengthsRepeatItsPass)
{
    const SSample& sample = samples()[GetParam()];
    SCOPED_TRACE(sample.name);
    ASSERT_EQ(sample.needleMm.size(), sample.lengthMm.size());
    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    ASSERT_NO_FATAL_FAILURE(load(sample.name));
    const std::int32_t before = stitchCounter();
    const std::size_t start = lineCount();
    // Two passes of the pattern and the turns the stitches take to reach the steppers.
    const std::size_t wanted = 2 * sample.needleMm.size() + 3;
    ASSERT_NO_FATAL_FAILURE(sewWithThePedal(wanted, 0));
    std::vector<STurn> turns = turnsIn(linesSince(start));
    EXPECT_TRUE(counterRoseByTheTurns(before, turns.size()));
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
    const std::size_t sewn = turns.size();
    if (!turns.empty()) {
        // The turn of the stop sews no stitch of its own.
        turns.pop_back();
    }
    std::vector<double> needle;
    std::vector<double> length;
    for (const STurn& turn : turns) {
        // From the turn on that both steppers have been told.
        if (turn.needleMm.has_value() && turn.feedMm.has_value()) {
            needle.push_back(*turn.needleMm);
            length.push_back(*turn.feedMm);
        }
    }
    EXPECT_TRUE(followsCyclically(needle, sample.needleMm));
    EXPECT_TRUE(followsCyclically(length, sample.lengthMm));
    if (sewn < wanted && watchdogStopped()) {
        GTEST_SKIP() << kTooLoaded;
    }
    EXPECT_GE(sewn, wanted);
    EXPECT_GE(needle.size(), sample.needleMm.size()) << "a whole pass";
}

INSTANTIATE_TEST_SUITE_P(Shipped, PanelSewingSamples, ::testing::Range<std::size_t>(0, 4));

// Switched on with the embroidery module attached (the panel's module card keeps it so), the machine starts in
// embroidery; the panel's sewing key takes it to sewing, and there the pedal sews. The embroidery stitch loop gives
// the main shaft's control back a moment after the mode changed: sewing takes it then (before, it was refused once
// and the pedal did nothing).
class PanelSewingAfterEmbroidery : public PanelSewingProgram {
protected:
    void prepareSandbox() override
    {
        const double attached = 1.0;
        std::uint8_t bytes[sizeof attached];
        std::memcpy(bytes, &attached, sizeof attached);
        ASSERT_TRUE(
            os::CSettingsStore(m_link.run().settingsFile().string())
                .writeBinary("Software\\Velmora\\Vxk\\PFE\\Expressions\\panelEmbroideryModule", "Value", bytes));
    }
    // A start in embroidery loads no sewing pattern.
    bool waitsForStartLoad() const override { return false; }
};

TEST_F(PanelSewingAfterEmbroidery, theSewingKeyAfterAStartInEmbroidery_thenThePedalSews)
{
    ASSERT_TRUE(m_link.run().waitForLine("Entering Embroidery", std::chrono::seconds(0)));
    ASSERT_TRUE(tapPanel(860, 200));
    ASSERT_TRUE(m_link.run().waitForLine("Entering Sewing"));
    ASSERT_TRUE(listenUntil([this] { return loadTakenBySewingController(); }));
    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    listen(300);
    const std::int32_t before = stitchCounter();
    const std::size_t start = lineCount();
    ASSERT_NO_FATAL_FAILURE(sewWithThePedal(3, 2000));
    const std::size_t turns = turnsSince(start);
    if (turns == 0 && watchdogStopped()) {
        GTEST_SKIP() << kTooLoaded;
    }
    EXPECT_GT(turns, 0U) << "the shaft turned";
    EXPECT_TRUE(counterRoseByTheTurns(before, turns));
    EXPECT_EQ(errorLines(), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
