// Every process-wide slot is set once: a second set, a null value or a second create is reported.
#include "StartupFixture.h"

#include "SYM/CSystemMGR.h"
#include "SYMI/ISystemMGR.h"
#include "THM/CThreadMGR.h"
#include "THMI/IWinThread.h"
#include "UUII/CUUIWinThreadHolder.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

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
