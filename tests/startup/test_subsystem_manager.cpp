// Confirmation tokens and the run-mode entry of the subsystem manager base.
#include "StartupFixture.h"

#include "SYMI/CConfirmationToken.h"
#include "SYMI/IManagerCB.h"
#include "SYMI/ISubSystemMGR.h"
#include "SYMI/RunModes.h"
#include "support/CStepWaiter.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <string>
#include <vector>

using ::testing::ElementsAre;

namespace {

using testsupport::CStepWaiter;

// Records which entry operation the dispatch reached; everything else is the base's.
class CEntryRecorder : public SYMI::ISubSystemMGR {
public:
    const char* getName() const override { return "REC"; }
    std::uint32_t getDefaultPriority() const override { return 13; }
    void doCreateSubSystem() override {}
    bool doResolveRelations() override { return true; }
    bool doReadConfiguration() override { return true; }
    void doInitialize(SYMI::CTokenRef /*token*/) override {}
    void doTerminate() override {}

    void doEnterRunMode(std::int32_t runMode, std::int32_t subMode, SYMI::CTokenRef token) override
    {
        entries.push_back("doEnterRunMode " + std::to_string(runMode) + "/" + std::to_string(subMode));
        ISubSystemMGR::doEnterRunMode(runMode, subMode, token);
    }
    void doEnterSewing(SYMI::CTokenRef token) override
    {
        entries.emplace_back("doEnterSewing");
        ISubSystemMGR::doEnterSewing(token);
    }
    void enterService(std::int32_t subMode, SYMI::CTokenRef token) override
    {
        entries.emplace_back("enterService");
        ISubSystemMGR::enterService(subMode, token);
    }

    std::vector<std::string> entries;
};

using SubSystemManager = startuptest::CFrameFixture;

}  // namespace

TEST_F(SubSystemManager, token_lastReleaseReportsDoneOnce)
{
    CStepWaiter waiter;
    {
        SYMI::CTokenRef first(new SYMI::CConfirmationToken(&waiter));
        SYMI::CTokenRef second = first;
        first.reset();
        EXPECT_EQ(waiter.done, 0);
    }
    EXPECT_EQ(waiter.done, 1);
    EXPECT_EQ(waiter.failed, 0);
}

TEST_F(SubSystemManager, token_failedThenReleased_reportsTheFailureOnceAndNeverDone)
{
    CStepWaiter waiter;
    {
        SYMI::CTokenRef token(new SYMI::CConfirmationToken(&waiter));
        token.fail();
        EXPECT_EQ(waiter.failed, 1);
    }
    EXPECT_EQ(waiter.failed, 1);
    EXPECT_EQ(waiter.done, 0);
}

TEST_F(SubSystemManager, token_contractBreaches_assert)
{
    SYMI::CTokenRef withoutWaiter(new SYMI::CConfirmationToken(nullptr));
    withoutWaiter.reset();
    EXPECT_THAT(assertions(), ElementsAre("CConfirmationToken:26"));

    CStepWaiter waiter;
    auto* unreferenced = new SYMI::CConfirmationToken(&waiter);
    unreferenced->release();
    EXPECT_THAT(assertions(), ElementsAre("CConfirmationToken:26", "CConfirmationToken:57"));
    EXPECT_EQ(waiter.done, 0);
    SYMI::CTokenRef cleanup(unreferenced);
}

TEST_F(SubSystemManager, runModeEntry_reachesTheRunModesEntryAndCompletesTheStep)
{
    struct Case {
        std::int32_t runMode;
        const char* firstEntry;
        std::int32_t currentRunMode;
    };
    const Case cases[] = {
        {0, "doEnterSewing", 0},      {1, "doEnterRunMode 1/7", 1}, {2, "enterService", 2},
        {3, "doEnterRunMode 3/7", 3}, {4, "enterService", 4},       {5, "doEnterRunMode 5/7", 5},
        {6, "doEnterRunMode 6/7", 6}, {8, "doEnterRunMode 8/7", 8},
    };
    for (const Case& c : cases) {
        CStepWaiter waiter;
        CEntryRecorder manager;
        manager.dispatchRunModeEntry(c.runMode, 7, SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter)));
        ASSERT_FALSE(manager.entries.empty()) << c.runMode;
        EXPECT_EQ(manager.entries.front(), c.firstEntry) << c.runMode;
        EXPECT_EQ(manager.entries.back(), "doEnterRunMode " + std::to_string(c.currentRunMode) + "/7") << c.runMode;
        EXPECT_EQ(manager.getCurrentRunMode(), c.currentRunMode) << c.runMode;
        EXPECT_EQ(manager.getCurrentSubMode(), 7) << c.runMode;
        EXPECT_EQ(waiter.done, 1) << c.runMode;
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(SubSystemManager, runModeEntry_withoutEntryOperation_assertsAndStillCompletes)
{
    const std::int32_t runModes[] = {SYMI::kRunModeQuiltMotion, SYMI::kRunModeHome, 10, -1};
    for (const std::int32_t runMode : runModes) {
        CStepWaiter waiter;
        CEntryRecorder manager;
        manager.dispatchRunModeEntry(runMode, 0, SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter)));
        EXPECT_TRUE(manager.entries.empty()) << runMode;
        EXPECT_EQ(waiter.done, 1) << runMode;
    }
    EXPECT_EQ(assertions().size(), 4u);
    EXPECT_EQ(assertions().front(), "ISubSystemMGR:325");
}

TEST_F(SubSystemManager, prepareModeChange_byDefaultCompletesAtOnce)
{
    CStepWaiter waiter;
    CEntryRecorder manager;
    manager.doPrepareModeChange(1, 0, SYMI::CTokenRef(new SYMI::CConfirmationToken(&waiter)));
    EXPECT_EQ(waiter.done, 1);
}
