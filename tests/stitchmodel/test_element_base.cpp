// The element base: link lists, counting, numbers and path texts, wrong-level answers.
#include "ElementDoubles.h"

#include "USPModel/CControlLink.h"
#include "USPModel/ElementParamIds.h"
#include "CElementTraceRecorder.h"

#include <gtest/gtest.h>

namespace stitchmodeltest {
namespace {

using USP::CElementRef;
using USP::COperandRef;
namespace Param = USP::Param;

// Tree fixture for the element tests. The root reference holds the combination and, through it,
// the whole tree; the three plain pointers only look into it and stay valid as long as the root
// does. Members are destroyed in reverse order, so the tree goes before the factory and the trace
// recorder that were set up for it.
class ElementBaseTest : public ::testing::Test {
protected:
    // Combination "C" > pattern "A" (index 0) > untitled segments 0 and 1 > actions 0..2 in segment 1.
    void SetUp() override
    {
        root = CElementRef(new CTestElement(factory, USP::kLevelCombination, "C"));
        pattern = &combination().addNew("A");
        pattern->addNew();
        segment = &pattern->addNew();
        // The pointer is overwritten in each round and ends on the last action, index 2. The
        // expected numbers (0, 1, 2) and the text "Action2" rest on that.
        for (int i = 0; i < 3; ++i) {
            action = &segment->addNew();
        }
    }

    CTestElement& combination() { return static_cast<CTestElement&>(*root); }

    CInstalledTraceRecorder assertions;
    CTestElementFactory factory;
    CElementRef root;
    CTestElement* pattern{nullptr};
    CTestElement* segment{nullptr};
    CTestElement* action{nullptr};
};

TEST_F(ElementBaseTest, linkLists_keepOnlyControlLinks_oneEntryPerId_newestLast)
{
    // This operand is no control link, so both lists must turn it away. The count of 1 afterwards
    // shows that neither list kept a reference.
    COperandRef other(new CTestOperation(2));
    pattern->addLink(Param::SEW_BALANCE_Y, other);
    pattern->addSecondaryLink(Param::SEW_BALANCE_Y, other);
    EXPECT_EQ(pattern->getLinks().size(), 0U);
    EXPECT_EQ(pattern->getSecondaryLinks().size(), 0U);
    EXPECT_EQ(other->getRefCount(), 1);

    COperandRef first(new USP::CControlLink());
    COperandRef second(new USP::CControlLink());
    COperandRef replacement(new USP::CControlLink());
    pattern->addLink(7, first);
    pattern->addLink(8, second);
    // Adding id 7 again drops its old entry and appends the new one: 7, 8 becomes 8, 7. The
    // replaced operand is released, so its count falls back to the local reference alone.
    pattern->addLink(7, replacement);
    ASSERT_EQ(pattern->getLinks().size(), 2U);
    EXPECT_EQ(pattern->getLinks().getLinks()[0].id, 8);
    EXPECT_EQ(pattern->getLinks().getLinks()[1].id, 7);
    EXPECT_EQ(pattern->findLink(7).get(), replacement.get());
    EXPECT_EQ(first->getRefCount(), 1);
}

TEST_F(ElementBaseTest, findInheritedLink_onAnAction_findsItsPatternsLink)
{
    COperandRef link(new USP::CControlLink());
    pattern->addLink(Param::SEW_MAX_SPEED, link);
    // The search climbs from the action through its segment to the pattern. It never goes down, so
    // the root does not see a link of its child.
    EXPECT_EQ(action->findInheritedLink(Param::SEW_MAX_SPEED).get(), link.get());
    EXPECT_FALSE(action->findInheritedLink(Param::SEW_BALANCE_X));
    EXPECT_FALSE(root->findInheritedLink(Param::SEW_MAX_SPEED));
}

TEST_F(ElementBaseTest, lastRelease_destroysTheElementAndReleasesTheOperandsOfBothLists)
{
    COperandRef primary(new USP::CControlLink());
    COperandRef secondary(new USP::CControlLink());
    {
        // This reference is the only holder, so the closing brace of the block destroys the
        // element.
        CElementRef element(new CTestElement(factory, USP::kLevelPattern));
        element->addLink(1, primary);
        element->addSecondaryLink(2, secondary);
        // Two references: the local one and the one in the element's list. The block's end must
        // give back the second from both lists.
        EXPECT_EQ(primary->getRefCount(), 2);
        EXPECT_EQ(secondary->getRefCount(), 2);
    }
    EXPECT_EQ(primary->getRefCount(), 1);
    EXPECT_EQ(secondary->getRefCount(), 1);
}

TEST_F(ElementBaseTest, aLinkThatOutlivesItsElement_doesNotCallItBack)
{
    PARI::CParameterRef parameter = makeFloatParameter(Param::SEW_ELONGATION_FACTOR, 1.0F);
    COperandRef link(new USP::CControlLink(parameter));
    {
        CElementRef element(new CTestElement(factory, USP::kLevelPattern));
        // The link gets a plain pointer to the element and outlives it. Unless the element signs
        // off while it is destroyed, the later notify would call into freed memory.
        link->addControlLinkObserver(element.get());
        element->addLink(Param::SEW_ELONGATION_FACTOR, link);
    }
    EXPECT_EQ(static_cast<USP::CControlLink&>(*link).getObserverCount(), 0U);
    link->notify();
}

TEST_F(ElementBaseTest, elementNumbers_byLevel)
{
    struct SCase {
        USP::AElement* element;
        std::int32_t pattern, segment, action;
    } cases[] = {
        {root.get(), -1, -1, -1},
        {pattern, 0, -1, -1},
        {segment, 0, 1, -1},
        {action, 0, 1, 2},
    };
    for (const SCase& c : cases) {
        // The start value 9 is no valid answer here, so a -1 found afterwards was written by the
        // call. Levels below the asked element answer -1: the segment gives 0, 1, -1.
        std::int32_t p = 9;
        std::int32_t s = 9;
        std::int32_t a = 9;
        EXPECT_TRUE(c.element->getElementNumbers(p, s, a));
        EXPECT_EQ(p, c.pattern);
        EXPECT_EQ(s, c.segment);
        EXPECT_EQ(a, c.action);
    }
}

TEST_F(ElementBaseTest, elementNumbers_ofATreeDeeperThanFourLevels_answerFalse)
{
    // A segment below a segment puts its action one level too deep.
    auto* inner = new CTestElement(factory, USP::kLevelSegment);
    // The chain is now combination, pattern, segment, segment, action: five levels where the
    // numbers cover four. On failure the outputs are still set, all to -1, and not left at 9.
    ASSERT_TRUE(segment->addChild(CElementRef(inner)));
    CTestElement& tooDeep = inner->addNew();
    std::int32_t p = 9;
    std::int32_t s = 9;
    std::int32_t a = 9;
    EXPECT_FALSE(tooDeep.getElementNumbers(p, s, a));
    EXPECT_EQ(p, -1);
    EXPECT_EQ(s, -1);
    EXPECT_EQ(a, -1);
}

TEST_F(ElementBaseTest, pathTexts)
{
    // Second child of the combination, hence index 1 and "Pattern1". A title replaces level name
    // and index, as with "A" for the pattern at index 0.
    CTestElement& untitled = combination().addNew();
    std::string text;
    action->describePath(text);
    EXPECT_EQ(text, "C || A || Segment1 || Action2");
    untitled.describePath(text);
    EXPECT_EQ(text, "C || Pattern1");
    EXPECT_EQ(pattern->describeForMessage(), "\r\nCombinationInfo: C || A");

    // An untitled root has no index among siblings, so its text is the bare level name.
    CElementRef lonelyRoot(new CTestElement(factory, USP::kLevelCombination));
    lonelyRoot->describePath(text);
    EXPECT_EQ(text, "Combination");
}

TEST_F(ElementBaseTest, untitledPatternZero_underC)
{
    CElementRef other(new CTestElement(factory, USP::kLevelCombination, "C"));
    CTestElement& first = static_cast<CTestElement&>(*other).addNew();
    std::string text;
    first.describePath(text);
    EXPECT_EQ(text, "C || Pattern0");
}

TEST_F(ElementBaseTest, wrongLevelOperations_assertAndAnswerTheirDefaults)
{
    // A refused height query must leave the caller's variable alone, so it starts at a value that
    // is not a default.
    double value = 5.0;
    EXPECT_FALSE(pattern->getScalerX());
    EXPECT_EQ(pattern->getRepeatCountSnapshot(), 1);
    EXPECT_FALSE(pattern->getHeight(value));
    EXPECT_EQ(value, 5.0);
    EXPECT_EQ(pattern->getAscender(), 0.0);
    // One assertion for each of the four calls above. Taking them also empties the record, so the
    // next count starts at zero and is 5, not 9.
    EXPECT_EQ(assertions.takeAssertionsOf("AElement"), 4U);

    // What only actions and segments answer.
    const USP::CElementPoint point = pattern->getPoint();
    EXPECT_EQ(point.x, 0.0F);
    EXPECT_EQ(point.y, 0.0F);
    EXPECT_FALSE(pattern->rewindCounters());
    pattern->updateTaperingCenterLine(1.0F);
    pattern->updateTaperingAngle(1.0F);
    pattern->notifyRecordingFinished();
    EXPECT_EQ(assertions.takeAssertionsOf("AElement"), 5U);
    // This query has a plain default at the wrong level and records no assertion, unlike the calls
    // before it.
    EXPECT_FALSE(pattern->isEditorInserted());
    EXPECT_EQ(assertions.takeAssertionsOf("AElement"), 0U);
}

TEST_F(ElementBaseTest, ownParameters_createdOnDemand_andDroppedWhenEmpty)
{
    // The set does not exist until a first parameter is added. An empty reference is refused, and
    // removing the last parameter drops the set again, so callers have to expect null.
    EXPECT_EQ(pattern->getOwnParameters(), nullptr);
    EXPECT_FALSE(pattern->addOwnParameter({}));
    EXPECT_TRUE(pattern->addOwnParameter(makeFloatParameter(Param::SEW_BALANCE_Y, 0.2F)));
    EXPECT_TRUE(action->hasParameterInChain(Param::SEW_BALANCE_Y));
    EXPECT_TRUE(action->findInheritedParameter(Param::SEW_BALANCE_Y));
    EXPECT_FALSE(pattern->removeOwnParameter(Param::SEW_BALANCE_X));
    EXPECT_TRUE(pattern->removeOwnParameter(Param::SEW_BALANCE_Y));
    EXPECT_EQ(pattern->getOwnParameters(), nullptr);
}

}  // namespace
}  // namespace stitchmodeltest
