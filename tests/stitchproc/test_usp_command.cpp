// The sewing command: its start values, the grid of 0.001 mm, cloning, merging, the counted reference and command lists.
#include "USP/CCommand.h"
#include "USP/CCommandList.h"
#include "USP/GridRounding.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using USP::CCommand;
using USP::CCommandList;
using USP::RcCommandPtr;

// Commands are counted by their references, and a static count tells how many are alive. The
// fixture compares that count before and after each test, so a reference lost or held too long
// shows up even in tests about something else.
class UspCommandTest : public testsupport::CConsoleTraceTest {
protected:
    // Makes a sewing command with the wide limits, so that the X positions used in these tests are
    // not clamped. Note the order of the arguments: FFY comes before FFX, here as in create().
    static RcCommandPtr sew(double absoluteX = 0.0, double ffy = 0.0, double ffx = 0.0)
    {
        return CCommand::create(CCommand::eSew, absoluteX, 0.0, ffy, CCommand::kWideMinAbsoluteX,
                                CCommand::kWideMaxAbsoluteX, ffx);
    }

    static PARI::CParameterRef parameter(std::uint16_t id, std::int32_t value)
    {
        return PARI::CParameterRef(new PARI::CParameter(id, new PARI::CVariant(value)));
    }

    // Reads the number without checking for null, so it is meant for parameters that carry a
    // value.
    static std::int32_t valueOf(const PARI::CParameterRef& parameter) { return parameter->getValue()->getLong(); }

    // Taken when the fixture is built, before the test body runs. The count belongs to the whole
    // process, hence the comparison with a start value and not with 0.
    std::int32_t m_liveBefore{CCommand::getLiveCount()};

    // Runs after the locals of the test body are destroyed, so a command still alive here is held
    // by something that should have let it go.
    void TearDown() override
    {
        EXPECT_EQ(CCommand::getLiveCount(), m_liveBefore) << "a command outlived its references";
        CConsoleTraceTest::TearDown();
    }
};

TEST_F(UspCommandTest, newCommandIsCentredWithoutFeedAndWithStartValues)
{
    RcCommandPtr command = sew();
    ASSERT_FALSE(command.isNull());
    EXPECT_EQ(command->getType(), CCommand::eSew);
    EXPECT_EQ(command->getMyAbsoluteX(), 0.0);
    EXPECT_EQ(command->getMyFFX(), 0.0);
    EXPECT_EQ(command->getMyFFY(), 0.0);
    EXPECT_EQ(command->getMyAngle(), 0.0);
    EXPECT_EQ(command->getMyEndAngle(), 0.0);
    EXPECT_EQ(command->getMyBreakAtEnd(), 0);
    // The action index and the thread tension start at -1, unlike the other numbers above, which
    // start at 0.
    EXPECT_EQ(command->getMyActionIndex(), -1);
    EXPECT_EQ(command->getMyThreadTension(), -1.0F);
    EXPECT_EQ(command->getMyMinAbsoluteX(), -10000.0);
    EXPECT_EQ(command->getMyMaxAbsoluteX(), 10000.0);
    EXPECT_FALSE(command->getMyIsFading() || command->getMyIsPatternStart() || command->getMyIsConcatenationStitch() ||
                 command->getMyIsConnectingStitch() || command->getMyIsStitchInStitch() ||
                 command->getMyIsHiddenSegment() || command->getMyHasMoreSplitParts() ||
                 command->getMyIsSecuringStitch() || command->getMyIsNullStitch());
    EXPECT_FALSE(command->hasParameterSet());
    // Asking for a parameter must work before there is a set: the answers are false and a null
    // reference.
    EXPECT_FALSE(command->hasParameter(1));
    EXPECT_TRUE(command->getParameter(1).isNull());
    EXPECT_EQ(command->getReferenceCount(), 1U);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspCommandTest, createKeepsNeedlePositionUnclampedAndRefusesFeedsBeyondOneMetre)
{
    struct SCase {
        double ffy;
        double ffx;
        double expectedFfy;
        double expectedFfx;
        bool warns;
    };
    // A feed of exactly 1000 in either direction is accepted. Beyond that it is replaced by 0 and
    // not cut to the limit: 1000.5 becomes 0, not 1000.
    const std::vector<SCase> cases = {
        {1000.0, -1000.0, 1000.0, -1000.0, false},
        {1000.5, 0.0, 0.0, 0.0, true},
        {0.0, -1000.5, 0.0, 0.0, true},
        {2.5, 3.25, 2.5, 3.25, false},
    };
    for (const SCase& entry : cases) {
        // Drops what earlier cases traced, so that a warning belongs to the case at hand.
        takeTrace();
        RcCommandPtr command = CCommand::create(CCommand::eSew, 5.0, 0.0, entry.ffy, -4.5, 4.5, entry.ffx);
        // create() keeps 5.0 although the upper limit is 4.5. The position is clamped later, by
        // the setter or in a clone.
        EXPECT_EQ(command->getMyAbsoluteX(), 5.0);
        EXPECT_EQ(command->getMyFFY(), entry.expectedFfy) << entry.ffy;
        EXPECT_EQ(command->getMyFFX(), entry.expectedFfx) << entry.ffx;
        const std::string trace = takeTrace();
        if (entry.warns) {
            EXPECT_NE(trace.find("USP/Warning"), std::string::npos) << trace;
            // The refused number is part of the warning; the search also matches -1000.5.
            EXPECT_NE(trace.find("1000.5"), std::string::npos) << trace;
        } else {
            EXPECT_EQ(trace.find("USP/"), std::string::npos) << trace;
        }
    }
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspCommandTest, invalidKindIsTracedThenAssertedAndStillMade)
{
    // A kind of 0 or below is reported, but the caller still gets a command with that kind and not
    // a null reference.
    for (std::int32_t type : {0, -3}) {
        RcCommandPtr command = CCommand::create(type, 0.0, 0.0, 0.0, -4.5, 4.5, 0.0);
        ASSERT_FALSE(command.isNull());
        EXPECT_EQ(command->getType(), type);
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("USP/Error"), std::string::npos) << trace;
        EXPECT_NE(trace.find(" invalid CommandType = eInvalidCommandType"), std::string::npos) << trace;
        ASSERT_EQ(assertions().size(), 1U);
        EXPECT_EQ(assertions().front(), std::make_pair(std::string("CCommand"), 74));
        // Taking the trace does not empty the list of assertions. Without this the second kind
        // would find two entries.
        assertions().clear();
    }
}

TEST_F(UspCommandTest, cloneThroughNullReferenceWarnsThenAsserts)
{
    RcCommandPtr none;
    // Cloning through an empty reference is allowed and gives another empty one, as does the
    // static clone() with a null pointer.
    EXPECT_TRUE(none.clone().isNull());
    EXPECT_TRUE(CCommand::clone(nullptr).isNull());
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("USP/Warning"), std::string::npos) << trace;
    EXPECT_NE(trace.find("CCommand::clone()  this isNull  !!!"), std::string::npos) << trace;
    // Two equal entries, one for each of the two attempts above.
    const std::vector<testsupport::CTestTraceController::SAssertion> expected(2, {"CCommand", 189});
    EXPECT_EQ(assertions(), expected);
    assertions().clear();
}

TEST_F(UspCommandTest, typeNamesFollowTheKindTable)
{
    // The kinds 1 to 11 have names of their own. The numbers next to that range, 0 and 12, as well
    // as -1 and 1000 share one name, while 999 has a different one.
    const std::vector<std::pair<std::int32_t, std::string>> names = {
        {0, "eInvalidCommandType"},
        {1, "eCombinationOrigin"},
        {2, "ePatternOrigin"},
        {3, "eSegmentOrigin"},
        {4, "eSew"},
        {5, "eMove"},
        {6, "eStartSkip"},
        {7, "eStopSkip"},
        {8, "eStopSkipMove"},
        {9, "eSewOrigin"},
        {10, "eSewDualLayered"},
        {11, "eMoveDualLayered"},
        {12, "eInvalidCommandType"},
        {-1, "eInvalidCommandType"},
        {999, "eAlsoInvalidCommandType"},
        {1000, "eInvalidCommandType"},
    };
    RcCommandPtr command = sew();
    for (const auto& [type, name] : names) {
        command->setType(type);
        // Filled beforehand to show that the name replaces the text and is not appended to it.
        std::string text = "left over";
        command->getTypeName(text);
        EXPECT_EQ(text, name) << type;
    }
}

TEST_F(UspCommandTest, gridRoundingTakesHalvesAwayFromZero)
{
    // The value 2.4688 is twice 1.2344 and becomes 2.469, whereas two values rounded first would
    // add up to 2.468. The merging of two commands depends on this difference.
    const std::vector<std::pair<double, double>> cases = {
        {0.0005, 0.001}, {-0.0005, -0.001}, {0.00049, 0.0},    {-0.00049, 0.0},
        {1.2344, 1.234}, {2.4688, 2.469},   {-2.4688, -2.469}, {4.5, 4.5},
    };
    for (const auto& [value, expected] : cases) {
        EXPECT_DOUBLE_EQ(USP::roundToGrid(value, USP::kCommandGrid), expected) << value;
    }
}

TEST_F(UspCommandTest, settersRoundAndClamp)
{
    RcCommandPtr command = CCommand::create(CCommand::eSew, 0.0, 0.0, 0.0, -4.5, 4.5, 0.0);
    // Unlike create(), the setter holds the position within the limits, so 5.0 becomes 4.5.
    command->setMyAbsoluteX(5.0);
    EXPECT_EQ(command->getMyAbsoluteX(), 4.5);
    // In steps of 0.001 this is -1234.56, which rounds to -1235 and so gives -1.235.
    command->setMyAbsoluteX(-1.23456);
    EXPECT_DOUBLE_EQ(command->getMyAbsoluteX(), -1.235);
    command->setMyFFX(0.0005);
    command->setMyFFY(-0.0005);
    EXPECT_DOUBLE_EQ(command->getMyFFX(), 0.001);
    EXPECT_DOUBLE_EQ(command->getMyFFY(), -0.001);
    // Setting the angle sets the end angle as well, while setting the end angle leaves the angle
    // alone. A caller who wants two different values has to set the angle first.
    command->setMyAngle(30.0);
    EXPECT_EQ(command->getMyEndAngle(), 30.0);
    command->setMyEndAngle(40.0);
    EXPECT_EQ(command->getMyAngle(), 30.0);
    EXPECT_EQ(command->getMyEndAngle(), 40.0);
}

TEST_F(UspCommandTest, cloneRoundsClampsAndDropsStitchInStitchWhileSourceKeepsItsValues)
{
    // create() stores these values as they are: 5.0 lies beyond the limit, and 1.23456 and -0.0005
    // lie off the grid. That leaves something for the clone to clamp and round.
    RcCommandPtr source = CCommand::create(CCommand::eMove, 5.0, 0.7, 1.23456, -4.5, 4.5, -0.0005);
    source->setMyAngle(10.0);
    source->setMyEndAngle(20.0);
    source->setMyIsStitchInStitch(true);
    source->setMyIsSecuringStitch(true);
    source->setMyBreakAtEnd(2);
    source->setMyActionIndex(7);
    source->setMyThreadTension(3.5F);
    source->setMyBalanceX(0.25F);
    source->setMyDistortionY(0.5F);
    ASSERT_TRUE(source->setParameter(parameter(5, 42)));

    RcCommandPtr copy = source.clone();
    ASSERT_FALSE(copy.isNull());
    EXPECT_NE(copy.get(), source.get());
    EXPECT_EQ(copy->getReferenceCount(), 1U);
    EXPECT_EQ(copy->getType(), CCommand::eMove);
    // The clone is clamped to 4.5 while the source keeps its 5.0, so a clone need not equal its
    // source.
    EXPECT_EQ(copy->getMyAbsoluteX(), 4.5);
    EXPECT_EQ(source->getMyAbsoluteX(), 5.0);
    EXPECT_EQ(copy->getMyAbsoluteXStroke(), 0.7);
    EXPECT_DOUBLE_EQ(copy->getMyFFY(), 1.235);
    EXPECT_DOUBLE_EQ(copy->getMyFFX(), -0.001);
    EXPECT_EQ(copy->getMyAngle(), 10.0);
    // The source's end angle of 20 is not carried over; the clone ends at its start angle of 10.
    EXPECT_EQ(copy->getMyEndAngle(), 10.0);
    // This flag is dropped on purpose of the clone's rules, while the securing flag set beside it
    // is kept.
    EXPECT_FALSE(copy->getMyIsStitchInStitch());
    EXPECT_TRUE(source->getMyIsStitchInStitch());
    EXPECT_TRUE(copy->getMyIsSecuringStitch());
    EXPECT_EQ(copy->getMyBreakAtEnd(), 2);
    EXPECT_EQ(copy->getMyActionIndex(), 7);
    EXPECT_EQ(copy->getMyThreadTension(), 3.5F);
    EXPECT_EQ(copy->getMyBalanceX(), 0.25F);
    EXPECT_EQ(copy->getMyDistortionY(), 0.5F);

    // The copy's parameter set is its own.
    ASSERT_TRUE(copy->hasParameter(5));
    EXPECT_NE(copy->getParameter(5).get(), source->getParameter(5).get());
    ASSERT_TRUE(copy->setParameter(parameter(5, 9)));
    EXPECT_EQ(valueOf(copy->getParameter(5)), 9);
    EXPECT_EQ(valueOf(source->getParameter(5)), 42);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspCommandTest, setParameterMakesTheSetAndRefusesNull)
{
    RcCommandPtr command = sew();
    // A null parameter is refused before a set is made, so the command is left without one and not
    // with an empty one.
    EXPECT_FALSE(command->setParameter(PARI::CParameterRef()));
    EXPECT_FALSE(command->hasParameterSet());
    EXPECT_TRUE(command->setParameter(parameter(11, 1)));
    EXPECT_TRUE(command->hasParameter(11));
    EXPECT_FALSE(command->hasParameter(12));
    EXPECT_TRUE(command->getParameter(12).isNull());
    EXPECT_EQ(valueOf(command->getParameter(11)), 1);
}

TEST_F(UspCommandTest, incrementValuesMergesTheFollowingStep)
{
    // Feeds and strokes add up: 1.2344 + 1.2344 = 2.4688, rounded to 2.469, then 0.1 + 0.2 = 0.3
    // and 0.5 + 0.25 = 0.75. The sum is formed before rounding; adding values already on the grid
    // would give 2.468.
    RcCommandPtr first = CCommand::create(CCommand::eSew, 1.0, 0.5, 1.2344, -4.5, 4.5, 0.1);
    first->setMyAngle(5.0);
    first->setMyIsFading(true);
    RcCommandPtr second = CCommand::create(CCommand::eMove, 6.0, 0.25, 1.2344, -10.0, 10.0, 0.2);
    second->setMyAngle(15.0);
    second->setMyEndAngle(25.0);
    second->setMyBreakAtEnd(3);
    second->setMyActionIndex(4);
    second->setMyIsNullStitch(true);
    second->setMyIsSecuringStitch(true);
    second->setMyBalanceY(0.75F);
    second->setMyDistortionX(0.125F);
    ASSERT_TRUE(second->setParameter(parameter(7, 70)));

    first->incrementValues(*second);
    EXPECT_DOUBLE_EQ(first->getMyFFY(), 2.469);
    EXPECT_DOUBLE_EQ(first->getMyFFX(), 0.3);
    EXPECT_EQ(first->getMyAbsoluteXStroke(), 0.75);
    // The second command allows -10 to 10, but its limits are not taken over.
    EXPECT_EQ(first->getMyAbsoluteX(), 4.5) << "clamped to this command's limits";
    EXPECT_EQ(first->getMyAngle(), 15.0);
    // As with a clone, the other command's own end angle, here 25, is lost.
    EXPECT_EQ(first->getMyEndAngle(), 15.0);
    EXPECT_EQ(first->getMyBreakAtEnd(), 3);
    EXPECT_EQ(first->getType(), CCommand::eMove);
    EXPECT_EQ(first->getMyActionIndex(), 4);
    // The second command is not fading, yet the flag stays: a merge can switch a flag on but does
    // not clear it.
    EXPECT_TRUE(first->getMyIsFading());
    EXPECT_TRUE(first->getMyIsNullStitch());
    EXPECT_FALSE(first->getMyIsSecuringStitch()) << "not among the merged flags";
    EXPECT_EQ(first->getMyBalanceY(), 0.75F);
    EXPECT_EQ(first->getMyDistortionX(), 0.125F);
    ASSERT_TRUE(first->hasParameter(7));
    // The set is copied, so changing a parameter of one command later does not reach the other.
    EXPECT_NE(first->getParameter(7).get(), second->getParameter(7).get());

    // A break already set stays; a set already held is kept.
    RcCommandPtr third = sew();
    third->setMyBreakAtEnd(1);
    ASSERT_TRUE(third->setParameter(parameter(8, 80)));
    first->incrementValues(*third);
    EXPECT_EQ(first->getMyBreakAtEnd(), 3);
    EXPECT_TRUE(first->hasParameter(7));
    // The set is taken over as a whole or not at all. As the first command already holds one,
    // parameter 8 is not added to it.
    EXPECT_FALSE(first->hasParameter(8));
}

TEST_F(UspCommandTest, referencesCountAndTheLastOneGivesTheCommandBack)
{
    const std::int32_t before = CCommand::getLiveCount();
    {
        RcCommandPtr first = sew();
        EXPECT_EQ(CCommand::getLiveCount(), before + 1);
        RcCommandPtr second = first;
        EXPECT_EQ(first->getReferenceCount(), 2U);
        // Moving hands the reference over: the source becomes null and the count stays at 2.
        RcCommandPtr moved = std::move(second);
        EXPECT_TRUE(second.isNull());
        EXPECT_EQ(first->getReferenceCount(), 2U);
        moved.reset();
        EXPECT_EQ(first->getReferenceCount(), 1U);
        // One reference is left at this point. An assignment that released the old command before
        // taking the new one would destroy it here.
        first = first;
        EXPECT_EQ(first->getReferenceCount(), 1U);
        // The new command is made before the old one is released, so two are alive for a moment
        // and one remains.
        first = sew();
        EXPECT_EQ(CCommand::getLiveCount(), before + 1) << "the replaced command went back";
    }
    EXPECT_EQ(CCommand::getLiveCount(), before);
    EXPECT_TRUE(assertions().empty());
}

TEST_F(UspCommandTest, copiedListHoldsItsOwnCommands)
{
    CCommandList source;
    for (double x : {1.0, 2.0, 3.0}) {
        source.pushBack(sew(x));
    }
    // Counted after the source is filled, so the three more seen below are the clones made by
    // copying the list.
    const std::int32_t before = CCommand::getLiveCount();
    CCommandList copy = source;
    EXPECT_EQ(CCommand::getLiveCount(), before + 3);
    ASSERT_EQ(copy.size(), 3U);
    // Walks the source in step with the copy to compare the commands pairwise.
    auto original = source.begin();
    for (const RcCommandPtr& command : copy) {
        EXPECT_NE(command.get(), original->get());
        EXPECT_EQ(command->getReferenceCount(), 1U);
        EXPECT_EQ(command->getMyAbsoluteX(), (*original)->getMyAbsoluteX());
        ++original;
    }
    copy.front()->setMyAbsoluteX(-2.0);
    EXPECT_EQ(source.front()->getMyAbsoluteX(), 1.0);

    CCommandList assigned;
    // The list holds one command beforehand; a size of 3 and not 4 afterwards shows that
    // assignment replaces the content.
    assigned.pushBack(sew());
    assigned = source;
    EXPECT_EQ(assigned.size(), 3U);
    EXPECT_NE(assigned.back().get(), source.back().get());
}

TEST_F(UspCommandTest, commandHeldOnlyByTwoListsLivesUntilBothAreGone)
{
    const std::int32_t before = CCommand::getLiveCount();
    // Held by pointers so that each list can be destroyed at a chosen moment.
    auto first = std::make_unique<CCommandList>();
    auto second = std::make_unique<CCommandList>();
    {
        // This reference ends with the block, which leaves the two lists as the sole owners.
        RcCommandPtr command = sew(1.5);
        first->pushBack(command);
        second->pushFront(command);
    }
    // A plain pointer does not count as a reference. It may be used until the second list is gone,
    // and from then on the test looks at the live count alone.
    CCommand* shared = first->begin()->get();
    EXPECT_EQ(shared->getReferenceCount(), 2U);
    EXPECT_EQ(second->begin()->get(), shared);
    EXPECT_EQ(CCommand::getLiveCount(), before + 1);
    first.reset();
    EXPECT_EQ(shared->getReferenceCount(), 1U);
    EXPECT_EQ(CCommand::getLiveCount(), before + 1);
    second.reset();
    EXPECT_EQ(CCommand::getLiveCount(), before);
}

TEST_F(UspCommandTest, movingEntriesBetweenListsCopiesNoCommand)
{
    CCommandList history;
    CCommandList pending;
    pending.pushBack(sew(1.0));
    pending.pushBack(sew(2.0));
    CCommand* firstCommand = pending.front().get();
    const std::int32_t before = CCommand::getLiveCount();
    // The entries change lists without being cloned: the command keeps its address and its single
    // reference, in contrast to copying a list.
    history.splice(history.end(), pending);
    EXPECT_TRUE(pending.isEmpty());
    EXPECT_EQ(history.size(), 2U);
    EXPECT_EQ(history.front().get(), firstCommand);
    EXPECT_EQ(firstCommand->getReferenceCount(), 1U);
    // The list passes its reference to the caller, so the count remains 1.
    RcCommandPtr taken = history.popFront();
    EXPECT_EQ(taken.get(), firstCommand);
    EXPECT_EQ(taken->getReferenceCount(), 1U);
    // Removes the last reference to the second command, which is destroyed with it.
    history.erase(history.begin());
    EXPECT_TRUE(history.isEmpty());
    // Popping from an empty list is allowed and gives a null reference.
    EXPECT_TRUE(history.popBack().isNull());
    // One command fewer than before: the erased one is gone, and the first is still held by taken.
    EXPECT_EQ(CCommand::getLiveCount(), before - 1);
}

}  // namespace
