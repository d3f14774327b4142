// The sewing window's thread tension screen in the running program: a tap on the status bar's tension cell slides the screen in, and a host turning encoder 1 sets the thread tension in steps of 0.025.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

class SewingSettingsProgram : public HostLinkProgramTest {
protected:
    // The first value that a parameter notice of `id` (channel 1) brings
    // other than `other`.
    static std::optional<std::string> awaitValue(hostlink::CHostLinkClient& host, std::int32_t id,
                                                 const std::string& other = std::string())
    {
        const std::string prefix = "4 " + std::to_string(id) + " ";
        for (;;) {
            const std::optional<std::string> received = host.receiveMessageOn(1, CMachineScreen::kWaitMs);
            if (!received.has_value()) {
                return std::nullopt;
            }
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                if (notice.rfind(prefix, 0) == 0 && notice.size() > prefix.size() &&
                    notice.substr(prefix.size()) != other) {
                    return notice.substr(prefix.size());
                }
            }
        }
    }
};

TEST_F(SewingSettingsProgram, theTensionCell_opensTheTensionScreen_encoder1SetsTheTensionInStepsOf0025)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The tension cell shows while the tension applies: a seam whose pattern
    // holds its own (0.5 in 0..1) is loaded.
    constexpr int kFloat = 3;
    const std::string seam =
        sewing::seamMessage(sewing::zigzag(), sewing::parameterProperty({{14, kFloat, "0", "0.5", "1"}}));
    const std::size_t open = seam.find('>') + 1;
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, 14})));
    ASSERT_TRUE(inject(*host, "CMsgUSPCombination", seam.substr(open, seam.rfind("</Message>") - open)));
    // The shipped pattern's own tension may be told first: the seam's 0.5 is waited for.
    std::optional<std::string> loaded = awaitValue(*host, 14);
    while (loaded.has_value() && std::fabs(std::stod(*loaded) - 0.5) > 1e-6) {
        loaded = awaitValue(*host, 14, *loaded);
    }
    ASSERT_TRUE(loaded.has_value()) << "the loaded pattern's tension is not published";

    // The cell at (3, 3, 50, 44): the right-hand deck slides out, then the
    // screen slides in.
    ASSERT_TRUE(screen.tap(28, 25));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_tension_screen.png"));

    // 12 of the knob's 96 steps a turn: an eighth of 32 steps of 0.025.
    ASSERT_TRUE(inject(*host, "CMsgUICSimEncoderValueChanged", "<Code>1 </Code><Value>12 </Value>"));
    const std::optional<std::string> turned = awaitValue(*host, 14, *loaded);
    ASSERT_TRUE(turned.has_value()) << "the tension stays";
    const double value = std::stod(*turned);
    EXPECT_NEAR(value, std::stod(*loaded) + 0.1, 1e-4) << *turned;
    EXPECT_NEAR(value / 0.025, std::round(value / 0.025), 1e-3) << *turned;
}

}  // namespace
}  // namespace hostlinkbb
