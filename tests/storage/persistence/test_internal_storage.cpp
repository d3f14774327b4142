// The internal storage: archive-based devices whose catalogs are persistent child lists, and the user space budget.
#include "PersistenceFixture.h"

#include "PLA/CArchiveBasedDevice.h"
#include "PLA/CArchiveBasedDeviceNodeFactory.h"
#include "PLA/CArchiveBasedDeviceReader.h"
#include "PLA/CChildNodeLoader.h"
#include "PLA/CFreeUserspaceCalculator.h"
#include "PLA/CInternalCatalogNodeFactory.h"
#include "SDDI/ILogicDeviceClientCB.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

using persistencetest::CConfigObject;

namespace {

constexpr std::int32_t kObjectId = 45;
constexpr const char* kClass = "INTERN_TEST";
// A property of integer type that means nothing to the tree.
constexpr std::int32_t kMark = 860;

// Keeps every answer of a device.
class CAnswers : public SDDI::ILogicDeviceClientCB {
public:
    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/) override {}
    void logicDeviceError() override { ++errors; }
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& received) override { entry = received; }
    void logicDeviceReceiveEntryName(const std::string& received) override { name = received; }
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& received) override { folder = received; }
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& received) override { reader = received; }
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& received) override { writer = received; }
    void logicDeviceSuccess() override { ++successes; }

    std::int32_t errors{0};
    std::int32_t successes{0};
    std::string name;
    PCC::CCatalogEntryRef entry;
    PCC::CCatalogFolderRef folder;
    SDDI::CDeviceCatalogReaderRef reader;
    SDDI::CDeviceCatalogWriterRef writer;
};

// A node of a stored child list: a folder with the id of its own list, or
// an entry with an object id (0: none).
struct SNode {
    bool folder;
    std::string name;
    std::uint16_t id;
};

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

class InternalStorage : public persistencetest::CStorageHandlerTest {
protected:
    InternalStorage() { m_withFaults = true; }

    void SetUp() override
    {
        persistencetest::CStorageHandlerTest::SetUp();
        // Plenty of room, so the user budget decides.
        m_faults->freeSpace = 100 * 1048576;
        PLA::CInternalCatalogNodeFactory::setDataErrorReporter(
            [this](const std::string& text) { m_dataErrors.push_back(text); });
    }

    void TearDown() override
    {
        PLA::CInternalCatalogNodeFactory::setDataErrorReporter(nullptr);
        PARI::CCurrentValueTable::getInstance().releaseAll();
        m_device.reset();
        persistencetest::CStorageHandlerTest::TearDown();
    }

    // "INTERN_TEST" keeps the child lists, "MyCombination" the entries'
    // objects; new ids of both begin at 10.
    void start()
    {
        writeCatalogImport(archiveClass(20, kClass, "intern.oba", kClass, false, "10") +
                           archiveClass(21, "MyCombination", "MyCombination.oba", "MyCombination", true, "10"));
        startHandler();
    }

    PLA::CArchiveBasedDevice& device(const std::string& name = "MyCombination", std::int32_t maxEntries = -1)
    {
        m_device.reset(new PLA::CArchiveBasedDevice(kClass, name, 1, m_handler.get(), "", maxEntries));
        return *m_device;
    }

    // Stores the child list `listId` holding `nodes`.
    void storeList(std::uint16_t listId, const std::vector<SNode>& nodes)
    {
        PLA::CArchiveBasedDevice& owner = m_device ? *m_device : device();
        PLA::CArchiveBasedDeviceNodeFactory creator({}, &owner);
        PCC::IChildNodeFactory::Children list;
        for (const SNode& node : nodes) {
            PCC::CCatalogNode* made = nullptr;
            if (node.folder) {
                made = new PCC::CCatalogFolder(node.name, nullptr, new PLA::CArchiveBasedDeviceNodeFactory({}, &owner));
                made->setObjectId(node.id);
            } else {
                made = new PCC::CCatalogEntry(node.name, nullptr);
                // "noid" is stored without an object id.
                if (node.name != "noid") {
                    made->setProperty(longParameter(kObjectId, node.id));
                }
            }
            made->addRef();
            list.push_back(made);
        }
        PLA::CChildNodeLoader loader(list, &creator, owner.getClassName());
        loader.setObjectId(listId);
        EXPECT_TRUE(m_handler->storeObjectSync(&loader, kClass));
        for (PCC::CCatalogNode* node : list) {
            node->release();
        }
    }

    // The standard tree: the top list 1 holds "Buttonhole" (2) and
    // "MYCOMBINATION" (3); list 3 holds `entries`.
    void storeTree(const std::vector<SNode>& entries)
    {
        storeList(1, {{true, "Buttonhole", 2}, {true, "MYCOMBINATION", 3}});
        storeList(2, {});
        storeList(3, entries);
    }

    PCC::CCatalogFolderRef open(PLA::CInternalStorage& storage)
    {
        CAnswers answers;
        storage.openCatalog(&answers);
        EXPECT_EQ(answers.errors, 0);
        return answers.folder;
    }

    static std::vector<std::string> names(const PCC::CCatalogFolderRef& folder)
    {
        std::vector<std::string> result;
        BTI::CMutexGuard guard(folder->getNodeFactory()->getLock());
        for (const PCC::CCatalogNode* node : folder->getNodeFactory()->getChildren()) {
            result.push_back(node->getNodeName());
        }
        return result;
    }

    void writeSized(const std::string& name, std::size_t size)
    {
        std::filesystem::create_directories(std::filesystem::path(dataFile(name)).parent_path());
        writeDataFile(name, std::string(size, 'x'));
    }

    std::unique_ptr<PLA::CArchiveBasedDevice> m_device;
    std::vector<std::string> m_dataErrors;
};

}  // namespace

TEST_F(InternalStorage, openCatalog_answersTheTopListsFolderNamedLikeTheDeviceInAnyCase)
{
    start();
    device("SewAlphabets");
    storeList(1, {{false, "SewAlphabets", 7}, {true, "Buttonhole", 2}, {true, "SEWALPHABETS", 3}});
    storeList(3, {{false, "a", 4}});
    const PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    EXPECT_EQ(root->getNodeName(), "SEWALPHABETS");
    EXPECT_EQ(names(root), std::vector<std::string>{"a"});

    // Another device of the same tree shows another folder.
    PLA::CArchiveBasedDevice buttonhole(kClass, "buttonhole", 1, m_handler.get(), "", -1);
    const PCC::CCatalogFolderRef other = open(buttonhole);
    ASSERT_FALSE(other.isNull());
    EXPECT_EQ(other->getNodeName(), "Buttonhole");
    EXPECT_TRUE(names(other).empty());

    // Only entries in the top list: no catalog.
    storeList(1, {{false, "SewAlphabets", 7}});
    CAnswers answers;
    m_device->openCatalog(&answers);
    EXPECT_EQ(answers.errors, 1);
    EXPECT_TRUE(answers.folder.isNull());
}

TEST_F(InternalStorage, makeUniqueName_isOneAboveTheLargestLeadingNumber)
{
    start();
    struct SCase {
        std::vector<SNode> children;
        std::string expected;
    };
    const std::vector<SCase> cases = {
        {{{false, "1", 4}, {false, "2", 5}, {true, "7", 6}}, "8"},
        {{}, "1"},
        {{{false, "abc", 4}}, "1"},
        {{{false, "12b", 4}, {false, "3", 5}}, "13"},
    };
    device();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.expected);
        storeTree(c.children);
        const PCC::CCatalogFolderRef root = open(*m_device);
        ASSERT_FALSE(root.isNull());
        CAnswers answers;
        m_device->makeUniqueName(PCC::CCatalogNodeRef(root.get()), &answers);
        EXPECT_EQ(answers.name, c.expected);
    }
}

TEST_F(InternalStorage, createEntry_givesANewObjectIdThatIsStoredWithTheList_andAWrittenObjectSurvivesARestart)
{
    start();
    device();
    storeTree({{false, "1", 4}});
    PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());

    SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet());
    properties->add(longParameter(kObjectId, 999));
    properties->add(longParameter(kMark, 5));
    CAnswers created;
    m_device->createEntry("2", properties, root, &created);
    ASSERT_FALSE(created.entry.isNull());
    // The given object id does not count: the class hands out the next one.
    EXPECT_EQ(created.entry->getProperty(kObjectId)->getValue()->getLong(), 10);

    CAnswers opened;
    m_device->openWriter(created.entry, &opened);
    ASSERT_FALSE(opened.writer.isNull());
    EXPECT_STREQ(opened.writer->getClassName(), "ARCHIVE_BASESD_DEVICE_WRITER");
    CConfigObject design("whatever", 0);
    design.speed = 321;
    design.label = "zigzag";
    EXPECT_TRUE(opened.writer->write(design));

    root = {};
    created = {};
    opened = {};
    restartHandler();
    device();
    root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    EXPECT_EQ(names(root), (std::vector<std::string>{"1", "2"}));
    const PCC::CCatalogNodeRef listed = root->findChild("2");
    ASSERT_FALSE(listed.isNull());
    EXPECT_EQ(listed->getProperty(kObjectId)->getValue()->getLong(), 10);
    EXPECT_EQ(listed->getProperty(PCC::kPropertyIndex)->getValue()->getLong(), 2);

    CAnswers reading;
    m_device->openReader(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(listed.get())), &reading);
    ASSERT_FALSE(reading.reader.isNull());
    CConfigObject read("whatever", 0);
    EXPECT_TRUE(reading.reader->read(read));
    EXPECT_EQ(read.speed, 321);
    EXPECT_EQ(read.label, "zigzag");
}

TEST_F(InternalStorage, createEntryOfAListedName_assignsNoId_andAWriterWithoutIdWritesNothing)
{
    start();
    device();
    storeTree({{false, "1", 4}, {false, "zero", 0}});
    storeList(2, {{false, "noid", 0}});
    const PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    CAnswers answers;
    m_device->createEntry("1", {}, root, &answers);
    EXPECT_EQ(answers.errors, 1);
    // The next id is still the first of the class.
    EXPECT_EQ(m_handler->assignNewObjectId("MyCombination"), 10);

    const PCC::CCatalogNodeRef zero = root->findChild("zero");
    ASSERT_FALSE(zero.isNull());
    CAnswers opened;
    m_device->openWriter(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(zero.get())), &opened);
    ASSERT_FALSE(opened.writer.isNull());
    CConfigObject design("whatever", 0);
    EXPECT_FALSE(opened.writer->write(design));
    EXPECT_FALSE(dataFileExists("MyCombination.oba"));

    // A stored entry without an object id is no object: an Error line, and
    // neither its writer nor its removal touches anything.
    PLA::CArchiveBasedDevice buttonhole(kClass, "Buttonhole", 1, m_handler.get(), "", -1);
    const PCC::CCatalogFolderRef other = open(buttonhole);
    ASSERT_FALSE(other.isNull());
    const PCC::CCatalogNodeRef noId = other->findChild("noid");
    ASSERT_FALSE(noId.isNull());
    takeTrace();
    CAnswers noIdWriter;
    buttonhole.openWriter(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(noId.get())), &noIdWriter);
    ASSERT_FALSE(noIdWriter.writer.isNull());
    EXPECT_FALSE(noIdWriter.writer->write(design));
    EXPECT_NE(takeTrace().find("PLA/Error/Default> CArchiveBasedDevice: the entry noid has no object id"),
              std::string::npos);
    CAnswers removed;
    buttonhole.deleteEntry("noid", other, &removed);
    EXPECT_EQ(removed.errors, 1);
    EXPECT_EQ(names(other), std::vector<std::string>{"noid"});
}

TEST_F(InternalStorage, clientNames_areOnePlainName)
{
    start();
    device();
    storeTree({});
    const PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    for (const char* name : {"", "..", ".", "a\\b", "a/b", "c:"}) {
        SCOPED_TRACE(name);
        takeTrace();
        CAnswers answers;
        m_device->createEntry(name, {}, root, &answers);
        m_device->createFolder(name, root, &answers);
        m_device->deleteEntry(name, root, &answers);
        EXPECT_EQ(answers.errors, 3);
        EXPECT_NE(takeTrace().find("PLA/Error"), std::string::npos);
    }
    EXPECT_TRUE(names(root).empty());
}

TEST_F(InternalStorage, deleteEntry_removesTheEntryAndItsObject_andFoldersAreNotDeleted)
{
    start();
    device();
    storeTree({});
    PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    CAnswers created;
    m_device->createEntry("1", {}, root, &created);
    ASSERT_FALSE(created.entry.isNull());
    CAnswers opened;
    m_device->openWriter(created.entry, &opened);
    CConfigObject design("whatever", 0);
    ASSERT_TRUE(opened.writer->write(design));

    CAnswers deleted;
    m_device->deleteEntry("1", root, &deleted);
    EXPECT_EQ(deleted.successes, 1);
    EXPECT_TRUE(names(root).empty());
    CConfigObject gone("MyCombination", 10);
    EXPECT_FALSE(m_handler->loadObject(&gone, "MyCombination"));

    CAnswers folder;
    m_device->deleteFolder("x", root, &folder);
    EXPECT_EQ(folder.errors, 1);
}

TEST_F(InternalStorage, createFolder_storesAnEmptyListUnderANewId_andRefusesAListedName)
{
    start();
    device();
    storeTree({{false, "1", 4}});
    PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    CAnswers made;
    m_device->createFolder("sub", root, &made);
    ASSERT_FALSE(made.folder.isNull());
    EXPECT_EQ(made.folder->getObjectId(), 10);
    EXPECT_TRUE(names(made.folder).empty());
    EXPECT_TRUE(m_dataErrors.empty());

    CAnswers again;
    m_device->createFolder("1", root, &again);
    EXPECT_EQ(again.errors, 1);
    EXPECT_EQ(m_handler->assignNewObjectId(kClass), 11);

    made = {};
    root = {};
    restartHandler();
    device();
    root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    EXPECT_EQ(names(root), (std::vector<std::string>{"1", "sub"}));
    // The class catalog's counter was stored with the folder.
    EXPECT_EQ(m_handler->assignNewObjectId(kClass), 12);
}

TEST_F(InternalStorage, filteredEntries_areNumberedWithoutGaps_andFoldersAlwaysPass)
{
    start();
    device();
    storeList(6, {});
    SDDI::CCountedParamSetRef filter(new SDDI::CCountedParamSet());
    filter->add(longParameter(kMark, 1));
    auto* factory = new PLA::CArchiveBasedDeviceNodeFactory(filter, m_device.get());
    PCC::CCatalogFolderRef folder(new PCC::CCatalogFolder("MyCombination", nullptr, factory));
    folder->setObjectId(3);
    // Every entry but "b" matches the filter.
    {
        PCC::IChildNodeFactory::Children list;
        PLA::CArchiveBasedDeviceNodeFactory creator({}, m_device.get());
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* entry = new PCC::CCatalogEntry(name, nullptr);
            entry->setProperty(longParameter(kMark, std::string(name) == "b" ? 2 : 1));
            entry->addRef();
            list.push_back(entry);
        }
        auto* sub = new PCC::CCatalogFolder("f", nullptr, new PLA::CArchiveBasedDeviceNodeFactory({}, m_device.get()));
        sub->setObjectId(6);
        sub->addRef();
        list.insert(list.begin() + 2, sub);
        PLA::CChildNodeLoader loader(list, &creator, m_device->getClassName());
        loader.setObjectId(3);
        ASSERT_TRUE(m_handler->storeObjectSync(&loader, kClass));
        for (PCC::CCatalogNode* node : list) {
            node->release();
        }
    }
    folder->getNodeFactory()->clear();
    EXPECT_EQ(names(folder), (std::vector<std::string>{"a", "f", "c", "d"}));
    std::vector<std::int32_t> indexes;
    for (const char* name : {"a", "f", "c", "d"}) {
        indexes.push_back(folder->findChild(name)->getProperty(PCC::kPropertyIndex)->getValue()->getLong());
    }
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{1, 2, 3, 4}));
}

TEST_F(InternalStorage, missingChildList_raisesOneDataErrorPerLoad_andIsLoadedAgainOnlyAfterAClear)
{
    start();
    device();
    storeList(1, {{true, "MyCombination", 3}});
    const PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    takeTrace();
    EXPECT_TRUE(names(root).empty());
    EXPECT_TRUE(names(root).empty());
    EXPECT_EQ(m_dataErrors, std::vector<std::string>{"Catalog MyCombination was not loaded"});
    EXPECT_NE(takeTrace().find("PLA/Error/Default> Catalog MyCombination was not loaded"), std::string::npos);
    root->getNodeFactory()->clear();
    EXPECT_TRUE(names(root).empty());
    EXPECT_EQ(m_dataErrors.size(), 2U);
}

TEST_F(InternalStorage, damagedChildList_refusesEveryChange_andItsStoredBytesStay)
{
    start();
    device();
    storeTree({{false, "1", 4}, {true, "sub", 6}});
    storeList(6, {});
    const PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    const PCC::CCatalogNodeRef entry = root->findChild("1");
    ASSERT_FALSE(entry.isNull());
    stopHandler();
    // Garble the records' contents after their headers.
    std::string archive = readDataFile("intern.oba");
    for (std::size_t at = archive.find("FolderEntries"); at != std::string::npos;
         at = archive.find("FolderEntries", at + 1)) {
        archive[at] = '#';
    }
    std::size_t garbled = 0;
    for (std::size_t i = 0; i < archive.size(); ++i) {
        if (archive[i] == 'C' && archive.compare(i, 7, "Catalog") == 0) {
            archive[i] = '?';
            ++garbled;
        }
    }
    ASSERT_GT(garbled, 0U);
    writeDataFile("intern.oba", archive);
    startHandler();
    const std::string before = readDataFile("intern.oba");

    auto* factory = static_cast<PLA::CInternalCatalogNodeFactory*>(root->getNodeFactory());
    factory->clear();
    takeTrace();
    EXPECT_TRUE(names(root).empty());
    EXPECT_NE(takeTrace().find("Catalog MYCOMBINATION was not loaded"), std::string::npos);

    CAnswers answers;
    m_device->createEntry("2", {}, root, &answers);
    m_device->createFolder("new", root, &answers);
    m_device->deleteEntry("1", root, &answers);
    SDDI::CCountedParamSetRef rename(new SDDI::CCountedParamSet());
    rename->add(PARI::CParameterRef(new PARI::CParameter(76, new PARI::CVariant(std::string("renamed")))));
    m_device->changeCatalogEntry(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(entry.get())), rename, false,
                                 &answers);
    EXPECT_EQ(answers.errors, 4);
    EXPECT_FALSE(factory->removeFolder("sub"));
    EXPECT_NE(takeTrace().find("refused, the catalog MYCOMBINATION was not loaded"), std::string::npos);
    EXPECT_EQ(readDataFile("intern.oba"), before);
}

TEST_F(InternalStorage, freeUserSpace_followsTheEntryBudget)
{
    start();
    struct SCase {
        std::int32_t maxEntries;
        std::int32_t entries;
        double expected;
    };
    const std::vector<SCase> cases = {
        {96, 24, 5242880.0 * 0.75},
        {-1, 24, 5242880.0},
        {0, 24, 5242880.0},
        {8, 10, 5242880.0 * -0.25},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.maxEntries);
        device("MyCombination", c.maxEntries);
        std::vector<SNode> entries;
        for (std::int32_t i = 1; i <= c.entries; ++i) {
            entries.push_back({false, std::to_string(i), static_cast<std::uint16_t>(i + 100)});
        }
        storeTree(entries);
        // The lists are in "intern.oba", which the budget does not count.
        EXPECT_DOUBLE_EQ(m_device->getFreeUserSpace(), c.expected);
    }
}

TEST_F(InternalStorage, freeUserSpace_countsPersonalFilesDesignsAndCombinations)
{
    start();
    device();
    writeSized("Personal/a.usd", 512 * 1024);
    writeSized("Personal/deep/b.txt", 512 * 1024);
    writeSized("designs/x.EXP", 1024 * 1024);
    writeSized("y.dst", 1024 * 1024);
    writeSized("notes.txt", 3 * 1024 * 1024);
    EXPECT_DOUBLE_EQ(m_device->getFreeUserSpace(), 2.0 * 1048576);
    EXPECT_DOUBLE_EQ(PLA::CFreeUserspaceCalculator::usedUserBytes(), 3.0 * 1048576);

    // Less room on the medium than in the budget: the medium decides.
    m_faults->freeSpace = 1000;
    EXPECT_DOUBLE_EQ(m_device->getFreeUserSpace(), 1000.0);
}

TEST_F(InternalStorage, limitParameter_capsTheSpaceByTheEntriesOfTheCatalog)
{
    start();
    device();
    storeTree({{false, "1", 4}, {false, "2", 5}, {false, "3", 6}, {true, "f", 7}});
    storeList(7, {{false, "4", 8}, {false, "5", 9}});
    m_device->setLimitParameterId(860);
    PARI::CCurrentValueTable::getInstance().store(longParameter(860, 10));
    EXPECT_DOUBLE_EQ(m_device->getFreeUserSpace(), 5242880.0 / 2);
    // 0 sets no limit.
    PARI::CCurrentValueTable::getInstance().store(longParameter(860, 0));
    EXPECT_DOUBLE_EQ(m_device->getFreeUserSpace(), 5242880.0);
}

TEST_F(InternalStorage, walks_skipLinksToFolders_andStopAtTheDepthLimit)
{
    start();
    writeSized("Personal/a.usd", 100);
    std::filesystem::create_symlink(std::filesystem::path(dataFile("Personal")),
                                    std::filesystem::path(dataFile("Personal/loop")));
    const PLA::CFreeUserspaceCalculator::CFSSpecificFileFilter any("a.usd");
    EXPECT_EQ(PLA::CFreeUserspaceCalculator::walk("Personal", any), 100U);

    std::string deep = "Deep";
    for (int i = 0; i < 40; ++i) {
        deep += "/d";
    }
    writeSized(deep + "/a.usd", 7);
    writeSized("Deep/a.usd", 5);
    takeTrace();
    EXPECT_EQ(PLA::CFreeUserspaceCalculator::walk("Deep", any), 5U);
    EXPECT_NE(takeTrace().find("lies deeper than 32 levels"), std::string::npos);
}
