// The sewing screen's combination picture in the running program: in combination mode two patterns chosen by
// number show in "CombiView" with "2/2" below; a tap on the first asks the sewing controller for pattern index 0
// ("1/2"), and a drag to the right, injected as pointing messages on channel 6, asks for a new X offset of the
// selected pattern.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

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
        return SwcSewingProgramTest::traceLevels() + " CMsgPARChangeParameter=4";
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kCombinationId, kCombinationMode, kPatternIndex}; }
    // Pointing at (x, y) of the machine screen: 1 pressed, 2 moved, 0 released.
    bool point(int action, int x, int y)
    {
        return inject("<Message TYPE=\"CMsgPDCPointingStateChanged\"><Action>" + std::to_string(action) +
                      " </Action><Button>1 </Button><PositionX>" + std::to_string(x) + " </PositionX><PositionY>" +
                      std::to_string(y) + " </PositionY></Message>");
    }
    // The change requests of `id` the screens sent since line `from`.
    std::vector<std::string> requestsOf(std::int32_t id, std::size_t from)
    {
        std::vector<std::string> found;
        for (const std::string& line : linesSince(from)) {
            if (line.find("CMsgPARChangeParameter/Info/Out>") != std::string::npos &&
                line.find("<ParamId>" + std::to_string(id) + " </ParamId>") != std::string::npos) {
                found.push_back(line);
            }
        }
        return found;
    }

    static constexpr std::int32_t kCombinationId = 17;    // SEW_COMBINATION_ID
    static constexpr std::int32_t kPatternIndex = 69;     // SEW_ELEMENT_PATTERN_INDEX
    static constexpr std::int32_t kCombinationMode = 81;  // SEW_MODE_IS_COMBINATION
    static constexpr std::int32_t kOffsetX = 382;         // SEW_CHANGE_PATTERN_OFFSET_X
    // A point on the first pattern's stitches in "CombiView".
    static constexpr int kFirstX = 138;
    static constexpr int kFirstY = 60;
};

TEST_F(SewingCombinationProgram, twoPatternsByNumber_aTapSelectsTheFirst_aDragAsksForItsOffset)
{
    CMachineScreen screen(*m_host);
    // Combination mode, asked by the host.
    ASSERT_TRUE(m_host->sendMessage(1, hostlink::encodeLongs({3, kCombinationMode, 1})));
    ASSERT_TRUE(listenUntil([this] { return lastValue(kCombinationMode) == "1"; }))
        << "81 heard as '" << lastValue(kCombinationMode) << "'";
    for (const char* number : {"1", "2"}) {
        const std::size_t supplies = countLines(kSupplyStarted);
        ASSERT_TRUE(inject(std::string("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>") + number + " </Nr></Message>"));
        ASSERT_TRUE(listenUntil([&] { return countLines(kSupplyStarted) > supplies; })) << number;
    }
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination.png"));

    // A tap on the first pattern selects it.
    std::size_t from = lineCount();
    ASSERT_TRUE(screen.tap(kFirstX, kFirstY));
    ASSERT_TRUE(listenUntil([&] { return !requestsOf(kPatternIndex, from).empty(); }));
    const std::vector<std::string> selected = requestsOf(kPatternIndex, from);
    ASSERT_EQ(selected.size(), 1u);
    EXPECT_NE(selected[0].find("<VARIANT_VALUE>0 </VARIANT_VALUE>"), std::string::npos) << selected[0];
    EXPECT_TRUE(listenUntil([this] { return lastValue(kPatternIndex) == "0"; }));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_combination_first.png"));

    // Down on it, 20 pixels to the right, up: a new X offset asked for.
    from = lineCount();
    ASSERT_TRUE(point(1, kFirstX, kFirstY));
    ASSERT_TRUE(point(2, kFirstX + 20, kFirstY));
    ASSERT_TRUE(point(0, kFirstX + 20, kFirstY));
    EXPECT_TRUE(listenUntil([&] { return !requestsOf(kOffsetX, from).empty(); }));
}

}  // namespace
}  // namespace hostlinkbb
