// The animated GIF provider on the kit's timer: frame delays as ticks, the loop back to frame 0, pause and play, and
// files that do not animate.
#include "UIF/CUIFAnimatedGifProvider.h"
#include "UIF/IUIFBitmapCB.h"

#include "kit/PegMessageQueue.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace {

using UIF::CUIFAnimatedGifProvider;
using Bytes = std::vector<std::uint8_t>;

// A 1x1 GIF with one frame per delay (hundredths of a second), pixel colour
// index i % 2 of a black and white table.
Bytes gifFile(const std::string& version, const std::vector<std::uint16_t>& delays)
{
    Bytes out(version.begin(), version.end());
    out.insert(out.end(), {1, 0, 1, 0, 0x80, 0, 0, 0, 0, 0, 0xFF, 0xFF, 0xFF});
    for (std::size_t i = 0; i < delays.size(); ++i) {
        if (version == "GIF89a") {
            out.insert(out.end(), {0x21, 0xF9, 4, 0, static_cast<std::uint8_t>(delays[i]),
                                   static_cast<std::uint8_t>(delays[i] >> 8), 0, 0});
        }
        out.insert(out.end(), {',', 0, 0, 0, 0, 1, 0, 1, 0, 0, 2, 2});
        // Clear, the pixel, end: 3-bit codes.
        out.insert(out.end(), {static_cast<std::uint8_t>(i % 2 == 0 ? 0x44 : 0x4C), 0x01, 0});
    }
    out.push_back(';');
    return out;
}

class CListener : public UIF::IUIFBitmapCB {
public:
    void bitmapChanged(UIF::IUIFBitmapProvider* /*p*/) override { ++changes; }
    int changes{0};
};

class UIFAnimatedGif : public ::testing::Test {
protected:
    void SetUp() override { PegThing::setMessageQueue(&m_queue); }
    void TearDown() override { PegThing::setMessageQueue(nullptr); }

    // Ticks until the provider's timer expires; delivers the expiry.
    int runToExpiry()
    {
        for (int ticks = 1; ticks <= 100; ++ticks) {
            m_queue.timerTick();
            PegMessage message;
            if (m_queue.getPendingCount() > 0 && m_queue.pop(message)) {
                message.target->message(message);
                return ticks;
            }
        }
        return -1;
    }

    PegMessageQueue m_queue;
};

TEST_F(UIFAnimatedGif, delaysBecomeTicks_andTheMovieLoops)
{
    EXPECT_EQ(CUIFAnimatedGifProvider::ticksForDelay(10), 2);
    EXPECT_EQ(CUIFAnimatedGifProvider::ticksForDelay(20), 4);
    EXPECT_EQ(CUIFAnimatedGifProvider::ticksForDelay(0), 1);
    EXPECT_EQ(CUIFAnimatedGifProvider::ticksForDelay(7), 2);

    auto* gif = new CUIFAnimatedGifProvider();
    gif->retain();
    const Bytes file = gifFile("GIF89a", {10, 20, 0});
    ASSERT_TRUE(gif->loadFromBytes(file.data(), file.size()));
    EXPECT_TRUE(gif->isAnimated());
    EXPECT_EQ(gif->bitmap()->pixels[0], pegRgb(0, 0, 0));
    CListener listener;
    listener.watchBitmap(gif);    // starts the movie
    EXPECT_EQ(runToExpiry(), 2);  // frame 0 shown, frame 1 next
    EXPECT_EQ(gif->frameIndex(), 1);
    EXPECT_EQ(gif->bitmap()->pixels[0], pegRgb(255, 255, 255));
    EXPECT_EQ(runToExpiry(), 4);
    EXPECT_EQ(gif->frameIndex(), 2);
    EXPECT_EQ(runToExpiry(), 1);  // past the last frame
    EXPECT_EQ(runToExpiry(), 1);  // frame 0 again
    EXPECT_EQ(gif->frameIndex(), 0);
    EXPECT_EQ(listener.changes, 5);

    listener.toggleAnimations(gif);
    EXPECT_FALSE(gif->isPlaying());
    listener.toggleAnimations(gif);
    EXPECT_TRUE(gif->isPlaying());
    listener.unwatchBitmaps(nullptr);
    runToExpiry();
    EXPECT_FALSE(gif->isPlaying());  // nobody watches: the movie stops
    gif->release();
}

TEST_F(UIFAnimatedGif, gif87aAndZeroFirstDelay_doNotAnimate_badFilesLoadNothing)
{
    const Bytes old = gifFile("GIF87a", {10, 10});
    const Bytes still = gifFile("GIF89a", {0, 10});
    const Bytes broken = {'G', 'I', 'F', '8', '9', 'a', 1};
    auto* gif = new CUIFAnimatedGifProvider();
    gif->retain();
    ASSERT_TRUE(gif->loadFromBytes(old.data(), old.size()));
    EXPECT_FALSE(gif->isAnimated());
    ASSERT_TRUE(gif->loadFromBytes(still.data(), still.size()));
    EXPECT_FALSE(gif->isAnimated());
    CListener listener;
    listener.watchBitmap(gif);  // a still picture is not watched
    EXPECT_FALSE(gif->isPlaying());
    EXPECT_EQ(UIF::IUIFBitmapCB::listenerCount(gif), 0);
    EXPECT_FALSE(gif->loadFromBytes(broken.data(), broken.size()));
    EXPECT_EQ(gif->bitmap(), nullptr);
    gif->release();
}

}  // namespace

namespace {

TEST_F(UIFAnimatedGif, movieWhoseFramesTogetherAreTooLarge_isRefusedUndecoded)
{
    // 4096 x 4096 pixels in 5 frames: more than the movie limit.
    Bytes file = gifFile("GIF89a", {10, 10, 10, 10, 10});
    file[6] = 0x00;
    file[7] = 0x10;
    file[8] = 0x00;
    file[9] = 0x10;
    auto* gif = new CUIFAnimatedGifProvider();
    gif->retain();
    EXPECT_FALSE(gif->loadFromBytes(file.data(), file.size()));
    EXPECT_EQ(gif->bitmap(), nullptr);
    gif->release();
}

}  // namespace
