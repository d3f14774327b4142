// The command creator: the kind, needle position and feeds of each element's command, the securing stitches it plays in place of a held-back command, and the walk of a pattern through the processor's command iterator.
#include "USP/CCommand.h"
#include "USP/CCommandCreator.h"
#include "USP/CCommandIterator.h"
#include "USP/CCommandList.h"
#include "USP/CProcessor.h"
#include "USP/IElementPosition.h"
#include "USPModel/AAdvancedElement.h"
#include "USPModel/AElement.h"
#include "USPModel/CAction.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CElementExtent.h"
#include "USPModel/CElementPointer.h"
#include "USPModel/ElementParamIds.h"

#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "CProcessorFixture.h"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdint>
#include <cstdio>
#include <map>
#include <string>
#include <vector>

namespace {

namespace Param = USP::Param;
using PARI::CParameterRef;
using stitchproctest::boolParameter;
using stitchproctest::floatParameter;
using stitchproctest::longParameter;
using USP::AElement;
using USP::CCommand;
using USP::CCommandCreator;
using USP::CElementRef;
using USP::RcCommandPtr;

// The processor as the creator asks it: parameters from a table, no machine range.
class CFakeProcessor : public USP::IProcessor {
public:
    // An id with no entry answers an empty reference, so an option exists for the creator only if
    // the test put it in the table. The securing tests switch on SEW_INSERT_SECURING_STITCHES this
    // way.
    PARI::CParameterRef getParameter(std::int32_t paramId) override
    {
        const auto found = parameters.find(paramId);
        return found != parameters.end() ? found->second : PARI::CParameterRef();
    }
    PARI::CParameterRef getStateOutputPropertyParameter(std::int32_t /*paramId*/) override { return {}; }
    bool isCombinationMode() override { return combinationMode; }
    // The widest position a test asks for is 12 to one side (a summed X of -4 at scale 3), so
    // these limits never cut a needle position; the range given to setXRange() does the work.
    void getAbsoluteLimits(double& lower, double& upper) override
    {
        lower = -10000.0;
        upper = 10000.0;
    }
    // Counts starts of a securing, not its stitches: one pattern secured at both ends leaves 2
    // here, although ten stitches were sewn.
    void notifySecuringStarts() override { ++securingStarts; }
    void notifyNextPatternBegins() override { ++patternStarts; }
    // Both place queries pass through to the position that enter() moves, so the processor and the
    // creator never disagree about where the walk stands. Without a position both answer false.
    bool isOnSecondAction() const override { return position != nullptr && position->isSecondAction(); }
    bool isOnLastAction() const override { return position != nullptr && position->isLastAction(0, 0); }
    bool isSecuringDataOverridden() const override { return false; }
    // Resolves the numbers against the whole tree with a pointer made for this one call, so
    // looking at a neighbour does not move the test's own position. It depends on build() having
    // set root.
    AElement* getElementAt(std::int32_t pattern, std::int32_t segment, std::int32_t action) const override
    {
        USP::CElementPointer address(root, false);
        return address.setNumbers(pattern, segment, action);
    }
    // Hands out the fake's own list by reference, so whatever a caller writes into it is still
    // there on the next call, even when another creator asks.
    USP::CCommandList& getSecuringData() override { return securing; }
    // The fake is no source of commands, and canDeliverCommands() answers accordingly; what the
    // tests compare is made by the creator itself.
    RcCommandPtr getNextCommand(std::int32_t /*flag*/) override { return {}; }
    bool canDeliverCommands() const override { return false; }
    bool getDualLayeredCommandUpdate(USP::CCommandList& /*list*/, bool /*useFirst*/,
                                     const RcCommandPtr& /*command*/) override
    {
        return false;
    }
    bool getDualLayeredHistoryCommandList(USP::CCommandList& /*list*/, std::int32_t /*count*/, std::int32_t /*pattern*/,
                                          std::int32_t /*segment*/, std::int32_t /*action*/) override
    {
        return false;
    }
    PARI::CParameterRef getParameterAt(std::int32_t /*paramId*/, std::int32_t /*pattern*/, std::int32_t /*segment*/,
                                       std::int32_t /*action*/) const override
    {
        return {};
    }
    bool setControlLinkValueAt(const PARI::CParameterRef& /*parameter*/, std::int32_t /*pattern*/,
                               std::int32_t /*segment*/, std::int32_t /*action*/, bool /*informObservers*/,
                               bool /*notifyLink*/, bool /*force*/, std::int32_t /*layer*/) override
    {
        return false;
    }
    // The pointer is dereferenced without a check, so a position must be set before a creator uses
    // this fake; SetUp() does that first.
    USP::IElementPosition& getWalkPosition() override { return *position; }

    std::map<std::int32_t, PARI::CParameterRef> parameters;
    bool combinationMode{false};
    std::int32_t securingStarts{0};
    std::int32_t patternStarts{0};
    // Neither pointer owns its target. The fixture holds the position as a member and keeps the
    // tree alive through its own root reference.
    USP::IElementPosition* position{nullptr};
    AElement* root{nullptr};
    USP::CCommandList securing;
};

// Where a test walk stands; the segments follow their pattern's order.
class CFakePosition : public USP::IElementPosition {
public:
    // No test changes this from 0, so a "b1" in a described command is a break the creator added,
    // not one taken from the position.
    std::int32_t getBreakAtEnd() override { return breakAtEnd; }
    void getPosition(std::int32_t& patternIndex, std::int32_t& segmentIndex, std::int32_t& actionIndex) const override
    {
        patternIndex = pattern;
        segmentIndex = segment;
        actionIndex = action;
    }
    bool isFirstAction() const override { return action == 0; }
    // The two arguments are ignored and only the child count decides. In a segment of one action,
    // action 0 is first and last at once, which is the first case of the kinds test.
    bool isLastAction(std::int32_t /*first*/, std::int32_t /*second*/) const override
    {
        const AElement* owner = segmentElement();
        return owner != nullptr && action == owner->getChildCount() - 1;
    }
    bool isFirstPattern() const override { return pattern == 0; }
    bool isLastPattern() const override { return root != nullptr && pattern == root->getChildCount() - 1; }
    // The first segment in sewing order, as the command walk answers it.
    bool isLastSegment() override { return segment == 0; }
    // The pass ends at the highest index while isLastSegment() answers for index 0. The patterns
    // built here have a single segment, so both hold for it at the same time.
    bool isLastSegmentOfPass(bool /*skipSiblingCheck*/) override
    {
        const AElement* owner = root != nullptr && pattern >= 0 ? root->getChild(pattern) : nullptr;
        return owner != nullptr && segment == owner->getChildCount() - 1;
    }
    // Index 1 alone decides, so in a segment of two actions the second one is also the last.
    bool isSecondAction() const override { return action == 1; }

    // Answers null as long as the walk stands above segment level, where pattern or segment is
    // still -1. isLastAction() relies on this to say no for the combination and the patterns.
    const AElement* segmentElement() const
    {
        const AElement* owner = root != nullptr && pattern >= 0 ? root->getChild(pattern) : nullptr;
        return owner != nullptr && segment >= 0 ? owner->getChild(segment) : nullptr;
    }

    AElement* root{nullptr};
    // A value of -1 means the walk has not gone down to that level: (0, -1, -1) is the first
    // pattern itself, (0, 0, -1) its segment and (0, 0, 0) the first action.
    std::int32_t pattern{-1};
    std::int32_t segment{-1};
    std::int32_t action{-1};
    std::int32_t breakAtEnd{0};
};

// Scalers and translators are set as operands rather than plain numbers, so a fixed value has to
// be wrapped in an operation that yields it.
USP::COperandRef constant(double value)
{
    return USP::COperandRef(new USP::CConstantOperation(value));
}

// Packs a command into one comparable line: kind, needle position (x), stroke (s), feed along the
// seam (y), sideways feed (f), the marks "sec" and "cat", and the break (b). Values are rounded to
// three decimals, but a negative zero keeps its sign, which is why some expected lines read
// "s-0.000".
std::string describe(const RcCommandPtr& command)
{
    // A walk that runs out shows up as a differing line in the comparison instead of a
    // dereferenced null.
    if (command.isNull()) {
        return "null";
    }
    char text[128];
    std::snprintf(text, sizeof text, "%d x%.3f s%.3f y%.3f f%.3f%s%s b%d", command->getType(),
                  command->getMyAbsoluteX(), command->getMyAbsoluteXStroke(), command->getMyFFY(), command->getMyFFX(),
                  command->getMyIsSecuringStitch() ? " sec" : "", command->getMyIsConcatenationStitch() ? " cat" : "",
                  command->getMyBreakAtEnd());
    return text;
}

class UspCommandCreatorFixture : public stitchproctest::CProcessorFixture {
protected:
    // The processor is connected before the securing data is set. That data is not set again in
    // build(), yet the tests expect it to work with the creator build() puts in place, so they
    // depend on it outliving the creator.
    void SetUp() override
    {
        CProcessorFixture::SetUp();
        fake.position = &position;
        creator.setProcessor(&fake);
        creator.setDefaultSecuringData();
        creator.setXRange(-4.5, 4.5);
    }

    // Patterns of one segment each, of these actions' X steps; each action
    // feeds `feed` along the seam.
    CElementRef build(const std::vector<std::vector<float>>& patterns, float feed = 0.5F)
    {
        // Every tree starts with a fresh creator.
        creator = CCommandCreator();
        // The assignment above replaced the creator with a default one, so its connection, mode
        // and range have to be given again. The mode is copied from the fake, and a test that
        // wants combination mode must therefore set fake.combinationMode before it calls build().
        creator.setProcessor(&fake);
        creator.setCombinationMode(fake.combinationMode);
        creator.setXRange(-4.5, 4.5);
        CElementRef built(factory.createCombination());
        for (const auto& steps : patterns) {
            CElementRef pattern(factory.createPattern());
            CElementRef segment(factory.createSegment());
            for (const float step : steps) {
                segment->addChild(CElementRef(new USP::CAction(factory, step, feed, 0)));
            }
            pattern->addChild(segment);
            built->addChild(pattern);
        }
        // The fixture's reference keeps the tree alive for the raw pointers below. Storing the new
        // tree can release the previous one, so all three are changed together. The numbers in
        // position are not reset; a test starts each tree by entering the combination with -1 at
        // every level.
        root = built;
        position.root = root.get();
        fake.root = root.get();
        return built;
    }
    // The content of the segment from -1 to 1 (its pattern's box).
    static void setContent(AElement* pattern, float left, float right)
    {
        // The box belongs to the pattern, even where the scaler or translator under test is put on
        // the segment. The cast has to succeed, so only elements derived from AAdvancedElement may
        // be passed.
        dynamic_cast<USP::AAdvancedElement*>(pattern)->setBoundingBox(USP::CElementExtent(0.0F, left, right, 10.0F));
    }
    // Reaches the single segment of a pattern as the type that has setScalerX() and
    // setTranslatorX(). The tree keeps ownership, so the pointer is good only while the tree
    // lives.
    static USP::AAdvancedElement* segmentOf(const CElementRef& tree, std::int32_t pattern)
    {
        return dynamic_cast<USP::AAdvancedElement*>(tree->getChild(pattern)->getChild(0));
    }

    // Moves the position first and then hands it over with the element, so whatever the creator
    // asks during setCurrentElement() is already answered for the new place. The levels below the
    // element must be passed as -1.
    void enter(AElement* element, std::int32_t pattern, std::int32_t segment, std::int32_t action)
    {
        position.pattern = pattern;
        position.segment = segment;
        position.action = action;
        creator.setCurrentElement(element, &position);
    }
    // Every command of the element.
    std::vector<RcCommandPtr> drain()
    {
        std::vector<RcCommandPtr> commands;
        // One element can answer several commands: normally one, but six when five securing
        // stitches are played before its held-back command. A null command marks the end of the
        // element, and the next one may be entered only then if nothing is to be lost.
        for (RcCommandPtr command = creator.getNext(false, false); command; command = creator.getNext(false, false)) {
            commands.push_back(command);
        }
        return commands;
    }
    // The whole tree in the walk's order, every command described.
    std::vector<std::string> walk(bool onlyActions = false)
    {
        std::vector<std::string> lines;
        // Enters and empties one element. The combination, patterns and segments are drained even
        // when only actions are wanted, because the creator has to pass through them; their lines
        // are merely not recorded.
        const auto take = [&](AElement* element, std::int32_t p, std::int32_t s, std::int32_t a) {
            enter(element, p, s, a);
            for (const RcCommandPtr& command : drain()) {
                if (!onlyActions || a >= 0) {
                    lines.push_back(describe(command));
                }
            }
        };
        // Parents come before their children, as in a real walk. One pattern of three actions
        // makes six stops, and with onlyActions just the last three contribute lines.
        take(root.get(), -1, -1, -1);
        for (std::int32_t p = 0; p < root->getChildCount(); ++p) {
            AElement* pattern = root->getChild(p);
            take(pattern, p, -1, -1);
            for (std::int32_t s = 0; s < pattern->getChildCount(); ++s) {
                AElement* segment = pattern->getChild(s);
                take(segment, p, s, -1);
                for (std::int32_t a = 0; a < segment->getChildCount(); ++a) {
                    take(segment->getChild(a), p, s, a);
                }
            }
        }
        return lines;
    }

    CFakeProcessor fake;
    CFakePosition position;
    // Declared after the fake and the position it points to, so it is destroyed before them.
    CCommandCreator creator;
    CElementRef root;
};

// ---- Kinds, null stitch, one command per element ------------------------------------

using UspCommandCreatorKinds = UspCommandCreatorFixture;

TEST_F(UspCommandCreatorKinds, theKindFollowsThePlaceOfTheActionInItsSegmentAndTheSkipProperty)
{
    struct SCase {
        std::vector<float> actions;
        bool skip;
        std::vector<std::int32_t> kinds;
    };
    // The first action wins over the last, so a lone action gives eStartSkip. With the skip
    // property the middle action turns from eSew to eMove and the last from eStopSkip to
    // eStopSkipMove, while the first keeps its kind.
    const SCase cases[] = {
        {{0.0F}, false, {CCommand::eStartSkip}},
        {{0.0F, 0.0F, 0.0F}, false, {CCommand::eStartSkip, CCommand::eSew, CCommand::eStopSkip}},
        {{0.0F, 0.0F, 0.0F}, true, {CCommand::eStartSkip, CCommand::eMove, CCommand::eStopSkipMove}},
    };
    for (const SCase& item : cases) {
        const CElementRef tree = build({item.actions});
        enter(tree.get(), -1, -1, -1);
        // The origin commands are taken out here and at the next two levels, so that what is
        // counted in the loop comes from the actions alone.
        drain();
        enter(tree->getChild(0), 0, -1, -1);
        drain();
        AElement* segment = tree->getChild(0)->getChild(0);
        enter(segment, 0, 0, -1);
        drain();
        std::vector<std::int32_t> kinds;
        for (std::int32_t a = 0; a < segment->getChildCount(); ++a) {
            if (item.skip) {
                // Added before the action is entered, so that the property is there when its
                // command is made.
                segment->getChild(a)->addOwnParameter(boolParameter(Param::SEW_ACTION_SKIP, true));
            }
            enter(segment->getChild(a), 0, 0, a);
            const std::vector<RcCommandPtr> commands = drain();
            ASSERT_EQ(commands.size(), 1U) << "a second call for one element answers nothing";
            kinds.push_back(commands.front()->getType());
        }
        EXPECT_EQ(kinds, item.kinds) << item.actions.size() << " skip " << item.skip;
        // The kinds of the three container levels follow from the element alone; no creator or
        // position is involved in this call.
        EXPECT_EQ(CCommandCreator::commandTypeOf(tree.get()), CCommand::eCombinationOrigin);
        EXPECT_EQ(CCommandCreator::commandTypeOf(tree->getChild(0)), CCommand::ePatternOrigin);
        EXPECT_EQ(CCommandCreator::commandTypeOf(segment), CCommand::eSegmentOrigin);
    }
}

TEST_F(UspCommandCreatorKinds, aStepStitchScaledBelowAHundredthIsANullStitchWithEveryCoordinateZero)
{
    for (const bool stepStitch : {true, false}) {
        const CElementRef tree = build({{0.0F, 2.0F, 0.0F}});
        // The scaler of 0.005 is half of the hundredth in question and shrinks the step of 2 to
        // 0.01. Both rounds use it, so only the step stitch parameter makes the difference.
        segmentOf(tree, 0)->setScalerX(constant(0.005));
        AElement* action = tree->getChild(0)->getChild(0)->getChild(1);
        // A sideways feed is set on purpose: without it the "f0.000" expected of the null stitch
        // would hold even if that coordinate were not cleared.
        action->setFfx(1.0F);
        if (stepStitch) {
            action->addOwnParameter(boolParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC, true));
        }
        const std::vector<std::string> lines = walk(true);
        ASSERT_EQ(lines.size(), 3U);
        // The walk above has already used up this action. Entering the combination again starts
        // over, and going straight to the action then yields a fresh command object whose further
        // fields can be looked at.
        const RcCommandPtr made = [&] {
            enter(tree.get(), -1, -1, -1);
            enter(action, 0, 0, 1);
            return creator.getNext(false, false);
        }();
        ASSERT_FALSE(made.isNull());
        EXPECT_EQ(made->getMyIsNullStitch(), stepStitch);
        if (stepStitch) {
            // Only the coordinates are cleared. The command keeps kind 4, that of a middle action,
            // and still carries the parameter that made it a null stitch.
            EXPECT_EQ(describe(made), "4 x0.000 s0.000 y0.000 f0.000 b0");
            EXPECT_FLOAT_EQ(made->getMyDistortionX(), 0.0F);
            EXPECT_FLOAT_EQ(made->getMyBalanceX(), 0.0F);
            EXPECT_TRUE(made->hasParameter(Param::SEW_ACTION_SKIP_FOR_STEP_STITCH_CHARACTERISTIC));
        } else {
            // Without the parameter, the same tiny scale leaves the feed along the seam in place.
            EXPECT_NE(made->getMyFFY(), 0.0);
        }
    }
}

TEST_F(UspCommandCreatorKinds, withoutAnElementPositionTheCreatorAssertsAndAnswersNothing)
{
    // A creator of its own is used because it must never have been given an element; it has a
    // processor but no position.
    CCommandCreator alone;
    alone.setProcessor(&fake);
    EXPECT_TRUE(alone.getNext(false, false).isNull());
    ASSERT_EQ(assertions().size(), 1U);
    EXPECT_EQ(assertions().front().first, "CCommandCreator");
    EXPECT_EQ(assertions().front().second, 919);
    EXPECT_NE(takeTrace().find("CCommandCreator::getNext()   myElementPosition = 0 !!!! "), std::string::npos);
    // A null processor is refused: the call asserts and the earlier processor stays connected, as
    // the next checks show.
    alone.setProcessor(nullptr);
    ASSERT_EQ(assertions().size(), 2U);
    EXPECT_EQ(assertions().back().second, 2412);
    EXPECT_EQ(alone.getProcessor(), &fake);
    // Both assertions were provoked here, so they are taken off the record once checked.
    assertions().clear();
}

// ---- Needle position -------------------------------------------------------------

using UspCommandCreatorNeedle = UspCommandCreatorFixture;

TEST_F(UspCommandCreatorNeedle, theTranslatorPlacesTheContentInTheFreeSpaceOfTheRange)
{
    // Range +-4.5 and content -1 to 1 leave 7 mm free: the translator moves
    // the content by half of it either way.
    struct SCase {
        double translator;
        double expected;
    };
    // The range is 9 wide and the content 2, and half of the remaining 7 is 3.5. The single action
    // stands at 0.5, so a translator of 1 gives 0.5 + 3.5 = 4.0 and one of -1 gives 0.5 - 3.5 =
    // -3.0.
    for (const SCase item : {SCase{0.0, 0.5}, SCase{1.0, 4.0}, SCase{-1.0, -3.0}}) {
        const CElementRef tree = build({{0.5F}});
        setContent(tree->getChild(0), -1.0F, 1.0F);
        segmentOf(tree, 0)->setTranslatorX(constant(item.translator));
        const std::vector<std::string> lines = walk(true);
        ASSERT_EQ(lines.size(), 1U);
        char expected[64];
        std::snprintf(expected, sizeof expected, "6 x%.3f", item.expected);
        // Only the kind and the needle position at the start of the line are compared; stroke and
        // feed are left to other tests.
        EXPECT_EQ(lines.front().substr(0, std::string(expected).size()), expected) << item.translator;
    }
}

// A letter in a combination, drawn from -1.5 to 4.5 and placed at the top of the range: its design width (the
// pattern's extrema) and the extent of its stitches are both sums of float steps. Where the two differ only by
// their rounding, the letter is sewn where it was drawn; a design width that really differs places it anew.
TEST_F(UspCommandCreatorNeedle, aDesignWidthThatDiffersOnlyByRoundingLeavesTheLetterWhereItWasDrawn)
{
    struct SCase {
        bool baselineSetting;
        float left;
        float extrema;
        double expected;
    };
    // A design width of 8 leaves 1 of the 9 free, and half of it moves the start from -1.5 to
    // -1.0. Deviations such as 5.99999 for 6 or -1.5000002 for -1.5 count as rounding and leave
    // the start at -1.5. Both outcomes are tried with and without the baseline parameter.
    const std::vector<SCase> cases{
        {true, -1.5F, 6.0F, -1.5}, {true, -1.5000002F, 6.0F, -1.5},  {true, -1.5F, 5.99999F, -1.5},
        {true, -1.5F, 8.0F, -1.0}, {false, -1.4999999F, 6.0F, -1.5}, {false, -1.5F, 8.0F, -1.0},
    };
    // Has to be set before build(), which passes it on to each new creator.
    fake.combinationMode = true;
    for (const SCase& item : cases) {
        const CElementRef tree = build({{-1.5F, 1.0F, 1.0F}});
        AElement* pattern = tree->getChild(0);
        setContent(pattern, item.left, 4.5F);
        dynamic_cast<USP::AAdvancedElement*>(pattern)->setTranslatorX(constant(1.0));
        pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_EXTREMA_X, item.extrema));
        if (item.baselineSetting) {
            // The value is false in each case that has it; what varies between the cases is
            // whether the pattern carries the parameter at all.
            pattern->addOwnParameter(boolParameter(Param::SEW_PATTERN_ALPHABET_WITH_SHIFTED_BASELINE, false));
        }
        const std::vector<std::string> lines = walk(true);
        ASSERT_FALSE(lines.empty());
        char expected[64];
        std::snprintf(expected, sizeof expected, "6 x%.3f", item.expected);
        EXPECT_EQ(lines.front().substr(0, std::string(expected).size()), expected)
            << item.baselineSetting << " " << item.left << " " << item.extrema;
    }
}

TEST_F(UspCommandCreatorNeedle, theNeedleStaysWithinTheSwingWhateverTheScale)
{
    for (const double scale : {3.0, -2.0, 1.0}) {
        // The steps add up to 0, 1, 2, 3, -2, -4 and -4. At scale 1 the widest position is 4,
        // inside the swing. Scale 3 would ask for 9 and -12, and scale -2 for -6 and 8, so both
        // must be held at the edge, on either side.
        const CElementRef tree = build({{0.0F, 1.0F, 1.0F, 1.0F, -5.0F, -2.0F, 0.0F}});
        setContent(tree->getChild(0), -1.0F, 1.0F);
        segmentOf(tree, 0)->setScalerX(constant(scale));
        enter(tree.get(), -1, -1, -1);
        drain();
        enter(tree->getChild(0), 0, -1, -1);
        drain();
        AElement* segment = tree->getChild(0)->getChild(0);
        enter(segment, 0, 0, -1);
        drain();
        double widest = 0.0;
        for (std::int32_t a = 0; a < segment->getChildCount(); ++a) {
            enter(segment->getChild(a), 0, 0, a);
            for (const RcCommandPtr& command : drain()) {
                // The size is compared, not the signed position, because a negative scale mirrors
                // the stitches and the limit applies to both sides.
                EXPECT_LE(std::fabs(command->getMyAbsoluteX()), CCommandCreator::kNeedleSwing) << scale << " " << a;
                widest = std::max(widest, std::fabs(command->getMyAbsoluteX()));
            }
        }
        // The scale reaches the edge of the swing and no further.
        EXPECT_DOUBLE_EQ(widest, scale == 1.0 ? 4.0 : CCommandCreator::kNeedleSwing) << scale;
    }
}

TEST_F(UspCommandCreatorNeedle, risingTaperingHalfwayAlongTheSegmentHalvesTheNeedlePosition)
{
    struct SCase {
        double accumulated;
        double expected;
    };
    // With a segment length of 10, a seam length of 5 gives the factor 0.5 and turns the needle
    // position 2 into 1. The factor starts at 0 and does not grow beyond 1: a length of 20 still
    // gives 2.
    for (const SCase item : {SCase{5.0, 1.0}, SCase{0.0, 0.0}, SCase{10.0, 2.0}, SCase{20.0, 2.0}}) {
        // The feed is 0, so the action itself adds nothing to the length that the test sets.
        const CElementRef tree = build({{2.0F}}, 0.0F);
        AElement* pattern = tree->getChild(0);
        pattern->addOwnParameter(boolParameter(Param::SEW_TAPERING_IS_ACTIVE, true));
        AElement* segment = pattern->getChild(0);
        segment->addOwnParameter(floatParameter(Param::SEW_SEGMENT_LENGTH, 10.0F));
        segment->addOwnParameter(floatParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, 0.0F));
        segment->getChild(0)->addOwnParameter(boolParameter(Param::SEW_SEGMENT_CHANGE, false));
        enter(tree.get(), -1, -1, -1);
        enter(pattern, 0, -1, -1);
        enter(segment, 0, 0, -1);
        // Set between entering the segment and entering its action, so that it is the length in
        // force when the action's command is made.
        creator.setAccumulatedY(item.accumulated);
        enter(segment->getChild(0), 0, 0, 0);
        const RcCommandPtr command = creator.getNext(false, false);
        ASSERT_FALSE(command.isNull());
        EXPECT_DOUBLE_EQ(command->getMyAbsoluteX(), item.expected) << item.accumulated;
    }
}

// Length-measured sewing: an action that allows it has its feed replaced by the step that fills the counted length
// (30 mm counted, 29.5 sewn: 0.51); another keeps its feed.
TEST_F(UspCommandCreatorNeedle, anActionThatAllowsItFillsTheRemainingLength)
{
    struct SCase {
        bool allow;
        double feed;
    };
    // The remainder is 30 - 29.5 = 0.5, and the expected step is 0.01 more than that. The action's
    // own feed of 1.0 would go well past the counted length and stays only where adjusting is not
    // allowed.
    for (const SCase item : {SCase{true, 0.51}, SCase{false, 1.0}}) {
        const CElementRef tree = build({{0.0F, 0.0F, 0.0F}}, 1.0F);
        AElement* pattern = tree->getChild(0);
        // The switch carries false both as the pattern's own parameter and as its link, and the
        // feed of the allowing action is replaced all the same.
        pattern->addOwnParameter(boolParameter(Param::SEW_MM_COUNTER_IS_ACTIVE, false));
        stitchproctest::addLink(*pattern, boolParameter(Param::SEW_MM_COUNTER_IS_ACTIVE, false));
        AElement* segment = pattern->getChild(0);
        stitchproctest::addLink(*segment, floatParameter(Param::SEW_MM_COUNTER_AMOUNT, 30.0F));
        stitchproctest::addLink(*segment, floatParameter(Param::SEW_SEGMENT_ACCUMULATED_LENGTH, 29.5F));
        // This 30 is a parameter id and has nothing to do with the 30 mm counted above.
        segment->getChild(1)->addOwnParameter(boolParameter(30, item.allow));  // SEW_ACTION_ALLOW_ADJUST_Y
        enter(tree.get(), -1, -1, -1);
        enter(pattern, 0, -1, -1);
        enter(segment, 0, 0, -1);
        enter(segment->getChild(0), 0, 0, 0);
        // The first action is sewn out before the middle one, which alone carries the permission,
        // is entered.
        drain();
        enter(segment->getChild(1), 0, 0, 1);
        const RcCommandPtr command = creator.getNext(false, false);
        ASSERT_FALSE(command.isNull());
        EXPECT_NEAR(command->getMyFFY(), item.feed, 1e-5) << item.allow;
    }
}

// ---- Securing stitches ---------------------------------------------------------------

using UspCommandCreatorSecuring = UspCommandCreatorFixture;

TEST_F(UspCommandCreatorSecuring, theSecondActionIsHeldBackWhileTheDefaultStitchesAreSewnWhereTheNeedleWas)
{
    fake.parameters[Param::SEW_INSERT_SECURING_STITCHES] = boolParameter(Param::SEW_INSERT_SECURING_STITCHES, true);
    build({{1.0F, 0.5F, 0.5F, 0.0F}});
    setContent(root->getChild(0), -1.0F, 1.0F);
    const std::vector<std::string> lines = walk(true);
    // Each securing feeds 0.125 - 0.25 + 0.25 - 0.25 + 0.125 = 0 with no stroke, so the seam goes
    // on exactly where it was interrupted. The ten securing stitches and four actions make
    // fourteen lines. The last action's own step is 0, but its stroke of -2 undoes the 1 + 0.5 +
    // 0.5 sewn before it.
    const std::vector<std::string> expected = {
        "6 x1.000 s1.000 y0.500 f0.000 b0",
        // Held back: the second action's stitch, after five at the needle before it.
        "4 x1.000 s0.000 y0.125 f0.000 sec b0",
        "4 x1.000 s0.000 y-0.250 f0.000 sec b0",
        "4 x1.000 s0.000 y0.250 f0.000 sec b0",
        "4 x1.000 s0.000 y-0.250 f0.000 sec b0",
        "4 x1.000 s0.000 y0.125 f0.000 sec b0",
        "4 x1.500 s0.500 y0.500 f0.000 b0",
        "4 x2.000 s0.500 y0.500 f0.000 b0",
        // The end of the pattern is secured at the needle before its last stitch.
        "4 x2.000 s0.000 y0.125 f0.000 sec b0",
        "4 x2.000 s0.000 y-0.250 f0.000 sec b0",
        "4 x2.000 s0.000 y0.250 f0.000 sec b0",
        "4 x2.000 s0.000 y-0.250 f0.000 sec b0",
        "4 x2.000 s0.000 y0.125 f0.000 sec b0",
        "7 x0.000 s-2.000 y0.500 f0.000 b0",
    };
    EXPECT_EQ(lines, expected);
    // One start for the beginning of the pattern and one for its end, however many stitches each
    // of them plays.
    EXPECT_EQ(fake.securingStarts, 2);
}

TEST_F(UspCommandCreatorSecuring, aPendingStartCountOfTwoPlaysTheListTwice)
{
    fake.parameters[Param::SEW_INSERT_SECURING_STITCHES] = boolParameter(Param::SEW_INSERT_SECURING_STITCHES, true);
    const CElementRef tree = build({{0.0F, 0.0F, 0.0F, 0.0F}});
    enter(tree.get(), -1, -1, -1);
    drain();
    enter(tree->getChild(0), 0, -1, -1);
    drain();
    // Given after the pattern has been entered and before its segment, so the count is waiting
    // when the second action comes up.
    creator.setPendingAtStart(2);
    AElement* segment = tree->getChild(0)->getChild(0);
    enter(segment, 0, 0, -1);
    drain();
    enter(segment->getChild(0), 0, 0, 0);
    drain();
    enter(segment->getChild(1), 0, 0, 1);
    const std::vector<RcCommandPtr> commands = drain();
    // Two rounds of the five default stitches and the held-back command make 2 * 5 + 1 = 11.
    ASSERT_EQ(commands.size(), 11U);
    for (std::size_t index = 0; index < 10; ++index) {
        EXPECT_TRUE(commands[index]->getMyIsSecuringStitch()) << index;
    }
    EXPECT_FALSE(commands.back()->getMyIsSecuringStitch());
    // The command delivered last is the one that was held back, still with its own action index,
    // and with it the securing is over.
    EXPECT_EQ(commands.back()->getMyActionIndex(), 1);
    EXPECT_FALSE(creator.isRunning());
}

TEST_F(UspCommandCreatorSecuring, withEmptyDataAnEndSecuringBreaksAfterTheHeldBackCommandAndAStartSecuringDoesNot)
{
    fake.parameters[Param::SEW_INSERT_SECURING_STITCHES] = boolParameter(Param::SEW_INSERT_SECURING_STITCHES, true);
    // Replaces the default data from SetUp(). It is done before build(), and the expected lines
    // rely on the empty list still being in force for the creator that build() then puts in place.
    creator.setSecuringData(USP::CCommandList());
    build({{0.0F, 1.0F, 1.0F, 0.0F}});
    const std::vector<std::string> lines = walk(true);
    // Four actions give five lines, because the last one answers twice. The joining stitch takes
    // over its return stroke of -2 and its feed of 0.5, so the closing command that follows moves
    // nothing and only carries the break.
    const std::vector<std::string> expected = {
        "6 x0.000 s0.000 y0.500 f0.000 b0",
        // The start securing ends at once and leaves the break alone.
        "4 x1.000 s1.000 y0.500 f0.000 b0",
        "4 x2.000 s1.000 y0.500 f0.000 b0",
        // Without securing data the end of the sequence joins the pattern to
        // its start, and the closing stitch, held back for the end securing,
        // breaks.
        "4 x0.000 s-2.000 y0.500 f0.000 cat b0",
        "7 x0.000 s-0.000 y0.000 f0.000 cat b1",
    };
    EXPECT_EQ(lines, expected);
}

TEST_F(UspCommandCreatorSecuring, inCombinationModeThePatternsNextToALetterAreSecuredButNeverTheFirstOne)
{
    // The securing switch is not in the fake's table in this test, so any securing stitch counted
    // below comes from the neighbouring patterns alone.
    fake.combinationMode = true;
    creator.setCombinationMode(true);
    creator.setXRange(-4.5, 4.5);
    build({{0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}, {0.0F, 0.0F, 0.0F}});
    // Type 31 marks the letters and 44 the connecting pattern named in the comment at the end of
    // the test.
    const std::int32_t types[] = {31, 0, 31, 44};
    for (std::int32_t p = 0; p < 4; ++p) {
        // All types are in place before the walk begins, because a pattern's securing also depends
        // on the one that follows it.
        root->getChild(p)->addOwnParameter(longParameter(Param::SEW_PATTERN_TYPE, types[p]));
    }
    std::vector<std::int32_t> securing(4, 0);
    enter(root.get(), -1, -1, -1);
    drain();
    for (std::int32_t p = 0; p < 4; ++p) {
        AElement* pattern = root->getChild(p);
        enter(pattern, p, -1, -1);
        drain();
        AElement* segment = pattern->getChild(0);
        enter(segment, p, 0, -1);
        drain();
        for (std::int32_t a = 0; a < segment->getChildCount(); ++a) {
            enter(segment->getChild(a), p, 0, a);
            for (const RcCommandPtr& command : drain()) {
                // Counts stitches, not securings: 5 stands for one secured end of a pattern and 10
                // for both.
                securing[static_cast<std::size_t>(p)] += command->getMyIsSecuringStitch() ? 1 : 0;
            }
        }
    }
    // The first pattern, a letter, has nothing before it; the second secures
    // its start after the letter and its end before the next one; the third
    // its start (a letter two before it); the connecting pattern nothing.
    EXPECT_EQ(securing, (std::vector<std::int32_t>{0, 10, 5, 0}));
}

// ---- The walk through the command iterator --------------------------------------------

using UspCommandCreatorWalk = stitchproctest::CProcessorFixture;

TEST_F(UspCommandCreatorWalk, onePatternOfFiveActionsIsSecuredAtItsStartAndEnd)
{
    const CElementRef tree(factory.createCombination());
    const CElementRef pattern(factory.createPattern());
    const CElementRef segment(factory.createSegment());
    // The walk is measured in the actions' own steps: the segment keeps
    // scalers of 1 and no offset.
    segment->addOwnParameter(PARI::CParameterRef(new PARI::CParameter(
        static_cast<std::uint16_t>(USP::Param::SEW_SEGMENT_SUPPRESS_LOCAL_SCALE_Y), new PARI::CVariant(true))));
    // The positions add up to 0, 1, 2, 1 and 1. Less the centring by 1, the first four are sewn at
    // -1, 0, 1 and 0.
    for (const float step : {0.0F, 1.0F, 1.0F, -1.0F, 0.0F}) {
        segment->addChild(CElementRef(new USP::CAction(factory, step, 0.4F, 0)));
    }
    pattern->addChild(segment);
    tree->addChild(pattern);
    take(tree, false);
    // Here the fixture's real processor does the work in place of the fake, and it has to process
    // the tree before its commands can be walked.
    ASSERT_TRUE(processQuietly());
    // The pattern links the securing switch of its own.
    stitchproctest::addLink(*pattern, boolParameter(Param::SEW_INSERT_SECURING_STITCHES, true));
    // Rewinding to -1 at every level after the link is set starts the walk at the combination with
    // the securing switch already on.
    ASSERT_TRUE(processor.rewind(-1, -1, -1, 0));
    std::vector<std::string> lines;
    // The pattern repeats, so the loop needs a fixed count: 3 origins, 5 actions, 10 securing
    // stitches and the 2 origins that open the next round make 20.
    for (std::int32_t index = 0; index < 20; ++index) {
        const RcCommandPtr command = processor.getNextCommand();
        lines.push_back(describe(command));
    }
    // The content from 0 to 2 is centred: the needle is the summed X minus 1.
    const std::vector<std::string> expected = {
        "1 x0.000 s0.000 y0.000 f0.000 b0",
        "2 x0.000 s0.000 y0.000 f0.000 b0",
        "3 x0.000 s0.000 y0.000 f0.000 b0",
        "6 x-1.000 s-1.000 y0.400 f0.000 b0",
        // The second action waits for the start securing at the needle before it.
        "4 x-1.000 s0.000 y0.125 f0.000 sec b0",
        "4 x-1.000 s0.000 y-0.250 f0.000 sec b0",
        "4 x-1.000 s0.000 y0.250 f0.000 sec b0",
        "4 x-1.000 s0.000 y-0.250 f0.000 sec b0",
        "4 x-1.000 s0.000 y0.125 f0.000 sec b0",
        "4 x0.000 s1.000 y0.400 f0.000 b0",
        "4 x1.000 s1.000 y0.400 f0.000 b0",
        "4 x0.000 s-1.000 y0.400 f0.000 b0",
        // The last one waits for the end securing; it takes the needle back
        // by the strokes of the segment.
        "4 x0.000 s0.000 y0.125 f0.000 sec b0",
        "4 x0.000 s0.000 y-0.250 f0.000 sec b0",
        "4 x0.000 s0.000 y0.250 f0.000 sec b0",
        "4 x0.000 s0.000 y-0.250 f0.000 sec b0",
        "4 x0.000 s0.000 y0.125 f0.000 sec b0",
        "7 x0.000 s-0.000 y0.400 f0.000 b0",
        // Outside combination mode the pattern is sewn again.
        "2 x0.000 s0.000 y0.000 f0.000 b0",
        "3 x0.000 s0.000 y0.000 f0.000 b0",
    };
    // The second round starts with kind 2, the pattern's origin; the combination's origin, kind 1,
    // appears only once at the very beginning.
    EXPECT_EQ(lines, expected);
}

}  // namespace
