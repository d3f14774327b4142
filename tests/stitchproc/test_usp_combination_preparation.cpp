// The preparation of a combination before it is selected: the structure check, the start clamp, the segment closing, the resize and the arguments of the sideways motion.
#include "CProcessorFixture.h"
#include "SupplyTestUser.h"

#include "USP/CCombinationPreparer.h"
#include "USP/IElementTreeEditor.h"
#include "USP/CUniversalSewingProcessorCB.h"
#include "USPModel/CElementVector.h"
#include "USPModel/CSegment.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using stitchproctest::addLink;
using stitchproctest::CSupplyTestErrors;
using stitchproctest::floatParameter;
using stitchproctest::longParameter;
using USP::CElementRef;
using Strings = std::vector<std::string>;

// Keeps what the sideways motion is asked with; generates as told.
class CRecordingEditor : public USP::IElementTreeEditor {
public:
    // The arguments of one call, held as plain numbers. The three range values stay 0.0 when no
    // range was passed, so hasRange has to be looked at before they mean anything.
    struct SCall {
        std::int32_t actions{0};
        bool hasRange{false};
        double rangeValue{0.0};
        double rangeMin{0.0};
        double rangeMax{0.0};
        double lower{0.0};
        double upper{0.0};
        double feedLimit{0.0};
        double unused{0.0};
        // Starts as true, so the false that the test expects can only come from the recorded
        // argument.
        bool keepFeedX{true};
    };
    // Grows by one entry with each call; the tests read its size to tell whether a pattern was
    // handed to the editor or skipped.
    std::vector<SCall> calls;
    // What the next call reports as generated. The preparer turns it into the parameter
    // SEW_PATTERN_HAS_SIDEWAY_MOTION on the pattern.
    bool generate{false};

    USP::CElementRef getCombination() override { return myCombination; }
    void setCombination(const USP::CElementRef& combination) override { myCombination = combination; }
    // The editor's other operations play no part in the preparation.
    void addObserver(USP::IEditObserver* /*observer*/) override {}
    // The motion steps of this editor answer true and change nothing, while its command and undo
    // operations answer false.
    bool adjustSideWayMotion(USP::CElementVector& /*elements*/, double& /*sum*/) override { return true; }
    bool applyCommand(const std::string& /*name*/, const USP::CArgumentMap& /*arguments*/,
                      std::int32_t /*tag*/) override
    {
        return false;
    }
    bool canApplyCommand(const std::string& /*name*/) override { return false; }
    bool canRedo() override { return false; }
    bool canUndo() override { return false; }
    void enableUndo(bool /*enable*/) override {}
    USP::CElementVector getSelection() override { return USP::CElementVector(); }
    bool limitSideWayMotion(USP::CElementVector& /*elements*/, const PARI::CParameterRef& /*parameter*/) override
    {
        return true;
    }
    bool redo(std::int32_t /*tag*/) override { return false; }
    void removeObserver(USP::IEditObserver* /*observer*/) override {}
    void reset() override { myCombination = {}; }
    bool resolveFeedX(USP::CElementVector& /*elements*/) override { return true; }
    bool undo(std::int32_t /*tag*/) override { return false; }

    // Copies the numbers out at once, so later changes to the tree or the range cannot alter what
    // was recorded. The return value and the generated flag are separate answers: the call
    // succeeds even when it reports that nothing was generated.
    bool normalizeSideWayMotion(USP::CElementVector& actions, std::uint8_t& generated, const PARI::CParameterRef& range,
                                double lower, double upper, double feedLimit, double unused, bool keepFeedX,
                                float /*unusedToo*/) override
    {
        SCall call;
        call.actions = actions.size();
        call.hasRange = static_cast<bool>(range);
        // The range reference may be null, and either limit may be missing from a range that is
        // there; a missing limit is recorded as 0.0.
        if (range) {
            call.rangeValue = range->getValue()->getFloat();
            call.rangeMin = range->getMin() != nullptr ? range->getMin()->getFloat() : 0.0;
            call.rangeMax = range->getMax() != nullptr ? range->getMax()->getFloat() : 0.0;
        }
        call.lower = lower;
        call.upper = upper;
        call.feedLimit = feedLimit;
        call.unused = unused;
        call.keepFeedX = keepFeedX;
        calls.push_back(call);
        generated = generate ? 1 : 0;
        return true;
    }

private:
    USP::CElementRef myCombination;
};

// Joins a preparer to the processor and factory of the base fixture. Errors end up in reports and
// sideways motion calls in editor, so both results of a preparation can be read back.
class UspCombinationPreparation : public stitchproctest::CProcessorFixture {
protected:
    void SetUp() override
    {
        // The base goes first, as the lines after it work on the objects it provides.
        CProcessorFixture::SetUp();
        errors.setErrorHandler(&reports);
        processor.setUserCallbackHolder(&holder);
    }
    // The handler and the user are members of this class and are destroyed before the members of
    // the base. They are unhooked first, so that nothing in the base is left pointing at them
    // while it shuts down.
    void TearDown() override
    {
        errors.setErrorHandler(nullptr);
        holder.setItsIUniversalSewingProcessorUserCB(nullptr);
        CProcessorFixture::TearDown();
    }

    // One pattern whose segments have the X steps given.
    CElementRef makePattern(const std::vector<std::vector<float>>& segments)
    {
        // The outer list gives the segments and the inner lists their actions: {{1, 1}, {1, 2}}
        // makes two segments of two actions. An empty inner list makes a segment without actions.
        // Only X is set on an action.
        CElementRef root(factory.createCombination());
        CElementRef pattern(factory.createPattern());
        for (const std::vector<float>& steps : segments) {
            CElementRef segment(factory.createSegment());
            for (const float x : steps) {
                CElementRef action(factory.createAction());
                action->setX(x);
                segment->addChild(action);
            }
            pattern->addChild(segment);
        }
        root->addChild(pattern);
        return root;
    }
    // Reads the X steps in child order from the first pattern. The segment index is not checked,
    // so it must name an existing segment.
    static std::vector<float> stepsOf(const CElementRef& root, std::int32_t segment)
    {
        std::vector<float> steps;
        USP::AElement* element = root->getChild(0)->getChild(segment);
        for (std::int32_t i = 0; i < element->getChildCount(); ++i) {
            steps.push_back(element->getChild(i)->getX());
        }
        return steps;
    }
    // The X displacement of a segment, from its start to its end; 0 means that the segment is
    // closed.
    static float sumOf(const CElementRef& root, std::int32_t segment)
    {
        float sum = 0.0F;
        for (const float step : stepsOf(root, segment)) {
            sum += step;
        }
        return sum;
    }

    CSupplyTestErrors reports;
    stitchproctest::CSupplyTestUser user;
    USP::CUniversalSewingProcessorCB holder;
    CRecordingEditor editor;
    // Has to stay below editor, because members are initialised in the order of their declaration
    // and the preparer is built from it.
    USP::CCombinationPreparer preparer{processor, errors, editor, factory};
};

TEST_F(UspCombinationPreparation, theFirstStepIsClampedIntoTheXRangeAndTheLastCarriesTheRest)
{
    processor.prepareLinks(false);
    struct SCase {
        std::vector<float> steps;
        std::vector<float> expected;
    };
    // The range is -4.5 to 4.5. In the first case 6.0 is cut by 1.5 to 4.5 and the last step takes
    // the 1.5 over, -1.0 + 1.5 = 0.5, so the sum stays 5.5. In the second case -5.0 gains 0.5 and
    // the last step loses it. The third starts exactly on the limit and is left alone, although
    // its running X reaches 5.5: the clamp looks at the first step, not at the whole path.
    const std::vector<SCase> cases{
        {{6.0F, 0.5F, -1.0F}, {4.5F, 0.5F, 0.5F}},
        {{-5.0F, 1.0F, 2.0F}, {-4.5F, 1.0F, 1.5F}},
        {{4.5F, 1.0F}, {4.5F, 1.0F}},
    };
    for (const SCase& item : cases) {
        const CElementRef root = makePattern({item.steps});
        EXPECT_TRUE(preparer.checkAndNormalizeCombination(root, -1));
        // Compared exactly; the numbers are multiples of 0.5, which a float holds without
        // rounding.
        EXPECT_EQ(stepsOf(root, 0), item.expected) << item.steps.front();
    }
}

TEST_F(UspCombinationPreparation, everySegmentButTheLastIsClosedAndTheLastCarriesTheDisplacement)
{
    processor.prepareLinks(false);
    // The segments move X by 2, 3 and -1, together 4. Once the first two are closed, the last has
    // to carry the whole 4.
    const CElementRef root = makePattern({{1.0F, 1.0F}, {1.0F, 2.0F}, {-0.5F, -0.5F}});
    ASSERT_TRUE(preparer.checkAndNormalizeCombination(root, 0));
    EXPECT_FLOAT_EQ(sumOf(root, 0), 0.0F);
    EXPECT_FLOAT_EQ(sumOf(root, 1), 0.0F);
    EXPECT_FLOAT_EQ(sumOf(root, 2), 4.0F);
    // Closing twice changes nothing more.
    ASSERT_TRUE(preparer.checkAndNormalizeCombination(root, 0));
    EXPECT_FLOAT_EQ(sumOf(root, 2), 4.0F);

    // Moving the start offsets back: every segment after the first starts
    // with a step of 0, the one before ends with its offset, and the
    // pattern's displacement stays.
    preparer.moveSegmentStartOffsets(*root->getChild(0));
    // The expected numbers follow from the steps the tree was built with. The second segment's
    // offset 1 goes to the first segment's last step, 1 + 1 = 2, and the third's offset -0.5 to
    // the second's last step, 2 - 0.5 = 1.5. The totals 3, 1.5 and -0.5 again make 4.
    EXPECT_EQ(stepsOf(root, 0), (std::vector<float>{1.0F, 2.0F}));
    EXPECT_EQ(stepsOf(root, 1), (std::vector<float>{0.0F, 1.5F}));
    EXPECT_EQ(stepsOf(root, 2), (std::vector<float>{0.0F, -0.5F}));
    EXPECT_FLOAT_EQ(sumOf(root, 0) + sumOf(root, 1) + sumOf(root, 2), 4.0F);
}

TEST_F(UspCombinationPreparation, structuralFaultsAreReportedOnceWithTheirCode)
{
    processor.prepareLinks(false);
    struct SCase {
        const char* name;
        CElementRef root;
        bool answer;
        // An empty list means that nothing may be reported.
        Strings codes;
    };
    CElementRef noSegment(factory.createCombination());
    noSegment->addChild(CElementRef(factory.createPattern()));
    // The last entries show how far the minimum of two actions reaches: a first segment with one
    // action is refused, a later segment with one action is accepted.
    const std::vector<SCase> cases{
        {"null", CElementRef(), false, {"E58"}},
        {"no pattern", CElementRef(factory.createCombination()), false, {"E11"}},
        {"no segment", noSegment, false, {"E10"}},
        {"one action", makePattern({{1.0F}, {1.0F, 1.0F}}), false, {"E9"}},
        {"two actions", makePattern({{1.0F, 1.0F}}), true, {}},
        {"one action later", makePattern({{1.0F, 1.0F}, {1.0F}}), true, {}},
    };
    for (const SCase& item : cases) {
        // Cleared for each case. As the whole list of codes is compared, a fault reported twice
        // would fail the test too.
        reports.reports.clear();
        EXPECT_EQ(preparer.checkAndNormalizeCombination(item.root, -1), item.answer) << item.name;
        EXPECT_EQ(reports.codes(), item.codes) << item.name;
    }
}

TEST_F(UspCombinationPreparation, theErrorTextNamesTheElement)
{
    processor.prepareLinks(false);
    // The answer is dropped, since this test is about the text, which is the second member of a
    // report.
    preparer.checkAndNormalizeCombination(makePattern({{1.0F}}), -1);
    ASSERT_EQ(reports.reports.size(), 1U);
    EXPECT_NE(reports.reports[0].second.find("A segment needs at least 2 actions."), std::string::npos)
        << reports.reports[0].second;
    EXPECT_NE(reports.reports[0].second.find("CombinationInfo: "), std::string::npos) << reports.reports[0].second;
    // The reports are not cleared in between, so the one for the null combination is the second
    // entry.
    preparer.checkAndNormalizeCombination(CElementRef(), -1);
    EXPECT_NE(reports.reports[1].second.find(" --> Combination is NULL"), std::string::npos);
}

TEST_F(UspCombinationPreparation, aCombinationWithoutPatternsIsAcceptedInCombinationMode)
{
    const CElementRef withPattern = makePattern({{1.0F, 1.0F}});
    take(withPattern, true);
    // The same empty combination is refused with E11 in the test of the structural faults; here
    // the mode taken over with the other combination makes it acceptable.
    EXPECT_TRUE(preparer.checkAndNormalizeCombination(CElementRef(factory.createCombination()), -1));
    EXPECT_TRUE(reports.reports.empty());
}

TEST_F(UspCombinationPreparation, theResizeIsAppliedRelativeToTheLastOne)
{
    processor.prepareLinks(false);
    const CElementRef root = makePattern({{1.0F, 0.5F, -2.0F}});
    USP::AElement* pattern = root->getChild(0);
    // Only X is stretched. The Y factor of 1 lets the test see that the two directions are handled
    // separately.
    pattern->addOwnParameter(floatParameter(USP::Param::SEW_PATTERN_RESIZE_X, 2.0F));
    pattern->addOwnParameter(floatParameter(USP::Param::SEW_PATTERN_RESIZE_Y, 1.0F));
    USP::AElement* segment = pattern->getChild(0);
    for (std::int32_t a = 0; a < 3; ++a) {
        segment->getChild(a)->setFfx(0.25F);
        segment->getChild(a)->setY(1.5F);
    }
    // The first round doubles the steps 1, 0.5 and -2. The second must leave them at 2, 1 and -4:
    // the segment holds the factor already applied, so the relative factor is 2 / 2 = 1. Applying
    // the pattern's factor anew would give 4, 2 and -8.
    for (std::int32_t round = 0; round < 2; ++round) {
        ASSERT_TRUE(preparer.applyPatternResize(root, -1));
        EXPECT_EQ(stepsOf(root, 0), (std::vector<float>{2.0F, 1.0F, -4.0F})) << "round " << round;
        EXPECT_FLOAT_EQ(segment->getChild(0)->getFfx(), 0.5F) << "round " << round;
        EXPECT_FLOAT_EQ(segment->getChild(0)->getY(), 1.5F) << "round " << round;
        // The running X after two resized steps, 2 + 1 = 3, so the positions have been brought up
        // to date along with the steps.
        EXPECT_FLOAT_EQ(segment->getChild(1)->getNpx(), 3.0F) << "round " << round;
        EXPECT_FLOAT_EQ(static_cast<USP::CSegment*>(segment)->getResizeX(), 2.0F);
        EXPECT_FLOAT_EQ(static_cast<USP::CSegment*>(segment)->getResizeY(), 1.0F);
    }
}

TEST_F(UspCombinationPreparation, sidewaysMotionGetsANarrowedRangeAndNoFeedWithoutSidewaysFeed)
{
    // A pattern 3.0 wide: its running X goes from 0 to 3 and back.
    const CElementRef root = makePattern({{0.0F, 3.0F, -3.0F}});
    root->computeExtents();
    take(root, false);
    // Parameter 730 carries the mode of the pass: 1 here, 2 further down.
    addLink(*root, longParameter(730, 1));
    ASSERT_TRUE(processor.setStateOutputRange(
        PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(USP::Param::SEW_RANGE_SEWABLE),
                                                 new PARI::CVariant(0.0F), new PARI::CVariant(-4.5F),
                                                 new PARI::CVariant(4.5F))),
        false, false));

    editor.generate = true;
    EXPECT_TRUE(preparer.generateSidewaysMotion(root));
    ASSERT_EQ(editor.calls.size(), 1U);
    const CRecordingEditor::SCall& call = editor.calls[0];
    // The three actions of the pattern arrive together in one vector.
    EXPECT_EQ(call.actions, 3);
    ASSERT_TRUE(call.hasRange);
    // The value is the width of the pattern, and each limit is drawn in by it: -4.5 + 3 = -1.5 and
    // 4.5 - 3 = 1.5. The limits passed as lower and upper below stay at the full 4.5.
    EXPECT_FLOAT_EQ(call.rangeValue, 3.0F);
    EXPECT_FLOAT_EQ(call.rangeMin, -1.5F);
    EXPECT_FLOAT_EQ(call.rangeMax, 1.5F);
    EXPECT_DOUBLE_EQ(call.lower, -4.5);
    EXPECT_DOUBLE_EQ(call.upper, 4.5);
    // No user is set in the holder yet, so there is nobody to report a sideways feed and the limit
    // is 0.
    EXPECT_DOUBLE_EQ(call.feedLimit, 0.0) << "no sideways feed";
    EXPECT_DOUBLE_EQ(call.unused, 5.0) << "the upper Y limit";
    EXPECT_FALSE(call.keepFeedX);
    // Set because the editor reported motion as generated; the second pass depends on finding it.
    EXPECT_TRUE(root->getChild(0)->hasOwnParameter(USP::Param::SEW_PATTERN_HAS_SIDEWAY_MOTION));

    // Mode 1 skips a pattern that has sideways motion; with a sideways feed
    // the limit is the machine's.
    EXPECT_TRUE(preparer.generateSidewaysMotion(root));
    // Still one call: the pass answers true, yet the editor was not asked again.
    EXPECT_EQ(editor.calls.size(), 1U);
    holder.setItsIUniversalSewingProcessorUserCB(&user);
    user.fabricFeedX = true;
    editor.generate = false;
    addLink(*root, longParameter(730, 2));
    EXPECT_TRUE(preparer.generateSidewaysMotion(root));
    ASSERT_EQ(editor.calls.size(), 2U);
    // Compared with a tolerance, as 1.08 has no exact binary form and differs between float and
    // double.
    EXPECT_NEAR(editor.calls[1].feedLimit, 1.08, 1e-6);
    // Mode 2 took the pattern in spite of its mark, and as the editor generated nothing this time,
    // the mark from the first pass is gone.
    EXPECT_FALSE(root->getChild(0)->hasOwnParameter(USP::Param::SEW_PATTERN_HAS_SIDEWAY_MOTION));
    holder.setItsIUniversalSewingProcessorUserCB(nullptr);
}

TEST_F(UspCombinationPreparation, connectingStitchPatternsAndPassesWithoutModeAreLeftAlone)
{
    const CElementRef root = makePattern({{0.5F, 0.5F}});
    take(root, false);
    // Without parameter 730 the pass succeeds at once and leaves the editor alone.
    EXPECT_TRUE(preparer.generateSidewaysMotion(root)) << "no mode: nothing to do";
    EXPECT_TRUE(editor.calls.empty());

    // Mode 2, set next, is the mode that took even a marked pattern in the test above, so the
    // pattern type is what keeps this one from the editor.
    root->getChild(0)->addOwnParameter(longParameter(USP::Param::SEW_PATTERN_TYPE, 44));
    addLink(*root, longParameter(730, 2));
    EXPECT_TRUE(preparer.generateSidewaysMotion(root));
    EXPECT_TRUE(editor.calls.empty());
}

}  // namespace
