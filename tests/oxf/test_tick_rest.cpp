// The OS tick on the real clock with a demand query: it sleeps over the ticks
// nobody waits for, calls the function for each tick passed when it wakes, and
// rests while nothing is due until it is woken.
#include "oxf/OMClock.h"
#include "oxf/OMOSFactory.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>
#include <memory>
#include <mutex>
#include <thread>
#include <vector>

namespace {

using Clock = std::chrono::steady_clock;

// Counts the ticks with their times and answers the demand it is given.
struct STickProbe {
    std::atomic<std::uint64_t> demand{IOxfTickTimer::kNothingDue};
    std::mutex mutex;
    std::vector<Clock::time_point> times;

    static void onTick(void* self)
    {
        auto* probe = static_cast<STickProbe*>(self);
        std::lock_guard<std::mutex> lock(probe->mutex);
        probe->times.push_back(Clock::now());
    }
    static std::uint64_t onDemand(void* self, const IOxfTickTimer::Filter* /*filter*/)
    {
        return static_cast<STickProbe*>(self)->demand.load();
    }

    std::size_t count()
    {
        std::lock_guard<std::mutex> lock(mutex);
        return times.size();
    }
    // Waits (at most 5 s) until `n` ticks came; false when they did not.
    bool waitFor(std::size_t n)
    {
        const Clock::time_point limit = Clock::now() + std::chrono::seconds(5);
        while (count() < n) {
            if (Clock::now() > limit) {
                return false;
            }
            std::this_thread::sleep_for(std::chrono::milliseconds(1));
        }
        return true;
    }
};

class OxfTickRest : public ::testing::Test {
protected:
    void SetUp() override { OMClock::useReal(); }
    void TearDown() override
    {
        m_timer.reset();
        OMClock::useManual();
    }
    void start(std::uint32_t periodMs)
    {
        m_start = Clock::now();
        m_timer.reset(OMOSFactory::instance()->createOMOSTickTimer(periodMs, &STickProbe::onTick, &m_probe,
                                                                   &STickProbe::onDemand));
        ASSERT_NE(m_timer, nullptr);
    }

    STickProbe m_probe;
    Clock::time_point m_start;
    std::unique_ptr<IOxfTickTimer> m_timer;
};

TEST_F(OxfTickRest, nothingDue_oneTickThenRest_aWakeStartsTheTicksAgain)
{
    start(5);
    ASSERT_TRUE(m_probe.waitFor(1));
    // A late first wake-up catches up on the ticks it missed, then rests.
    std::this_thread::sleep_for(std::chrono::milliseconds(20));
    const std::size_t resting = m_probe.count();
    std::this_thread::sleep_for(std::chrono::milliseconds(60));
    EXPECT_EQ(m_probe.count(), resting) << "ticks while nothing was due";

    m_probe.demand = 1;
    IOxfTickTimer::wakeResting();
    EXPECT_TRUE(m_probe.waitFor(5)) << "no ticks after the wake";
}

// Due every tenth tick: the thread sleeps over nine, then calls all ten in a
// row; no tick comes before its time on the clock.
TEST_F(OxfTickRest, dueInTenTicks_theTicksPassedComeTogether_neverBeforeTheirTime)
{
    m_probe.demand = 10;
    start(5);
    ASSERT_TRUE(m_probe.waitFor(30));
    std::vector<Clock::time_point> times;
    {
        std::lock_guard<std::mutex> lock(m_probe.mutex);
        times = m_probe.times;
    }
    std::size_t together = 0;
    for (std::size_t i = 0; i < times.size(); ++i) {
        // The (i+1)-th tick is due (i+1) periods after the start.
        EXPECT_GE(times[i] - m_start,
                  std::chrono::milliseconds(5 * static_cast<int>(i + 1)) - std::chrono::microseconds(500))
            << "tick " << i + 1 << " came early";
        if (i > 0 && times[i] - times[i - 1] < std::chrono::milliseconds(2)) {
            ++together;
        }
    }
    // Of every ten ticks nine follow the one before at once.
    EXPECT_GE(together, 20U);
}

// A wake while the thread sleeps over ticks lets a nearer demand fire on time.
TEST_F(OxfTickRest, aWakeDuringALongSleep_letsANearerDueTickCome)
{
    m_probe.demand = 200;  // at most 50 ticks of sleep at a time: half a second
    start(10);
    ASSERT_TRUE(m_probe.waitFor(1));
    const Clock::time_point woken = Clock::now();
    m_probe.demand = 1;
    IOxfTickTimer::wakeResting();
    ASSERT_TRUE(m_probe.waitFor(2));
    Clock::time_point second;
    {
        std::lock_guard<std::mutex> lock(m_probe.mutex);
        second = m_probe.times[1];
    }
    EXPECT_LT(second - woken, std::chrono::milliseconds(300));
}

// A time-out scheduled while the tick sleeps over ticks counts from the
// clock (the count plus `ticksBehind`), so the catch-up of the ticks slept
// over does not fire it early.
struct SDueCounter {
    std::mutex mutex;
    std::uint64_t count{0};
    std::vector<std::uint64_t> dues;
    std::uint64_t firedDue{0};
    Clock::time_point firedAt{};

    static void onTick(void* self)
    {
        auto* counter = static_cast<SDueCounter*>(self);
        std::lock_guard<std::mutex> lock(counter->mutex);
        ++counter->count;
        for (const std::uint64_t due : counter->dues) {
            if (due == counter->count && counter->firedDue != due) {
                counter->firedDue = due;
                counter->firedAt = Clock::now();
            }
        }
    }
    static std::uint64_t onDemand(void* self, const IOxfTickTimer::Filter* /*filter*/)
    {
        auto* counter = static_cast<SDueCounter*>(self);
        std::lock_guard<std::mutex> lock(counter->mutex);
        std::uint64_t ticks = IOxfTickTimer::kNothingDue;
        for (const std::uint64_t due : counter->dues) {
            if (due > counter->count) {
                ticks = std::min(ticks, due - counter->count);
            }
        }
        return ticks;
    }
    std::uint64_t schedule(std::uint64_t ticks)
    {
        std::uint64_t due = 0;
        {
            std::lock_guard<std::mutex> lock(mutex);
            due = count + IOxfTickTimer::ticksBehind() + ticks;
            dues.push_back(due);
        }
        IOxfTickTimer::wakeResting();
        return due;
    }
};

TEST(OxfTickRestSchedule, aTimeOutScheduledDuringASleepOverTicks_comesAfterItsTicksOnTheClock)
{
    OMClock::useReal();
    SDueCounter counter;
    counter.dues.push_back(40);  // the tick sleeps over 39 ticks of 5 ms
    std::unique_ptr<IOxfTickTimer> timer(
        OMOSFactory::instance()->createOMOSTickTimer(5, &SDueCounter::onTick, &counter, &SDueCounter::onDemand));
    std::this_thread::sleep_for(std::chrono::milliseconds(80));
    const Clock::time_point scheduled = Clock::now();
    const std::uint64_t due = counter.schedule(6);
    const Clock::time_point limit = scheduled + std::chrono::seconds(5);
    for (;;) {
        {
            std::lock_guard<std::mutex> lock(counter.mutex);
            if (counter.firedDue == due) {
                break;
            }
        }
        ASSERT_LT(Clock::now(), limit) << "the time-out never came";
        std::this_thread::sleep_for(std::chrono::milliseconds(1));
    }
    // Six ticks of 5 ms, less one for where in its tick it was scheduled.
    EXPECT_GE(counter.firedAt - scheduled, std::chrono::milliseconds(25));
    timer.reset();
    OMClock::useManual();
    EXPECT_EQ(IOxfTickTimer::ticksBehind(), 0U) << "a stopped tick leaves no lag behind";
}

}  // namespace
