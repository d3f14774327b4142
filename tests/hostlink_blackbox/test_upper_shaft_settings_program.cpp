// The upper-shaft control's settings in the running program on the shipped data with the embroidery module attached
// from the start: before any stitch-out or visit to sewing the settings have their values, and the setup's speed page
// shows the speed limit and changes it at its owner.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "ParameterNotices.h"
#include "ScreenProgramTest.h"
#include "SetupSewingSettings.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

using namespace setupsewing;

class UpperShaftSettingsProgram : public ScreenProgramTest {
protected:
    static std::optional<double> awaitValue(hostlink::CHostLinkClient& host, std::int32_t id)
    {
        return notices::awaitNumber(host, id, CMachineScreen::kWaitMs);
    }
    static std::optional<double> listen(hostlink::CHostLinkClient& host, std::int32_t id)
    {
        return notices::listen(host, id) ? awaitValue(host, id) : std::nullopt;
    }
};

// Started in Embroidery, the machine has been in no sewing mode and has
// stitched nothing before the values are asked and the setup is entered.
// The shipped values of the set: the regulator's needle stop 260 down (0),
// the free-hand needle stop 771 up (1), the speed limit 307 at 1000 stitches
// a minute, the regulator's idle speed 641 at 100.
TEST_F(UpperShaftSettingsProgram, moduleAttachedAtStart_theSettingsHaveTheirValues_andTheSpeedPageChangesTheLimit)
{
    ASSERT_NO_FATAL_FAILURE(attachModule());
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1});
    ASSERT_NE(host, nullptr);
    ASSERT_EQ(awaitMode(*host, "Embroidery"), "onCmdExecuterSuccessful");
    struct SShipped {
        std::int32_t id;
        double value;
    };
    for (const SShipped& shipped : std::vector<SShipped>{{260, 0.0}, {771, 1.0}, {307, 1000.0}, {641, 100.0}}) {
        SCOPED_TRACE(shipped.id);
        const std::optional<double> value = listen(*host, shipped.id);
        ASSERT_TRUE(value.has_value()) << shipped.id << " has no value";
        EXPECT_DOUBLE_EQ(*value, shipped.value);
    }

    CMachineScreen screen(*host);
    ASSERT_TRUE(showSewingSettings(
        screen, [&] { return changeMode(*host, 3, 1); },
        [&](const std::string& subMode) { return settle(*host, "Setup", subMode); }));
    ASSERT_TRUE(openPage(screen, {kSpeedEntry}, "setup_sewing_speed.png"));
    ASSERT_TRUE(screen.tap(kDialMinus.x, kDialMinus.y));
    const std::optional<double> changed = awaitValue(*host, 307);
    ASSERT_TRUE(changed.has_value()) << "the owner of 307 did not answer";
    EXPECT_DOUBLE_EQ(*changed, 990.0);
}

}  // namespace
}  // namespace hostlinkbb
