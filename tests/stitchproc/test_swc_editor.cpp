// The sewing-side editor base and its helper: construction and the sewing range, lookups by number, the named edit commands and the direct edits.
#include "SwcEditorTestSupport.h"

#include "USP/IEditObserver.h"
#include "USPModel/CAction.h"
#include "USPModel/CArgument.h"

#include "PARI/CRwParamSet.h"

#include <gtest/gtest.h>

#include <cstdint>
#include <string>
#include <vector>

namespace {

using namespace swceditortest;
using USP::CElementRef;

// What a "select element" carried: its "Mode" and "SelectElement", and the tag.
class CSelectLog : public USP::IEditObserver {
public:
    struct SEntry {
        std::string name;
        std::string mode;
        USP::AElement* element;
        std::int32_t tag;
    };
    void commandApplied(const USP::CEditCommandRef& command, std::int32_t tag) override
    {
        SEntry entry{command->getName(), "", nullptr, tag};
        if (const USP::CArgumentRef mode = command->getArgument("Mode")) {
            entry.mode = mode->getText();
        }
        if (const USP::CArgumentRef element = command->getArgument("SelectElement")) {
            entry.element = element->getElement();
        }
        entries.push_back(entry);
    }
    void commandUndone(const USP::CEditCommandRef& /*command*/, std::int32_t /*tag*/) override {}

    std::vector<SEntry> entries;
};

using SwcEditorBaseTest = CSwcEditorFixture;

TEST_F(SwcEditorBaseTest, machineRangeComesFromValuesOnlyElseFromTheDefaults)
{
    struct SCase {
        const char* what;
        PARI::CParameterRef x;
        PARI::CParameterRef y;
        double minX, maxX, minY, maxY;
    };
    const auto bounded = [](std::int32_t id, PARI::CVariant* value, float lower, float upper) {
        return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), value,
                                                        new PARI::CVariant(lower), new PARI::CVariant(upper)));
    };
    const SCase cases[] = {
        {"bounds without values", bounded(Param::SEW_MACHINE_RANGE_X, nullptr, -3.0F, 3.0F),
         bounded(Param::SEW_MACHINE_RANGE_Y, nullptr, -2.0F, 2.0F), -4.5, 4.5, -5.0, 5.0},
        {"values with bounds", bounded(Param::SEW_MACHINE_RANGE_X, new PARI::CVariant(0.0F), -3.0F, 3.0F),
         bounded(Param::SEW_MACHINE_RANGE_Y, new PARI::CVariant(1.0F), -2.0F, 2.5F), -3.0, 3.0, -2.0, 2.5},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        setMachineLink(Param::SEW_MACHINE_RANGE_X, c.x);
        setMachineLink(Param::SEW_MACHINE_RANGE_Y, c.y);
        const auto swc = makeEditor();
        const USP::CSwcEditorHelper& helper = swc->getHelper();
        EXPECT_DOUBLE_EQ(helper.getMinX(), c.minX);
        EXPECT_DOUBLE_EQ(helper.getMaxX(), c.maxX);
        EXPECT_DOUBLE_EQ(helper.getMinY(), c.minY);
        EXPECT_DOUBLE_EQ(helper.getMaxY(), c.maxY);
    }
}

TEST_F(SwcEditorBaseTest, rangeIsReadOnceWhenTheEditorIsMade)
{
    setMachineLink(Param::SEW_MACHINE_RANGE_X,
                   PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(Param::SEW_MACHINE_RANGE_X),
                                                            new PARI::CVariant(0.0F), new PARI::CVariant(-2.0F),
                                                            new PARI::CVariant(2.0F))));
    const auto swc = makeEditor();
    processor().getParameter(Param::SEW_MACHINE_RANGE_X)->setMax(new PARI::CVariant(3.0F));
    EXPECT_DOUBLE_EQ(swc->getHelper().getMaxX(), 2.0);
    EXPECT_DOUBLE_EQ(makeEditor()->getHelper().getMaxX(), 3.0);
}

TEST_F(SwcEditorBaseTest, baseOffersNoOperation)
{
    const CElementRef root = makeTree({{3}});
    editor().setCombination(root);
    const auto swc = makeEditor();
    bool changed = true;
    std::int32_t first = 7;
    std::int32_t second = 8;
    EXPECT_FALSE(swc->execute(0, true));
    PARI::CParameterRef skip = longParameter(Param::SEW_SKIP_STITCHES_COUNT, 1);
    EXPECT_FALSE(swc->changeParameter(skip, changed, first, second));
    EXPECT_FALSE(swc->editPatterns(0, 1));
    EXPECT_FALSE(swc->editCombination(root));
    EXPECT_FALSE(swc->elongateByInteger());
    EXPECT_TRUE(changed);
    EXPECT_EQ(first, 7);
    EXPECT_EQ(second, 8);
    EXPECT_EQ(root->getChild(0)->getChild(0)->getChildCount(), 3);
    EXPECT_TRUE(log.empty());
}

TEST_F(SwcEditorBaseTest, missingSupplierOrStitchManagerIsAssertedAndNothingIsUsed)
{
    USP::CSwcEditor withoutSupplier(nullptr, &stitchManager(), manager);
    USP::CSwcEditor withoutManager(&stitchManager().getCurrentSupplier(), nullptr, manager);
    EXPECT_FALSE(withoutSupplier.isUsable());
    EXPECT_FALSE(withoutManager.isUsable());
    EXPECT_FALSE(withoutSupplier.execute(0, false));
    const std::vector<testsupport::CTestTraceController::SAssertion> expected{{"CSwcEditor", 32}, {"CSwcEditor", 34}};
    EXPECT_EQ(assertions(), expected);
    assertions().clear();
}

TEST_F(SwcEditorBaseTest, destroyingTheEditorReleasesTheHeldCombinationOnce)
{
    const CElementRef root = makeTree({{2}});
    const std::int16_t before = root->getRefCount();
    {
        const auto swc = makeEditor();
        swc->getHelper().holdCombination(root);
        swc->getHelper().holdCombination(root);
        EXPECT_EQ(root->getRefCount(), before + 1);
    }
    EXPECT_EQ(root->getRefCount(), before);
    {
        const auto swc = makeEditor();
        EXPECT_FALSE(swc->getHelper().getHeldCombination());
    }
    EXPECT_EQ(root->getRefCount(), before);
}

TEST_F(SwcEditorBaseTest, helperStartsWithTheWideRangeAndTheSmartStrategy)
{
    USP::CSwcEditorHelper helper;
    EXPECT_DOUBLE_EQ(helper.getMinX(), -100.0);
    EXPECT_DOUBLE_EQ(helper.getMaxX(), 100.0);
    EXPECT_DOUBLE_EQ(helper.getMinY(), -100.0);
    EXPECT_DOUBLE_EQ(helper.getMaxY(), 100.0);
    EXPECT_EQ(helper.getActiveLongStitch(), &helper.getSmartLongStitch());
    // Without processor and tree editor the pass-throughs answer neutrally.
    helper.readMachineRange();
    EXPECT_DOUBLE_EQ(helper.getMaxX(), 100.0);
    EXPECT_FALSE(helper.isNeedleBarClutchAvailable());
    EXPECT_FALSE(helper.getProcessorParameterByOperand(Param::SEW_MACHINE_RANGE_X));
    EXPECT_FALSE(helper.getCombination());
    EXPECT_FALSE(helper.setEditorCombination(makeTree({{2}})));
    std::int32_t p = 5;
    std::int32_t s = 6;
    std::int32_t a = 7;
    helper.getCurrentPosition(p, s, a);
    EXPECT_EQ(p, 5);
}

using SwcEditorHelperLookupTest = CSwcEditorFixture;

TEST_F(SwcEditorHelperLookupTest, elementsAreFoundByTheirNumbers)
{
    USP::AElement* root = edit({{2, 3}, {1}});
    const auto swc = makeEditor();
    USP::CSwcEditorHelper& helper = swc->getHelper();
    EXPECT_EQ(helper.getCombination().get(), root);
    EXPECT_EQ(helper.getPattern(1).get(), root->getChild(1));
    EXPECT_EQ(helper.getSegment(0, 1).get(), childOf(root, {0, 1}));
    EXPECT_EQ(helper.getAction(0, 1, 2).get(), childOf(root, {0, 1, 2}));
    EXPECT_FALSE(helper.getPattern(2));
    EXPECT_FALSE(helper.getSegment(0, 2));
    EXPECT_FALSE(helper.getAction(0, 0, 2));
    EXPECT_FALSE(helper.getAction(-1, 0, 0));
}

TEST_F(SwcEditorHelperLookupTest, firstActionOfTheNextSegmentWrapsToTheFirstSegment)
{
    USP::AElement* root = edit({{2, 2, 2}, {3}});
    const auto swc = makeEditor();
    USP::CSwcEditorHelper& helper = swc->getHelper();
    EXPECT_EQ(helper.getFirstActionOfNextSegment(0, 0).get(), childOf(root, {0, 1, 0}));
    EXPECT_EQ(helper.getFirstActionOfNextSegment(0, 2).get(), childOf(root, {0, 0, 0}));
    EXPECT_EQ(helper.getFirstActionOfNextSegment(1, 0).get(), childOf(root, {1, 0, 0}));
    EXPECT_FALSE(helper.getFirstActionOfNextSegment(2, 0));
}

TEST_F(SwcEditorHelperLookupTest, lookupsWithoutCombinationAssertAndFindNothing)
{
    const auto swc = makeEditor();
    USP::CSwcEditorHelper& helper = swc->getHelper();
    EXPECT_FALSE(helper.getPattern(0));
    EXPECT_FALSE(helper.getSegment(CElementRef(), 0, 0));
    const std::vector<testsupport::CTestTraceController::SAssertion> expected{{"CSwcEditorHelper", 532},
                                                                              {"CSwcEditorHelper", 619}};
    EXPECT_EQ(assertions(), expected);
    assertions().clear();
}

TEST_F(SwcEditorHelperLookupTest, editorCombinationIsHandedToTheTreeEditor)
{
    const auto swc = makeEditor();
    const CElementRef root = makeTree({{2}});
    EXPECT_TRUE(swc->getHelper().setEditorCombination(root));
    EXPECT_EQ(editor().getCombination().get(), root.get());
    EXPECT_FALSE(swc->getHelper().setEditorCombination(CElementRef()));
    EXPECT_EQ(editor().getCombination().get(), root.get());
}

using SwcEditorHelperCommandTest = CSwcEditorFixture;

TEST_F(SwcEditorHelperCommandTest, selectElementsAppliesOneCommandForOneElementAndFillsUpToASecond)
{
    USP::AElement* root = edit({{4}});
    const auto swc = makeEditor();
    CSelectLog selects;
    editor().addObserver(&selects);
    const CElementRef a(childOf(root, {0, 0, 1}));
    const CElementRef b(childOf(root, {0, 0, 3}));

    swc->getHelper().selectElements(a, a);
    ASSERT_EQ(selects.entries.size(), 1U);
    EXPECT_EQ(selects.entries[0].name, "select element");
    EXPECT_EQ(selects.entries[0].mode, "set");
    EXPECT_EQ(selects.entries[0].element, a.get());
    EXPECT_EQ(selects.entries[0].tag, 1);

    selects.entries.clear();
    swc->getHelper().selectElements(a, b);
    ASSERT_EQ(selects.entries.size(), 2U);
    EXPECT_EQ(selects.entries[0].mode, "set");
    EXPECT_EQ(selects.entries[0].element, a.get());
    EXPECT_EQ(selects.entries[1].mode, "fill");
    EXPECT_EQ(selects.entries[1].element, b.get());
    EXPECT_EQ(selects.entries[1].tag, 1);
    EXPECT_EQ(editor().getSelection().size(), 3);
    editor().removeObserver(&selects);
}

TEST_F(SwcEditorHelperCommandTest, selectElementsWithAMissingElementIsAsserted)
{
    edit({{2}});
    const auto swc = makeEditor();
    swc->getHelper().selectElements(CElementRef(), CElementRef());
    EXPECT_TRUE(log.empty());
    const std::vector<testsupport::CTestTraceController::SAssertion> expected{{"CSwcEditorHelper", 1789},
                                                                              {"CSwcEditorHelper", 1790}};
    EXPECT_EQ(assertions(), expected);
    assertions().clear();
}

TEST_F(SwcEditorHelperCommandTest, addElementGivesTheNewActionItsOwnCopyOfTheProperties)
{
    USP::AElement* root = edit({{3}});
    const auto swc = makeEditor();
    USP::CSwcEditorHelper& helper = swc->getHelper();
    PARI::CRwParamSet properties;
    properties.insertParameter(floatParameter(Param::SEW_BALANCE_X, 2.0F));

    EXPECT_TRUE(helper.addElement(0, 0, 1, &properties, false));
    EXPECT_TRUE(helper.addElement(0, 0, 4, nullptr, false));
    properties.getParameter(Param::SEW_BALANCE_X)->setFloat(5.0F);

    USP::AElement* segment = childOf(root, {0, 0});
    ASSERT_EQ(segment->getChildCount(), 5);
    const USP::AElement* withProperties = segment->getChild(1);
    EXPECT_TRUE(withProperties->isEditorInserted());
    EXPECT_FLOAT_EQ(ownFloat(withProperties, Param::SEW_BALANCE_X), 2.0F);
    EXPECT_EQ(segment->getChild(4)->getOwnParameters(), nullptr);
    EXPECT_EQ(log, (std::vector<std::string>{"first applied select indexed element 0", "first applied add element 0",
                                             "first applied select indexed element 0", "first applied add element 0"}));
    // The new action stays at 0 until its steps are set.
    EXPECT_EQ(editortest::stepsOf(withProperties), (editortest::SSteps{0.0F, 0.0F, 0.0F}));
    EXPECT_TRUE(helper.setActionXY(0, 0, 1, 1.25, -2.5));
    EXPECT_EQ(editortest::stepsOf(withProperties), (editortest::SSteps{1.25F, 0.0F, -2.5F}));
    EXPECT_FALSE(helper.setActionXY(0, 0, 5, 1.0, 1.0));
}

TEST_F(SwcEditorHelperCommandTest, removeIndexedElementSelectsAndRemovesWithItsTag)
{
    USP::AElement* root = edit({{4}});
    const auto swc = makeEditor();
    USP::CSwcEditorHelper& helper = swc->getHelper();
    USP::AElement* segment = childOf(root, {0, 0});
    const USP::AElement* third = segment->getChild(2);

    helper.removeIndexedElement(0, 0, 1);
    EXPECT_EQ(segment->getChildCount(), 3);
    EXPECT_EQ(segment->getChild(1), third);
    EXPECT_TRUE(helper.removeIndexedElementNotified(0, 0, 1));
    EXPECT_EQ(segment->getChildCount(), 2);
    EXPECT_FALSE(helper.removeIndexedElementNotified(0, 0, 5));
    EXPECT_EQ(log,
              (std::vector<std::string>{"first applied select indexed element 0", "first applied remove element 0",
                                        "first applied select indexed element 0", "first applied remove element 1"}));
}

using SwcEditorHelperDirectEditTest = CSwcEditorFixture;

TEST_F(SwcEditorHelperDirectEditTest, rebuildFromSourcesMovesTheFeedXIntoX)
{
    const CElementRef segment = makeSegment({1.0F, 1.0F, 1.0F});
    for (std::int32_t i = 0; i < 3; ++i) {
        asSegment(segment).getWorkingAction(i)->setFfx(0.5F);
    }
    segment->getChild(0)->setX(9.0F);
    segment->removeChild(segment->getChild(2));
    const auto swc = makeEditor();
    double sum = 1.0;

    EXPECT_TRUE(swc->getHelper().rebuildFromSources(segment, sum));

    EXPECT_EQ(childXs(segment), (std::vector<float>{1.5F, 1.5F, 1.5F}));
    for (std::int32_t i = 0; i < 3; ++i) {
        EXPECT_EQ(segment->getChild(i)->getFfx(), 0.0F);
        EXPECT_NE(segment->getChild(i), asSegment(segment).getWorkingAction(i));
    }
    EXPECT_DOUBLE_EQ(sum, 1.0 + 3 * 1.5);
    // The sources stay as they were.
    EXPECT_FLOAT_EQ(asSegment(segment).getWorkingAction(0)->getFfx(), 0.5F);
}

TEST_F(SwcEditorHelperDirectEditTest, sourcePropertiesGoToTheChildrenAtTheCorrespondingPlace)
{
    struct SCase {
        std::int32_t children;
        std::int32_t sources;
        std::vector<float> taken;
    };
    // Source i carries SEW_BALANCE_X = i; -1: the child got nothing.
    const SCase cases[] = {
        {3, 6, {0.0F, 2.0F, 5.0F}},
        {6, 3, {0.0F, 1.0F, 1.0F, 2.0F, 2.0F, 2.0F}},
        {3, 3, {0.0F, 1.0F, 2.0F}},
    };
    const auto swc = makeEditor();
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.children) + " children, " + std::to_string(c.sources) + " sources");
        const CElementRef segment = makeSegment(std::vector<float>(c.sources, 1.0F));
        for (std::int32_t i = 0; i < c.sources; ++i) {
            asSegment(segment).getWorkingAction(i)->addOwnParameter(
                floatParameter(Param::SEW_BALANCE_X, static_cast<float>(i)));
        }
        segment->clearChildren();
        for (std::int32_t i = 0; i < c.children; ++i) {
            segment->addChild(makeAction(1.0F, 0.0F, 1.0F));
        }
        EXPECT_TRUE(swc->getHelper().transferSourceProperties(segment));
        std::vector<float> taken;
        for (std::int32_t i = 0; i < c.children; ++i) {
            taken.push_back(ownFloat(segment->getChild(i), Param::SEW_BALANCE_X));
        }
        EXPECT_EQ(taken, c.taken);
        // A child's property is its own: changing it leaves the source alone.
        segment->getChild(0)->findOwnParameter(Param::SEW_BALANCE_X)->setFloat(7.0F);
        EXPECT_FLOAT_EQ(ownFloat(asSegment(segment).getWorkingAction(0), Param::SEW_BALANCE_X), 0.0F);
    }
}

TEST_F(SwcEditorHelperDirectEditTest, sourceWithoutPropertiesLeavesTheChildAsItIs)
{
    const CElementRef segment = makeSegment({1.0F, 1.0F});
    segment->getChild(1)->addOwnParameter(floatParameter(Param::SEW_BALANCE_Y, 3.0F));
    asSegment(segment).getWorkingAction(0)->addOwnParameter(floatParameter(Param::SEW_BALANCE_X, 4.0F));
    const auto swc = makeEditor();
    EXPECT_TRUE(swc->getHelper().transferSourceProperties(segment));
    EXPECT_FLOAT_EQ(ownFloat(segment->getChild(0), Param::SEW_BALANCE_X), 4.0F);
    EXPECT_FLOAT_EQ(ownFloat(segment->getChild(1), Param::SEW_BALANCE_Y), 3.0F);
    EXPECT_FALSE(segment->getChild(1)->hasOwnParameter(Param::SEW_BALANCE_X));
}

TEST_F(SwcEditorHelperDirectEditTest, needlePositionsAccumulateOnTheGridButTheLastStays)
{
    USP::AElement* root = edit({{4}});
    USP::AElement* segment = childOf(root, {0, 0});
    const float xs[] = {0.1234F, 1.0006F, -0.5F, 2.0F};
    for (std::int32_t i = 0; i < 4; ++i) {
        segment->getChild(i)->setX(xs[i]);
        segment->getChild(i)->setNpx(-9.0);
    }
    static_cast<USP::CSegment*>(segment)->makeActionCopies();
    const auto swc = makeEditor();

    swc->getHelper().accumulateNeedlePositions(CElementRef(segment), 0, 0);

    EXPECT_FLOAT_EQ(segment->getChild(0)->getNpx(), 0.123F);
    EXPECT_FLOAT_EQ(segment->getChild(1)->getNpx(), 1.124F);
    EXPECT_FLOAT_EQ(segment->getChild(2)->getNpx(), 0.624F);
    EXPECT_FLOAT_EQ(segment->getChild(3)->getNpx(), -9.0F);
}

TEST_F(SwcEditorHelperDirectEditTest, effectiveParameterNeedsAValue)
{
    const auto swc = makeEditor();
    USP::CSwcEditorHelper& helper = swc->getHelper();
    const CElementRef segment = makeSegment({1.0F, 1.0F});
    segment->addOwnParameter(longParameter(Param::SEW_SKIP_STITCHES_COUNT, 2));
    segment->addOwnParameter(emptyParameter(Param::SEW_ELONGATION_STYLE));
    const PARI::CParameterRef found = helper.getEffectiveParameter(segment, Param::SEW_SKIP_STITCHES_COUNT);
    ASSERT_TRUE(found);
    EXPECT_EQ(found->getValue()->getLong(), 2);
    EXPECT_FALSE(helper.getEffectiveParameter(segment, Param::SEW_ELONGATION_STYLE));
    EXPECT_FALSE(helper.getEffectiveParameter(segment, Param::SEW_BALANCE_X));
    EXPECT_FALSE(helper.getEffectiveParameter(CElementRef(), Param::SEW_SKIP_STITCHES_COUNT));
}

}  // namespace
