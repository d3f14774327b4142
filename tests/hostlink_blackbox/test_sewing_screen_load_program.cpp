// The sewing screen hands the chosen pattern to the sewing controller: a start in Sewing loads the first
// "Practical" pattern, and a host's pattern number (`CMsgSWCSelectPattern` on channel 6) loads that pattern of
// "Practical" the same way; the sewing controller takes each (its worker starts the supply again) and tells a host
// the loaded combination's id.
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <cstddef>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace sewing;

class SewingScreenLoad : public SwcSewingProgramTest {
protected:
    // The fixture waits for the start's load; these tests look at it.
    bool waitsForStartLoad() const override { return false; }
    std::vector<std::int32_t> notifiedIds() const override { return {kCombinationId}; }

    // How many loads the sewing screen sent.
    std::size_t loads() { return countLines(kLoadSent); }
    // Whether the sewing worker started its supply after the `count`-th load was sent.
    bool suppliedAfterLoad(std::size_t count)
    {
        std::size_t seen = 0;
        for (const std::string& line : m_link.run().lines()) {
            if (line.find(kLoadSent) != std::string::npos) {
                ++seen;
            } else if (seen >= count && line.find(kSupplyStarted) != std::string::npos) {
                return true;
            }
        }
        return false;
    }
    // The sewing controller's combination id as the host heard it last.
    std::string combinationId() { return lastValue(kCombinationId); }

    static constexpr std::int32_t kCombinationId = 17;  // SEW_COMBINATION_ID
    static constexpr const char* kLoadSent = "CMsgSWCLoadNewCombination/Info/Out>";
};

TEST_F(SewingScreenLoad, startInSewing_loadsTheFirstPracticalPattern)
{
    ASSERT_TRUE(listenUntil([this] { return suppliedAfterLoad(1) && combinationId() == "1"; }))
        << "loads " << loads() << ", combination '" << combinationId() << "'";
    // The stitch snapshot of the loaded combination names it; its trace
    // line may come after the supply started.
    EXPECT_TRUE(listenUntil([this] { return countLines("Title: Straight stitch") >= 1u; }));
    EXPECT_EQ(loads(), 1u);
}

TEST_F(SewingScreenLoad, aHostsPatternNumber_loadsThatPatternOfPractical)
{
    ASSERT_TRUE(listenUntil([this] { return suppliedAfterLoad(1) && combinationId() == "1"; }));
    ASSERT_TRUE(inject("<Message TYPE=\"CMsgSWCSelectPattern\"><Nr>2 </Nr></Message>"));
    ASSERT_TRUE(listenUntil([this] { return suppliedAfterLoad(2) && combinationId() == "2"; }))
        << "loads " << loads() << ", combination '" << combinationId() << "'";
    EXPECT_TRUE(listenUntil([this] { return countLines("Title: Zigzag stitch") >= 1u; }));
    EXPECT_EQ(loads(), 2u);
}

}  // namespace
}  // namespace hostlinkbb
