// The embroidery screens in the running program: a host switches the machine to embroidery and reports a stop of the
// stitch-out with a reason the screens do not know; the program says nothing of an error and asserts nothing.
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
constexpr const char* kNoModule = "EBY/Error/Default> Embroidery is not possible: embroideryscripts.zip will not be loaded";

class EmbroideryAppProgram : public HostLinkProgramTest {
protected:
    void SetUp() override
    {
        // The mode master announces the modes it enters.
        os::CSettingsStore(m_link.run().settingsFile().string())
            .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", "SYM=4");
    }

    // Waits until at least `count` lines hold `text`.
    bool waitForCount(const std::string& text, std::ptrdiff_t count)
    {
        const auto deadline = std::chrono::steady_clock::now() + std::chrono::seconds(10);
        for (;;) {
            const std::vector<std::string> lines = m_link.run().lines();
            if (std::count_if(lines.begin(), lines.end(), [&](const std::string& line) {
                    return line.find(text) != std::string::npos;
                }) >= count) {
                return true;
            }
            if (std::chrono::steady_clock::now() > deadline) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(20));
        }
    }
};

TEST_F(EmbroideryAppProgram, embroideryEntered_anUnknownStopReason_noErrorAndNoAssertion)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(m_link.run().waitForLine("******** Entering Sewing *********"));
    ASSERT_TRUE(inject(*host, "CMsgMACChangeSystemMode", "<RunMode>1 </RunMode><SubMode>0 </SubMode>"));
    ASSERT_TRUE(m_link.run().waitForLine("******** Entering Embroidery *********"));
    // The stop reaches the machine's bus: the host hears it back.
    ASSERT_TRUE(subscribe(*host, "CMsgEBYStitchingStopped"));
    ASSERT_TRUE(inject(*host, "CMsgEBYStitchingStopped", "<StopReason>9 </StopReason>"));
    bool heard = false;
    for (int message = 0; message < 10 && !heard; ++message) {
        const std::optional<std::string> forwarded = host->receiveMessageOn(5, kReplyLimitMs);
        ASSERT_TRUE(forwarded.has_value()) << "the stop did not come back";
        heard = forwarded->find("CMsgEBYStitchingStopped") != std::string::npos;
    }
    ASSERT_TRUE(heard);
    // Back to sewing and out: the embroidery screens are left and taken down in order.
    ASSERT_TRUE(inject(*host, "CMsgMACChangeSystemMode", "<RunMode>0 </RunMode><SubMode>0 </SubMode>"));
    ASSERT_TRUE(waitForCount("******** Entering Sewing *********", 2));
    ASSERT_TRUE(m_link.run().sendSignal(SIGTERM));
    const auto status = m_link.run().waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);
    std::vector<std::string> complaints;
    const std::vector<std::string> lines = m_link.run().lines();
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(complaints), [](const std::string& line) {
        return (line.find("/Error/") != std::string::npos || line.find("/FatalError/") != std::string::npos ||
                line.find("Assertion failed") != std::string::npos) &&
               line.find(kNoModule) == std::string::npos;
    });
    EXPECT_TRUE(complaints.empty()) << ::testing::PrintToString(complaints);
}

}  // namespace
}  // namespace hostlinkbb
