// The stitch-regulator screen in the running program: attaching the regulator's foot switches to its run mode and
// the channel-85 picture shows the regulator's window with its side bar and middle panel; removing the foot returns
// to sewing. The mode switch asks for the other sub mode and follows the machine; the beep key wraps and saves.
#include "HostLinkFormat.h"
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

class ZrgScreenProgram : public HostLinkProgramTest {
protected:
    // A picture that the window names but the shipped archives lack fails
    // the test.
    void TearDown() override
    {
        HostLinkProgramTest::TearDown();
        for (const std::string& line : m_link.run().lines()) {
            EXPECT_EQ(line.find("CUIBitmapStreamFactory bitmap not found: "), std::string::npos) << line;
        }
    }
    static bool attach(hostlink::CHostLinkClient& host, bool attached)
    {
        return inject(host, "CMsgPFEChangeItemValue",
                      std::string("<itemId>\"ZrgFootSensor\"</itemId><value>") + (attached ? "1 " : "0 ") + "</value>");
    }
    // The next forwarded message on channel 5 that names `type`, within the
    // reply limit; empty when none came.
    static std::string forwarded(hostlink::CHostLinkClient& host, const std::string& type)
    {
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> text = host.receiveMessageOn(5, 500);
            if (text.has_value() && text->find(type) != std::string::npos) {
                return *text;
            }
        }
        return {};
    }
    static std::string field(const std::string& text, const std::string& name)
    {
        const std::size_t start = text.find("<" + name + ">");
        if (start == std::string::npos) {
            return "?";
        }
        const std::size_t from = start + name.size() + 2;
        std::string value = text.substr(from, text.find('<', from) - from);
        while (!value.empty() && value.back() == ' ') {
            value.pop_back();
        }
        return value;
    }
    // The value of the next notice "4 <id> <value>" of the parameter protocol.
    static std::optional<long> notice(hostlink::CHostLinkClient& host, std::int32_t id)
    {
        const std::string head = "4 " + std::to_string(id) + " ";
        const auto end = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
        while (std::chrono::steady_clock::now() < end) {
            const std::optional<std::string> payload = host.receiveMessageOn(1, 500);
            if (!payload.has_value()) {
                continue;
            }
            for (const std::string& text : hostlink::decodeTexts(*payload).value_or(std::vector<std::string>{})) {
                if (text.rfind(head, 0) == 0) {
                    return std::stol(text.substr(head.size()));
                }
            }
        }
        return std::nullopt;
    }
};

TEST_F(ZrgScreenProgram, theAttachedFoot_showsTheRegulatorsScreen_andItsRemovalReturnsToSewing)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({5, 6, 85});
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(attach(*host, true));
    // The wallpaper of the screen panel with the main view's empty frames on
    // it, not the stand-in's name.
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png"));
    ASSERT_TRUE(attach(*host, false));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

TEST_F(ZrgScreenProgram, theModeSwitch_forwardsTheOtherSubMode_andChangesWithTheMachinesMode)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1, 5});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(subscribe(*host, "CMsgMACChangeSystemMode"));
    ASSERT_TRUE(subscribe(*host, "CMsgMACSystemModeChanged"));
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(attach(*host, true));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png"));
    // The switch of the regulated sub mode (6) asks for the free-hand one.
    ASSERT_TRUE(screen.tap(44 + 75 + 24, 221 + 22));
    const std::string request = forwarded(*host, "CMsgMACChangeSystemMode");
    EXPECT_EQ(field(request, "RunMode") + " " + field(request, "SubMode"), "6 5") << request;
    const std::string changed = forwarded(*host, "CMsgMACSystemModeChanged");
    EXPECT_EQ(field(changed, "SubMode"), "5") << changed;
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window_freehand.png"));
}

TEST_F(ZrgScreenProgram, theBeepKey_stepsTheBeepTypeWrappingAtItsUpperLimit_andForwardsTheSaveEachTime)
{
    constexpr std::int32_t kBeepType = 101;
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6, 85}, {1, 5});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(subscribe(*host, "CMsgPARSaveParameterSettings"));
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, kBeepType})));
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(attach(*host, true));
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "zrg_window.png"));
    // Step until the type falls back: that step left the upper limit.
    std::vector<long> types;
    if (const std::optional<long> start = notice(*host, kBeepType)) {
        types.push_back(*start);
    }
    bool wrapped = false;
    for (int press = 0; press < 16 && !wrapped; ++press) {
        ASSERT_TRUE(screen.tap(44 + 139 + 24, 135 + 21));
        const std::optional<long> type = notice(*host, kBeepType);
        ASSERT_TRUE(type.has_value()) << "press " << press;
        EXPECT_FALSE(forwarded(*host, "CMsgPARSaveParameterSettings").empty()) << "press " << press;
        wrapped = !types.empty() && *type < types.back();
        types.push_back(*type);
    }
    ASSERT_TRUE(wrapped);
    EXPECT_EQ(types.back(), *std::min_element(types.begin(), types.end()));
}

}  // namespace
}  // namespace hostlinkbb
