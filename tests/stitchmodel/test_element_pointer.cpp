// The element pointer: walking, siblings, parents, common elements and its serialised form.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"

#include "USPModel/CElementPointer.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <array>

namespace stitchmodeltest {
namespace {

using USP::CElementPointer;
using USP::CElementRef;

using SNumbers = std::array<std::int32_t, 3>;

// The combination number is left out, so {-1, -1, -1} stands both for a pointer on the root and
// for an empty one. Tests that must tell the two apart also check getCombinationNumber() or
// getCurrent().
SNumbers numbersOf(const CElementPointer& pointer)
{
    return {pointer.getPatternNumber(), pointer.getSegmentNumber(), pointer.getActionNumber()};
}

class ElementPointerTest : public ::testing::Test {
protected:
    // `shape[p][s]` actions in segment s of pattern p.
    void build(const std::vector<std::vector<int>>& shape)
    {
        // The shape {{2}, {2}} gives two patterns with one segment of two actions each. An empty
        // inner list gives a pattern without segments, and a 0 gives a segment without actions.
        // Assigning root drops the tree of an earlier call.
        root = CElementRef(new CTestElement(factory, USP::kLevelCombination, "C"));
        for (const auto& segments : shape) {
            CTestElement& pattern = combination().addNew();
            for (const int actions : segments) {
                CTestElement& segment = pattern.addNew();
                for (int a = 0; a < actions; ++a) {
                    segment.addNew();
                }
            }
        }
    }

    // The cast relies on build() having put a CTestElement into root; before that root is null and
    // must not be dereferenced here.
    CTestElement& combination() { return static_cast<CTestElement&>(*root); }

    CInstalledTraceRecorder trace;
    // The elements are built with a reference to this factory, so it has to stay declared before
    // root: members are destroyed in reverse order, and the tree then goes first.
    CTestElementFactory factory;
    CElementRef root;
};

TEST_F(ElementPointerTest, next_walksDepthFirst_thenEmptiesOrWraps)
{
    // Nine stops in all: the combination, two patterns, two segments and four actions.
    build({{2}, {2}});
    const std::vector<SNumbers> expected = {{-1, -1, -1}, {0, -1, -1}, {0, 0, -1}, {0, 0, 0}, {0, 0, 1},
                                            {1, -1, -1},  {1, 0, -1},  {1, 0, 0},  {1, 0, 1}};
    for (const bool wrap : {false, true}) {
        SCOPED_TRACE(wrap);
        CElementPointer pointer(root.get(), wrap);
        // The first next() on a fresh pointer lands on the combination itself, not on its first
        // pattern.
        for (const SNumbers& numbers : expected) {
            ASSERT_NE(pointer.next(), nullptr);
            EXPECT_EQ(numbersOf(pointer), numbers);
        }
        // This tenth call steps past the last action. With wrap the walk is back on the
        // combination; without it the pointer is empty. The three numbers are -1 either way, so
        // the combination number, 0 or -1, decides.
        USP::AElement* after = pointer.next();
        if (wrap) {
            EXPECT_EQ(after, root.get());
            EXPECT_EQ(numbersOf(pointer), (SNumbers{-1, -1, -1}));
            EXPECT_EQ(pointer.getCombinationNumber(), 0);
        } else {
            EXPECT_EQ(after, nullptr);
            EXPECT_EQ(numbersOf(pointer), (SNumbers{-1, -1, -1}));
            EXPECT_EQ(pointer.getCombinationNumber(), -1);
        }
    }
}

TEST_F(ElementPointerTest, next_skipsSegmentsWithoutActions)
{
    // Segments without actions are still visited; what is skipped is the descent into them. After
    // {0, 0, -1} the walk goes straight to {0, 1, -1}, and pattern 1, which has no segment, is
    // followed directly by pattern 2.
    build({{0, 1}, {}, {0}});
    const std::vector<SNumbers> expected = {{-1, -1, -1}, {0, -1, -1}, {0, 0, -1},  {0, 1, -1},
                                            {0, 1, 0},    {1, -1, -1}, {2, -1, -1}, {2, 0, -1}};
    CElementPointer pointer(root.get(), false);
    for (const SNumbers& numbers : expected) {
        ASSERT_NE(pointer.next(), nullptr);
        EXPECT_EQ(numbersOf(pointer), numbers);
    }
    // The tree ends in a segment without actions, so the walk must also finish from a segment and
    // not just from a last action.
    EXPECT_EQ(pointer.next(), nullptr);
}

TEST_F(ElementPointerTest, resolve_designatesOnlyWholePositions)
{
    build({{3, 6}, {1}});
    CElementPointer pointer(root.get(), false);
    EXPECT_EQ(pointer.resolve(0, 0, -1), nullptr);  // empty until moved
    // Selecting pattern -1 puts the pointer on the combination, which gives resolve() a tree to
    // look in.
    pointer.selectPattern(-1);
    EXPECT_EQ(pointer.getCurrent(), root.get());
    // A number below an unset level is refused: first a segment without a pattern, then an action
    // without a segment.
    EXPECT_EQ(pointer.resolve(-1, 2, -1), nullptr);
    EXPECT_EQ(pointer.resolve(0, -1, 1), nullptr);
    // Numbers count from 0, so with two patterns 2 is out of range. Segment 1 of pattern 0 has six
    // actions: 6 fails and 5 is the last one.
    EXPECT_EQ(pointer.resolve(2, -1, -1), nullptr);
    EXPECT_EQ(pointer.resolve(0, 1, 6), nullptr);
    EXPECT_EQ(pointer.resolve(0, 1, 5), root->getChild(0)->getChild(1)->getChild(5));
}

TEST_F(ElementPointerTest, commonElement_andTruncate)
{
    build({{1, 6}, {1}});
    CElementPointer a(root.get(), false);
    CElementPointer b(root.get(), false);
    // Both positions share pattern 0 and segment 1 and differ in the action, so the segment is the
    // deepest common element. Once b is in pattern 1, just the combination is left.
    a.setNumbers(0, 1, 3);
    b.setNumbers(0, 1, 5);
    EXPECT_EQ(a.commonElement(b), root->getChild(0)->getChild(1));
    b.setNumbers(1, 0, 0);
    EXPECT_EQ(a.commonElement(b), root.get());
    // commonElement() leaves the pointer where it was, whereas truncateToCommon() moves it to the
    // element it returns.
    EXPECT_EQ(numbersOf(a), (SNumbers{0, 1, 3}));

    EXPECT_EQ(a.truncateToCommon(b), root.get());
    EXPECT_EQ(numbersOf(a), (SNumbers{-1, -1, -1}));

    // A second tree: equal numbers mean nothing across different roots. Nothing is common here,
    // not even the combination, and truncating empties the pointer.
    CElementRef otherRoot(new CTestElement(factory, USP::kLevelCombination));
    CElementPointer foreign(otherRoot.get(), false);
    foreign.selectPattern(-1);
    // The truncation above left a on the combination, so it is set to an action again.
    a.setNumbers(0, 1, 3);
    EXPECT_EQ(a.commonElement(foreign), nullptr);
    EXPECT_EQ(a.truncateToCommon(foreign), nullptr);
    EXPECT_EQ(a.getCombinationNumber(), -1);
}

TEST_F(ElementPointerTest, parentsSiblingsAndChildren)
{
    build({{2, 3}});
    CElementPointer pointer(root.get(), false);
    pointer.selectPattern(-1);
    // The combination has no parent. The failed call leaves the pointer there, as the next
    // lastChild() starts from it.
    EXPECT_EQ(pointer.goToParent(), nullptr);
    // Each lastChild() moves the pointer one level down, so the same call gives pattern 0, then
    // segment 1, then action 2.
    EXPECT_EQ(pointer.lastChild(), root->getChild(0));
    EXPECT_EQ(pointer.lastChild(), root->getChild(0)->getChild(1));
    EXPECT_EQ(pointer.lastChild(), root->getChild(0)->getChild(1)->getChild(2));
    // Action 2 is the last of its segment. The null result does not move the pointer, so
    // previousSibling() goes from action 2 to action 1.
    EXPECT_EQ(pointer.nextSibling(), nullptr);
    EXPECT_EQ(pointer.previousSibling(), root->getChild(0)->getChild(1)->getChild(1));
    // Called from an action, this goes to the segment before the one holding it and drops the
    // action number: {0, 1, 1} becomes {0, 0, -1}.
    EXPECT_EQ(pointer.previousSegment(), root->getChild(0)->getChild(0));
    EXPECT_EQ(numbersOf(pointer), (SNumbers{0, 0, -1}));
    EXPECT_EQ(pointer.goToParent(), root->getChild(0));
    EXPECT_EQ(pointer.goToParent(), root.get());

    std::vector<USP::AElement*> path;
    pointer.setNumbers(0, 1, 2);
    // The path runs upwards from the current element and stops before the given end: action,
    // segment, pattern, without the root.
    pointer.collectPath(path, root.get());
    ASSERT_EQ(path.size(), 3U);
    EXPECT_EQ(path[0], root->getChild(0)->getChild(1)->getChild(2));
    EXPECT_EQ(path[2], root->getChild(0));
}

TEST_F(ElementPointerTest, pointTo_findsTheNumbersOfAnElement)
{
    build({{1}, {1, 2}});
    CElementPointer pointer;
    USP::AElement* target = root->getChild(1)->getChild(1)->getChild(1);
    pointer.pointTo(root.get(), target);
    EXPECT_EQ(numbersOf(pointer), (SNumbers{1, 1, 1}));
    EXPECT_EQ(pointer.getCurrent(), target);
    CElementPointer copy(pointer);
    EXPECT_TRUE(copy.pointsToSame(pointer));
    // A null root does not empty the pointer; it still designates the target.
    pointer.pointTo(nullptr, target);
    EXPECT_EQ(pointer.getCurrent(), target);
}

TEST_F(ElementPointerTest, serialisedPointer_carriesTheNumbersOnly)
{
    build({{1}});
    CElementPointer pointer(root.get(), false);
    pointer.setNumbers(0, 0, 0);
    const std::string xml = streamroundtrip::writeXml(pointer);
    EXPECT_NE(xml.find("ElementPointer"), std::string::npos);
    CElementPointer read;
    EXPECT_EQ(streamroundtrip::readXml(xml, read), SERI::kStateGood);
    EXPECT_EQ(numbersOf(read), (SNumbers{0, 0, 0}));
    EXPECT_EQ(read.getCombinationNumber(), 0);
    // The root is not part of the stream. The read pointer has its numbers, including combination
    // 0, but no tree to find an element in.
    EXPECT_EQ(read.getCurrent(), nullptr);

    CElementPointer binary;
    EXPECT_EQ(streamroundtrip::readBinary(streamroundtrip::writeBinary(pointer), binary), SERI::kStateGood);
    EXPECT_EQ(numbersOf(binary), (SNumbers{0, 0, 0}));
}

}  // namespace
}  // namespace stitchmodeltest
