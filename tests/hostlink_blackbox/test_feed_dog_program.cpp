// The panel's feed-dog button on the shipped data: the machine's feed-dog parameter follows it at its owner, and the condition items that rest on the parameter follow it.
#include "HostLinkProgramTest.h"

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

}  // namespace
}  // namespace hostlinkbb
