// The pattern changes and copies its own geometry: deep copy, mirror in X, turning round, fitting into the machine's X range, its adjustment links and the commit of its temporary values.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"
#include "PatternTreeDoubles.h"

#include "USPModel/CAction.h"
#include "USPModel/CConstantOperation.h"
#include "USPModel/CControlLink.h"
#include "USPModel/CElementFactory.h"
#include "USPModel/COperandFactory.h"
#include "USPModel/CPattern.h"
#include "USPModel/CSegment.h"
#include "USPModel/ElementParamIds.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"
#include "TCSI/Trace.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace stitchmodeltest {
namespace {

namespace Param = USP::Param;
using USP::AElement;
using USP::CElementRef;
using USP::COperandRef;
using USP::CPattern;
using USP::CSegment;

// The value given here ends up in the default layer; a later setFloat writes the temporary layer
// above it. The min and max matter on their own, since the machine's X range is read from them and
// not from the value. The id is narrowed to 16 bits.
PARI::CParameterRef floatParameter(std::int32_t id, float value, float min, float max)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(min), new PARI::CVariant(max)));
}

PARI::CParameterRef boolParameter(std::int32_t id, bool value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value),
                                                    new PARI::CVariant(false), new PARI::CVariant(true)));
}

// The link refers to the parameter that is passed in, so a test can keep its own reference and see
// through it what the pattern writes to the link.
COperandRef linkOn(const PARI::CParameterRef& parameter)
{
    return COperandRef(new USP::CControlLink(parameter));
}

// Reads one layer as a double. A null parameter, a layer without a value and a null variant all
// give -999.0, which lies outside every range used in these tests, so a missing layer fails a
// comparison instead of passing for a zero.
double layerOf(const PARI::CParameterRef& parameter, PARI::EParamLayer layer)
{
    const PARI::CVariant* value = parameter ? parameter->getValue(layer, false) : nullptr;
    return value != nullptr && !value->isNull() ? value->getDouble() : -999.0;
}

// One step of an action: X, Y and the sideways FFX.
struct SStep {
    float x{0.0F};
    float y{0.0F};
    float ffx{0.0F};
};

class PatternGeometryFixture : public ::testing::Test {
protected:
    // The pattern has to hang below the combination, because some of its answers depend on the
    // root, such as the combination mode. From addChild on the tree holds the pattern, and the raw
    // pointer only borrows it.
    PatternGeometryFixture()
    {
        pattern = factory.createPattern();
        root->addChild(CElementRef(pattern));
        root->setParameterNotifier(&notifier);
    }
    // The value table is a singleton that outlives the test, so a range or flag left in it would
    // change the results of later tests. The last check makes any test here fail if an assertion
    // text was traced while it ran, even when its own expectations hold.
    void TearDown() override
    {
        // The machine's values this fixture set are taken back.
        for (const std::int32_t id : m_machineIds) {
            // A parameter built from the id alone carries no value, and storing it replaces the
            // one the test had set.
            PARI::CCurrentValueTable::getInstance().store(
                PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id))));
        }
        EXPECT_EQ(trace.getAssertionTexts(), std::vector<std::string>{});
    }
    // Appends one segment with one action per step. The returned reference is good only while the
    // segment stays in the pattern, so tests that empty the pattern between cases must not keep
    // it.
    CSegment& addSegment(const std::vector<SStep>& steps)
    {
        auto* segment = factory.createSegment();
        pattern->addChild(CElementRef(segment));
        for (const SStep& step : steps) {
            auto* action = new USP::CAction(factory, step.x, step.y, 0);
            action->setFfx(step.ffx);
            segment->addChild(CElementRef(action));
        }
        segment->setParameterNotifier(&notifier);
        return *segment;
    }
    void setMachineValue(const PARI::CParameterRef& parameter)
    {
        // The id is noted so that TearDown can reset it. Setting the same id again in a loop just
        // lists it twice, and the reset is then repeated.
        m_machineIds.push_back(parameter->getId());
        PARI::CCurrentValueTable::getInstance().store(parameter);
    }
    // Removes an existing link of the same id before adding the new one, so a test can call this
    // repeatedly on one element and have the latest parameter in effect.
    static void setLink(AElement& element, const PARI::CParameterRef& parameter)
    {
        element.removeLink(parameter->getId());
        element.addLink(parameter->getId(), linkOn(parameter));
    }
    // The mode is linked on the root and not on the pattern, so the pattern has to look further up
    // the tree to find it.
    void setCombinationMode() { setLink(*root, boolParameter(Param::SEW_MODE_IS_COMBINATION, true)); }
    // Collects the X steps of the segments' own actions, one inner list per segment in the current
    // child order. These are relative movements, not positions, and they are not the working
    // actions that the layout produces.
    std::vector<std::vector<float>> stepsX() const
    {
        std::vector<std::vector<float>> steps;
        for (std::int32_t j = 0; j < pattern->getChildCount(); ++j) {
            steps.emplace_back();
            const AElement* segment = pattern->getChild(j);
            for (std::int32_t k = 0; k < segment->getChildCount(); ++k) {
                steps.back().push_back(segment->getChild(k)->getX());
            }
        }
        return steps;
    }

    // Members are built in the order of declaration and destroyed in reverse. The recorder comes
    // first so that it exists before the other elements and outlasts them; errors and operands
    // must stay ahead of the factory, and the factory ahead of root, because each initializer uses
    // the ones before it.
    CInstalledTraceRecorder trace;
    CRecordingErrorManager errors;
    CRecordingNotifier notifier;
    USP::COperandFactory operands;
    USP::CElementFactory factory{errors, operands};
    CElementRef root{factory.createCombination()};
    // Null until the constructor body has run; not an owner.
    CPattern* pattern{nullptr};

private:
    std::vector<std::int32_t> m_machineIds;
};

// --- Fitting into the machine's X range ---

class PatternFitRangeTest : public PatternGeometryFixture {};

// The expected values fit a default range of -4.5 to 4.5. Steps 0, 2, 2, 2 reach 0, 2, 4, 6, so
// the pattern must move by 4.5 - 6 = -1.5: the first step becomes -1.5 and the last 2 + 1.5 = 3.5,
// which leaves the end point at 6. A span of 10 is wider than the range of 9, so nothing moves.
// With two segments the peak is 5, the shift is -0.5, and it is given back in the last step of the
// last segment.
TEST_F(PatternFitRangeTest, theStitchesMoveIntoTheRange_firstStepTakesTheShift_lastGivesItBack)
{
    const struct {
        const char* name;
        std::vector<std::vector<SStep>> segments;
        std::vector<std::vector<float>> expected;
    } cases[] = {
        {"0 to 6", {{{0.0F}, {2.0F}, {2.0F}, {2.0F}}}, {{-1.5F, 2.0F, 2.0F, 3.5F}}},
        {"0 to -6", {{{0.0F}, {-2.0F}, {-2.0F}, {-2.0F}}}, {{1.5F, -2.0F, -2.0F, -3.5F}}},
        {"span of 10 stays", {{{-2.0F}, {10.0F}, {-4.0F}}}, {{-2.0F, 10.0F, -4.0F}}},
        {"inside stays", {{{-4.0F}, {8.0F}, {-4.0F}}}, {{-4.0F, 8.0F, -4.0F}}},
        {"first step held at the bound", {{{-4.0F, 0.0F, 2.0F}, {7.5F}, {-1.0F}}}, {{-4.5F, 7.5F, -0.5F}}},
        {"over two segments", {{{1.0F}, {2.0F}}, {{2.0F}, {-1.0F}}}, {{0.5F, 2.0F}, {2.0F, -0.5F}}},
    };
    for (const auto& c : cases) {
        // Removal runs from the back so that the remaining indices stay valid. Without it the
        // segments of the previous case would be fitted along with the new ones.
        for (std::int32_t i = pattern->getChildCount() - 1; i >= 0; --i) {
            pattern->removeChild(pattern->getChild(i));
        }
        for (const std::vector<SStep>& steps : c.segments) {
            addSegment(steps);
        }
        pattern->fitIntoMachineRangeX();
        // The lists are compared exactly, without a tolerance. That works because all steps and
        // shifts are multiples of 0.5, which a float holds without rounding.
        EXPECT_EQ(stepsX(), c.expected) << c.name;
    }
}

// In the first case the positions 0, 1, 2 span exactly the width of -1 to 1, so they still fit:
// the shift is -1 and the last step becomes 1 + 1 = 2. In the second a span of 6 exceeds the width
// of 4, and in the third the bounds coincide; both leave the steps as they were.
TEST_F(PatternFitRangeTest, theMachinesRange_replacesTheDefault_andAnEmptyRangeChangesNothing)
{
    const struct {
        float lower;
        float upper;
        std::vector<SStep> steps;
        std::vector<float> expected;
    } cases[] = {
        {-1.0F, 1.0F, {{0.0F}, {1.0F}, {1.0F}}, {-1.0F, 1.0F, 2.0F}},
        {-2.0F, 2.0F, {{0.0F}, {2.0F}, {2.0F}, {2.0F}}, {0.0F, 2.0F, 2.0F, 2.0F}},
        {3.0F, 3.0F, {{0.0F}, {2.0F}, {2.0F}, {2.0F}}, {0.0F, 2.0F, 2.0F, 2.0F}},
    };
    for (const auto& c : cases) {
        for (std::int32_t i = pattern->getChildCount() - 1; i >= 0; --i) {
            pattern->removeChild(pattern->getChild(i));
        }
        addSegment(c.steps);
        // The range travels as the parameter's min and max. Each pass stores the same id again and
        // so replaces the range of the case before.
        setMachineValue(floatParameter(Param::SEW_MACHINE_RANGE_X, 0.0F, c.lower, c.upper));
        pattern->fitIntoMachineRangeX();
        EXPECT_EQ(stepsX()[0], c.expected) << c.lower << " " << c.upper;
    }
}

// Uses the steps of the "0 to 6" case and reads the working actions after the layout. They already
// hold the shifted -1.5 and 3.5, so the fit must have taken place before the layout derived them.
TEST_F(PatternFitRangeTest, theLayout_fitsThePatternBeforeItPlacesTheSegments)
{
    CSegment& segment = addSegment({{0.0F}, {2.0F}, {2.0F}, {2.0F}});
    pattern->placeChildren(0.0, false, false);
    ASSERT_EQ(segment.getWorkingActionCount(), 4);
    EXPECT_FLOAT_EQ(segment.getWorkingAction(0)->getX(), -1.5F);
    EXPECT_FLOAT_EQ(segment.getWorkingAction(3)->getX(), 3.5F);
}

// --- Copy, mirror and turning round ---

class PatternCopyAndDirectionTest : public PatternGeometryFixture {};

// The source is turned round first, to separate two flags in the copy. The children are copied in
// their present, already turned order, so the copy is still reversed, but its segment order does
// not count as reversed.
TEST_F(PatternCopyAndDirectionTest, aDeepCopy_hasEqualActions_andPropertiesOfItsOwn)
{
    for (std::int32_t j = 0; j < 3; ++j) {
        addSegment({{1.0F + static_cast<float>(j), 0.5F}, {-1.0F, 0.25F, 0.5F}, {0.0F, 1.0F}});
    }
    pattern->setTitle("zigzag");
    pattern->setObjectId(77);
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_OFFSET_X, 0.25F, -1.0F, 1.0F));
    pattern->reverseStitchOrder();
    const std::int32_t level = TCSI::Channel::USP.getCurrentLevel();
    // The channel level is global and is set to info so that the copy's trace lines get recorded.
    // It is put back before the first ASSERT, since a failing ASSERT leaves the function and would
    // skip the restore.
    TCSI::Channel::USP.setCurrentLevel(TCSI::kInfo);
    const CElementRef copy = pattern->makeDeepCopy();
    TCSI::Channel::USP.setCurrentLevel(level);
    ASSERT_TRUE(copy);
    auto& typed = static_cast<CPattern&>(*copy);
    EXPECT_EQ(typed.getTitle(), "zigzag");
    EXPECT_EQ(typed.getObjectId(), 77);
    EXPECT_TRUE(typed.isReversed());
    EXPECT_FALSE(typed.isSegmentOrderReversed());
    ASSERT_EQ(typed.getChildCount(), 3);
    for (std::int32_t j = 0; j < 3; ++j) {
        const AElement* source = pattern->getChild(j);
        const AElement* copied = typed.getChild(j);
        // Equal values alone would also hold for shared children; different addresses show that
        // the copy has segments of its own.
        EXPECT_NE(source, copied);
        ASSERT_EQ(copied->getChildCount(), source->getChildCount());
        for (std::int32_t k = 0; k < source->getChildCount(); ++k) {
            EXPECT_FLOAT_EQ(copied->getChild(k)->getX(), source->getChild(k)->getX()) << j << " " << k;
            EXPECT_FLOAT_EQ(copied->getChild(k)->getY(), source->getChild(k)->getY()) << j << " " << k;
            EXPECT_FLOAT_EQ(copied->getChild(k)->getFfx(), source->getChild(k)->getFfx());
        }
    }
    // Changing and then removing the copy's offset must leave the source at 0.25, which would fail
    // if both patterns shared one parameter object.
    typed.findOwnParameter(Param::SEW_PATTERN_OFFSET_X)->setFloat(-0.75F);
    typed.removeOwnParameter(Param::SEW_PATTERN_OFFSET_X);
    EXPECT_FLOAT_EQ(pattern->findOwnParameter(Param::SEW_PATTERN_OFFSET_X)->getValue()->getFloat(), 0.25F);
    EXPECT_EQ(trace.countLines(TCSI::Channel::USP, TCSI::kInfo, "USP::CPattern::makeDeepCopy()"), 2U);
}

// One call changes the sign in three places: the pattern's own offset, the parameter behind its
// offset link, and each segment's own offset. If one of them were left out, the pattern, the link
// and the segments would disagree on the side.
TEST_F(PatternCopyAndDirectionTest, invertOffsetXTwice_restoresThePatternsAndTheSegmentsOffsets)
{
    CSegment& segment = addSegment({{1.0F}, {-1.0F}});
    segment.addOwnParameter(floatParameter(Param::SEW_SEGMENT_OFFSET_X, 0.4F, -1.0F, 1.0F));
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_OFFSET_X, 0.3F, -1.0F, 1.0F));
    const PARI::CParameterRef link = floatParameter(Param::SEW_OFFSET_X, 0.3F, -1.0F, 1.0F);
    setLink(*pattern, link);
    pattern->invertOffsetX();
    EXPECT_FLOAT_EQ(pattern->findOwnParameter(Param::SEW_PATTERN_OFFSET_X)->getValue()->getFloat(), -0.3F);
    EXPECT_FLOAT_EQ(link->getValue()->getFloat(), -0.3F);
    EXPECT_FLOAT_EQ(segment.findOwnParameter(Param::SEW_SEGMENT_OFFSET_X)->getValue()->getFloat(), -0.4F);
    pattern->invertOffsetX();
    EXPECT_FLOAT_EQ(pattern->findOwnParameter(Param::SEW_PATTERN_OFFSET_X)->getValue()->getFloat(), 0.3F);
    EXPECT_FLOAT_EQ(link->getValue()->getFloat(), 0.3F);
    EXPECT_FLOAT_EQ(segment.findOwnParameter(Param::SEW_SEGMENT_OFFSET_X)->getValue()->getFloat(), 0.4F);
}

// The change notice alone does nothing while the mirror flag is false, so the offset stays 0.3.
// Only with the flag true does the same notice turn it into -0.3.
TEST_F(PatternCopyAndDirectionTest, theHorizontalMirror_invertsTheOffset_onlyWhenSetWhileSewing)
{
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_OFFSET_X, 0.3F, -1.0F, 1.0F));
    const PARI::CParameterRef mirror = boolParameter(Param::SEW_PATTERN_MIRROR_HORIZONTAL, false);
    pattern->addOwnParameter(mirror);
    pattern->onControlLinkChanged(Param::SEW_PATTERN_MIRROR_HORIZONTAL);
    EXPECT_FLOAT_EQ(pattern->findOwnParameter(Param::SEW_PATTERN_OFFSET_X)->getValue()->getFloat(), 0.3F);
    pattern->findOwnParameter(Param::SEW_PATTERN_MIRROR_HORIZONTAL)->setBool(true);
    pattern->onControlLinkChanged(Param::SEW_PATTERN_MIRROR_HORIZONTAL);
    EXPECT_FLOAT_EQ(pattern->findOwnParameter(Param::SEW_PATTERN_OFFSET_X)->getValue()->getFloat(), -0.3F);
}

// Turning round reverses the child order as well as the steps, so both are checked after one and
// after two turns. The X steps vary with j % 7, so neighbouring segments never have the same
// values and a swapped pair would show.
TEST_F(PatternCopyAndDirectionTest, sixtySegmentsTurnedRoundTwice_areBackAsTheyWere)
{
    std::vector<const AElement*> order;
    for (std::int32_t j = 0; j < 60; ++j) {
        const auto step = static_cast<float>(j % 7) * 0.25F;
        CSegment& segment = addSegment({{step, 1.0F, 0.5F}, {1.0F, -0.5F}, {-1.0F - step, 2.0F}});
        // Copies the actions before any turn; the loop at the end compares the segment's actions
        // with these working actions.
        segment.makeActionCopies();
        order.push_back(&segment);
    }
    const std::vector<std::vector<float>> before = stepsX();
    pattern->reverseStitchOrder();
    EXPECT_TRUE(pattern->isReversed());
    EXPECT_TRUE(pattern->isSegmentOrderReversed());
    EXPECT_EQ(pattern->getChild(0), order.back());
    EXPECT_EQ(pattern->getChild(59), order.front());
    pattern->reverseStitchOrder();
    EXPECT_FALSE(pattern->isReversed());
    EXPECT_FALSE(pattern->isSegmentOrderReversed());
    for (std::int32_t j = 0; j < 60; ++j) {
        EXPECT_EQ(pattern->getChild(j), order[static_cast<std::size_t>(j)]) << j;
        for (std::int32_t k = 0; k < 3; ++k) {
            const AElement* action = pattern->getChild(j)->getChild(k);
            const AElement* kept = static_cast<CSegment*>(pattern->getChild(j))->getWorkingAction(k);
            EXPECT_FLOAT_EQ(action->getX(), kept->getX()) << j << " " << k;
            EXPECT_FLOAT_EQ(action->getY(), kept->getY()) << j << " " << k;
            EXPECT_FLOAT_EQ(action->getFfx(), kept->getFfx()) << j << " " << k;
        }
    }
    // An exact comparison is possible because the steps are multiples of 0.25, which floats add
    // and negate without rounding.
    EXPECT_EQ(stepsX(), before);
}

// Each segment runs 3 in X, so the pattern runs 3 + 3 = 6 before the turn and must total -6 after
// it. Only the total is checked, not how the movement is shared out between the two segments.
TEST_F(PatternCopyAndDirectionTest, turningRound_bringsEverySegmentButTheLastBackToTheStart)
{
    addSegment({{1.0F}, {2.0F}});
    addSegment({{1.0F}, {1.0F}, {1.0F}});
    pattern->reverseStitchOrder();
    // Before the segments turned, the first one ran 3 and came back; the
    // second started 3 further on. Turned round, the X movement of the
    // whole pattern is negated.
    double sum = 0.0;
    for (const std::vector<float>& segment : stepsX()) {
        for (const float step : segment) {
            sum += step;
        }
    }
    EXPECT_NEAR(sum, -6.0, 1e-5);
}

// --- Adjustment links ---

class PatternAdjustmentLinksTest : public PatternGeometryFixture {};

// The layers are copied one by one: default 0.8, user 0.6 and temporary 0.4 arrive in the same
// layers of the X link. Scale Y has only a default, so its link must not gain a temporary layer.
// The links start at 1.0 and 0.0, values the properties don't have, so a copy that did not happen
// would be noticed.
TEST_F(PatternAdjustmentLinksTest, applyScaleAndOffset_copyEveryLayerOfTheProperties_inCombinationMode)
{
    addSegment({{1.0F}, {-1.0F}});
    setCombinationMode();
    const PARI::CParameterRef scaleX = floatParameter(Param::SEW_PATTERN_SCALE_X, 0.8F, 0.0F, 100.0F);
    scaleX->setUserValue(new PARI::CVariant(0.6F));
    scaleX->setFloat(0.4F);
    pattern->addOwnParameter(scaleX);
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_SCALE_Y, 0.5F, 0.0F, 100.0F));
    const PARI::CParameterRef offset = floatParameter(Param::SEW_PATTERN_OFFSET_X, -0.2F, -1.0F, 1.0F);
    offset->setFloat(0.1F);
    pattern->addOwnParameter(offset);
    for (const std::int32_t id : {Param::SEW_SCALE_X, Param::SEW_SCALE_Y}) {
        setLink(*pattern, floatParameter(id, 1.0F, 0.0F, 1.0F));
    }
    setLink(*pattern, floatParameter(Param::SEW_OFFSET_X, 0.0F, -1.0F, 1.0F));
    EXPECT_TRUE(pattern->applyScaleLinks());
    EXPECT_TRUE(pattern->applyOffsetLink());
    // The link's parameter is looked up after the calls, so the checks hold whether the pattern
    // changed the parameter or put a new one in its place.
    const PARI::CParameterRef linkX = pattern->findLinkParameter(Param::SEW_SCALE_X);
    EXPECT_NEAR(layerOf(linkX, PARI::kLayerTemp), 0.4, 1e-6);
    EXPECT_NEAR(layerOf(linkX, PARI::kLayerUser), 0.6, 1e-6);
    EXPECT_NEAR(layerOf(linkX, PARI::kLayerDefault), 0.8, 1e-6);
    EXPECT_NEAR(layerOf(pattern->findLinkParameter(Param::SEW_SCALE_Y), PARI::kLayerDefault), 0.5, 1e-6);
    EXPECT_FALSE(pattern->findLinkParameter(Param::SEW_SCALE_Y)->hasLayer(PARI::kLayerTemp));
    const PARI::CParameterRef linkOffset = pattern->findLinkParameter(Param::SEW_OFFSET_X);
    EXPECT_NEAR(layerOf(linkOffset, PARI::kLayerTemp), 0.1, 1e-6);
    EXPECT_NEAR(layerOf(linkOffset, PARI::kLayerDefault), -0.2, 1e-6);
}

// The root has no combination mode here. Both calls still return true, so the result does not tell
// a caller whether anything was written; only the untouched default of 1.0 and the missing
// temporary layer show it.
TEST_F(PatternAdjustmentLinksTest, outsideCombinationMode_theScaleLinksAreLeftAlone)
{
    addSegment({{1.0F}, {-1.0F}});
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_SCALE_X, 0.8F, 0.0F, 100.0F));
    const PARI::CParameterRef link = floatParameter(Param::SEW_SCALE_X, 1.0F, 0.0F, 1.0F);
    setLink(*pattern, link);
    EXPECT_TRUE(pattern->applyScaleLinks());
    EXPECT_TRUE(pattern->refreshScaleLinks());
    EXPECT_DOUBLE_EQ(layerOf(link, PARI::kLayerDefault), 1.0);
    EXPECT_FALSE(link->hasLayer(PARI::kLayerTemp));
}

// Unlike applying, refreshing takes the current value and writes it to the links' temporary layer:
// 0.7, 0.3 and -0.5 are mere defaults at their source, yet arrive as temporary values. The scales
// come from secondary links here, the offset from the pattern's own parameter.
TEST_F(PatternAdjustmentLinksTest, refresh_bringsTheCurrentScalesAndOffsetIntoTheLinks)
{
    addSegment({{1.0F}, {-1.0F}});
    setCombinationMode();
    const PARI::CParameterRef scaleX = floatParameter(Param::SEW_PATTERN_SCALE_X, 0.7F, 0.0F, 100.0F);
    pattern->addSecondaryLink(Param::SEW_PATTERN_SCALE_X, linkOn(scaleX));
    pattern->addSecondaryLink(Param::SEW_PATTERN_SCALE_Y,
                              linkOn(floatParameter(Param::SEW_PATTERN_SCALE_Y, 0.3F, 0.0F, 100.0F)));
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_OFFSET_X, -0.5F, -1.0F, 1.0F));
    for (const std::int32_t id : {Param::SEW_SCALE_X, Param::SEW_SCALE_Y}) {
        setLink(*pattern, floatParameter(id, 1.0F, 0.0F, 1.0F));
    }
    setLink(*pattern, floatParameter(Param::SEW_OFFSET_X, 0.0F, -1.0F, 1.0F));
    EXPECT_TRUE(pattern->refreshScaleLinks());
    EXPECT_TRUE(pattern->refreshOffsetLink());
    EXPECT_NEAR(layerOf(pattern->findLinkParameter(Param::SEW_SCALE_X), PARI::kLayerTemp), 0.7, 1e-6);
    EXPECT_NEAR(layerOf(pattern->findLinkParameter(Param::SEW_SCALE_Y), PARI::kLayerTemp), 0.3, 1e-6);
    EXPECT_NEAR(layerOf(pattern->findLinkParameter(Param::SEW_OFFSET_X), PARI::kLayerTemp), -0.5, 1e-6);
}

// With the property at 0.5, a link value of 0.5005 differs by less than a thousandth and is
// dropped: nothing is published and the property stays. The same value passes once the property
// has a temporary layer. A change to 0.25 is large enough on its own.
TEST_F(PatternAdjustmentLinksTest, linkChanges_reachTheProperties_withinTheThousandthRule)
{
    const struct {
        std::int32_t link;
        float value;
        bool temporary;
        bool published;
        double property;
    } cases[] = {
        {Param::SEW_SCALE_X, 0.5005F, false, false, 0.5},
        {Param::SEW_SCALE_X, 0.5005F, true, true, 0.5005},
        {Param::SEW_SCALE_X, 0.25F, false, true, 0.25},
        // Y is rounded to a multiple of 0.0001 for the property only.
        {Param::SEW_SCALE_Y, 0.123456F, false, true, 0.1235},
    };
    for (const auto& c : cases) {
        // The notifier collects over the whole test, so it is emptied for each case to let the
        // count below refer to one change only.
        notifier.published.clear();
        const std::int32_t scaleId =
            c.link == Param::SEW_SCALE_X ? Param::SEW_PATTERN_SCALE_X : Param::SEW_PATTERN_SCALE_Y;
        pattern->removeOwnParameter(scaleId);
        pattern->addOwnParameter(floatParameter(scaleId, 0.5F, 0.0F, 100.0F));
        const PARI::CParameterRef property = pattern->findOwnParameter(scaleId);
        if (c.temporary) {
            // Writes the value the property already has. The first two cases thus differ only in
            // whether a temporary layer exists.
            property->setFloat(0.5F);
        }
        pattern->removeSecondaryLink(scaleId);
        // The secondary link shares the property's parameter, so both routes to the scale lead to
        // the same value.
        pattern->addSecondaryLink(scaleId, linkOn(property));
        setLink(*pattern, floatParameter(c.link, c.value, 0.0F, 1.0F));
        pattern->onControlLinkChanged(static_cast<std::uint16_t>(c.link));
        ASSERT_EQ(notifier.published.size(), c.published ? 1U : 0U) << c.value;
        if (c.published) {
            // The tolerance separates the published value from the rounded one: for Y, 0.123456
            // and 0.1235 are 0.000044 apart, more than 1e-5, so publishing the rounded number
            // would fail here.
            EXPECT_NEAR(notifier.published[0]->getValue()->getDouble(), c.value, 1e-5);
        }
        EXPECT_NEAR(property->getValue()->getDouble(), c.property, 1e-6) << c.value;
        // A temporary layer is there if the case set one beforehand or the change got through; a
        // dropped change must not create one.
        EXPECT_EQ(property->hasLayer(PARI::kLayerTemp), c.temporary || c.published);
    }
}

// The link's 0.6 has to land in the temporary layer, which leaves it to a later commit to make the
// offset lasting.
TEST_F(PatternAdjustmentLinksTest, anOffsetLinkChange_isThePatternsTemporaryOffset)
{
    pattern->addOwnParameter(floatParameter(Param::SEW_PATTERN_OFFSET_X, 0.0F, -1.0F, 1.0F));
    setLink(*pattern, floatParameter(Param::SEW_OFFSET_X, 0.6F, -1.0F, 1.0F));
    pattern->onControlLinkChanged(Param::SEW_OFFSET_X);
    EXPECT_NEAR(layerOf(pattern->findOwnParameter(Param::SEW_PATTERN_OFFSET_X), PARI::kLayerTemp), 0.6, 1e-6);
}

// --- Queries and the commit of temporary values ---

class PatternQueriesTest : public PatternGeometryFixture {};

// One segment with a reference is enough for the pattern to report it, while the other segment
// keeps its own answer. Sideway motion goes the other way: the flag is set on the pattern, and a
// segment without such a parameter reports it too.
TEST_F(PatternQueriesTest, geometricReferenceX_typeAndSidewayMotion)
{
    CSegment& plain = addSegment({{1.0F}, {-1.0F}});
    EXPECT_FALSE(pattern->hasGeometricReferenceX());
    CSegment& referring = addSegment({{1.0F}, {-1.0F}});
    referring.setRefOffX(COperandRef(new USP::CConstantOperation(0.5)));
    EXPECT_TRUE(pattern->hasGeometricReferenceX());
    EXPECT_FALSE(plain.hasGeometricReferenceX());

    EXPECT_FALSE(pattern->isPatternType44());
    pattern->addOwnParameter(makeLongParameter(Param::SEW_PATTERN_TYPE, 44, 0, 100));
    EXPECT_TRUE(pattern->isPatternType44());

    EXPECT_FALSE(pattern->hasSidewayMotion());
    const PARI::CParameterRef motion = boolParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION, false);
    pattern->addOwnParameter(motion);
    pattern->findOwnParameter(Param::SEW_PATTERN_HAS_SIDEWAY_MOTION)->setBool(true);
    EXPECT_TRUE(pattern->hasSidewayMotion());
    EXPECT_TRUE(plain.hasSidewayMotion());
}

// Tension starts at a default of 5. With the machine flag on, a move to 6 is kept as backup, while
// 5.005 is too close to 5 to count; with the flag off even 6 leaves none. The backup holds the new
// value, not the former default. In all three cases the current tension becomes the default and
// the pattern number is removed.
TEST_F(PatternQueriesTest, commitToDefault_dropsTheNumber_andKeepsAMovedThreadTensionAsBackup)
{
    const struct {
        bool machineFlag;
        float current;
        bool backup;
    } cases[] = {{true, 6.0F, true}, {true, 5.005F, false}, {false, 6.0F, false}};
    for (const auto& c : cases) {
        // The pattern is reused for all cases, so a backup left by the first would make the second
        // fail.
        for (const std::int32_t id : {Param::SEW_PATTERN_NUMBER, Param::SEW_THREAD_TENSION,
                                      Param::SEW_THREAD_TENSION_STRATEGY, Param::SEW_THREAD_TENSION_BACKUP}) {
            pattern->removeOwnParameter(id);
        }
        setMachineValue(boolParameter(Param::SEW_TT_STRATEGY_DEPENDING_ON_SL_SW_IS_ACTIV, c.machineFlag));
        pattern->addOwnParameter(makeLongParameter(Param::SEW_PATTERN_NUMBER, 12, 0, 1000));
        pattern->addOwnParameter(makeLongParameter(Param::SEW_THREAD_TENSION_STRATEGY, 1, 0, 5));
        pattern->addOwnParameter(floatParameter(Param::SEW_THREAD_TENSION, 5.0F, 0.0F, 10.0F));
        pattern->findOwnParameter(Param::SEW_THREAD_TENSION)->setFloat(c.current);
        pattern->commitTemporaryValues(true);
        EXPECT_FALSE(pattern->hasOwnParameter(Param::SEW_PATTERN_NUMBER));
        EXPECT_EQ(pattern->hasOwnParameter(Param::SEW_THREAD_TENSION_BACKUP), c.backup) << c.current;
        if (c.backup) {
            EXPECT_NEAR(layerOf(pattern->findOwnParameter(Param::SEW_THREAD_TENSION_BACKUP), PARI::kLayerDefault),
                        c.current, 1e-6);
        }
        EXPECT_NEAR(layerOf(pattern->findOwnParameter(Param::SEW_THREAD_TENSION), PARI::kLayerDefault), c.current,
                    1e-6);
    }
}

// Passing false commits to the user layer instead: the temporary 13 arrives there, and the number
// parameter, which a commit to default removes, stays.
TEST_F(PatternQueriesTest, commitToUser_keepsTheNumber)
{
    pattern->addOwnParameter(makeLongParameter(Param::SEW_PATTERN_NUMBER, 12, 0, 1000));
    pattern->findOwnParameter(Param::SEW_PATTERN_NUMBER)->setLong(13);
    pattern->commitTemporaryValues(false);
    EXPECT_DOUBLE_EQ(layerOf(pattern->findOwnParameter(Param::SEW_PATTERN_NUMBER), PARI::kLayerUser), 13.0);
}

}  // namespace
}  // namespace stitchmodeltest
