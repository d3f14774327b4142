// The element vector, arguments and the argument map.
#include "CElementTraceRecorder.h"
#include "ElementDoubles.h"

#include "USPModel/CArgument.h"
#include "USPModel/CArgumentMap.h"
#include "USPModel/CElementVector.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <cstring>

namespace stitchmodeltest {
namespace {

using USP::CArgument;
using USP::CArgumentRef;
using USP::CElementRef;
using USP::CElementVector;

// Makes the test elements by their class names.
class CNamingFactory : public CTestElementFactory {
public:
    // Reading a vector from a stream needs a factory that turns the stored class name back into an
    // element. A name outside the table gives null.
    SERI::IComplexType* create(const char* className) override
    {
        const char* names[] = {"Combination", "Pattern", "Segment", "Action"};
        // Levels count from 1 and the table from 0, hence level - 1: "Segment" sits at index 2 and
        // is made with level 3.
        for (std::int32_t level = 1; level <= 4; ++level) {
            if (std::strcmp(className, names[level - 1]) == 0) {
                return new CTestElement(*this, level);
            }
        }
        return nullptr;
    }
};

class ElementVectorTest : public ::testing::Test {
protected:
    // The returned reference is the sole holder, so a reference count of 2 in the tests means one
    // further holder.
    CElementRef make(std::int32_t level) { return CElementRef(new CTestElement(factory, level)); }

    CInstalledTraceRecorder trace;
    CNamingFactory factory;
};

TEST_F(ElementVectorTest, listOperations)
{
    CElementVector actions(&factory);
    const CElementRef a = make(USP::kLevelAction);
    const CElementRef b = make(USP::kLevelAction);
    const CElementRef c = make(USP::kLevelAction);
    // An empty list does not count as homogeneous; the first element makes it so and fixes the
    // level that later ones must have.
    EXPECT_FALSE(actions.isHomogeneous());
    EXPECT_TRUE(actions.append(a));
    EXPECT_TRUE(actions.isHomogeneous());
    // An element of another level and an empty reference are both refused, and the list stays at
    // one entry.
    EXPECT_FALSE(actions.append(make(USP::kLevelSegment)));
    EXPECT_FALSE(actions.append({}));
    EXPECT_EQ(actions.size(), 1);
    // The list goes from a to a, c. Index 3 is then refused because the count is 2, and inserting
    // b at 1 gives a, b, c.
    EXPECT_TRUE(actions.insertAt(c, 1));   // the count: appends
    EXPECT_FALSE(actions.insertAt(b, 3));  // count + 1
    EXPECT_TRUE(actions.insertAt(b, 1));
    EXPECT_EQ(actions.indexOf(nullptr), -1);
    EXPECT_EQ(actions.indexOf(b.get()), 1);
    // One reference is held by the local variable and one by the list.
    EXPECT_EQ(b->getRefCount(), 2);

    // The order becomes c, b, a. Reversing must neither gain nor lose a reference, which the count
    // of a shows below.
    actions.reverse();
    EXPECT_EQ(actions.at(0), c.get());
    EXPECT_EQ(actions.at(1), b.get());
    EXPECT_EQ(actions.at(2), a.get());
    EXPECT_EQ(a->getRefCount(), 2);

    EXPECT_TRUE(actions.remove(b.get()));
    // Removing an absent element fails without harm; the count of 1 afterwards shows that the list
    // released b once.
    EXPECT_FALSE(actions.remove(b.get()));
    EXPECT_EQ(b->getRefCount(), 1);
    EXPECT_EQ(actions.find(b.get()), nullptr);
}

TEST_F(ElementVectorTest, toggle_removesPresentAndSkipsOtherLevels)
{
    CElementVector selection(&factory);
    const CElementRef a = make(USP::kLevelAction);
    const CElementRef b = make(USP::kLevelAction);
    selection.append(a);
    CElementVector other(&factory);
    other.append(a);
    other.append(b);
    // Each element of the argument is removed if present and appended if not: {a} toggled with {a,
    // b} leaves {b}.
    selection.toggle(other);
    ASSERT_EQ(selection.size(), 1);
    EXPECT_EQ(selection.at(0), b.get());

    CElementVector segments(&factory);
    segments.append(make(USP::kLevelSegment));
    // The selection holds an action, so the segment is passed over and the selection keeps its
    // entry.
    selection.toggle(segments);
    EXPECT_EQ(selection.size(), 1);
    // Here the argument is the very list being changed. Every entry is present in it, so all must
    // go, although the list shrinks during the call.
    selection.toggle(selection);
    EXPECT_TRUE(selection.isEmpty());
}

TEST_F(ElementVectorTest, roundTrip_andAMixedListIsAFormatError)
{
    CElementVector written(&factory);
    for (int i = 0; i < 3; ++i) {
        written.append(make(USP::kLevelSegment));
    }
    const std::string bytes = streamroundtrip::writeBinary(written);
    CElementVector read(&factory);
    EXPECT_EQ(streamroundtrip::readBinary(bytes, read), SERI::kStateGood);
    ASSERT_EQ(read.size(), 3);
    // The vector alone holds what was read; a count of 2 would mean that the reader kept a
    // reference and the element would leak.
    EXPECT_EQ(read.at(0)->getRefCount(), 1);
    EXPECT_EQ(streamroundtrip::writeBinary(read), bytes);

    std::string xml = streamroundtrip::writeXml(written);
    // Both names have seven letters. Changing the last occurrence makes the list name two kinds,
    // and the read must then end with an empty vector, not a partly filled one.
    xml.replace(xml.rfind("Segment"), 7, "Pattern");
    CElementVector mixed(&factory);
    EXPECT_EQ(streamroundtrip::readXml(xml, mixed), SERI::kStateFormatError);
    EXPECT_TRUE(mixed.isEmpty());
    // Bad input is reported through the stream state and must not raise an assertion.
    EXPECT_EQ(trace.getAssertionTexts(), std::vector<std::string>{});
}

TEST_F(ElementVectorTest, arguments)
{
    CElementVector source(&factory);
    source.append(make(USP::kLevelAction));
    // The argument takes a copy of the vector: the action appended to source afterwards does not
    // reach it, so its size stays 1.
    CArgumentRef vector(new CArgument("Selection", source));
    source.append(make(USP::kLevelAction));
    EXPECT_EQ(vector->getElementVector()->size(), 1);
    EXPECT_EQ(vector->getType(), CArgument::kElementVector);

    CArgumentRef text(new CArgument("Name", "abc"));
    // Asking a text argument for a number gives 0 and raises one assertion. Taking that assertion
    // here lets the last line require an empty list.
    EXPECT_EQ(text->getLong(), 0);
    EXPECT_EQ(trace.takeAssertionsOf("CArgument"), 1U);
    EXPECT_EQ(text->getText(), "abc");

    const CElementRef element = make(USP::kLevelPattern);
    {
        // The argument shares the element instead of copying it. The block ends its life, which
        // brings the count back to 1.
        CArgumentRef held(new CArgument("Combination", element));
        EXPECT_EQ(element->getRefCount(), 2);
        EXPECT_EQ(held->getElement(), element.get());
    }
    EXPECT_EQ(element->getRefCount(), 1);
    EXPECT_TRUE(trace.getAssertions().empty());
}

TEST_F(ElementVectorTest, argumentMap)
{
    USP::CArgumentMap map;
    map.setArgument(CArgumentRef(new CArgument("A", std::int32_t{1})));
    map.setArgument(CArgumentRef(new CArgument("B", std::int32_t{2})));
    // The second "A" replaces the first, and the empty reference after it is ignored, so two
    // entries remain.
    map.setArgument(CArgumentRef(new CArgument("A", std::int32_t{3})));
    map.setArgument({});
    EXPECT_EQ(map.size(), 2U);
    EXPECT_EQ(map.getArgument("A")->getLong(), 3);
    // Looking up an unknown name gives an empty reference and adds no entry.
    EXPECT_FALSE(map.getArgument("C"));
    EXPECT_EQ(map.size(), 2U);

    USP::CArgumentMap other;
    other.setArgument(CArgumentRef(new CArgument("B", std::int32_t{20})));
    other.setArgument(CArgumentRef(new CArgument("C", std::int32_t{30})));
    // The update replaces names the map already has and adds none: B goes from 2 to 20, A keeps 3
    // and C is not taken over.
    map.updateFrom(other);
    EXPECT_EQ(map.getArgument("A")->getLong(), 3);
    EXPECT_EQ(map.getArgument("B")->getLong(), 20);
    EXPECT_FALSE(map.getArgument("C"));
    // An empty source changes nothing; names missing from it are not removed.
    map.updateFrom(USP::CArgumentMap());
    EXPECT_EQ(map.size(), 2U);
    map.removeArgument("A");
    EXPECT_FALSE(map.getArgument("A"));
}

}  // namespace
}  // namespace stitchmodeltest
