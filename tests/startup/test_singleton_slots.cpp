// Every process-wide slot is set once: a second set, a null value or a second create is reported.
#include "StartupFixture.h"

#include "OSSI/CInstanceSlot.h"
#include "SYM/CSystemMGR.h"
#include "SYMI/ISystemMGR.h"
#include "THM/CThreadMGR.h"
#include "THMI/IWinThread.h"
#include "UUII/CUUIWinThreadHolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <atomic>
#include <thread>
#include <vector>

using startuptest::CTestSlot;
using startuptest::CTestSubSystem;
using ::testing::ElementsAre;

using Slots = startuptest::CFrameFixture;

TEST_F(Slots, managerSlot_registersOnceAndReportsMisuse)
{
    SYM::CSystemMGR::createInstance();
    SYM::CSystemMGR* system = SYM::CSystemMGR::getInstance();
    startuptest::CJournal journal;
    CTestSlot slot("ISewingControllerMGR", 46, 47);
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_TRUE(assertions().empty());

    auto* first = new CTestSubSystem("SWC", journal);
    CTestSubSystem second("SWC2", journal);
    THM::CThreadMGR::getInstance()->registerOwner(first);
    slot.set(first);
    slot.set(&second);
    slot.set(nullptr);
    settle();
    EXPECT_EQ(slot.peek(), first);
    EXPECT_TRUE(system->isSubSystemRegistered("SWC"));
    EXPECT_FALSE(system->isSubSystemRegistered("SWC2"));
    EXPECT_THAT(assertions(), ElementsAre("ISewingControllerMGR:46", "ISewingControllerMGR:46"));
    delete system;
}

TEST_F(Slots, secondCreates_areReported)
{
    THM::CThreadMGR::createInstance();
    SYM::CSystemMGR::createInstance();
    SYM::CSystemMGR* system = SYM::CSystemMGR::getInstance();
    SYM::CSystemMGR::createInstance();
    UUII::CUUIWinThreadHolder holder;
    THMI::IWinThread::setInstance(&holder);
    THMI::IWinThread::setInstance(&holder);
    THMI::IWinThread::stopAndClearInstance();
    THMI::IWinThread::stopAndClearInstance();
    EXPECT_THAT(assertions(), ElementsAre("CThreadMGR:93", "CSystemMGR:78", "IWinThread:47", "IWinThread:55"));
    delete system;
    EXPECT_EQ(SYMI::ISystemMGR::findInstance(), nullptr);
}

namespace {
struct SCounted {
    explicit SCounted(int& alive) : m_alive(alive) { ++m_alive; }
    ~SCounted() { --m_alive; }
    int& m_alive;
};
}  // namespace

// Each misuse of a slot is reported once with the slot's own fixed id; an id
// of 0 lets the case pass silently.
TEST_F(Slots, instanceSlot_reportsEachMisuseWithItsId)
{
    int alive = 0;
    OSSI::CInstanceSlot<SCounted> slot{"CSlotUser", 11, 12, 13};
    OSSI::CInstanceSlot<SCounted> quiet{"CQuietUser", 0};
    EXPECT_EQ(slot.get(), nullptr);
    EXPECT_EQ(quiet.get(), nullptr);
    EXPECT_FALSE(slot.set(nullptr));
    SCounted first(alive);
    SCounted second(alive);
    EXPECT_TRUE(slot.set(&first));
    EXPECT_FALSE(slot.set(&second));
    EXPECT_FALSE(slot.set(nullptr));
    EXPECT_EQ(slot.get(), &first);
    EXPECT_FALSE(slot.releaseIf(&second));
    EXPECT_TRUE(slot.releaseIf(&first));
    EXPECT_EQ(slot.find(), nullptr);
    EXPECT_THAT(assertions(), ElementsAre("CSlotUser:13", "CSlotUser:12", "CSlotUser:11", "CSlotUser:11"));
}

// `create` makes one instance and refuses a second; `destroy` deletes it and
// reports an empty slot with the id its caller gives.
TEST_F(Slots, instanceSlot_createsOnceAndDestroysWhatItOwns)
{
    int alive = 0;
    OSSI::CInstanceSlot<SCounted> slot{"CSlotUser", 21};
    SCounted* made = slot.create([&] { return new SCounted(alive); });
    EXPECT_NE(made, nullptr);
    EXPECT_EQ(slot.create([&] { return new SCounted(alive); }), nullptr);
    EXPECT_EQ(alive, 1);
    EXPECT_TRUE(slot.destroy(22));
    EXPECT_EQ(alive, 0);
    EXPECT_FALSE(slot.destroy(22));
    EXPECT_THAT(assertions(), ElementsAre("CSlotUser:21", "CSlotUser:22"));
}

// Threads that ask a lazily made singleton at the same time all get the one
// instance.
TEST_F(Slots, instanceSlot_obtainMakesOneInstanceForAllThreads)
{
    std::atomic<int> made{0};
    int alive = 0;
    OSSI::CInstanceSlot<SCounted> slot{"CSlotUser", 31};
    std::vector<SCounted*> seen(8, nullptr);
    std::vector<std::thread> threads;
    for (std::size_t i = 0; i < seen.size(); ++i) {
        threads.emplace_back([&, i] {
            seen[i] = &slot.obtain([&] {
                ++made;
                return new SCounted(alive);
            });
        });
    }
    for (std::thread& thread : threads) {
        thread.join();
    }
    EXPECT_EQ(made.load(), 1);
    for (SCounted* instance : seen) {
        EXPECT_EQ(instance, seen.front());
    }
    slot.destroy();
    EXPECT_TRUE(assertions().empty());
}
