// The sewing window in the running program: entering sewing shows its tree over the wallpaper, the tutorial key (machine function 19) opens the sewing tutorial over the screens and its close button shuts it; the status bar's tension cell follows a host's change of the tension.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"
#include "SwcSewingProgramTest.h"

#include "AdxFormat.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <cstdint>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

class SewingWindowProgram : public HostLinkProgramTest {
protected:
    // No picture or page the window names is missing, nothing fails.
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
            EXPECT_EQ(line.find("sewing.htm"), std::string::npos) << line;
            if (line.find("EBY/Error") == std::string::npos) {
                EXPECT_EQ(line.find("/Error/"), std::string::npos) << line;
            }
        }
    }

    // The reply to the channel-4 command `command`; notifications that come
    // first are acknowledged as a host does.
    static std::optional<std::string> askAdx(hostlink::CHostLinkClient& host, const std::string& command,
                                             int limitMs = CMachineScreen::kWaitMs)
    {
        if (!host.sendMessage(hostlink::kDataExchangeChannel, command)) {
            return std::nullopt;
        }
        for (;;) {
            const std::optional<std::string> reply = host.receiveMessageOn(hostlink::kDataExchangeChannel, limitMs);
            const std::optional<hostlink::SAdxMessage> described =
                reply.has_value() ? hostlink::describeAdx(*reply) : std::nullopt;
            if (!described.has_value()) {
                return std::nullopt;
            }
            if (!hostlink::isAdxNotification(described->name)) {
                return described->tree;
            }
            host.sendMessage(hostlink::kDataExchangeChannel, hostlink::adxAcknowledge());
        }
    }
    // The first value that a parameter notice of `id` (channel 1) brings.
    static std::optional<std::string> awaitValue(hostlink::CHostLinkClient& host, std::int32_t id)
    {
        const std::string prefix = "4 " + std::to_string(id) + " ";
        for (;;) {
            const std::optional<std::string> received = host.receiveMessageOn(1, CMachineScreen::kWaitMs);
            if (!received.has_value()) {
                return std::nullopt;
            }
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                if (notice.rfind(prefix, 0) == 0 && notice.size() > prefix.size()) {
                    return notice.substr(prefix.size());
                }
            }
        }
    }
    // Whether the parameter notice `text` ("4 <id> <value>", channel 1) came.
    static bool awaitNotice(hostlink::CHostLinkClient& host, const std::string& text)
    {
        for (;;) {
            const std::optional<std::string> received = host.receiveMessageOn(1, CMachineScreen::kWaitMs);
            if (!received.has_value()) {
                return false;
            }
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                if (notice == text) {
                    return true;
                }
            }
        }
    }
};

TEST_F(SewingWindowProgram, tutorialFunction_showsTheTutorialPage_itsCloseButtonReturnsToTheSewingScreens)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));

    ASSERT_TRUE(inject(*host, "CMsgVFMVirtualFunction", "<FunctionId>19 </FunctionId>"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_tutorial.png"));
    // The close button at (435, 5, 39, 39).
    ASSERT_TRUE(screen.tap(454, 24));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The key opens it again.
    ASSERT_TRUE(inject(*host, "CMsgVFMVirtualFunction", "<FunctionId>19 </FunctionId>"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_tutorial.png"));
}

using SBox = CMachineScreen::SBox;

// The main sewing screen's status bar (0, 0, 54, 272) with a pattern loaded: its six cells share the column from y 3
// at x 3, 50 wide and 44 high each; a host's change of the thread tension to its upper limit redraws the first one.
TEST_F(SewingWindowProgram, statusBar_aHostsTensionAtItsUpperLimitRedrawsTheFirstCell_at3And3_50By44)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 4, 5, 6, 85}, {1, 4});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    // The data exchange drops a command that comes before its start notification is acknowledged, and may miss one
    // for a moment after a late acknowledgement: it is ready once a probe is answered.
    bool ready = false;
    for (int attempt = 0; attempt < 10 && !ready; ++attempt) {
        const std::optional<std::string> mode = askAdx(*host, hostlink::adxCommand("GetMachineMode"), 3000);
        ready = mode.has_value() && mode->rfind("MachineMode", 0) == 0;
    }
    ASSERT_TRUE(ready) << "the data exchange answers no probe";
    // The thread tension is the pattern's: a seam whose pattern holds its own (0.5 in 0..1) is loaded.
    constexpr int kFloat = 3;
    const std::string seam =
        sewing::seamMessage(sewing::zigzag(), sewing::parameterProperty({{14, kFloat, "0", "0.5", "1"}}));
    const std::size_t open = seam.find('>') + 1;
    ASSERT_TRUE(inject(*host, "CMsgUSPCombination", seam.substr(open, seam.rfind("</Message>") - open)));
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, 14})));
    const std::optional<std::string> tension = awaitValue(*host, 14);
    ASSERT_TRUE(tension.has_value()) << "the loaded pattern's tension is not published";
    ASSERT_NE(*tension, "1.000000") << "the pattern's tension is at its upper limit already";

    // The screen once it holds still.
    std::optional<hostlink::SSnapshot> before = screen.snapshot();
    for (int look = 0; look < 100 && before.has_value(); ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        std::optional<hostlink::SSnapshot> next = screen.snapshot();
        if (next.has_value() &&
            CMachineScreen::differences(*before, *next, {0, 0, CMachineScreen::kWidth, CMachineScreen::kHeight})
                .empty()) {
            break;
        }
        before = std::move(next);
    }
    ASSERT_TRUE(before.has_value());

    EXPECT_EQ(askAdx(*host, hostlink::adxCommand("ChangeParameter",
                                                 hostlink::adxIntRecord("Id", 14) + hostlink::adxRecord("Value", "1"))),
              "Status { Result \"true\" Message 0 }");
    ASSERT_TRUE(awaitNotice(*host, "4 14 1.000000"));
    // The next picture that differs in the status bar: only the tension cell changed.
    SBox changed;
    for (int look = 0; look < 100 && changed.empty(); ++look) {
        const std::optional<hostlink::SSnapshot> after = screen.snapshot();
        ASSERT_TRUE(after.has_value());
        changed = CMachineScreen::differences(*before, *after, {0, 0, 54, CMachineScreen::kHeight});
        if (changed.empty()) {
            std::this_thread::sleep_for(std::chrono::milliseconds(100));
        }
    }
    ASSERT_FALSE(changed.empty()) << "the tension icon stays";
    EXPECT_GE(changed.left, 3);
    EXPECT_LE(changed.right, 3 + 50);
    EXPECT_GE(changed.top, 3);
    EXPECT_LE(changed.bottom, 3 + 44);
}

}  // namespace
}  // namespace hostlinkbb
