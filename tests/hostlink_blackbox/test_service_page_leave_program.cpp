// A service test stopped by leaving its page, on the shipped data: the host still hears how it ended, and the page
// shown next shows nothing of it (no status line, no result, no answer key), whether the machine went to the menus
// first or straight to the other page, and however soon after.
#include "ServicePageWalk.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>

namespace hostlinkbb {
namespace {

constexpr std::int32_t kMenus = 1;
// "5a Motoric": the needle swings until the test is stopped.
constexpr std::int32_t kNeedleTest = 77;
// "5c Motoric": a page of the same kind, whose test the key starts.
constexpr std::int32_t kTensionTest = 80;
constexpr const char* kTensionTestName = "TestSteppingMotorTTA";

class ServicePageLeaveProgram : public ServicePageWalk {
protected:
    // The test's end, passed or failed.
    bool awaitEnd()
    {
        return await([](const SServiceEvent& event) {
            return event.kind == SServiceEvent::EKind::kResponse && (event.number == 3 || event.number == 4);
        });
    }
};

TEST_F(ServicePageLeaveProgram, aTestEndingAfterItsPageWasLeft_isHeardByTheHost_andShowsNotOnTheNextPage)
{
    ASSERT_TRUE(startWalk());
    // The next page as it shows when nothing came before it.
    ASSERT_TRUE(openByMode(kTensionTestName, kTensionTest));
    const std::optional<hostlink::SSnapshot> fresh = restingScreen();
    ASSERT_TRUE(fresh.has_value());
    ASSERT_EQ(changeMode("Service", "Idle"), "onCmdExecuterSuccessful");
    ASSERT_TRUE(awaitSubMode(kMenus));

    struct SCase {
        const char* name;
        bool throughTheMenus;
    };
    for (const SCase& entry : {SCase{"through the menus", true}, SCase{"straight to the next page", false}}) {
        SCOPED_TRACE(entry.name);
        ASSERT_TRUE(openByMode("TestSteppingMotorNPX", kNeedleTest));
        ASSERT_TRUE(tap(kPageTestKey));
        ASSERT_TRUE(awaitResponse(1));
        ASSERT_TRUE(awaitOutput("Needle"));
        if (entry.throughTheMenus) {
            ASSERT_EQ(changeMode("Service", "Idle"), "onCmdExecuterSuccessful");
        }
        ASSERT_EQ(changeMode("Service", kTensionTestName), "onCmdExecuterSuccessful");
        ASSERT_TRUE(awaitSubMode(kTensionTest));
        // Leaving stopped the needle's test: it ends, as the host hears.
        EXPECT_TRUE(awaitEnd());
        const std::optional<hostlink::SSnapshot> shown = restingScreen();
        ASSERT_TRUE(shown.has_value());
        EXPECT_TRUE(CMachineScreen::differences(*fresh, *shown, {0, 0, CMachineScreen::kWidth, CMachineScreen::kHeight})
                        .empty())
            << "the page shows what the needle's test left";
        ASSERT_EQ(changeMode("Service", "Idle"), "onCmdExecuterSuccessful");
        ASSERT_TRUE(awaitSubMode(kMenus));
    }
    expectEveryScriptLoaded();
}

}  // namespace
}  // namespace hostlinkbb
