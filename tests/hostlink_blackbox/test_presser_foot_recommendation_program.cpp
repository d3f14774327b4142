// The presser foot a pattern recommends, in the running program on the shipped data: the machine's own feet among the pattern's names, the standard foot when none of them is the machine's.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "ParameterNotices.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr std::int32_t kRecommendation = 217;  // VXK_PRESSER_FOOT_RECOMMENDATION
constexpr int kText = 4;

// A text value as the element tree carries it.
std::string quoted(const std::string& text)
{
    return "\"" + text + "\"";
}

class PresserFootRecommendationProgram : public HostLinkProgramTest {
protected:
    // The first value of `id` a notice of channel 1 brings that is `wanted`,
    // or the last one heard when none is.
    static std::string awaitValue(hostlink::CHostLinkClient& host, std::int32_t id, const std::string& wanted)
    {
        const std::string prefix = "4 " + std::to_string(id) + " ";
        std::string last = "none";
        const int limitMs =
            static_cast<int>(blackbox::scaledLimit(std::chrono::milliseconds(CMachineScreen::kWaitMs)).count());
        while (const std::optional<std::string> received = host.receiveMessageOn(1, limitMs)) {
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                if (notice.rfind(prefix, 0) == 0) {
                    last = notice.substr(prefix.size());
                    if (last == wanted) {
                        return last;
                    }
                }
            }
        }
        return last;
    }
};

// Each seam's pattern names the feet it wants; the sewing controller
// recommends those the machine has, in the pattern's order.
TEST_F(PresserFootRecommendationProgram, aPatternsFeet_theMachineHas_areRecommended_elseItsStandardFoot)
{
    struct SCase {
        const char* wanted;
        const char* recommended;
    };
    const SCase cases[] = {
        {"2A,3", "2A,3"},  // both the machine's
        {"9Z,3A", "3A"},   // the first is no foot of the machine
        {"9Z", "1C"},      // none: the standard foot
    };
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The recommendation before (the listen's answer, when the sewing screen's pattern gave one) is read past:
    // each value awaited below is one a seam brought.
    ASSERT_EQ(notices::listenFromNow(*host, {kRecommendation}, kReplyLimitMs), "");
    for (const SCase& item : cases) {
        SCOPED_TRACE(item.wanted);
        const std::string seam = sewing::seamMessage(
            sewing::zigzag(),
            sewing::parameterProperty({{kRecommendation, kText, "\"\"", quoted(item.wanted), "\"\""}}));
        const std::size_t open = seam.find('>') + 1;
        ASSERT_TRUE(inject(*host, "CMsgUSPCombination", seam.substr(open, seam.rfind("</Message>") - open)));
        EXPECT_EQ(awaitValue(*host, kRecommendation, item.recommended), item.recommended);
    }
}

}  // namespace
}  // namespace hostlinkbb
