// The kit's bitmap memory: pictures counted in the pool, the shortage hook asked until the picture fits or it frees
// nothing, the heap as the last resort, and an event for every take and give-back.
#include "kit/PegBitmap.h"
#include "kit/PegBitmapMemory.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace {

// What the hooks saw, and the pictures the shortage hook may free (oldest first).
struct SHookLog {
    std::vector<std::string> lines;
    std::vector<std::unique_ptr<PegOwnedBitmap>> freeable;
};

SHookLog* g_log = nullptr;

bool onShortage(std::uint32_t bytes)
{
    g_log->lines.push_back("short " + std::to_string(bytes));
    if (g_log->freeable.empty()) {
        return false;
    }
    g_log->freeable.erase(g_log->freeable.begin());
    return true;
}

void onEvent(std::int32_t event, std::uint32_t bytes)
{
    g_log->lines.push_back("event " + std::to_string(event) + " " + std::to_string(bytes));
}

class KitBitmapMemory : public ::testing::Test {
protected:
    void SetUp() override
    {
        g_log = &m_log;
        m_capacity = m_memory.getCapacity();
        m_memory.setCapacity(m_memory.getPoolUsed() + 2 * kPicture);
        m_memory.setHooks(&onShortage, &onEvent);
    }
    void TearDown() override
    {
        m_log.freeable.clear();
        m_memory.setHooks(nullptr, nullptr);
        m_memory.setCapacity(m_capacity);
        g_log = nullptr;
    }

    static constexpr std::uint32_t kPicture = 4 * 4 * 4;
    PegBitmapMemory& m_memory{PegBitmapMemory::instance()};
    std::size_t m_capacity{0};
    SHookLog m_log;
};

TEST_F(KitBitmapMemory, shortageFreesUntilThePictureFits_thenTheHeapTakesIt)
{
    m_log.freeable.push_back(std::make_unique<PegOwnedBitmap>(4, 4, false, true));
    m_log.freeable.push_back(std::make_unique<PegOwnedBitmap>(4, 4, false, true));
    // Full: the oldest picture makes room for the third.
    auto third = std::make_unique<PegOwnedBitmap>(4, 4, false, true);
    // Nothing left to free: the fourth goes to the heap.
    std::unique_ptr<PegOwnedBitmap> kept = std::move(m_log.freeable.front());
    m_log.freeable.clear();
    m_log.lines.push_back("-");
    auto fourth = std::make_unique<PegOwnedBitmap>(4, 4, false, true);
    fourth.reset();
    // Pictures outside the bitmap memory are not counted.
    PegOwnedBitmap capture(4, 4, false);
    const std::vector<std::string> expected = {
        "event 1 64", "event 1 64", "short 64", "event 3 64", "event 1 64", "-", "short 64", "event 0 64", "event 2 64",
    };
    EXPECT_EQ(m_log.lines, expected);
}

TEST_F(KitBitmapMemory, movedPictureGivesItsBytesBackOnce)
{
    const std::size_t before = m_memory.getPoolUsed();
    PegOwnedBitmap target;
    {
        PegOwnedBitmap source(4, 4, false, true);
        target = std::move(source);
    }
    EXPECT_EQ(m_memory.getPoolUsed(), before + kPicture);
    target = PegOwnedBitmap();
    EXPECT_EQ(m_memory.getPoolUsed(), before);
    EXPECT_EQ(m_log.lines, (std::vector<std::string>{"event 1 64", "event 3 64"}));
}

}  // namespace
