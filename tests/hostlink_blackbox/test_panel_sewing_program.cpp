// A user sews from the simulator panel alone, no host parameter broadcast: the panel's presser-foot button lowers the
// foot, the shipped patterns load by name and the pedal sews them stitch for stitch as they are drawn; the stitch
// counter rises by the turns of the shaft, the fabric area shows the seam, and a raised foot shows its pop-up.
#include "SwcSewingProgramTest.h"

#include "MachineScreen.h"

#include "kit/PegPng.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

// Where the panel's controls lie in the window (the channel-85 picture and taps).
constexpr int kFootButtonX = 40, kFootButtonY = 700;
constexpr int kPedalX = 150, kPedalY = 650;
// The fabric area under the needle.
constexpr int kFabricLeft = 385, kFabricTop = 530, kFabricWidth = 116, kFabricHeight = 190;

constexpr std::int32_t kPresserFootIsUp = 54;
// How long the stitch counter is waited for once the shaft stands, how long a press of the pedal may take to start
// the shaft, and how often the pedal is pressed at most when it starts nothing.
constexpr int kStopLimitMs = 10000;
constexpr int kStartLimitMs = 10000;
constexpr int kPresses = 3;
constexpr const char* kTooLoaded = "the thread watchdog stopped the machine: this computer is too loaded for it";
constexpr const char* kTurnLine = "CSwcClockGenerator::relativeCoordsActiveEnter()";

std::string loadByName(const std::string& name)
{
    return element("CCmdSWCLoadNewCombination",
                   "<DeviceName>SEW_PC_CARD</DeviceName><ParamName>VXK_CATALOG_NODE_NAME</ParamName>" +
                       variant("ParamValue", 4, name));
}

// One turn of the shaft as the console tells it: the needle's position and the feed's stroke (the stitch length)
// the steppers hold in it. The devices are told only changes, so a turn keeps what the turn before it held.
struct STurn {
    std::optional<double> needleMm;
    std::optional<double> feedMm;
};

std::optional<double> numberAfter(const std::string& line, const std::string& key)
{
    const std::string text = valueAfter(line, key);
    if (text.empty()) {
        return std::nullopt;
    }
    char* end = nullptr;
    const double value = std::strtod(text.c_str(), &end);
    return end != text.c_str() ? std::optional<double>(value) : std::nullopt;
}

std::vector<STurn> turnsIn(const std::vector<std::string>& lines)
{
    std::vector<STurn> turns;
    STurn held;
    for (const std::string& line : lines) {
        if (line.find(kTurnLine) != std::string::npos) {
            turns.push_back(held);
        } else if (line.find("CMsgNPXMoveToPositionMm/Info/Out>") != std::string::npos) {
            held.needleMm = numberAfter(line, " Mm=");
        } else if (line.find("CMsgFFYSetWorkFeedMm/Info/Out>") != std::string::npos) {
            held.feedMm = numberAfter(line, " FeedMm=");
        }
        if (!turns.empty()) {
            turns.back() = held;
        }
    }
    return turns;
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

class PanelSewingProgram : public SwcSewingProgramTest {
protected:
    void SetUp() override
    {
        SwcSewingProgramTest::SetUp();
        if (HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(awaitChannels(*m_host, {hostlink::kSnapshotChannel}));
        // The values told at the first request went by while the subscriptions were answered: asked again.
        for (const std::int32_t id : notifiedIds()) {
            ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({1, id})));
        }
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kSpeed, kSewingStitches, kPresserFootIsUp}; }
    // The forwarded messages the tests need subscribe themselves.
    std::vector<std::string> subscriptions() const override { return {}; }

    // The answer on the snapshot channel; what the other channels bring meanwhile is kept as `listen` keeps it.
    std::optional<std::string> awaitSnapshotAnswer()
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<hostlink::SMessage> message = m_host->receiveMessage(100);
            if (!message.has_value()) {
                continue;
            }
            if (message->channel == hostlink::kSnapshotChannel) {
                return message->payload;
            }
            keep(*message);
        }
        return std::nullopt;
    }
    // A tap on the panel at (x, y) of the window.
    bool tapPanel(int x, int y)
    {
        return m_host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeTapRequest(x, y)) &&
               awaitSnapshotAnswer().has_value();
    }
    std::optional<hostlink::SSnapshot> snapshot()
    {
        if (!m_host->sendMessage(hostlink::kSnapshotChannel, hostlink::encodeSnapshotRequest())) {
            return std::nullopt;
        }
        const std::optional<std::string> reply = awaitSnapshotAnswer();
        std::string error;
        return reply.has_value() ? hostlink::decodeSnapshot(*reply, error) : std::nullopt;
    }
    bool footIs(const char* value) { return lastValue(kPresserFootIsUp) == value; }
    // The presser-foot button of the panel, and the machine hears the foot down (54 false).
    void lowerTheFoot()
    {
        ASSERT_TRUE(listenUntil([this] { return footIs("1"); })) << "the foot starts up";
        ASSERT_TRUE(tapPanel(kFootButtonX, kFootButtonY));
        ASSERT_TRUE(listenUntil([this] { return footIs("0"); }));
    }
    void load(const std::string& name)
    {
        const std::size_t supplies = countLines(kSupplyStarted);
        ASSERT_EQ(runFile("load.xml", loadByName(name)), "onCmdExecuterSuccessful");
        ASSERT_TRUE(listenUntil([this, supplies] { return countLines(kSupplyStarted) > supplies; }));
    }
    // Whether the shaft stands: the last move the shaft control asked for since the `from`-th line has ended (or
    // none was asked for).
    bool shaftStandsSince(std::size_t from)
    {
        std::string move;
        bool ended = true;
        for (const std::string& line : linesSince(from)) {
            if (line.find("CMsgUMSMoveToWindow/Info/Out>") != std::string::npos) {
                move = valueAfter(line, "Out> ");
                ended = false;
            } else if (!move.empty() && line.find("CMsgUMSResult/Info/Out>") != std::string::npos &&
                       line.find("Id=" + move + " ") != std::string::npos &&
                       (line.find("State=0 ") != std::string::npos || line.find("State=-1 ") != std::string::npos)) {
                ended = true;
            }
        }
        return ended;
    }
    bool shaftMovedSince(std::size_t from) { return countLinesSince(from, "CMsgUMSMoveToWindow/Info/Out>") > 0; }
    // The thread watchdog found a thread late (the computer is loaded far beyond its cores) and stopped the shaft:
    // the machine's safety circuit lets it sew no more.
    bool watchdogStopped() { return countLines("has missed his deadline") > 0; }
    // Sews with the panel's pedal: presses it, holds it `holdMs` and until the shaft has turned `turns` times (or
    // stopped by itself), releases it and waits until the shaft stands. A press that starts nothing at all is
    // made again, as a user does (on a computer loaded far beyond its cores the foot control's sensor may miss
    // one).
    void sewWithThePedal(std::size_t turns, int holdMs)
    {
        for (int press = 0; press < kPresses; ++press) {
            const std::size_t run = lineCount();
            ASSERT_TRUE(tapPanel(kPedalX, kPedalY));
            listen(holdMs);
            const bool started =
                listenUntil([&] { return shaftMovedSince(run) || watchdogStopped(); }, kStartLimitMs) &&
                shaftMovedSince(run);
            if (started) {
                listenUntil([&] { return turnsSince(run) >= turns || shaftStandsSince(run) || watchdogStopped(); });
            }
            ASSERT_TRUE(tapPanel(kPedalX, kPedalY));
            ASSERT_TRUE(listenUntil([&] { return shaftStandsSince(run); }));
            if (started || watchdogStopped()) {
                return;
            }
            // The foot control's sensor takes the pedal at rest before it takes a new press.
            listen(600);
        }
    }
    // The stitch counter, published whenever the machine comes to stand, has risen from `before` by the turns the
    // sewing clock made: the stitch window (at 36) counts where the needle goes in, the clock's turn begins where it
    // comes out (104), and a run ends at the needle stop above them. Only a stop by the watchdog may leave the
    // shaft between the two: that stitch is counted and its turn not begun.
    ::testing::AssertionResult counterRoseByTheTurns(std::int32_t before, std::size_t turns)
    {
        const auto wanted = static_cast<std::int32_t>(turns);
        listenUntil([&] { return stitchCounter() - before >= wanted; }, kStopLimitMs);
        // Anything more would come at once.
        listen(300);
        const std::int32_t rise = stitchCounter() - before;
        if (rise == wanted || (rise == wanted + 1 && watchdogStopped())) {
            return ::testing::AssertionSuccess();
        }
        return ::testing::AssertionFailure() << "the counter rose by " << rise << " in " << turns << " turns "
                                             << ::testing::PrintToString(m_stitchCounts);
    }
    std::size_t turnsSince(std::size_t line) { return countLinesSince(line, kTurnLine); }
    std::size_t countLinesSince(std::size_t index, const std::string& part)
    {
        std::size_t count = 0;
        for (const std::string& line : linesSince(index)) {
            count += line.find(part) != std::string::npos ? 1 : 0;
        }
        return count;
    }
    std::int32_t stitchCounter() const { return m_stitchCounts.empty() ? 0 : m_stitchCounts.back(); }
    // The Error lines from the `from`-th line on, but those a machine writes when the computer is too loaded for
    // its deadlines: the thread watchdog's (it stops the shaft) and the steppers' own timing against their windows.
    std::vector<std::string> errorLines(std::size_t from = 0)
    {
        static const char* const kAllowed[] = {
            "has missed his deadline",
            "Exception: VXK_ThreadWatchdogDeadlineMissed",
            "UHD/Error/Default> Stepper used ",
            "UHD/Error/Default> Stepper running since ",
            "UHD/Error/Default> Stepper is still moving since ",
        };
        std::vector<std::string> errors;
        for (const std::string& line : linesSince(from)) {
            if (line.find("/Error/") == std::string::npos && line.find("/FatalError/") == std::string::npos) {
                continue;
            }
            bool allowed = false;
            for (const char* text : kAllowed) {
                allowed = allowed || line.find(text) != std::string::npos;
            }
            if (!allowed) {
                errors.push_back(line);
            }
        }
        return errors;
    }
};

// A user's walk: the foot down by the panel, "Straight.usd", the pedal for 2 s.
TEST_F(PanelSewingProgram, footDownByThePanel_thePedalSewsEven25mmStitches_theCounterRisesByTheTurns_theFabricShowsIt)
{
    ASSERT_NO_FATAL_FAILURE(lowerTheFoot());
    ASSERT_NO_FATAL_FAILURE(load("Straight.usd"));
    listen(300);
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
    std::size_t black = 0;
    std::size_t white = 0;
    for (int y = kFabricTop; y < kFabricTop + kFabricHeight; ++y) {
        for (int x = kFabricLeft; x < kFabricLeft + kFabricWidth; ++x) {
            const std::size_t at = (static_cast<std::size_t>(y) * shot->width + static_cast<std::size_t>(x)) * 4;
            const auto blue = static_cast<std::uint8_t>(shot->pixels[at]);
            const auto green = static_cast<std::uint8_t>(shot->pixels[at + 1]);
            const auto red = static_cast<std::uint8_t>(shot->pixels[at + 2]);
            black += red == 0 && green == 0 && blue == 0 ? 1 : 0;
            white += red == 255 && green == 255 && blue == 255 ? 1 : 0;
        }
    }
    const std::size_t shown = std::min<std::size_t>(turns, 10);
    EXPECT_GE(black, shown);
    EXPECT_GE(white, 8 * (shown - 1));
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
    // The sewing screen with the pattern loaded and nothing over it. UPDATE_REFS=1 writes it from the screen as it
    // stands once the load has settled (look at the new picture).
    const std::string alonePath = std::string(VXK_PROGRAM_REF_DIR) + "/sewing_straight.png";
    if (std::getenv("UPDATE_REFS") != nullptr) {
        listen(CMachineScreen::kWaitMs);
        const std::optional<hostlink::SSnapshot> shot = snapshot();
        ASSERT_TRUE(shot.has_value());
        ASSERT_TRUE(CMachineScreen::writeReference(*shot, alonePath));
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

}  // namespace
}  // namespace hostlinkbb
