// The catalog tree: how folders and entries live and go, their properties, paths and stored forms.
#include "CMemoryNodeFactory.h"

#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PCC/ICatalogVisitor.h"
#include "SDDI/CCountedParamSet.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "support/CConsoleTraceTest.h"
#include "SERI/IStreamer.h"
#include "support/StreamRoundTrip.h"

#include <gtest/gtest.h>

#include <memory>
#include <string>
#include <vector>

namespace devicetest {
namespace {

using Counts = CMemoryNodeFactory::SCounts;

class CatalogTree : public testsupport::CConsoleTraceTest {
protected:
    std::shared_ptr<Counts> m_counts = std::make_shared<Counts>();
};

TEST_F(CatalogTree, releasedFolder_survivesWhileAChildIsHeld_andGoesWithIt)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("a"), entry("b")}, m_counts);
    PCC::CCatalogNodeRef a = root->findChild("a");
    ASSERT_FALSE(a.isNull());

    root.reset();
    EXPECT_EQ(m_counts->clears, 1) << "the last release lets the factory go of its children";
    EXPECT_EQ(m_counts->factoriesDeleted, 0) << "a held child keeps its folder";
    ASSERT_NE(a->getParentFolder(), nullptr);
    EXPECT_EQ(a->getParentFolder()->getNodeName(), "root");
    EXPECT_EQ(a->getParentFolder()->getChildLinks(), 1) << "b went with the clear";

    a.reset();
    EXPECT_EQ(m_counts->factoriesDeleted, 1) << "the last child takes its unreferenced folder with it";
}

TEST_F(CatalogTree, releasedFolder_withoutLivingChildren_goesAtOnce)
{
    struct SCase {
        const char* what;
        bool listed;
    };
    for (const SCase& c : {SCase{"never listed", false}, SCase{"children held only by the factory", true}}) {
        SCOPED_TRACE(c.what);
        auto counts = std::make_shared<Counts>();
        PCC::CCatalogFolderRef root = makeTree("root", {entry("a"), folder("sub", {entry("x")})}, counts);
        if (c.listed) {
            EXPECT_EQ(root->getChildCount(), 2U);
        }
        root.reset();
        EXPECT_EQ(counts->factoriesDeleted, c.listed ? 2 : 1);
    }
}

TEST_F(CatalogTree, parentOfASurvivingChild_countsTheFolderAgain_andItsReleaseClearsOnceMore)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("a")}, m_counts);
    PCC::CCatalogNodeRef a = root->findChild("a");
    root.reset();
    ASSERT_EQ(m_counts->clears, 1);

    PCC::CCatalogFolderRef again = a->getParent();
    ASSERT_FALSE(again.isNull());
    EXPECT_EQ(again->getChildCount(), 1U) << "listed afresh after the clear";
    again.reset();
    EXPECT_EQ(m_counts->clears, 2);
    EXPECT_EQ(m_counts->factoriesDeleted, 0);
    a.reset();
    EXPECT_EQ(m_counts->factoriesDeleted, 1);
}

TEST_F(CatalogTree, childrenAreListedOnFirstUse_andPropertiesLoadedPerMissingId)
{
    PCC::CCatalogFolderRef root =
        makeTree("root", {entry("a", {{195, longParameter(195, 4)}, {79, stringParameter(79, "x")}})}, m_counts);
    EXPECT_EQ(m_counts->listings, 0);
    PCC::CCatalogNodeRef a = root->findChild("a");
    EXPECT_EQ(m_counts->listings, 1);
    EXPECT_EQ(root->getChildCount(), 1U);
    EXPECT_EQ(m_counts->listings, 1);

    EXPECT_EQ(a->getProperty(195)->getValue()->getLong(), 4);
    EXPECT_EQ(m_counts->loads, 1);
    EXPECT_EQ(a->getProperty(195)->getValue()->getLong(), 4);
    EXPECT_EQ(m_counts->loads, 1) << "an id the set holds is not asked again";
    EXPECT_TRUE(a->getProperty(44).isNull());
    EXPECT_FALSE(a->hasProperty(44));
    EXPECT_EQ(m_counts->loads, 3) << "a missing id is asked every time";
    EXPECT_EQ(a->getProperty(76)->getValue()->getString(), "a");
    EXPECT_EQ(a->getProperty(77)->getValue()->getLong(), 0);

    const PARI::CReadParamSet all = a->getProperties();
    EXPECT_EQ(all.size(), 2U);
    ASSERT_TRUE(all.contains(79));
    EXPECT_NE(all.find(79), a->getPropertySet()->find(79)) << "copies, not the node's own parameters";
}

TEST_F(CatalogTree, readOnly_readsFalseWithoutTheProperty_andIsWrittenOnlyWhenItChanges)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("a")});
    PCC::CCatalogNodeRef a = root->findChild("a");
    const PARI::CParameterRef readOnly = a->getProperty(78);
    ASSERT_FALSE(readOnly.isNull());
    EXPECT_FALSE(readOnly->getValue()->getBool());
    EXPECT_FALSE(a->isReadOnly());

    a->setReadOnly(false);
    EXPECT_FALSE(a->getPropertySet()->contains(78)) << "false over no property adds nothing";
    a->setReadOnly(true);
    EXPECT_TRUE(a->getPropertySet()->contains(78));
    EXPECT_TRUE(a->isReadOnly());
}

TEST_F(CatalogTree, matchesProperties_needsEveryParameterEqual_andAnEmptySetMatches)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("a", {{195, longParameter(195, 2)}})});
    PCC::CCatalogNodeRef a = root->findChild("a");
    struct SCase {
        const char* what;
        std::vector<PARI::CParameterRef> wanted;
        bool matches;
    };
    const SCase cases[] = {
        {"empty set", {}, true},
        {"equal index", {longParameter(195, 2)}, true},
        {"equal index and name", {longParameter(195, 2), stringParameter(76, "a")}, true},
        {"other index", {longParameter(195, 3)}, false},
        {"missing property", {stringParameter(79, "x")}, false},
        {"other name", {longParameter(195, 2), stringParameter(76, "A")}, false},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        PARI::CRwParamSet wanted;
        for (const auto& parameter : c.wanted) {
            wanted.insertParameter(parameter);
        }
        EXPECT_EQ(a->matchesProperties(wanted), c.matches);
    }
}

TEST_F(CatalogTree, paths_parentPathJoinsAncestorsWithBackslash_fullPathWithSlashes)
{
    PCC::CCatalogFolderRef root = makeTree("a", {folder("b", {entry("n")})});
    const PCC::CCatalogNodeRef b = root->findChild("b");
    const PCC::CCatalogNodeRef n = root->findNode("b/n");
    ASSERT_FALSE(n.isNull());

    std::string path = "old";
    root->getParentPath(path);
    EXPECT_EQ(path, "") << "a root";
    b->getParentPath(path);
    EXPECT_EQ(path, "a") << "a child of the root";
    n->getParentPath(path);
    EXPECT_EQ(path, "a\\b");

    std::string full;
    n->getFullPath(full);
    EXPECT_EQ(full, "/a/b/n");
}

TEST_F(CatalogTree, findNode_followsTheFirstSlash_andStopsAtAnEntry)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("e"), folder("f", {entry("x"), folder("g", {entry("y")})})});
    struct SCase {
        const char* path;
        const char* found;
    };
    const SCase cases[] = {
        {"e", "e"},                                           // one part: the child
        {"e/anything", "e"},                                  // first part an entry: the entry
        {"f/x", "x"},                                         // first part a folder: descends
        {"f", "f"},          {"f/g/y", "y"}, {"F", nullptr},  // names are case-sensitive
        {"f/z", nullptr},    {"", nullptr},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path);
        const PCC::CCatalogNodeRef node = root->findNode(c.path);
        const PCC::CConstCatalogNodeRef constNode = static_cast<const PCC::CCatalogFolder&>(*root).findNode(c.path);
        if (c.found == nullptr) {
            EXPECT_TRUE(node.isNull());
            EXPECT_TRUE(constNode.isNull());
        } else {
            ASSERT_FALSE(node.isNull());
            EXPECT_EQ(node->getNodeName(), c.found);
            EXPECT_EQ(constNode.get(), node.get());
        }
    }
    const PCC::CCatalogNodeRef e = root->findChild("e");
    EXPECT_EQ(e->findNode("e").get(), e.get()) << "an entry finds itself";
    EXPECT_TRUE(e->findNode("f").isNull());
}

TEST_F(CatalogTree, factoryOfAnEntry_isItsFolders_andSubFoldersAreSeen)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("e")});
    const PCC::CCatalogNodeRef e = root->findChild("e");
    EXPECT_EQ(e->getNodeFactory(), root->getNodeFactory());
    EXPECT_FALSE(root->hasSubFolders());
    root->getNodeFactory()->createFolder("sub");
    EXPECT_TRUE(root->hasSubFolders());
    EXPECT_FALSE(root->getNodeFactory()->isFileSystemFolder());
}

TEST_F(CatalogTree, storedForms_keepNameProperties_andTheFolderId)
{
    PCC::CCatalogFolderRef root = makeTree("root", {});
    PCC::CCatalogEntryRef written = root->getNodeFactory()->createEntry("Design.exp");
    written->setObjectId(17);
    written->setProperty(longParameter(195, 3));
    EXPECT_EQ(written->getClassName(), std::string("CatalogEntry"));
    const std::string xml = streamroundtrip::writeXml(*written);

    PCC::CCatalogEntryRef read(new PCC::CCatalogEntry(nullptr));
    EXPECT_EQ(streamroundtrip::readXml(xml, *read), SERI::kStateGood) << xml;
    EXPECT_EQ(read->getNodeName(), "Design.exp");
    EXPECT_EQ(read->getObjectId(), 17);
    ASSERT_TRUE(read->getPropertySet()->contains(195));
    EXPECT_EQ(read->getPropertySet()->find(195)->getValue()->getLong(), 3);

    PCC::CCatalogFolderRef sub = root->getNodeFactory()->createFolder("Sub");
    sub->setObjectId(9);
    EXPECT_EQ(sub->getClassName(), std::string("CatalogFolder"));
    const std::string folderXml = streamroundtrip::writeXml(*sub);
    EXPECT_NE(folderXml.find("FolderId"), std::string::npos) << folderXml;
    PCC::CCatalogFolderRef readFolder = makeTree("", {});
    EXPECT_EQ(streamroundtrip::readXml(folderXml, *readFolder), SERI::kStateGood) << folderXml;
    EXPECT_EQ(readFolder->getNodeName(), "Sub");
    EXPECT_EQ(readFolder->getObjectId(), 9);
}

// Marks what it visits, as a visitor that may change the tree does.
class CFlagMarker : public PCC::ICatalogVisitor {
public:
    void visitEntry(const PCC::CCatalogEntryRef& entry) override { entry->setFlags(1); }
    void visitFolder(const PCC::CCatalogFolderRef& folder) override { folder->setFlags(2); }
};

TEST_F(CatalogTree, visitorsThatChange_reachEntriesAndFoldersThroughTheirAccept)
{
    PCC::CCatalogFolderRef root = makeTree("root", {entry("e")});
    const PCC::CCatalogNodeRef e = root->findChild("e");
    CFlagMarker marker;
    root->accept(marker);
    e->accept(marker);
    EXPECT_TRUE(root->hasFlags(2));
    EXPECT_FALSE(root->hasFlags(1));
    EXPECT_TRUE(e->hasFlags(1 | 4));
    EXPECT_FALSE(e->hasFlags(2));
}

TEST_F(CatalogTree, countedParamSet_sharesParameters_replacesByIdAndGoesWithItsLastHolder)
{
    PARI::CRwParamSet source;
    source.insertParameter(longParameter(195, 1));
    SDDI::CCountedParamSetRef copy(new SDDI::CCountedParamSet(source));
    EXPECT_EQ(copy->getRefCount(), 1);
    EXPECT_EQ(copy->find(195), source.find(195)) << "shared, not cloned";
    copy->add(longParameter(195, 2));
    copy->add(stringParameter(76, "n"));
    EXPECT_EQ(copy->size(), 2U);
    EXPECT_EQ(copy->find(195)->getValue()->getLong(), 2);
    copy->assign(source);
    EXPECT_EQ(copy->size(), 1U);
    SDDI::CCountedParamSetRef second = copy;
    EXPECT_EQ(second->getRefCount(), 2);
    copy.reset();
    EXPECT_EQ(second->getRefCount(), 1);
}

}  // namespace
}  // namespace devicetest
