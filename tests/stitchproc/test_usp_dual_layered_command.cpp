// The per-stitch dual-layered command: construction checks, clone, counting and the pool.
#include "USP/CUspDualLayeredCommand.h"

#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using USP::CUspDualLayeredCommand;
using USPI::RcUspDualLayeredCommandPtr;

// Fixture that turns a leaked reference into a test failure: the live count read before the test
// body must be back to the same number at teardown, whatever the body itself expected.
class UspDualLayeredCommandTest : public testsupport::CConsoleTraceTest {
protected:
    // Read when the fixture object is built, before the test body. Comparing with this number
    // instead of zero keeps commands that live elsewhere in the process out of the result.
    std::int32_t m_liveBefore{CUspDualLayeredCommand::getLiveCount()};

    void TearDown() override
    {
        // The test body's local pointers are already released here, so a count that is still
        // higher means a reference was lost or kept somewhere else.
        EXPECT_EQ(CUspDualLayeredCommand::getLiveCount(), m_liveBefore) << "a command outlived its references";
        CConsoleTraceTest::TearDown();
    }
};

TEST_F(UspDualLayeredCommandTest, createSetsTheLayersAndRefusesFeedsBeyondOneMetre)
{
    // The feed Y of 1000.5 is past the limit. It is replaced by 0.0, not cut down to 1000, and the
    // other arguments are kept as given.
    RcUspDualLayeredCommandPtr command = CUspDualLayeredCommand::create(10, 1.5, 0.2, 1000.5, -3.0, 0.0, false);
    ASSERT_FALSE(command.isNull());
    EXPECT_EQ(command->getCommandType(), 10);
    EXPECT_EQ(command->getFabricFeedY(), 0.0);
    EXPECT_EQ(command->getFabricFeedX(), -3.0);
    EXPECT_EQ(command->getAbsoluteX(), 1.5);
    // The adjusted needle position starts as a copy of the absolute X; a setter can move it away
    // later.
    EXPECT_EQ(command->getAdjustedNeedlePositionX(), 1.5);
    EXPECT_EQ(command->getAbsoluteXStroke(), 0.2);
    // A new command carries a tension of -1, not 0.
    EXPECT_EQ(command->getThreadTension(), -1.0F);
    EXPECT_EQ(command->getBreakAtEnd(), 0);
    EXPECT_EQ(command->getFirstReservedValue(), 0.0F);
    EXPECT_EQ(command->getSecondReservedValue(), 0.0F);
    EXPECT_FALSE(command->getIsStitchInStitch() || command->getIsFading() || command->getHasMoreSplitParts() ||
                 command->getIsNullStitch() || command->isPaired() || command->getIsConcatenationStitch());
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("USP/Warning"), std::string::npos) << trace;
    EXPECT_NE(trace.find("myFabricFeedY = 1000.5"), std::string::npos) << trace;
    // The warning names just the refused feed; -3.0 is in range and must not show up in the trace.
    EXPECT_EQ(trace.find("myFabricFeedX"), std::string::npos) << trace;

    struct SCase {
        double feedY;
        double feedX;
        double expectedY;
        double expectedX;
    };
    // The limit is inclusive in both directions: exactly 1000 and -1000 stay, while a thousandth
    // more gives 0.0. The signs are swapped between the first two rows so that each feed is tried
    // at both ends.
    const std::vector<SCase> cases = {
        {1000.0, -1000.0, 1000.0, -1000.0},
        {-1000.0, 1000.0, -1000.0, 1000.0},
        {-1000.001, 1000.001, 0.0, 0.0},
    };
    for (const SCase& entry : cases) {
        RcUspDualLayeredCommandPtr checked =
            CUspDualLayeredCommand::create(11, 0.0, 0.0, entry.feedY, entry.feedX, 90.0, true);
        EXPECT_EQ(checked->getFabricFeedY(), entry.expectedY);
        EXPECT_EQ(checked->getFabricFeedX(), entry.expectedX);
        EXPECT_EQ(checked->getAngle(), 90.0);
        EXPECT_TRUE(checked->getIsConcatenationStitch());
    }
    // A refused feed is a warning in the trace and raises no assertion.
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspDualLayeredCommandTest, invalidKindIsReportedThenAssertedAndStillBuilt)
{
    RcUspDualLayeredCommandPtr command = CUspDualLayeredCommand::create(0, 1.0, 0.0, 0.0, 0.0, 0.0, false);
    ASSERT_FALSE(command.isNull());
    EXPECT_EQ(command->getCommandType(), 0);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("USP/Error"), std::string::npos) << trace;
    EXPECT_NE(trace.find(" invalid CommandType = 0"), std::string::npos) << trace;
    // Kind 0 leaves two marks, an error in the trace and one assertion filed under the class name,
    // yet the command exists and keeps its kind.
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions().front().first, "CUspDualLayeredCommand");
    // The assertion was expected, so it is taken off the list before teardown.
    assertions().clear();
}

TEST_F(UspDualLayeredCommandTest, cloneCopiesTheLayersButNotStitchInStitchOrSplitParts)
{
    // The values set from here on differ from those of a new command, so a field that clone()
    // forgot would show up below.
    RcUspDualLayeredCommandPtr source = CUspDualLayeredCommand::create(10, 2.0, -0.5, 1.25, 0.5, 30.0, true);
    source->setIsStitchInStitch(true);
    source->setHasMoreSplitParts(true);
    source->setIsFading(true);
    source->setPaired(true);
    source->setIsNullStitch(true);
    source->setBreakAtEnd(2);
    source->setThreadTension(4.5F);
    source->setAdjustedNeedlePositionX(2.25);
    source->setEndValue(7.0);
    // Beyond the construction limit: a copy does not check again.
    source->setFabricFeedX(2000.0);

    RcUspDualLayeredCommandPtr copy = source->clone();
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copy.get(), source.get());
    // The returned pointer is the sole owner of the copy; a higher count would keep the block
    // alive after the test.
    EXPECT_EQ(static_cast<CUspDualLayeredCommand*>(copy.get())->getReferenceCount(), 1U);
    // These two flags were true in the source and are the ones a copy starts without.
    EXPECT_FALSE(copy->getIsStitchInStitch());
    EXPECT_FALSE(copy->getHasMoreSplitParts());
    EXPECT_EQ(copy->getAbsoluteXStroke(), -0.5);
    EXPECT_EQ(copy->getAbsoluteX(), 2.0);
    EXPECT_EQ(copy->getAdjustedNeedlePositionX(), 2.25);
    EXPECT_EQ(copy->getFabricFeedY(), 1.25);
    EXPECT_EQ(copy->getFabricFeedX(), 2000.0);
    EXPECT_EQ(copy->getAngle(), 30.0);
    EXPECT_EQ(copy->getBreakAtEnd(), 2);
    EXPECT_EQ(copy->getThreadTension(), 4.5F);
    EXPECT_EQ(copy->getEndValue(), 7.0);
    EXPECT_TRUE(copy->getIsFading());
    EXPECT_TRUE(copy->isPaired());
    EXPECT_TRUE(copy->getIsNullStitch());
    EXPECT_TRUE(copy->getIsConcatenationStitch());
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspDualLayeredCommandTest, lastReferenceGivesTheBlockBackForTheNextCommand)
{
    const std::int32_t before = CUspDualLayeredCommand::getLiveCount();
    const void* firstBlock = nullptr;
    {
        RcUspDualLayeredCommandPtr command = CUspDualLayeredCommand::create(10, 0.0, 0.0, 0.0, 0.0, 0.0, false);
        RcUspDualLayeredCommandPtr second = command;
        EXPECT_EQ(static_cast<CUspDualLayeredCommand*>(command.get())->getReferenceCount(), 2U);
        EXPECT_EQ(CUspDualLayeredCommand::getLiveCount(), before + 1);
        // Kept as a bare address for comparison. After the inner scope it points to a released
        // command and must not be dereferenced.
        firstBlock = command.get();
    }
    EXPECT_EQ(CUspDualLayeredCommand::getLiveCount(), before);
    // No other command may be created between the release and this line, since it could take the
    // freed block first.
    RcUspDualLayeredCommandPtr next = CUspDualLayeredCommand::create(11, 0.0, 0.0, 0.0, 0.0, 0.0, false);
    EXPECT_EQ(static_cast<const void*>(next.get()), firstBlock) << "the pool hands the freed block out again";
}

}  // namespace
