// Walks over a catalog tree: snapshots and their order, the property search and the children counter.
#include "CMemoryNodeFactory.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/CCatalogNodeComparator.h"
#include "PCC/CCatalogWalker.h"
#include "PCC/CChildrenCounter.h"
#include "PARI/CRwParamSet.h"
#include "support/CConsoleTraceTest.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

namespace devicetest {
namespace {

using Names = std::vector<std::string>;

// Each test builds its own small tree in memory and runs one kind of walk over it, so no tree or
// result passes between tests.
class CatalogWalks : public testsupport::CConsoleTraceTest {};

// Reads the children in one call, as a filled list. Kept beside iteratedNames so that both ways of
// reading a folder can be held to the same expected order.
Names sortedNames(const PCC::CCatalogFolder& folder, std::int32_t sortId, bool ascending)
{
    std::vector<PCC::CCatalogNodeRef> children;
    folder.getSortedChildren(sortId, ascending, children);
    return namesOf(children);
}

// Reads the children one by one through an iterator. The iterator is filled by getChildren and
// then passed back to the folder for each step, so the folder itself keeps no position.
Names iteratedNames(const PCC::CCatalogFolder& folder, std::int32_t sortId, bool ascending)
{
    PCC::CCatalogFolder::CCatalogConstIterator iterator;
    folder.getChildren(iterator, sortId, ascending);
    Names names;
    while (folder.hasNextChild(iterator)) {
        names.push_back(folder.nextChild(iterator)->getNodeName());
    }
    // Asking once more after hasNextChild has said no must give a null reference, which a caller
    // can test, and not a repeated last child.
    EXPECT_TRUE(folder.nextChild(iterator).isNull()) << "none after the end";
    return names;
}

TEST_F(CatalogWalks, order_byIndexName_andAPropertySomeChildrenLack)
{
    // Factory order c, a, B, d; index 195 is 3, 1, 2 and missing for d.
    PCC::CCatalogFolderRef root =
        makeTree("root", {entry("c", {{195, longParameter(195, 3)}}), entry("a", {{195, longParameter(195, 1)}}),
                          entry("B", {{195, longParameter(195, 2)}}), entry("d")});
    struct SCase {
        const char* what;
        std::int32_t sortId;
        bool ascending;
        Names expected;
    };
    // For 195 descending the values 3, 2, 1 give c, B, a, and d follows because it has no value.
    // Ascending 195 does not compare at all: comparing would put a before c. For 76 the names are
    // compared upper-cased, so B falls between a and c; by plain bytes an upper-case B would come
    // before a.
    const SCase cases[] = {
        {"no sort: the factory's order", -1, true, {"c", "a", "B", "d"}},
        {"index ascending is taken as the factory's order", 195, true, {"c", "a", "B", "d"}},
        {"index descending; lacking it last", 195, false, {"c", "B", "a", "d"}},
        {"name ascending, upper-cased", 76, true, {"a", "B", "c", "d"}},
        {"name descending", 76, false, {"d", "c", "B", "a"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // The list and the iterator must agree for each case, since callers may use either.
        EXPECT_EQ(sortedNames(*root, c.sortId, c.ascending), c.expected);
        EXPECT_EQ(iteratedNames(*root, c.sortId, c.ascending), c.expected);
    }
}

TEST_F(CatalogWalks, order_byIndexDescending_reversesTheFactorysOrder)
{
    PCC::CCatalogFolderRef root =
        makeTree("root", {entry("x", {{195, longParameter(195, 1)}}), entry("y", {{195, longParameter(195, 2)}}),
                          entry("z", {{195, longParameter(195, 3)}})});
    // The values rise in the order of creation here, so this result would look the same whether
    // the index was compared or the factory's order was taken over.
    EXPECT_EQ(sortedNames(*root, 195, true), (Names{"x", "y", "z"}));
    EXPECT_EQ(sortedNames(*root, 195, false), (Names{"z", "y", "x"}));
}

TEST_F(CatalogWalks, order_childrenLackingTheProperty_comeFirstAscending_lastDescending)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("has5", {{195, longParameter(195, 5)}}), entry("lacks"),
                                                    entry("has2", {{195, longParameter(195, 2)}})});
    EXPECT_EQ(sortedNames(*root, 195, false), (Names{"has5", "has2", "lacks"}));
    // The comparator is called directly because getSortedChildren takes 195 ascending as the
    // factory's order and would not show where a child without the property goes.
    const PCC::CCatalogNodeComparator ascending(true, 195);
    const PCC::CCatalogNodeRef has5 = root->findChild("has5");
    const PCC::CCatalogNodeRef has2 = root->findChild("has2");
    const PCC::CCatalogNodeRef lacks = root->findChild("lacks");
    EXPECT_TRUE(ascending(lacks.get(), has2.get()));
    EXPECT_TRUE(ascending(has2.get(), has5.get()));
    EXPECT_FALSE(ascending(has5.get(), lacks.get()));
    // A child compared with itself must not come before itself, also when it lacks the property;
    // standard sorting relies on such a strict order.
    EXPECT_FALSE(ascending(lacks.get(), lacks.get()));
}

TEST_F(CatalogWalks, namesDifferingOnlyInCase_compareEqual)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("Motif"), entry("MOTIF"), entry("motif2")});
    const PCC::CCatalogNodeComparator byName(true, 76);
    const PCC::CCatalogNodeRef mixed = root->findChild("Motif");
    const PCC::CCatalogNodeRef upper = root->findChild("MOTIF");
    const PCC::CCatalogNodeRef longer = root->findChild("motif2");
    // Neither name comes before the other, which is how a comparator that only answers "less than"
    // expresses equality.
    EXPECT_FALSE(byName(mixed.get(), upper.get()));
    EXPECT_FALSE(byName(upper.get(), mixed.get()));
    EXPECT_TRUE(byName(upper.get(), longer.get())) << "a prefix comes first";
    // Only the last place is checked, because the first two names compare equal and their order
    // among themselves is no part of this test.
    EXPECT_EQ(sortedNames(*root, 76, true).back(), "motif2");
}

TEST_F(CatalogWalks, byteArrayProperties_neverOrder)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("a"), entry("b")});
    PCC::CCatalogNodeRef a = root->findChild("a");
    PCC::CCatalogNodeRef b = root->findChild("b");
    // The two arrays are built from different arguments, yet the comparator answers false both
    // ways below. Sorting by such a property therefore treats the children as equal.
    a->setProperty(PARI::CParameterRef(new PARI::CParameter(44, new PARI::CVariant(BTI::CByteArray(1)))));
    b->setProperty(PARI::CParameterRef(new PARI::CParameter(44, new PARI::CVariant(BTI::CByteArray(2)))));
    const PCC::CCatalogNodeComparator byThumbnail(true, 44);
    EXPECT_FALSE(byThumbnail(a.get(), b.get()));
    EXPECT_FALSE(byThumbnail(b.get(), a.get()));
}

TEST_F(CatalogWalks, snapshot_doesNotSeeLaterChanges_andHoldsItsChildren)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("a"), entry("b")});
    PCC::CCatalogFolder::CCatalogConstIterator iterator;
    // The snapshot is taken here with a and b in it. What follows changes the factory's content
    // but not this iterator.
    root->getChildren(iterator);
    EXPECT_TRUE(root->getNodeFactory()->removeEntry("a"));
    root->getNodeFactory()->createEntry("c");
    // One child went and one came, so the count is 2 again; the folder now has b and c while the
    // iterator still has a and b.
    EXPECT_EQ(root->getChildCount(), 2U);
    const PCC::CCatalogNodeRef first = root->nextChild(iterator);
    ASSERT_FALSE(first.isNull());
    EXPECT_EQ(first->getNodeName(), "a") << "the removed child lives on in the snapshot";
    EXPECT_EQ(root->nextChild(iterator)->getNodeName(), "b");
    // The snapshot ends after b, so the c created in the meantime does not turn up.
    EXPECT_FALSE(root->hasNextChild(iterator));
}

TEST_F(CatalogWalks, walker_findsTheFirstMatchingEntryDepthFirst_neverAFolder)
{
    PCC::CCatalogFolderRef root = makeTree(
        "root", {folder("f", {entry("deep", {{195, longParameter(195, 7)}})}),
                 entry("flat", {{195, longParameter(195, 7)}}), entry("other", {{195, longParameter(195, 8)}})});
    // One walker serves all the searches below, so each search has to replace the result and the
    // folder list of the search before.
    PCC::CCatalogWalker walker;
    const PCC::CCatalogNodeRef found = walker.findByProperty(PCC::CCatalogNodeRef(root.get()), longParameter(195, 7));
    ASSERT_FALSE(found.isNull());
    // Both deep and flat carry 195 with the value 7. The walk goes down into f before it moves on
    // to flat, so the deeper entry wins.
    EXPECT_EQ(found->getNodeName(), "deep");
    // The list runs from the folder that holds the entry outwards to the starting folder: f first,
    // then root.
    ASSERT_EQ(walker.getFoldersOfResult().size(), 2U);
    EXPECT_EQ(walker.getFoldersOfResult()[0]->getNodeName(), "f");
    EXPECT_EQ(walker.getFoldersOfResult()[1]->getNodeName(), "root");

    EXPECT_TRUE(walker.findByProperty(PCC::CCatalogNodeRef(root.get()), stringParameter(76, "f")).isNull())
        << "folders never match";
    EXPECT_TRUE(walker.findByProperty(PCC::CCatalogNodeRef(root.get()), longParameter(195, 9)).isNull());
    // The failed search must leave the list empty; otherwise the path to an earlier result would
    // remain.
    EXPECT_TRUE(walker.getFoldersOfResult().empty());

    // Both conditions are true of the same entry: index 8 and the name "other".
    PARI::CRwParamSet both;
    both.insertParameter(longParameter(195, 8));
    both.insertParameter(stringParameter(76, "other"));
    const PCC::CCatalogNodeRef other = walker.findByProperties(PCC::CCatalogNodeRef(root.get()), both);
    ASSERT_FALSE(other.isNull());
    EXPECT_EQ(other->getNodeName(), "other");

    // With no condition to fail, a plain "all match" test would accept the first entry it met, so
    // the empty set needs its own answer.
    const PARI::CRwParamSet empty;
    EXPECT_TRUE(walker.findByProperties(PCC::CCatalogNodeRef(root.get()), empty).isNull())
        << "an empty set finds nothing";
}

TEST_F(CatalogWalks, walker_startedOnAnEntry_testsOnlyThatEntry)
{
    PCC::CCatalogFolderRef root =
        makeTree("root", {entry("a", {{195, longParameter(195, 1)}}), entry("b", {{195, longParameter(195, 2)}})});
    const PCC::CCatalogNodeRef a = root->findChild("a");
    PCC::CCatalogWalker walker;
    // The pointers are compared, so the result must be the very node the walk started on and not
    // an equal one.
    EXPECT_EQ(walker.findByProperty(a, longParameter(195, 1)).get(), a.get());
    // The value 2 belongs to the sibling b, which shows that the walk does not climb to the folder
    // and look around.
    EXPECT_TRUE(walker.findByProperty(a, longParameter(195, 2)).isNull());
}

TEST_F(CatalogWalks, counter_countsEntries_foldersOnRequest_andDescendsOnRequest)
{
    PCC::CCatalogFolderRef root =
        makeTree("root", {entry("a"), folder("f", {entry("x"), folder("g", {entry("y"), entry("z")})}), entry("b")});
    struct SCase {
        bool recursive;
        bool countFolders;
        std::int32_t expected;
    };
    // Directly under root are a and b, which makes 2, and f makes it 3. Descending finds a, x, y,
    // z and b, which makes 5, and f and g make it 7. The root itself is not counted.
    const SCase cases[] = {{false, false, 2}, {false, true, 3}, {true, false, 5}, {true, true, 7}};
    // The counter is reused across the cases, so each count has to start from zero.
    PCC::CChildrenCounter counter;
    for (const SCase& c : cases) {
        SCOPED_TRACE(std::to_string(c.recursive) + std::to_string(c.countFolders));
        EXPECT_EQ(counter.count(*root, c.recursive, c.countFolders), c.expected);
    }
}

}  // namespace
}  // namespace devicetest
