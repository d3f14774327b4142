// The stitch manager's one-shot timer: the delay the stitch manager adjusts, the restart and the deferred work on expiry.
#include "USP/CUsp2003StitchManagerHelper.h"

#include "MSGI/CMsgTimer.h"
#include "support/MessageThreadsFixture.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <memory>
#include <vector>

namespace {

// Stands in for the stitch manager behind a one-shot timer: it records the delay it is offered,
// replaces it with its own and counts the deferred work. The test makes, starts and destroys the
// helper on an owner thread, and brings on the expiry by calling onTimer() directly instead of
// waiting.
class CDeferredWork : public USP::IStitchManagerDeferredWork {
public:
    virtual ~CDeferredWork() = default;
    void adjustApplyDelay(std::uint32_t& milliseconds) override
    {
        asked.push_back(milliseconds);
        milliseconds = delay;
    }
    void reprocessAfterElongationChange() override { ++reprocessed; }

    std::uint32_t delay{250};
    std::vector<std::uint32_t> asked;
    std::int32_t reprocessed{0};
};

using UspStitchManagerHelperTimer = testsupport::MessageThreadsFixture;

TEST_F(UspStitchManagerHelperTimer, startsOnceWithTheAdjustedDelayAndWorksOnExpiry)
{
    OMThread* thread = makeOwnerThread("StitchManagerHelper");
    std::unique_ptr<USP::CUsp2003StitchManagerHelper> helper = makeOn<USP::CUsp2003StitchManagerHelper>(thread);
    CDeferredWork work;
    runOn(thread, [&] { helper->start(nullptr); });
    EXPECT_FALSE(helper->isTimerRunning()) << "no stitch manager: ignored";

    runOn(thread, [&] { helper->start(&work); });
    EXPECT_TRUE(helper->isTimerRunning());
    EXPECT_EQ(helper->getDelayMs(), 250U);
    work.delay = 40;
    runOn(thread, [&] { helper->start(&work); });
    // The second start must put the new delay of 40 in place of 250 and leave a single expiry to
    // come.
    EXPECT_TRUE(helper->isTimerRunning()) << "restarted, not a second timer";
    // The offer is 100 again and not the 250 agreed before, so an adjusted delay does not carry
    // over.
    EXPECT_EQ(work.asked, (std::vector<std::uint32_t>{100, 100})) << "each start begins at 100 ms";
    EXPECT_EQ(helper->getDelayMs(), 40U);

    runOn(thread, [&] { helper->onTimer(MSGI::CMsgTimer()); });
    EXPECT_FALSE(helper->isTimerRunning());
    EXPECT_EQ(work.reprocessed, 1);
    EXPECT_TRUE(assertions().empty());
    // Destroyed on the thread it was made on, and before `work`, which it was started with, goes
    // out of scope.
    destroyOn(thread, helper);
}

}  // namespace
