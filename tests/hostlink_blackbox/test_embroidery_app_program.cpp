// The embroidery screens in the running program: a host switches the machine to embroidery and reports a stop of the
// stitch-out with a reason the screens do not know, or hoop states of every kind; the program says nothing of an error
// and asserts nothing.
#include "HostLinkProgramTest.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <iterator>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// Said once at every start: the simulated machine has no embroidery module attached.
constexpr const char* kNoModule =
    "EBY/Warning/Default> Embroidery is not possible: embroideryscripts.zip will not be loaded";

class EmbroideryAppProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        // The mode master announces the modes it enters.
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4");
    }

    // Asks for `runMode` (sub mode 0) until `count` lines hold `entered`: a
    // change asked while a mode is still being entered is refused.
    bool changeMode(hostlink::CHostLinkClient& host, int runMode, const std::string& entered, std::ptrdiff_t count)
    {
        for (int attempt = 0; attempt < 20; ++attempt) {
            if (!inject(host, "CMsgMACChangeSystemMode",
                        "<RunMode>" + std::to_string(runMode) + " </RunMode><SubMode>0 </SubMode>")) {
                return false;
            }
            if (waitForCount(entered, count, std::chrono::milliseconds(500))) {
                return true;
            }
        }
        return false;
    }
    // Waits until at least `count` lines hold `text`.
    bool waitForCount(const std::string& text, std::ptrdiff_t count, std::chrono::milliseconds limit)
    {
        const auto deadline = std::chrono::steady_clock::now() + limit;
        for (;;) {
            const std::vector<std::string> lines = m_link.run().lines();
            if (std::count_if(lines.begin(), lines.end(),
                              [&](const std::string& line) { return line.find(text) != std::string::npos; }) >= count) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
    // Error, fatal and assertion lines other than the start's one about the module.
    std::vector<std::string> complaints()
    {
        std::vector<std::string> found;
        const std::vector<std::string> lines = m_link.run().lines();
        std::copy_if(lines.begin(), lines.end(), std::back_inserter(found), [](const std::string& line) {
            return (line.find("/Error/") != std::string::npos || line.find("/FatalError/") != std::string::npos ||
                    line.find("Assertion failed") != std::string::npos) &&
                   line.find(kNoModule) == std::string::npos;
        });
        return found;
    }
};

TEST_F(EmbroideryAppProgram, embroideryEntered_anUnknownStopReason_noErrorAndNoAssertion)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({6});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(m_link.run().waitForLine("******** Entering Sewing *********"));
    ASSERT_TRUE(changeMode(*host, 1, "******** Entering Embroidery *********", 1));
    ASSERT_TRUE(inject(*host, "CMsgEBYStitchingStopped", "<StopReason>9 </StopReason>"));
    // Back to sewing and out: the embroidery screens are left and taken down in order.
    ASSERT_TRUE(changeMode(*host, 0, "******** Entering Sewing *********", 2));
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    const std::vector<std::string> found = complaints();
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

TEST_F(EmbroideryAppProgram, embroideryEntered_hoopStatusOfEveryMovingStatus_noErrorAndNoAssertion)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({6});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(m_link.run().waitForLine("******** Entering Sewing *********"));
    ASSERT_TRUE(changeMode(*host, 1, "******** Entering Embroidery *********", 1));
    // The shipped hoop "Small" (2), a hoop type no description has, and no hoop;
    // positions inside, outside and beyond the hoops' 16-bit coordinates.
    for (const char* hoopType : {"2", "77", "0"}) {
        for (const char* movingStatus : {"0", "1", "2", "3"}) {
            for (const char* position : {"500", "-70000"}) {
                ASSERT_TRUE(inject(*host, "CMsgEBYHoopStatus",
                                   std::string("<HoopType>") + hoopType + " </HoopType><MovingStatus>" + movingStatus +
                                       " </MovingStatus><PosInHoopX>" + position + " </PosInHoopX><PosInHoopY>" +
                                       position + " </PosInHoopY>"))
                    << hoopType << " " << movingStatus << " " << position;
            }
        }
    }
    ASSERT_TRUE(changeMode(*host, 0, "******** Entering Sewing *********", 2));
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    const std::vector<std::string> found = complaints();
    EXPECT_TRUE(found.empty()) << ::testing::PrintToString(found);
}

}  // namespace
}  // namespace hostlinkbb
