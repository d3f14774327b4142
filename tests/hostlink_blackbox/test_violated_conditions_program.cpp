// The pop-up of violated machine conditions in the running program: a host announces a pending item, sees the pop-up
// with its moving picture and one sound, pages through two items, and cancels with the close button.
#include "HostLinkProgramTest.h"
#include "MachineScreen.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <chrono>
#include <optional>
#include <regex>
#include <string>
#include <thread>
#include <vector>

namespace hostlinkbb {
namespace {

// Where the presser-foot animation lies on the screen, and the pop-up's buttons.
constexpr int kFootX = 192, kFootY = 85, kFootSize = 93;
constexpr int kCloseX = 437 + 19, kCloseY = 3 + 19;
constexpr int kNextX = 9 + 325 + 29, kNextY = 220 + 1 + 20;
constexpr int kFrameMs = 800;
constexpr int kFrameLooks = 15;

// The pixels that differ between two pictures of the machine screen.
struct SDifference {
    int left{CMachineScreen::kWidth}, top{CMachineScreen::kHeight}, right{-1}, bottom{-1};
    bool any() const { return right >= 0; }
};

class ViolatedConditionsProgram : public HostLinkProgramTest {
protected:
    std::unique_ptr<hostlink::CHostLinkClient> startAndConnect()
    {
        return HostLinkProgramTest::startAndConnect({1, 5, 6, 85}, {5});
    }
    // The feed dog lowered with the panel's button (the machine starts with
    // it raised, which fulfils "FeedDogRaised"), once its owner says so.
    static bool lowerFeedDog(hostlink::CHostLinkClient& host)
    {
        constexpr std::int32_t kFeedDogIsUp = 55;
        if (!host.sendMessage(1, hostlink::encodeLongs({1, kFeedDogIsUp})) ||
            !inject(host, "CMsgPFEChangeItemValue", "<itemId>\"FeeddogSensor\"</itemId><value>0 </value>")) {
            return false;
        }
        while (const std::optional<std::string> received = host.receiveMessageOn(1, kReplyLimitMs)) {
            for (const std::string& notice : hostlink::decodeTexts(*received).value_or(std::vector<std::string>{})) {
                if (notice == "4 55 0") {
                    return true;
                }
            }
        }
        return false;
    }
    // The item's published state is "not fulfilled", then it is announced.
    static bool announce(hostlink::CHostLinkClient& host, const std::string& item)
    {
        return inject(host, "CMsgCCVConditionItemStateChanged",
                      "<ConditionItemName>\"" + item +
                          "\"</ConditionItemName><FulFilled>0 </FulFilled><NeedsUserConfirmation>0 "
                          "</NeedsUserConfirmation>") &&
               inject(host, "CMsgCCVConditionItemViolated", "<ConditionItemName>\"" + item + "\"</ConditionItemName>");
    }
    // The next message on channel 5 that matches `pattern`, within twenty messages.
    static std::optional<std::string> awaitOn5(hostlink::CHostLinkClient& host, const std::regex& pattern,
                                               int limitMs = kReplyLimitMs)
    {
        for (int message = 0; message < 20; ++message) {
            const std::optional<std::string> forwarded = host.receiveMessageOn(5, limitMs);
            if (!forwarded.has_value()) {
                return std::nullopt;
            }
            if (std::regex_search(*forwarded, pattern)) {
                return forwarded;
            }
        }
        return std::nullopt;
    }
    static std::optional<hostlink::SSnapshot> picture(hostlink::CHostLinkClient& host)
    {
        if (!host.sendMessage(hostlink::kSnapshotChannel, hostlink::encodeSnapshotRequest())) {
            return std::nullopt;
        }
        const std::optional<std::string> reply = host.receiveMessageOn(hostlink::kSnapshotChannel, kReplyLimitMs);
        std::string error;
        return reply.has_value() ? hostlink::decodeSnapshot(*reply, error) : std::nullopt;
    }
    static SDifference difference(const hostlink::SSnapshot& first, const hostlink::SSnapshot& second)
    {
        SDifference found;
        const SScreenOrigin origin = CMachineScreen::originIn(first);
        for (int y = 0; y < CMachineScreen::kHeight; ++y) {
            for (int x = 0; x < CMachineScreen::kWidth; ++x) {
                const std::size_t at =
                    (static_cast<std::size_t>(origin.y + y) * first.width + static_cast<std::size_t>(origin.x + x)) * 4;
                if (first.pixels.compare(at, 3, second.pixels, at, 3) != 0) {
                    found.left = std::min(found.left, x);
                    found.top = std::min(found.top, y);
                    found.right = std::max(found.right, x);
                    found.bottom = std::max(found.bottom, y);
                }
            }
        }
        return found;
    }
};

TEST_F(ViolatedConditionsProgram, aLoweredFootPending_opensWithOneSound_movesTheFootOnly_andCloseCancelsIt)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgAODStartPlayingWaveFile"));
    ASSERT_TRUE(subscribe(*host, "CMsgCCVConditionItemUserCancelled"));
    ASSERT_TRUE(announce(*host, "PresserFootLowered"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "violated_presser_foot_lowered.png"));
    // The key feedback of kind 0: the shipped beep type 1.
    const std::optional<std::string> sound = awaitOn5(*host, std::regex("CMsgAODStartPlayingWaveFile"));
    ASSERT_TRUE(sound.has_value());
    EXPECT_TRUE(std::regex_search(*sound, std::regex("<SoundEnum>\\s*1\\s*<"))) << *sound;
    EXPECT_FALSE(awaitOn5(*host, std::regex("CMsgAODStartPlayingWaveFile"), kQuietMs).has_value());

    // The pictures of the next animation step differ inside the foot's place
    // only. They are looked at a frame apart until the step has come: a busy
    // machine may draw it late.
    const std::optional<hostlink::SSnapshot> first = picture(*host);
    ASSERT_TRUE(first.has_value());
    SDifference moved;
    for (int look = 0; look < kFrameLooks && !moved.any(); ++look) {
        std::this_thread::sleep_for(std::chrono::milliseconds(kFrameMs));
        const std::optional<hostlink::SSnapshot> second = picture(*host);
        ASSERT_TRUE(second.has_value());
        moved = difference(*first, *second);
    }
    ASSERT_TRUE(moved.any());
    EXPECT_GE(moved.left, kFootX);
    EXPECT_GE(moved.top, kFootY);
    EXPECT_LT(moved.right, kFootX + kFootSize);
    EXPECT_LT(moved.bottom, kFootY + kFootSize);

    ASSERT_TRUE(screen.tap(kCloseX, kCloseY));
    const std::optional<std::string> cancelled = awaitOn5(*host, std::regex("CMsgCCVConditionItemUserCancelled"));
    ASSERT_TRUE(cancelled.has_value());
    EXPECT_TRUE(std::regex_search(*cancelled, std::regex("PresserFootLowered"))) << *cancelled;
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
}

TEST_F(ViolatedConditionsProgram, twoPendingItems_pageOneOfTwo_nextShowsTheSecond_withoutASecondSound)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(subscribe(*host, "CMsgAODStartPlayingWaveFile"));
    ASSERT_TRUE(lowerFeedDog(*host));
    // Two items that nothing of the sewing machine publishes by itself (its
    // feed dog, for one, is raised, which fulfils "FeedDogRaised").
    ASSERT_TRUE(announce(*host, "DetachEmbroideryHoop"));
    ASSERT_TRUE(awaitOn5(*host, std::regex("CMsgAODStartPlayingWaveFile")).has_value());
    ASSERT_TRUE(announce(*host, "AttachEmbroideryHoop"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "violated_page_1_of_2.png"));
    // The second item only adds a page (the tap below sounds as every tap does).
    EXPECT_FALSE(awaitOn5(*host, std::regex("CMsgAODStartPlayingWaveFile"), kQuietMs).has_value());
    ASSERT_TRUE(screen.tap(kNextX, kNextY));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "violated_page_2_of_2.png"));
}

TEST_F(ViolatedConditionsProgram, anItemWithoutACard_showsAPageWithoutAPicture)
{
    std::unique_ptr<hostlink::CHostLinkClient> host = startAndConnect();
    ASSERT_NE(host, nullptr);
    CMachineScreen screen(*host);
    ASSERT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "sewing_window.png"));
    ASSERT_TRUE(announce(*host, "OpticalFilterSet"));
    EXPECT_TRUE(screen.waitFor(VXK_PROGRAM_REF_DIR, "violated_no_picture.png"));
}

}  // namespace
}  // namespace hostlinkbb
