// The stitch selection in the running program: taps on the selection card of the sewing screen (the practical tab, then a pattern of the list) load that pattern; the host hears the new combination's id and the screen shows the pattern in the middle panel.
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

class StitchSelectionProgram : public SwcSewingProgramTest {
protected:
    // No picture the selection names is missing.
    void TearDown() override
    {
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
        }
        SwcSewingProgramTest::TearDown();
    }
    std::vector<std::int32_t> notifiedIds() const override { return {kCombinationId}; }
    std::size_t loads() { return countLines(kLoadSent); }
    std::string combinationId() { return lastValue(kCombinationId); }

    static constexpr std::int32_t kCombinationId = 17;  // SEW_COMBINATION_ID
    static constexpr const char* kLoadSent = "CMsgSWCLoadNewCombination/Info/Out>";
    // The selection card stands at x 232: its category bar at 197, the
    // pattern list's items (54 x 64, 2 apart) from (17 + 6, 45 + 5).
    static constexpr int kPracticalTabX = 232 + 197 + 24;
    static constexpr int kPracticalTabY = 2 + 22;
    static constexpr int kFirstPatternX = 232 + 17 + 6 + 27;
    static constexpr int kSecondPatternX = kFirstPatternX + 56;
    static constexpr int kPatternY = 45 + 5 + 32;
};

TEST_F(StitchSelectionProgram, tapsOnThePracticalTabAndAPattern_loadThatPattern_andTheScreenShowsIt)
{
    ASSERT_TRUE(listenUntil([this] { return combinationId() == "1"; }));
    ASSERT_TRUE(awaitChannels(*m_host, {85}));
    CMachineScreen screen(*m_host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "stitch_selection_practical.png"));
    const std::size_t before = loads();

    ASSERT_TRUE(screen.tap(kPracticalTabX, kPracticalTabY));
    ASSERT_TRUE(screen.tap(kSecondPatternX, kPatternY));
    ASSERT_TRUE(listenUntil([this] { return combinationId() == "2"; })) << "combination '" << combinationId() << "'";
    // The program's lines come through its output, apart from the host link: the id may be heard before the lines
    // the program wrote ahead of it are read, so they are waited for. The stitch snapshot of the new combination
    // names it.
    EXPECT_TRUE(listenUntil([this] { return countLines("Title: Zigzag stitch") >= 1; }));
    EXPECT_TRUE(listenUntil([this, before] { return loads() >= before + 1; }));
    EXPECT_EQ(loads(), before + 1);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "stitch_selection_zigzag.png"));

    // The first pattern of the list again.
    ASSERT_TRUE(screen.tap(kFirstPatternX, kPatternY));
    ASSERT_TRUE(listenUntil([this] { return combinationId() == "1"; })) << "combination '" << combinationId() << "'";
    EXPECT_TRUE(listenUntil([this, before] { return loads() >= before + 2; }));
    EXPECT_EQ(loads(), before + 2);
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "stitch_selection_practical.png"));
}

}  // namespace
}  // namespace hostlinkbb
