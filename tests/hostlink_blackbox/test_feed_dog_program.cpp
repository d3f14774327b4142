// The panel's feed-dog button on the shipped data: the machine's feed-dog parameter follows it at its owner, the condition items that rest on the parameter follow it, and a host's request against it is answered with the position kept.
#include "HostLinkProgramTest.h"
#include "ParameterNotices.h"

#include <gtest/gtest.h>

#include <optional>
#include <regex>
#include <string>
#include <vector>

namespace hostlinkbb {
namespace {

constexpr std::int32_t kFeedDogIsUp = 55;  // VXK_FEED_DOG_IS_UP

class FeedDogProgram : public HostLinkProgramTest {
protected:
    // Whether a notice of channel 1 says that 55 is now `value`.
    static bool awaitFeedDog(hostlink::CHostLinkClient& host, const std::string& value)
    {
        while (const std::optional<std::string> received = host.receiveMessageOn(1, kReplyLimitMs)) {
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                if (notice == "4 55 " + value) {
                    return true;
                }
            }
        }
        return false;
    }
    // Whether a state the machine publishes on channel 5 says that `item` is
    // fulfilled; what was heard otherwise.
    static bool awaitFulfilled(hostlink::CHostLinkClient& host, const std::string& item, std::string& heard)
    {
        const std::regex fulfilled(item + "\\W*</ConditionItemName>\\s*<FulFilled>\\s*1");
        while (const std::optional<std::string> received = host.receiveMessageOn(5, kReplyLimitMs)) {
            if (std::regex_search(*received, fulfilled)) {
                return true;
            }
            heard += *received + '\n';
        }
        return false;
    }
    static bool press(hostlink::CHostLinkClient& host, const char* up)
    {
        return inject(host, "CMsgPFEChangeItemValue",
                      std::string("<itemId>\"FeeddogSensor\"</itemId><value>") + up + " </value>");
    }
};

// The machine starts with the feed dog up; the button lowers it and raises
// it again, and each time 55 and the conditions "FeedDogLowered" and
// "FeedDogRaised" (on which the embroidery's start rests) say so.
TEST_F(FeedDogProgram, thePanelsButton_setsTheFeedDogAtItsOwner_andTheConditionsFollow)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 5, 6}, {1, 5});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(host->sendMessage(1, hostlink::encodeLongs({1, kFeedDogIsUp})));
    ASSERT_TRUE(awaitFeedDog(*host, "1")) << "the feed dog is not up at the start";
    ASSERT_TRUE(subscribe(*host, "CMsgCCVConditionItemStateChanged"));

    struct SCase {
        const char* sensor;
        const char* item;
    };
    for (const SCase& item : {SCase{"0", "FeedDogLowered"}, SCase{"1", "FeedDogRaised"}}) {
        SCOPED_TRACE(item.item);
        ASSERT_TRUE(press(*host, item.sensor));
        EXPECT_TRUE(awaitFeedDog(*host, item.sensor));
        std::string heard;
        EXPECT_TRUE(awaitFulfilled(*host, item.item, heard)) << heard;
    }
}

// The machine has no feed-dog drive: a host's request for the other position
// than the lever's is declined at the owner and answered at once with the
// position kept, whether the host listens or not; the parameter keeps it. A
// request that agrees with the lever is taken. With the lever up and down.
TEST_F(FeedDogProgram, aHostsRequestAgainstTheLever_isAnsweredAtOnceWithThePositionKept)
{
    // Far below the host's time-outs: the answer comes once the owner has let the request go.
    constexpr int kPromptMs = 3000;
    const auto anyValue = [](const std::string&) { return true; };
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 6}, {1});
    ASSERT_NE(host, nullptr);
    // The machine starts with the feed dog up; the panel's button lowers it.
    struct SCase {
        const char* lever;
        std::int32_t against;
    };
    for (const SCase& c : {SCase{"1", 0}, SCase{"0", 1}}) {
        const std::string lever = c.lever;
        SCOPED_TRACE("lever " + lever);
        ASSERT_TRUE(notices::listen(*host, kFeedDogIsUp));
        if (lever == "0") {
            ASSERT_TRUE(press(*host, c.lever));
        }
        ASSERT_EQ(notices::awaitText(*host, kFeedDogIsUp, kReplyLimitMs, lever), lever);
        // Not listened, then listened.
        for (const std::int32_t code : {2, 1}) {
            ASSERT_TRUE(host->sendMessage(notices::kParameterChannel, hostlink::encodeLongs({code, kFeedDogIsUp})));
            if (code == 1) {
                ASSERT_EQ(notices::awaitText(*host, kFeedDogIsUp, kReplyLimitMs, lever), lever);
            }
            ASSERT_TRUE(
                host->sendMessage(notices::kParameterChannel, hostlink::encodeLongs({3, kFeedDogIsUp, c.against})));
            EXPECT_EQ(notices::awaitText(*host, kFeedDogIsUp, kPromptMs, anyValue), lever)
                << (code == 1 ? "listened" : "not listened");
        }
        // Read back: the parameter kept the lever's position.
        ASSERT_TRUE(notices::listen(*host, kFeedDogIsUp));
        EXPECT_EQ(notices::awaitText(*host, kFeedDogIsUp, kPromptMs, anyValue), lever);
        // The lever's own position is taken: its owner's broadcast tells the listening host.
        ASSERT_TRUE(
            host->sendMessage(notices::kParameterChannel, hostlink::encodeLongs({3, kFeedDogIsUp, 1 - c.against})));
        EXPECT_EQ(notices::awaitText(*host, kFeedDogIsUp, kPromptMs, anyValue), lever);
    }
}

// The host tool says plainly that the machine kept the lever's position: the
// answer's line, then the change's outcome.
TEST_F(FeedDogProgram, theHostTool_showsTheRequestAgainstTheLever_withThePositionKept)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect({1, 6}, {1});
    ASSERT_NE(host, nullptr);
    ASSERT_TRUE(notices::listen(*host, kFeedDogIsUp));
    ASSERT_EQ(notices::awaitText(*host, kFeedDogIsUp, kReplyLimitMs, std::string("1")), "1")
        << "the feed dog is not up at the start";
    host.reset();

    const CHostLinkRun::SToolRun tool = m_link.runHostTool("--quiet 1000 change 55 0");
    EXPECT_EQ(tool.exitStatus, 0) << tool.output;
    EXPECT_NE(tool.output.find("notification 4 55 1\nchange 55 0: kept 1\n"), std::string::npos) << tool.output;
}

}  // namespace
}  // namespace hostlinkbb
