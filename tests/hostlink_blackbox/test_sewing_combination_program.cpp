// The sewing screen's combination picture in the running program: in combination mode (asked by the host) two
// patterns chosen by number show in "CombiView" with "2/2" below; a tap on the first asks the sewing controller for
// pattern index 0 and shows "1/2" (the other pattern's picture stays), and a drag to the right, injected as pointing
// messages on channel 6, asks for a new X offset of the selected pattern.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

class SewingCombinationProgram : public SwcSewingProgramTest {
protected:
    void SetUp() override
    {
        SwcSewingProgramTest::SetUp();
        if (::testing::Test::HasFatalFailure()) {
            return;
        }
        ASSERT_TRUE(CHostLinkRun::waitForChannel(*m_host, 85));
    }
    std::string traceLevels() const override
    {
        return SwcSewingProgramTest::traceLevels() +
               " CMsgPARChangeParameter=4 CMsgSWCLoadAndInsertCombination=4 CMsgSWCStitchSnapShot=4 "
               "CMsgPDCPointingStateChanged=4";
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kCombinationId, kCombinationMode, kPatternIndex}; }
    // Pointing at (x, y) of the machine screen: 1 pressed, 2 moved, 0 released.
    bool point(int action, int x, int y)
    {
        return inject("<Message TYPE=\"CMsgPDCPointingStateChanged\"><Action>" + std::to_string(action) +
                      " </Action><Button>1 </Button><PositionX>" + std::to_string(x) + " </PositionX><PositionY>" +
                      std::to_string(y) + " </PositionY></Message>");
    }
    // The values of the change requests of the parameter `name` the window
    // thread sent since line `from` (traced as "WinThread: <name>=<value>").
    std::vector<std::string> requestsOf(const std::string& name, std::size_t from)
    {
        std::vector<std::string> found;
        const std::string key = ">>> WinThread: " + name + "=";
        for (const std::string& line : linesSince(from)) {
            const std::size_t at = line.find(key);
            if (line.find("CMsgPARChangeParameter/") != std::string::npos && at != std::string::npos) {
                found.push_back(valueAfter(line, key));
            }
        }
        return found;
    }

    // Whether, after line `from`, the sewing controller inserted a pattern
    // into the combination and the window thread took the stitch snapshot
    // that followed: the sewing screen is ready for the next choice (a
    // choice while it waits for the snapshot is not taken).
    bool insertShown(std::size_t from)
    {
        bool inserted = false;
        for (const std::string& line : linesSince(from)) {
            if (line.find("CMsgSWCLoadAndInsertCombination/Info/In>") != std::string::npos &&
                line.find("SWC: processed") != std::string::npos) {
                inserted = true;
            } else if (inserted && line.find("CMsgSWCStitchSnapShot/Info/In>") != std::string::npos &&
                       line.find("WinThread: processed") != std::string::npos) {
                return true;
            }
        }
        return false;
    }

    static constexpr std::int32_t kCombinationId = 17;    // SEW_COMBINATION_ID
    static constexpr std::int32_t kPatternIndex = 69;     // SEW_ELEMENT_PATTERN_INDEX
    static constexpr std::int32_t kCombinationMode = 81;  // SEW_MODE_IS_COMBINATION
    static constexpr const char* kPatternIndexName = "SEW_ELEMENT_PATTERN_INDEX";
    static constexpr const char* kOffsetXName = "SEW_CHANGE_PATTERN_OFFSET_X";  // 382
    // A point on the first pattern's stitches in "CombiView".
    static constexpr int kFirstX = 137;
    static constexpr int kFirstY = 58;
};

TEST_F(SewingCombinationProgram, twoPatternsByNumber_aTapSelectsTheFirst_aDragAsksForItsOffset)
{
    CMachineScreen screen(*m_host);
    // Combination mode, asked by the host.
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kCombinationMode, 1})));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kCombinationMode) == "1"; }))
        << "81 heard as '" << lastValue(kCombinationMode) << "'";
    for (const char* number : {"1", "2"}) {
        const std::size_t from = lineCount();
        ASSERT_TRUE(inject(std::string("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>") + number + " </Nr></Message>"));
        ASSERT_TRUE(listenUntil([&] { return insertShown(from); })) << number;
    }
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination.png"));

    // A tap on the first pattern selects it.
    std::size_t from = lineCount();
    ASSERT_TRUE(screen.tap(kFirstX, kFirstY));
    ASSERT_TRUE(listenUntil([&] { return !requestsOf(kPatternIndexName, from).empty(); }));
    EXPECT_EQ(requestsOf(kPatternIndexName, from), std::vector<std::string>{"0"});
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination_first.png"));

    // Down on it, 20 pixels to the right, up: a new X offset asked for; the
    // selection stays. Pointing messages are in the program window's pixels,
    // where the machine screen may lie inside the simulator panel.
    const std::optional<hostlink::SSnapshot> shot = screen.snapshot();
    ASSERT_TRUE(shot.has_value());
    const SScreenOrigin origin = CMachineScreen::originIn(*shot);
    from = lineCount();
    ASSERT_TRUE(point(1, origin.x + kFirstX, origin.y + kFirstY));
    ASSERT_TRUE(point(2, origin.x + kFirstX + 20, origin.y + kFirstY));
    ASSERT_TRUE(point(0, origin.x + kFirstX + 20, origin.y + kFirstY));
    ASSERT_TRUE(listenUntil([&] { return !requestsOf(kOffsetXName, from).empty(); }));
    // 20 pixels at 45 pixels per 9 mm of "CombiView": 4 mm to the right.
    EXPECT_EQ(requestsOf(kOffsetXName, from), std::vector<std::string>{"4000"});
    EXPECT_EQ(requestsOf(kPatternIndexName, from), std::vector<std::string>{});
}

}  // namespace
}  // namespace hostlinkbb
