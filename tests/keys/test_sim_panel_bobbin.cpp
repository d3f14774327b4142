// The simulated bobbin winder on the manual clock: fills by 0.2 a second up to 1.0 while the motor runs, never from empty.
#include "KeyInputFixture.h"

#include "PFEI/CMsgPFEChangeItemValue.h"
#include "PFEI/CMsgPFEItemValueChanged.h"
#include "UICSim/CUICSimBobbinWinder.h"
#include "UICSim/CUICSimModelPFEItem.h"

#include <gtest/gtest.h>

#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace {

// Stands in for the emulator: every change request of the fill level is
// recorded and reported back as the item's new value.
class CFillLevelEcho : public PFEI::CMsgPFEChangeItemValue::CMsgPFEChangeItemValueReceiver,
                       public PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender {
public:
    CFillLevelEcho() { PFEI::CMsgPFEChangeItemValue::enterReceiver("BobbinWinderFillLevel", this, true); }
    ~CFillLevelEcho() override { PFEI::CMsgPFEChangeItemValue::enterReceiver("BobbinWinderFillLevel", this, false); }
    CFillLevelEcho(const CFillLevelEcho&) = delete;
    CFillLevelEcho& operator=(const CFillLevelEcho&) = delete;

    void onMsgPFEChangeItemValue(const std::string& itemId, double value) override
    {
        requests.push_back(std::lround(value * 10.0));
        sendMsgPFEItemValueChanged(itemId, value);
    }
    // Tenths, rounded.
    std::vector<long> requests;
};

class SimPanelBobbinTest : public keystest::KeyInputFixture {
protected:
    void SetUp() override
    {
        KeyInputFixture::SetUp();
        m_echo = makeOn<CFillLevelEcho>(m_thread);
        m_winder = makeOn<UICSim::CUICSimBobbinWinder>(m_thread);
    }
    void TearDown() override
    {
        destroyOn(m_thread, m_winder);
        destroyOn(m_thread, m_echo);
        KeyInputFixture::TearDown();
    }
    void report(const char* itemId, double value)
    {
        m_reporter.sendMsgPFEItemValueChanged(itemId, value);
        settle();
    }
    void wait(std::uint32_t ms)
    {
        advance(ms);
        settle();
    }

    std::unique_ptr<CFillLevelEcho> m_echo;
    std::unique_ptr<UICSim::CUICSimBobbinWinder> m_winder;
    PFEI::CMsgPFEItemValueChanged::CMsgPFEItemValueChangedSender m_reporter;
};

using Tenths = std::vector<long>;

TEST_F(SimPanelBobbinTest, emptyBobbin_neverStarts_evenWithTheMotorOn)
{
    report("BobbinWinderMotor", 1.0);
    wait(3000);
    EXPECT_FALSE(m_winder->isRunning());
    EXPECT_TRUE(m_echo->requests.empty());
}

TEST_F(SimPanelBobbinTest, motorOn_fillsByAFifthEachSecond_upToFull_andStopsWithTheMotor)
{
    report("BobbinWinderFillLevel", 0.2);
    EXPECT_FALSE(m_winder->isRunning());  // the motor is off
    report("BobbinWinderMotor", 1.0);
    EXPECT_TRUE(m_winder->isRunning());

    wait(990);
    EXPECT_TRUE(m_echo->requests.empty());
    wait(10);
    EXPECT_EQ(m_echo->requests, (Tenths{4}));
    wait(4000);
    EXPECT_EQ(m_echo->requests, (Tenths{4, 6, 8, 10, 10}));
    EXPECT_FLOAT_EQ(m_winder->fillLevel().value(), 1.0f);

    report("BobbinWinderMotor", 0.0);
    EXPECT_FALSE(m_winder->isRunning());
    wait(3000);
    EXPECT_EQ(m_echo->requests.size(), 5u);
}

TEST_F(SimPanelBobbinTest, emptiedBobbin_stopsTheFilling)
{
    report("BobbinWinderMotor", 1.0);
    report("BobbinWinderFillLevel", 0.4);
    wait(1000);
    EXPECT_EQ(m_echo->requests, (Tenths{6}));
    report("BobbinWinderFillLevel", 0.0);
    EXPECT_FALSE(m_winder->isRunning());
    wait(3000);
    EXPECT_EQ(m_echo->requests, (Tenths{6}));
}

}  // namespace
