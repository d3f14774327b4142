// The processor's command delivery: feeds split into the machine's ranges, the fade before a break, the look-ahead iterators and the command update.
#include "CProcessorFixture.h"

#include "USP/CCommand.h"
#include "USP/CCommandIterator.h"
#include "USP/CCommandList.h"
#include "USP/CCommandSplitter.h"
#include "USP/IProcessorStatusObserver.h"
#include "USPModel/AElement.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "USPI/IErrorHandler.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <string>
#include <vector>

namespace {

namespace Param = USP::Param;
using stitchproctest::addLink;
using stitchproctest::floatParameter;
using stitchproctest::longParameter;
using USP::CCommand;
using USP::CElementRef;
using USP::RcCommandPtr;

// "type ffx ffy" with the partial-feed flag as "+" after the type.
std::string describe(const RcCommandPtr& command)
{
    // A null command gets a word of its own, so an unexpected end of the delivery shows up as
    // "none" in a list comparison instead of dereferencing null.
    if (command.isNull()) {
        return "none";
    }
    char text[64];
    // Three decimals hide the rounding of a division: a third of 2.5 is 0.8333..., printed as
    // 0.833, so the tests can compare whole strings. Feed X comes first, feed Y second.
    std::snprintf(text, sizeof(text), "%d%s %.3f %.3f", static_cast<int>(command->getType()),
                  command->getMyHasMoreSplitParts() ? "+" : "", command->getMyFFX(), command->getMyFFY());
    return text;
}

// The loop plays the part of the processor: it hands the same raw command in again until the
// splitter has used it up, and collects every part on the way.
TEST(UspCommandSplitterTest, aFeedBeyondTheRangeIsHandedOutInEqualParts)
{
    struct SCase {
        double ffx;
        double ffy;
        std::vector<std::string> parts;
    };
    // The number of parts is the feed divided by the limit, rounded up. 2.5 / 1.08 is 2.31, so
    // three parts of 0.833; 1.08 is just the limit and stays whole. The parts before the last are
    // typed as moves (11) and carry the more-parts flag; the last one keeps the raw command's
    // type, eSew (4). The sign of the feed survives the split.
    const std::vector<SCase> cases{
        {2.5, 0.0, {"11+ 0.833 0.000", "11+ 0.833 0.000", "4 0.833 0.000"}},
        {1.08, 0.0, {"4 1.080 0.000"}},
        {0.005, 0.0, {"4 0.005 0.000"}},
        {-2.5, 0.0, {"11+ -0.833 0.000", "11+ -0.833 0.000", "4 -0.833 0.000"}},
        // Exactly twice the range: two parts, no third for a rounding rest.
        {0.0, 12.0, {"11+ 0.000 6.000", "4 0.000 6.000"}},
        // Both directions: the longer split decides, the shorter one is
        // handed out in its own parts and then stands still.
        {2.0, 7.0, {"11+ 1.000 3.500", "4 1.000 3.500"}},
    };
    for (const SCase& item : cases) {
        // Each case takes a fresh splitter, since the remainder and the command history live in
        // the object and would otherwise carry over from the case before.
        USP::CCommandSplitter splitter;
        // The limits come in pairs of lower and upper: the needle's range, then feed X at 1.08,
        // then feed Y at 6.
        splitter.initialize(-4.5, 4.5, -1.08, 1.08, -6.0, 6.0);
        // Mind the argument order of create: type, position X, stroke, feed Y, the two range
        // limits, and feed X last. Swapping the two feeds still compiles.
        RcCommandPtr raw = CCommand::create(CCommand::eSew, 0.0, 0.7, item.ffy, -4.5, 4.5, item.ffx);
        RcCommandPtr current;
        std::vector<std::string> parts;
        // The bound of five stops the test if the raw command is never used up; the longest case
        // needs three calls.
        for (std::int32_t call = 0; call < 5 && !raw.isNull(); ++call) {
            // The raw handle goes in by reference. The splitter clears it with the last part, and
            // the return value must say the same as the cleared handle.
            const bool done = splitter.fitCommandInRanges(raw, current);
            parts.push_back(describe(current));
            EXPECT_EQ(done, raw.isNull());
        }
        // Whole lists are compared, so a missing or an extra part fails as well as a wrong feed.
        EXPECT_EQ(parts, item.parts) << item.ffx << " " << item.ffy;
        // The stroke goes with the last part only.
        EXPECT_DOUBLE_EQ(current->getMyAbsoluteXStroke(), 0.7);
        // The split parts are marked as such.
        EXPECT_EQ(current->getMyIsStitchInStitch(), item.parts.size() > 1);
        // Once the last part is out nothing may be left over, or the rest would leak into the feed
        // of the next command.
        EXPECT_DOUBLE_EQ(splitter.getMyFeedRemainder()->getMyFFX(), 0.0);
    }
}

// The splitter keeps the current, the previous and the one before that. This follows what enters
// these three slots when a split command is followed by one that fits.
TEST(UspCommandSplitterTest, onlyCommandsFittedOutOfRangeEnterTheHistory)
{
    USP::CCommandSplitter splitter;
    splitter.initialize(-4.5, 4.5, -1.0, 1.0, -6.0, 6.0);
    RcCommandPtr current;
    // 1.5 against a limit of 1.0 needs two parts of 0.75, so the first call below must answer
    // false and leave the raw command set.
    RcCommandPtr wide = CCommand::create(CCommand::eSew, 0.0, 0.0, 0.0, -4.5, 4.5, 1.5);
    EXPECT_FALSE(splitter.fitCommandInRanges(wide, current));
    ASSERT_FALSE(splitter.getMyCommandCurrent().isNull());
    EXPECT_DOUBLE_EQ(splitter.getMyCommandCurrent()->getMyFFX(), 0.75);
    EXPECT_TRUE(splitter.fitCommandInRanges(wide, current));

    // Both feeds lie inside their limits (0.5 of 1.0 and 1.0 of 6.0), so this command passes in
    // one call and is not split.
    RcCommandPtr narrow = CCommand::create(CCommand::eSew, 0.0, 0.0, 1.0, -4.5, 4.5, 0.5);
    EXPECT_TRUE(splitter.fitCommandInRanges(narrow, current));
    // The fitting command pushes the history on without entering it: the current slot is empty,
    // the last part of the split (eSew) has become the previous command and the first part
    // (eMoveDualLayered) the one before.
    EXPECT_TRUE(splitter.getMyCommandCurrent().isNull());
    ASSERT_FALSE(splitter.getMyCommandPrev().isNull());
    ASSERT_FALSE(splitter.getMyCommandPrevPrev().isNull());
    EXPECT_EQ(splitter.getMyCommandPrev()->getType(), CCommand::eSew);
    EXPECT_EQ(splitter.getMyCommandPrevPrev()->getType(), CCommand::eMoveDualLayered);

    // Nothing to fit: nothing changes.
    RcCommandPtr none;
    // With a null raw command the answer is false, although nothing is left to split, and the
    // output handle still holds the narrow command with its feed of 0.5. A caller can't read false
    // as "more parts follow" without looking at the raw handle.
    EXPECT_FALSE(splitter.fitCommandInRanges(none, current));
    EXPECT_DOUBLE_EQ(current->getMyFFX(), 0.5);
}

TEST(UspCommandSplitterTest, aRangeOfZeroSplitsNothing)
{
    USP::CCommandSplitter splitter;
    // Both limits of feed X are zero. Dividing the feed by such a limit gives no usable number of
    // parts, so it has to be treated as no limit.
    splitter.initialize(-4.5, 4.5, 0.0, 0.0, -6.0, 6.0);
    RcCommandPtr raw = CCommand::create(CCommand::eSew, 0.0, 0.0, 0.0, -4.5, 4.5, 3.0);
    RcCommandPtr current;
    // The feed of 3.0 comes out whole in a single call, with its type unchanged and without the
    // more-parts flag.
    EXPECT_TRUE(splitter.fitCommandInRanges(raw, current));
    EXPECT_EQ(describe(current), "4 3.000 0.000");
}

// Counts the notifications without looking at them. The processor is handed a plain pointer to it,
// so a test must remove it before it goes out of scope.
class CStatusCounter : public USP::IProcessorStatusObserver {
public:
    void onNewCommand(const RcCommandPtr& /*command*/) override { ++commands; }
    void onRewound(const bool* /*ok*/) override { ++rewinds; }
    std::int32_t commands{0};
    std::int32_t rewinds{0};
};

// Records only errors reported with a code and a text; the other overloads are empty because the
// interface asks for them. An error that arrives through one of those leaves no line here.
class CErrorLines : public USPI::IErrorHandler {
public:
    // The line reads "code: text", for example "26: Invalid request, ...". The text is appended as
    // a C string and so must not be null.
    void doError(USPI::EError code, const char* text) override { lines.push_back(std::to_string(code) + ": " + text); }
    void doError(USPI::EError, std::int32_t, const char*) override {}
    void doError(USPI::EError, std::int32_t) override {}
    void doError(USPI::EError, const PARI::CParameterRef&) override {}
    void doError(USPI::EError) override {}
    void doWarning(USPI::EWarning, const char*) override {}
    void doWarning(USPI::EWarning, std::int32_t, const char*) override {}
    void doWarning(USPI::EWarning, std::int32_t) override {}
    void doWarning(USPI::EWarning, const PARI::CParameterRef&) override {}
    void doWarning(USPI::EWarning) override {}
    std::vector<std::string> lines;
};

// Adds two helpers to the shared fixture: one builds a combination from a list of feeds, the other
// fetches a run of fitted commands as text.
class UspCommandDeliveryTest : public stitchproctest::CProcessorFixture {
protected:
    // One pattern of one segment whose actions carry these fabric feeds X.
    CElementRef makeFeeds(const std::vector<float>& feeds)
    {
        // The segment gets exactly one action per feed, so the index into the list is also the
        // action number.
        const CElementRef root = makeCombination(1, {static_cast<std::int32_t>(feeds.size())});
        for (std::size_t index = 0; index < feeds.size(); ++index) {
            actionOf(root, 0, 0, static_cast<std::int32_t>(index))->setFfx(feeds[index]);
        }
        return root;
    }
    // Each entry is one more fetch, so calling this helper moves the delivery on. It doesn't stop
    // at a null command but lists it as "none".
    std::vector<std::string> fitted(std::int32_t count)
    {
        std::vector<std::string> commands;
        for (std::int32_t index = 0; index < count; ++index) {
            commands.push_back(describe(processor.getNextFittedCommand(0)));
        }
        return commands;
    }
};

TEST_F(UspCommandDeliveryTest, theFittedCommandsSplitTheFeedsTheMachineCannotMakeInOneStitch)
{
    // The segment start, the skip start and the first stitch come as one
    // command; the skip stop takes the pattern's start of the next pass in.
    take(makeFeeds({0.0F, 2.5F, 0.5F, 1.08F}), false);
    ASSERT_TRUE(processQuietly());
    // The 2.5 comes in three parts, 0.5 and 1.08 fit as they are, and then the pattern begins
    // again with the 2.5. The seventh fetch therefore ends in the middle of a split, with the
    // third part still to come.
    EXPECT_EQ(fitted(7),
              (std::vector<std::string>{"11+ 0.833 0.000", "11+ 0.833 0.000", "10 0.833 0.000", "10 0.500 0.000",
                                        "10 1.080 0.000", "11+ 0.833 0.000", "11+ 0.833 0.000"}));
    ASSERT_FALSE(processor.getLastDeliveredCommand().isNull());
    // The processor keeps the command it delivered last apart from its current one, so the two
    // handles must not be the same.
    EXPECT_NE(processor.getLastDeliveredCommand(), processor.getCurrentCommand());
    EXPECT_TRUE(processor.hasLookAheadIterators());
}

TEST_F(UspCommandDeliveryTest, theMachineRangeOfTheFeedDecidesTheParts)
{
    // 1.5 against the narrowed limit of 0.5 gives exactly three parts; a rounding rest must not
    // add a fourth.
    take(makeFeeds({0.0F, 1.5F, 0.0F}), false);
    const double lower = -0.5;
    const double upper = 0.5;
    // Only the feed X pair is given here, as pointers to local values; the other two pairs are
    // passed as null.
    processor.setMachineRanges(nullptr, nullptr, &lower, &upper, nullptr, nullptr);
    ASSERT_TRUE(processQuietly());
    EXPECT_EQ(fitted(3), (std::vector<std::string>{"11+ 0.500 0.000", "11+ 0.500 0.000", "10 0.500 0.000"}));
}

TEST_F(UspCommandDeliveryTest, theOrientationTurnsTheFeedOfTheFittedCommand)
{
    const CElementRef root = makeFeeds({0.0F, 1.0F, 0.0F});
    take(root, false);
    ASSERT_TRUE(processQuietly());
    // The angles are linked only after the processing, because processing links the elements' own
    // properties anew and would replace them.
    addLink(*root, floatParameter(Param::SEW_COMBINATION_ORIENTATION_ANGLE, 60.0F));
    addLink(*root->getChild(0), floatParameter(Param::SEW_PATTERN_ORIENTATION_ANGLE, 30.0F));
    const RcCommandPtr command = processor.getNextFittedCommand(0);
    // 60 degrees from the combination and 30 from the pattern add up to 90, which turns the feed
    // (1, 0) into (0, 1).
    EXPECT_EQ(describe(command), "10 0.000 1.000");
    EXPECT_NEAR(command->getMyAngle(), 90.0, 1e-4);
    // The angle is read where the walk stood before the command: on the
    // combination first, on the pattern's stitches afterwards.
    EXPECT_NEAR(processor.getMainIterator().getOrientationAngle(), 60.0, 1e-4);
    ASSERT_FALSE(processor.getNextFittedCommand(0).isNull());
    EXPECT_NEAR(processor.getMainIterator().getOrientationAngle(), 90.0, 1e-4);
    double combinationAngle = 0.0;
    double patternAngle = 0.0;
    // Here the two angles come back separately, 60 and 30, where the iterator gives their sum.
    ASSERT_TRUE(processor.getPatternOrientation(combinationAngle, patternAngle));
    EXPECT_NEAR(combinationAngle, 60.0, 1e-4);
    EXPECT_NEAR(patternAngle, 30.0, 1e-4);
}

TEST_F(UspCommandDeliveryTest, theFadeMarksTheCommandsBeforeABreakAsFarAsTheFadeDistanceSays)
{
    // Counted from zero, the break is on command 4. A distance of 3 fades commands 2 and 3, a
    // distance of 2 only command 3, so the break itself counts as one step. A distance of 1 still
    // fades command 3, and 0 switches the fade off.
    struct SCase {
        std::int32_t distance;
        std::vector<bool> fading;
    };
    // The first command ends on the second action; the break is after the
    // sixth action (the fifth command).
    const std::vector<SCase> cases{
        {3, {false, false, true, true, false, false}},
        {2, {false, false, false, true, false, false}},
        {1, {false, false, false, true, false, false}},
        {0, {false, false, false, false, false, false}},
    };
    for (const SCase& item : cases) {
        const CElementRef root = makeCombination(1, {8});
        // Action 5 is the sixth. The first command already ends on action 1, so command 4 is the
        // one that ends here and reports the break.
        actionOf(root, 0, 0, 5)->addOwnParameter(longParameter(Param::SEW_BREAK_AT_END, 1));
        take(root, false);
        ASSERT_TRUE(processQuietly());
        setMachineValue(longParameter(Param::VXK_FADE_DISTANCE_TO_STOP, item.distance));
        // The handle is taken once and read again after each fetch, so it shows the value the
        // delivery has just written.
        const PARI::CParameterRef temporaryBreak = processor.getParameter(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END);
        ASSERT_FALSE(temporaryBreak.isNull());
        std::vector<bool> fading;
        std::vector<std::int32_t> breaks;
        std::vector<std::int32_t> temporary;
        for (std::size_t index = 0; index < item.fading.size(); ++index) {
            const RcCommandPtr command = processor.getNextFittedCommand(0);
            ASSERT_FALSE(command.isNull());
            fading.push_back(command->getMyIsFading());
            breaks.push_back(command->getMyBreakAtEnd());
            // Read directly after the fetch, since the next fetch may change the value again.
            temporary.push_back(temporaryBreak->getValue()->getLong());
        }
        EXPECT_EQ(fading, item.fading) << item.distance;
        // The break stays on the fifth command whatever the distance is: the fade announces it but
        // doesn't move it.
        EXPECT_EQ(breaks, (std::vector<std::int32_t>{0, 0, 0, 0, 1, 0})) << item.distance;
        // The fade holds the temporary break until the break comes.
        std::vector<std::int32_t> held;
        // The temporary break is 1 on exactly those commands that fade, and back to 0 on the
        // command that carries the real break.
        for (const bool fades : item.fading) {
            held.push_back(fades ? 1 : 0);
        }
        EXPECT_EQ(temporary, held) << item.distance;
    }
}

TEST_F(UspCommandDeliveryTest, aRewindDropsTheLookAheadAndTheRawCommandBeingSplit)
{
    take(makeFeeds({0.0F, 2.5F, 0.0F}), false);
    ASSERT_TRUE(processQuietly());
    // The first of three parts is out, so the raw command still holds two when the rewind comes.
    EXPECT_EQ(describe(processor.getNextFittedCommand(0)), "11+ 0.833 0.000");
    ASSERT_TRUE(processor.hasLookAheadIterators());
    // The numbers are pattern, segment and action; -1 means that no segment and no action is
    // chosen, so the walk stands on the pattern itself.
    ASSERT_TRUE(processor.rewind(0, -1, -1, 0));
    EXPECT_FALSE(processor.hasLookAheadIterators());
    // The pattern starts afresh: the first part again, not the second.
    EXPECT_EQ(describe(processor.getNextFittedCommand(0)), "11+ 0.833 0.000");
    EXPECT_EQ(describe(processor.getNextFittedCommand(0)), "11+ 0.833 0.000");
    // The closing part comes only with the third fetch. Had the old raw command survived the
    // rewind, it would have come with the second.
    EXPECT_EQ(describe(processor.getNextFittedCommand(0)), "10 0.833 0.000");
}

TEST_F(UspCommandDeliveryTest, anUnprocessedCombinationDeliversNothing)
{
    CErrorLines handler;
    errors.setErrorHandler(&handler);
    // There is deliberately no processing after this call, as that is what the error is about.
    take(makeFeeds({0.0F, 0.5F}), false);
    EXPECT_TRUE(processor.getNextFittedCommand(0).isNull());
    // The message names getNextCommand although the fitted command was asked for: the fitted
    // delivery gets its raw commands there. The request is reported once, not per merged step.
    EXPECT_EQ(handler.lines,
              (std::vector<std::string>{
                  "26: Invalid request, because the combination is not processed.   CProcessor::getNextCommand()"}));
    // The handler is a local object while the error manager belongs to the fixture, so it has to
    // be detached before the test ends.
    errors.setErrorHandler(nullptr);
}

TEST_F(UspCommandDeliveryTest, theRawCommandsComeOneElementAtATimeAndStatusObserversHearOfEach)
{
    take(makeFeeds({0.0F, 0.5F}), false);
    ASSERT_TRUE(processQuietly());
    CStatusCounter counter;
    processor.addStatusObserver(&counter);
    std::vector<std::int32_t> types;
    // Five fetches cover the combination, the pattern, the segment and its two actions.
    // getNextCommand doesn't merge them, whereas the fitted delivery would join them into one
    // stitch.
    for (std::int32_t index = 0; index < 5; ++index) {
        types.push_back(processor.getNextCommand()->getType());
    }
    EXPECT_EQ(types, (std::vector<std::int32_t>{CCommand::eCombinationOrigin, CCommand::ePatternOrigin,
                                                CCommand::eSegmentOrigin, CCommand::eStartSkip, CCommand::eStopSkip}));
    EXPECT_EQ(counter.commands, 5);
    // The fifth command came from the second of two actions, so that action is both the second and
    // the last one.
    EXPECT_TRUE(processor.isOnLastAction());
    EXPECT_TRUE(processor.isOnSecondAction());
    processor.removeStatusObserver(&counter);
}

TEST_F(UspCommandDeliveryTest, theCommandUpdateRecomputesThePreviousAndTheCurrentCommand)
{
    USP::CCommandList pair;
    // Without a combination there is nothing to recompute, and the update answers false.
    EXPECT_FALSE(processor.getDualLayeredCommandUpdate(pair, 0));
    // Empties the trace, so that anything the refused call wrote does not mix with what follows.
    takeTrace();

    // The feeds rise by a quarter, so every command can be told from its neighbours by its feed
    // alone.
    take(makeFeeds({0.0F, 0.25F, 0.5F, 0.75F, 1.0F, 0.0F}), false);
    ASSERT_TRUE(processQuietly());
    // Before anything is fetched: two commands standing still.
    ASSERT_TRUE(processor.getDualLayeredCommandUpdate(pair, 0));
    ASSERT_EQ(pair.size(), 2U);
    EXPECT_EQ(describe(pair.front()), "10 0.000 0.000");
    EXPECT_EQ(describe(pair.back()), "10 0.000 0.000");

    std::vector<std::string> delivered;
    for (std::int32_t index = 0; index < 3; ++index) {
        delivered.push_back(describe(processor.getNextFittedCommand(0)));
    }
    EXPECT_EQ(delivered, (std::vector<std::string>{"10 0.250 0.000", "10 0.500 0.000", "10 0.750 0.000"}));
    ASSERT_TRUE(processor.getDualLayeredCommandUpdate(pair, 0));
    ASSERT_EQ(pair.size(), 2U);
    // The front of the pair is the previous command and the back is the current one, here the
    // second and the third delivered. The list is filled afresh: it holds two entries again, not
    // four.
    EXPECT_EQ(describe(pair.front()), delivered[1]);
    EXPECT_EQ(describe(pair.back()), delivered[2]);
    EXPECT_DOUBLE_EQ(pair.front()->getMyAbsoluteXStroke(), pair.back()->getMyAbsoluteXStroke());

    // Recomputing walks copies: the delivery goes on where it was.
    EXPECT_EQ(describe(processor.getNextFittedCommand(0)), "10 1.000 0.000");
}

TEST_F(UspCommandDeliveryTest, theWithdrawnSewCommandUpdateAssertsAndStillAnswers)
{
    take(makeFeeds({0.0F, 0.5F}), false);
    ASSERT_TRUE(processQuietly());
    ASSERT_FALSE(processor.getNextFittedCommand(0).isNull());
    USP::CCommandList pair;
    // The call still fills the pair and answers true, so callers keep working; the assertion and
    // the trace line are its only protest.
    EXPECT_TRUE(processor.getSewCommandUpdate(pair, 0));
    EXPECT_EQ(pair.size(), 2U);
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions().front().first, "CProcessor");
    // The expected assertion is taken out again once it has been checked, so that it does not
    // count as an unexpected one.
    assertions().clear();
    EXPECT_NE(takeTrace().find("CProcessor::getSewCommandUpdate() not supported anymore!!!"), std::string::npos);
}

TEST_F(UspCommandDeliveryTest, theMainIteratorAnswersForTheProcessor)
{
    // A lettering group after its marker, and a pattern after the group.
    const CElementRef root = makeCombination(4, {2});
    // 35 is the marker, 31 and 32 are the letters, with 32 ending the group, and 10 is an ordinary
    // pattern.
    const std::vector<std::int32_t> types{35, 31, 32, 10};
    for (std::size_t index = 0; index < types.size(); ++index) {
        root->getChild(static_cast<std::int32_t>(index))
            ->addOwnParameter(longParameter(Param::SEW_PATTERN_TYPE, types[index]));
    }
    take(root, true);
    // The walk stands on the first letter, on the first of its two actions, so neither question
    // about the action may be answered with yes.
    ASSERT_TRUE(processor.moveTo(1, 0, 0));
    EXPECT_FALSE(processor.isOnLastAction());
    EXPECT_FALSE(processor.isOnSecondAction());
    std::int32_t pattern = 0;
    std::int32_t segment = 0;
    std::int32_t action = 0;
    EXPECT_TRUE(processor.findLetteringGroupStart(pattern, segment, action));
    // From within the group the search leads past the last letter, pattern 2, to the ordinary
    // pattern 3.
    EXPECT_EQ(pattern, 3);
    EXPECT_FALSE(processor.acceptElement(root));
    double value = 0.0;
    EXPECT_FALSE(processor.getCurrentRefExtY(value));
    EXPECT_FALSE(processor.getCurrentScaledExtendY(value));
}

// Lettered combinations sewn while the process-wide switch is set: each
// command shows the pattern it comes from (its feed, a tenth of a millimetre
// per pattern number and one more; the segment starts and ends feed
// nothing), the break it ends with and whether the temporary break of its
// group was set. The walk answers its questions about the groups from a
// table of the combination, made when the combination is taken; these are
// the commands the walk gave while it searched the patterns at every step.
TEST_F(UspCommandDeliveryTest, aLetteredCombinationSewsAsItsGroupsAndBreaksSay)
{
    struct SCase {
        const char* name;
        std::vector<std::int32_t> types;
        std::vector<std::string> sewn;
    };
    // An entry reads feed, break, temporary break. In the second case "0.4 1 0" is a stitch of
    // pattern 3, (3 + 1) tenths, which ends with a break while the temporary break is off.
    const std::vector<SCase> cases{
        {"letters only",
         {31, 31, 32},
         {"0.2 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.2 1 0", "0.2 1 0", "0.3 0 1"}},
        {"letters behind markers",
         {35, 31, 32, 35, 31, 31, 32},
         {"0.2 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.2 1 0",
          "0.2 1 0", "0.3 0 1", "0.3 1 0", "0.4 0 1", "0.4 1 0", "0.0 0 0", "0.0 0 0",
          "0.0 0 0", "0.0 0 0", "0.0 0 0", "0.5 0 1", "0.5 1 0", "0.0 0 0", "0.0 0 0"}},
        {"letters and ordinary patterns",
         {10, 31, 32, 10, 31, 35},
         {"0.2 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.0 0 1", "0.4 1 0", "0.4 0 0", "0.0 0 0", "0.0 0 0",
          "0.0 0 0", "0.0 0 0", "0.0 0 0", "0.1 0 1", "0.1 1 0", "0.0 0 0", "0.0 0 0", "0.0 0 0"}},
    };
    for (const SCase& item : cases) {
        const auto patterns = static_cast<std::int32_t>(item.types.size());
        const CElementRef root = makeCombination(patterns, {2});
        for (std::int32_t pattern = 0; pattern < patterns; ++pattern) {
            root->getChild(pattern)->addOwnParameter(
                longParameter(Param::SEW_PATTERN_TYPE, item.types[static_cast<std::size_t>(pattern)]));
            for (std::int32_t action = 0; action < 2; ++action) {
                // Both actions of a pattern get the same feed, so the feed names the pattern
                // whichever action the command ends on. The largest is 0.7, well below the feed
                // limit, so no command is split and the count of fetches holds.
                actionOf(root, pattern, 0, action)->setFfx(0.1F * static_cast<float>(pattern + 1));
            }
        }
        take(root, true);
        ASSERT_TRUE(processQuietly());
        // The switch is static and so outlives the processor. It is on only while the commands are
        // fetched and goes off again below, or it would reach into the next case and other tests.
        USP::CProcessor::setGlobalSwitch(true);
        const PARI::CParameterRef temporaryBreak = processor.getParameter(Param::SEW_PATTERN_TEMPORARY_BREAK_AT_END);
        ASSERT_FALSE(temporaryBreak.isNull());
        std::vector<std::string> sewn;
        // Three fetches per pattern lead well into the walk, so the lists also cover what happens
        // after the first group has ended.
        for (std::int32_t index = 0; index < 3 * patterns; ++index) {
            const RcCommandPtr command = processor.getNextFittedCommand(0);
            ASSERT_FALSE(command.isNull()) << item.name;
            char text[48];
            std::snprintf(text, sizeof(text), "%.1f %d %d", command->getMyFFX(), command->getMyBreakAtEnd(),
                          static_cast<int>(temporaryBreak->getValue()->getLong()));
            sewn.push_back(text);
        }
        USP::CProcessor::setGlobalSwitch(false);
        EXPECT_EQ(sewn, item.sewn) << item.name;
    }
}

}  // namespace
