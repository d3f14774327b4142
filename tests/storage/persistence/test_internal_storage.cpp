// The internal storage: archive-based devices whose catalogs are persistent child lists, and the user space budget.
#include "PersistenceFixture.h"

#include "PLA/CArchiveBasedDevice.h"
#include "PLA/CArchiveBasedDeviceNodeFactory.h"
#include "PLA/CArchiveBasedDeviceReader.h"
#include "PLA/CChildNodeLoader.h"
#include "PLA/CFileBasedDevice.h"
#include "PLA/CFlatDevice.h"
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

using CAnswers = persistencetest::CDeviceAnswers;

// A node of a stored child list: a folder with the id of its own list, or
// an entry with an object id (0: none).
struct SNode {
    bool folder;
    std::string name;
    // For a folder this names the child list to load, for an entry it becomes the property
    // kObjectId. A 0 is stored as a property with the value 0; an entry without the property at
    // all needs the name "noid", see storeList.
    std::uint16_t id;
};

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    // The id is cut to 16 bits, so it has to lie between 0 and 65535. The value stays a 32-bit
    // integer, which the tests read back with getLong.
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// A test calls start first, since devices are built on the running handler, then device, then
// storeTree or storeList, and opens the catalog last. Lists can be stored again at any time under
// the same id; a folder opened afterwards shows the new content.
class InternalStorage : public persistencetest::CStorageHandlerTest {
protected:
    // This has to be set in the constructor, because SetUp of the base class runs next and
    // m_faults is used directly after it.
    InternalStorage() { m_withFaults = true; }

    void SetUp() override
    {
        persistencetest::CStorageHandlerTest::SetUp();
        // Plenty of room, so the user budget decides.
        m_faults->freeSpace = 100 * 1048576;
        // The reporter is shared by all node factories, not owned by a device, and the lambda
        // captures this fixture. TearDown has to take it away again before the fixture dies.
        PLA::CInternalCatalogNodeFactory::setDataErrorReporter(
            [this](const std::string& text) { m_dataErrors.push_back(text); });
    }

    void TearDown() override
    {
        PLA::CInternalCatalogNodeFactory::setDataErrorReporter(nullptr);
        // The current value table is a singleton that outlives the test. A limit stored under 860
        // would otherwise still cap the free space in the next test of the same process.
        PARI::CCurrentValueTable::getInstance().releaseAll();
        // The device was built with a raw pointer to the handler, so it goes before the base class
        // tears the handler down.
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
        // Each call destroys the device made before, so a reference from an earlier call dangles
        // afterwards. The default of -1 for maxEntries means that no entry budget applies.
        m_device.reset(new PLA::CArchiveBasedDevice(kClass, name, 1, m_handler.get(), "", maxEntries));
        return *m_device;
    }

    // Stores the child list `listId` holding `nodes`.
    void storeList(std::uint16_t listId, const std::vector<SNode>& nodes)
    {
        // An existing device is kept, so a name or an entry budget chosen by the test survives the
        // storing. Only when there is none does this make the default one.
        PLA::CArchiveBasedDevice& owner = m_device ? *m_device : device();
        PLA::CArchiveBasedDeviceNodeFactory creator({}, &owner);
        PCC::IChildNodeFactory::Children list;
        for (const SNode& node : nodes) {
            PCC::CCatalogNode* made = nullptr;
            if (node.folder) {
                // Each folder gets a node factory of its own. The folder is stored with the id of
                // its list, not with the children, which is why storeList has to be called once
                // for each list.
                made = new PCC::CCatalogFolder(node.name, nullptr, new PLA::CArchiveBasedDeviceNodeFactory({}, &owner));
                made->setObjectId(node.id);
            } else {
                made = new PCC::CCatalogEntry(node.name, nullptr);
                // "noid" is stored without an object id.
                if (node.name != "noid") {
                    made->setProperty(longParameter(kObjectId, node.id));
                }
            }
            // The list holds raw pointers, so one reference per node is taken by hand here and
            // given back after the store.
            made->addRef();
            list.push_back(made);
        }
        PLA::CChildNodeLoader loader(list, &creator, owner.getClassName());
        // The object id of the loader decides which list is written; a list already stored under
        // it is replaced.
        loader.setObjectId(listId);
        // EXPECT and not ASSERT, because an early return would skip the releases below and leak
        // the nodes.
        EXPECT_TRUE(m_handler->storeObjectSync(&loader, kClass));
        for (PCC::CCatalogNode* node : list) {
            node->release();
        }
    }

    // The standard tree: the top list 1 holds "Buttonhole" (2) and
    // "MYCOMBINATION" (3); list 3 holds `entries`.
    void storeTree(const std::vector<SNode>& entries)
    {
        // The name in capitals is deliberate: the default device is called "MyCombination" and has
        // to find its folder all the same.
        storeList(1, {{true, "Buttonhole", 2}, {true, "MYCOMBINATION", 3}});
        // An empty list is not the same as a missing one. Without this line, loading the children
        // of "Buttonhole" would meet a missing list.
        storeList(2, {});
        storeList(3, entries);
    }

    PCC::CCatalogFolderRef open(PLA::CInternalStorage& storage)
    {
        CAnswers answers;
        storage.openCatalog(&answers);
        // This is a soft check, so a failed open still returns and gives the caller a null folder.
        // Callers that go on to use the folder assert that it is not null.
        EXPECT_EQ(answers.errors, 0);
        return answers.folder;
    }

    static std::vector<std::string> names(const PCC::CCatalogFolderRef& folder)
    {
        std::vector<std::string> result;
        // The lock has to be held while the children are walked, since the factory owns the list.
        // The names are copied, so callers can use the result without the lock. The first call on
        // a folder also makes the factory load its list.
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

    // Replaced by each call of device and dropped in TearDown before the handler.
    std::unique_ptr<PLA::CArchiveBasedDevice> m_device;
    // Filled by the reporter set in SetUp, one text per failed load; tests compare its size to
    // count the loads.
    std::vector<std::string> m_dataErrors;
};

}  // namespace

TEST_F(InternalStorage, openCatalog_answersTheTopListsFolderNamedLikeTheDeviceInAnyCase)
{
    start();
    device("SewAlphabets");
    // The entry "SewAlphabets" matches the device name exactly and comes first, but it is no
    // folder and is passed over. The folder in capitals is taken, and its id 3 leads to the list
    // with "a".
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
    // List 2 was not stored in this test. A catalog opens without its own list being there, and
    // its children are then simply none.
    EXPECT_TRUE(names(other).empty());

    // Only entries in the top list: no catalog.
    storeList(1, {{false, "SewAlphabets", 7}});
    CAnswers answers;
    // The device is the same as before, so this also shows that the top list is read again for
    // each open: the folder found earlier is no longer answered.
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
    // Folders count like entries, so 1, 2 and a folder 7 give 8. Digits at the start are enough,
    // so "12b" counts as 12 and gives 13, while "abc" counts as nothing and leaves 1. At the
    // largest 32-bit number the answer stays there and is not raised by one, which would overflow.
    const std::vector<SCase> cases = {
        {{{false, "1", 4}, {false, "2", 5}, {true, "7", 6}}, "8"},
        {{}, "1"},
        {{{false, "abc", 4}}, "1"},
        {{{false, "12b", 4}, {false, "3", 5}}, "13"},
        // A stored name may hold any digit run: the number is clamped.
        {{{false, "99999999999999999999999", 4}}, "2147483647"},
    };
    device();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.expected);
        // Each round overwrites the lists of the round before under the same ids, and the folder
        // is opened anew to see them.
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
    // The id 4 lies below 10, where new ids begin, so it cannot meet one that is handed out.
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
    // The class name and the id 0 of this object do not decide where it goes. The writer stores it
    // under the class of the device and the object id of the entry, here "MyCombination" and 10.
    CConfigObject design("whatever", 0);
    design.speed = 321;
    design.label = "zigzag";
    EXPECT_TRUE(opened.writer->write(design));

    // All references to the old folder, entry and writer are dropped before the restart, so that
    // the list and the object below can only come from storage.
    root = {};
    created = {};
    opened = {};
    restartHandler();
    // A new device is needed because the old one was built with the handler pointer from before
    // the restart.
    device();
    root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    EXPECT_EQ(names(root), (std::vector<std::string>{"1", "2"}));
    const PCC::CCatalogNodeRef listed = root->findChild("2");
    ASSERT_FALSE(listed.isNull());
    EXPECT_EQ(listed->getProperty(kObjectId)->getValue()->getLong(), 10);
    // The index is the position in the list counted from 1, so the entry added behind "1" has 2.
    // It is unrelated to the object id 10.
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
    // This replaces the empty list 2 that storeTree has just written, so that "Buttonhole" shows
    // the entry without an object id.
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
    // An entry with the object id 0 still gets a writer; the refusal comes only when something is
    // written.
    ASSERT_FALSE(opened.writer.isNull());
    CConfigObject design("whatever", 0);
    EXPECT_FALSE(opened.writer->write(design));
    // The lists went to "intern.oba", so the archive of the entries' class does not exist until a
    // first object is stored. The refused write has not even created it.
    EXPECT_FALSE(dataFileExists("MyCombination.oba"));

    // A stored entry without an object id is no object: an Error line, and
    // neither its writer nor its removal touches anything.
    PLA::CArchiveBasedDevice buttonhole(kClass, "Buttonhole", 1, m_handler.get(), "", -1);
    const PCC::CCatalogFolderRef other = open(buttonhole);
    ASSERT_FALSE(other.isNull());
    const PCC::CCatalogNodeRef noId = other->findChild("noid");
    ASSERT_FALSE(noId.isNull());
    // Taking the trace also empties it, so the search below sees only what this writer has caused.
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
    // The error alone would not show whether the list was changed first, so the name has to be
    // there still.
    EXPECT_EQ(names(other), std::vector<std::string>{"noid"});
}

TEST_F(InternalStorage, clientNames_areOnePlainName)
{
    start();
    device();
    storeTree({});
    const PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    // The empty name, the two dot names, both kinds of slash and a colon are each refused, in
    // creating an entry, creating a folder and deleting an entry alike.
    for (const char* name : {"", "..", ".", "a\\b", "a/b", "c:"}) {
        SCOPED_TRACE(name);
        takeTrace();
        // One set of answers collects all three calls of a round, and it is new for each name, so
        // the count is 3 each time and does not add up over the loop.
        CAnswers answers;
        m_device->createEntry(name, {}, root, &answers);
        m_device->createFolder(name, root, &answers);
        m_device->deleteEntry(name, root, &answers);
        EXPECT_EQ(answers.errors, 3);
        EXPECT_NE(takeTrace().find("PLA/Error"), std::string::npos);
    }
    // Refused names must not have reached the list either.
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
    // The entry was the first one created in its class and so had the id 10. Its object is looked
    // up directly by that id, past the catalog, to show that it went together with the entry.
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
    // Folder ids come from the class that keeps the child lists, entry ids from "MyCombination".
    // The two count separately, though both begin at 10.
    EXPECT_EQ(made.folder->getObjectId(), 10);
    EXPECT_TRUE(names(made.folder).empty());
    // No data error was raised while the names were read, so the empty list really is stored and
    // not just missing.
    EXPECT_TRUE(m_dataErrors.empty());

    CAnswers again;
    m_device->createFolder("1", root, &again);
    EXPECT_EQ(again.errors, 1);
    // The folder took 10 and the refused call took none. Asking here spends 11 itself, which is
    // why the same question after the restart is answered with 12.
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
    // The folder is built by hand so that the filter sits in its factory, and it points to list 3
    // through its object id. The list itself is stored below, unfiltered.
    auto* factory = new PLA::CArchiveBasedDeviceNodeFactory(filter, m_device.get());
    PCC::CCatalogFolderRef folder(new PCC::CCatalogFolder("MyCombination", nullptr, factory));
    folder->setObjectId(3);
    // Every entry but "b" matches the filter.
    {
        PCC::IChildNodeFactory::Children list;
        PLA::CArchiveBasedDeviceNodeFactory creator({}, m_device.get());
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* entry = new PCC::CCatalogEntry(name, nullptr);
            // "b" gets the mark 2 and fails the filter, the others get 1 and pass.
            entry->setProperty(longParameter(kMark, std::string(name) == "b" ? 2 : 1));
            entry->addRef();
            list.push_back(entry);
        }
        auto* sub = new PCC::CCatalogFolder("f", nullptr, new PLA::CArchiveBasedDeviceNodeFactory({}, m_device.get()));
        sub->setObjectId(6);
        sub->addRef();
        // The folder goes in at position 2, so the stored order is a, b, f, c, d. It carries no
        // mark at all, so it would drop out if the filter were applied to folders.
        list.insert(list.begin() + 2, sub);
        PLA::CChildNodeLoader loader(list, &creator, m_device->getClassName());
        loader.setObjectId(3);
        ASSERT_TRUE(m_handler->storeObjectSync(&loader, kClass));
        for (PCC::CCatalogNode* node : list) {
            node->release();
        }
    }
    // Clearing makes the factory forget what it holds, so the next access loads list 3 through the
    // filter.
    folder->getNodeFactory()->clear();
    EXPECT_EQ(names(folder), (std::vector<std::string>{"a", "f", "c", "d"}));
    std::vector<std::int32_t> indexes;
    for (const char* name : {"a", "f", "c", "d"}) {
        indexes.push_back(folder->findChild(name)->getProperty(PCC::kPropertyIndex)->getValue()->getLong());
    }
    // The numbers are given after filtering: "c" is fourth in the stored list but third in what is
    // shown. Numbering before the filter would give 1, 3, 4, 5.
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{1, 2, 3, 4}));
}

// A missing list of a folder whose class keeps objects is made again from
// them (one Warning); one that nothing can rebuild (no class of its name)
// shows no children and raises one data error per load.
TEST_F(InternalStorage, missingChildList_isRebuiltFromItsClass_orRaisesOneDataErrorPerLoad)
{
    start();
    device();
    // Neither list 3 nor list 5 is stored. The first folder bears the name of a class in the
    // catalog, the second does not.
    storeList(1, {{true, "MyCombination", 3}, {true, "Nowhere", 5}});
    // The object is stored straight into the class, without a catalog entry. It is all that the
    // rebuild has to go by, so the entry's name is made from the class and the id:
    // "MyCombination12.xml".
    CConfigObject stored("MyCombination", 12);
    ASSERT_TRUE(m_handler->storeObjectSync(&stored, "MyCombination"));
    const PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    takeTrace();
    EXPECT_EQ(names(root), std::vector<std::string>{"MyCombination12.xml"});
    EXPECT_TRUE(m_dataErrors.empty());
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("PLA/Warning/Default> Catalog MyCombination could not be read; it is rebuilt from the "
                         "objects of the class MyCombination in MyCombination.oba: 1 entries, 0 folders"),
              std::string::npos)
        << trace;
    CAnswers created;
    // A rebuilt list counts as loaded, so it takes changes again, unlike the one that could not be
    // rebuilt.
    m_device->createEntry("2", {}, root, &created);
    EXPECT_FALSE(created.entry.isNull());

    const PCC::CCatalogFolderRef nowhere = open(device("Nowhere"));
    ASSERT_FALSE(nowhere.isNull());
    takeTrace();
    EXPECT_TRUE(names(nowhere).empty());
    // The second look must not report again: a failed load is remembered until the factory is
    // cleared. That is why clear below brings the count to 2.
    EXPECT_TRUE(names(nowhere).empty());
    EXPECT_EQ(m_dataErrors, std::vector<std::string>{"Catalog Nowhere was not loaded"});
    EXPECT_NE(takeTrace().find("PLA/Error/Default> Catalog Nowhere was not loaded"), std::string::npos);
    nowhere->getNodeFactory()->clear();
    EXPECT_TRUE(names(nowhere).empty());
    EXPECT_EQ(m_dataErrors.size(), 2U);
}

TEST_F(InternalStorage, damagedChildList_thatCannotBeRebuilt_refusesEveryChange_andItsStoredBytesStay)
{
    start();
    // No class is called "Nowhere", so nothing can rebuild the list once it is damaged.
    device("Nowhere");
    storeList(1, {{true, "Buttonhole", 2}, {true, "NOWHERE", 3}});
    storeList(2, {});
    storeList(3, {{false, "1", 4}, {true, "sub", 6}});
    storeList(6, {});
    // The archive is edited on disk, so the handler must not be running while that happens.
    stopHandler();
    // The class name of the element "sub" in list 3 becomes one nobody makes.
    std::string archive = readDataFile("intern.oba");
    const std::size_t sub = archive.find("sub");
    ASSERT_NE(sub, std::string::npos);
    // The class name of an element stands before its own name, so the search runs backwards from
    // "sub" to the nearest one. Overwriting a single character keeps all lengths and offsets in
    // the archive as they were.
    const std::size_t className = archive.rfind("CatalogFolder", sub);
    ASSERT_NE(className, std::string::npos);
    archive[className] = '?';
    writeDataFile("intern.oba", archive);
    startHandler();
    device("Nowhere");
    // Read after the start, so that only what the calls below do to the file can make a
    // difference.
    const std::string before = readDataFile("intern.oba");

    const PCC::CCatalogFolderRef root = open(*m_device);
    ASSERT_FALSE(root.isNull());
    takeTrace();
    // One unreadable element fails the whole list: the entry "1", which is undamaged, is not shown
    // either. Showing part of it would risk storing the shortened list over the full one.
    EXPECT_TRUE(names(root).empty());
    EXPECT_NE(takeTrace().find("PLA/Error/Default> Catalog NOWHERE was not loaded"), std::string::npos);
    EXPECT_EQ(m_dataErrors, std::vector<std::string>{"Catalog NOWHERE was not loaded"});

    // A node of the list as a client kept it from before the damage.
    auto* stale = new PCC::CCatalogEntry("1", root.get());
    const PCC::CCatalogEntryRef entry(stale);
    // The raw pointer stays usable because the reference above keeps the entry alive. With the id
    // 4 it looks like the stored entry "1", so the refusal cannot be put down to a missing object
    // id.
    stale->setProperty(longParameter(kObjectId, 4));

    CAnswers answers;
    m_device->createEntry("2", {}, root, &answers);
    m_device->createFolder("new", root, &answers);
    m_device->deleteEntry("1", root, &answers);
    SDDI::CCountedParamSetRef rename(new SDDI::CCountedParamSet());
    // Parameter 76 carries the new name in a change of an entry.
    rename->add(PARI::CParameterRef(new PARI::CParameter(76, new PARI::CVariant(std::string("renamed")))));
    m_device->changeCatalogEntry(entry, rename, false, &answers);
    // One error for each of the four calls: create entry, create folder, delete entry, rename.
    EXPECT_EQ(answers.errors, 4);
    // The factory refuses by itself too, when it is called without the device in between.
    EXPECT_FALSE(root->getNodeFactory()->removeFolder("sub"));
    EXPECT_NE(takeTrace().find("refused, the catalog NOWHERE was not loaded"), std::string::npos);
    // The archive is compared as a whole, so a change to another list in it would also be noticed.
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
    // The share of free entries is applied to the whole space of 5242880 bytes: 96 allowed and 24
    // used leave 72 / 96 = 0.75. With 8 allowed and 10 used it is (8 - 10) / 8 = -0.25, so an
    // overfull catalog gives a negative space and is not cut off at 0. Both -1 and 0 mean no
    // budget, which also avoids a division by 0.
    const std::vector<SCase> cases = {
        {96, 24, 5242880.0 * 0.75},
        {-1, 24, 5242880.0},
        {0, 24, 5242880.0},
        {8, 10, 5242880.0 * -0.25},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.maxEntries);
        // The device comes before storeTree, because storeList would otherwise make a default one
        // without the entry budget.
        device("MyCombination", c.maxEntries);
        std::vector<SNode> entries;
        for (std::int32_t i = 1; i <= c.entries; ++i) {
            // The cast is needed because a braced initializer does not allow narrowing from int.
            // The ids begin at 101.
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
    // Below "Personal" each file counts, whatever its extension and depth: twice 512 KiB.
    // Elsewhere the design files count, with the extension in either case: 1 MiB each for "x.EXP"
    // and "y.dst". The 3 MiB of "notes.txt" do not. That makes 3 MiB used, and 2 of the 5 are
    // left.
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
    // Here the entries in subfolders count and the folder itself does not: 3 in the root and 2 in
    // "f" make 5. With a limit of 10, half the space is left.
    storeTree({{false, "1", 4}, {false, "2", 5}, {false, "3", 6}, {true, "f", 7}});
    storeList(7, {{false, "4", 8}, {false, "5", 9}});
    m_device->setLimitParameterId(860);
    // The limit is looked up in the current value table when the space is asked for, so storing
    // another value takes effect on the same device at once.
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
    // The link points back to the folder that holds it. Following it would count the 100 bytes
    // again at each turn.
    std::filesystem::create_symlink(std::filesystem::path(dataFile("Personal")),
                                    std::filesystem::path(dataFile("Personal/loop")));
    const PLA::CFreeUserspaceCalculator::CFSSpecificFileFilter any("a.usd");
    EXPECT_EQ(PLA::CFreeUserspaceCalculator::walk("Personal", any), 100U);

    std::string deep = "Deep";
    // The file of 7 bytes ends up 40 folders below "Deep", beyond the limit of 32. It is left out
    // with a trace line, and the walk still counts the 5 bytes at the top.
    for (int i = 0; i < 40; ++i) {
        deep += "/d";
    }
    writeSized(deep + "/a.usd", 7);
    writeSized("Deep/a.usd", 5);
    takeTrace();
    EXPECT_EQ(PLA::CFreeUserspaceCalculator::walk("Deep", any), 5U);
    EXPECT_NE(takeTrace().find("lies deeper than 32 levels"), std::string::npos);
}

namespace {

// A file-based device "MyDesign" below the folder "P" of the data directory,
// its lists in the same tree as the archive-based devices'.
class FileBasedStorage : public InternalStorage {
protected:
    PLA::CFileBasedDevice& fileDevice(std::int32_t maxEntries = -1)
    {
        // As with device, each call destroys the file device made before. The files lie below "P",
        // and the empty string leaves unique names without a suffix.
        m_files.reset(new PLA::CFileBasedDevice(kClass, "MyDesign", 1, m_handler.get(), "P", "", maxEntries));
        return *m_files;
    }

    void storeDesigns(const std::vector<SNode>& entries)
    {
        // The lists are written through an archive-based device, which storeList needs as the
        // owner of the nodes. The file device reads the same lists from the same class.
        device();
        storeList(1, {{true, "MyDesign", 3}});
        storeList(3, entries);
        // The entries are only listed; no file is written for them. The folder has to be there for
        // tests that put files into it.
        std::filesystem::create_directories(dataFile("P/MyDesign"));
    }

    void TearDown() override
    {
        // The file device holds the raw handler pointer too, so it goes before the base class ends
        // the handler.
        m_files.reset();
        InternalStorage::TearDown();
    }

    std::unique_ptr<PLA::CFileBasedDevice> m_files;
};

}  // namespace

TEST_F(FileBasedStorage, makeUniqueName_numbersAfterTheFolderName)
{
    start();
    // A number counts only behind the folder's own name, so the 7 of "other7" is ignored and 12 is
    // the largest. An archive-based device looks at leading digits instead.
    storeDesigns({{false, "MyDesign1", 4}, {false, "MyDesign12", 5}, {false, "other7", 6}});
    const PCC::CCatalogFolderRef root = open(fileDevice());
    ASSERT_FALSE(root.isNull());
    CAnswers answers;
    m_files->makeUniqueName(PCC::CCatalogNodeRef(root.get()), &answers);
    EXPECT_EQ(answers.name, "MyDesign13");

    // The suffix is put behind the number. It is no condition for counting: the listed names have
    // none and still lead to 13.
    PLA::CFileBasedDevice suffixed(kClass, "MyDesign", 1, m_handler.get(), "P", ".exp", -1);
    CAnswers withSuffix;
    suffixed.makeUniqueName(PCC::CCatalogNodeRef(root.get()), &withSuffix);
    EXPECT_EQ(withSuffix.name, "MyDesign13.exp");
}

TEST_F(FileBasedStorage, entryFile_liesBelowTheDevicePathAndTheFolders_andAnEepromNamedEntryLeavesTheImageAlone)
{
    start();
    storeDesigns({});
    // Files with the same names as the entries lie directly in the data directory. They show
    // whether an entry's path is built with the device path and folder or from its bare name.
    writeDataFile("EEPROM", "image bytes");
    writeDataFile("MyDesign1.exp", "loose file");
    const PCC::CCatalogFolderRef root = open(fileDevice());
    ASSERT_FALSE(root.isNull());
    for (const char* name : {"MyDesign1.exp", "EEPROM"}) {
        SCOPED_TRACE(name);
        CAnswers created;
        m_files->createEntry(name, {}, root, &created);
        ASSERT_FALSE(created.entry.isNull());
        CAnswers opened;
        m_files->openWriter(created.entry, &opened);
        ASSERT_FALSE(opened.writer.isNull());
        EXPECT_STREQ(opened.writer->getClassName(), "FILE_BASESD_DEVICE_WRITER");
        // The object is written with the id 3 and read back into one with the id 0. The entry
        // alone decides which file is used.
        CConfigObject design("CFG", 3);
        design.speed = 77;
        design.label = name;
        ASSERT_TRUE(opened.writer->write(design));
        EXPECT_TRUE(dataFileExists(std::string("P/MyDesign/") + name));

        CAnswers reading;
        m_files->openReader(created.entry, &reading);
        ASSERT_FALSE(reading.reader.isNull());
        CConfigObject read("CFG", 0);
        EXPECT_TRUE(reading.reader->read(read));
        EXPECT_EQ(read.speed, 77);
        EXPECT_EQ(read.label, name);
    }
    EXPECT_EQ(readDataFile("EEPROM"), "image bytes");
    EXPECT_EQ(readDataFile("MyDesign1.exp"), "loose file");

    // Deleting an entry deletes its file there, and only that one.
    CAnswers deleted;
    m_files->deleteEntry("EEPROM", root, &deleted);
    EXPECT_EQ(deleted.successes, 1);
    EXPECT_FALSE(dataFileExists("P/MyDesign/EEPROM"));
    EXPECT_EQ(readDataFile("EEPROM"), "image bytes");
    EXPECT_EQ(names(root), std::vector<std::string>{"MyDesign1.exp"});
}

TEST_F(FileBasedStorage, removingAnEntryWithoutFile_tracesTheFailure_andStillDropsTheEntry)
{
    start();
    // Both entries are listed, but neither has a file on disk.
    storeDesigns({{false, "gone.exp", 4}, {false, "kept.exp", 5}});
    const PCC::CCatalogFolderRef root = open(fileDevice());
    ASSERT_FALSE(root.isNull());
    takeTrace();
    CAnswers deleted;
    m_files->deleteEntry("gone.exp", root, &deleted);
    // A file that cannot be removed is no reason to refuse: the entry goes and the answer is a
    // success, so the trace line is the only sign. Otherwise an entry whose file is lost could not
    // be deleted.
    EXPECT_EQ(deleted.successes, 1);
    EXPECT_NE(takeTrace().find("CFileBasedDeviceNodeFactory::removeEntry: gone.exp failed"), std::string::npos);
    EXPECT_EQ(names(root), std::vector<std::string>{"kept.exp"});
}

TEST_F(FileBasedStorage, rename_takesTheFileAlong_andARefusedFileKeepsTheName)
{
    start();
    storeDesigns({{false, "a.exp", 4}, {false, "b.exp", 5}});
    writeDataFile("P/MyDesign/a.exp", "design a");
    writeDataFile("P/MyDesign/b.exp", "design b");
    // This file is not in the list, so the clash cannot be found by comparing entry names, only on
    // disk.
    writeDataFile("P/MyDesign/taken.exp", "in the way");
    const PCC::CCatalogFolderRef root = open(fileDevice());
    ASSERT_FALSE(root.isNull());
    struct SCase {
        const char* from;
        const char* to;
        bool renamed;
    };
    for (const SCase& c : {SCase{"a.exp", "c.exp", true}, SCase{"b.exp", "taken.exp", false}}) {
        SCOPED_TRACE(c.from);
        const PCC::CCatalogNodeRef node = root->findChild(c.from);
        ASSERT_FALSE(node.isNull());
        SDDI::CCountedParamSetRef rename(new SDDI::CCountedParamSet());
        rename->add(PARI::CParameterRef(new PARI::CParameter(76, new PARI::CVariant(std::string(c.to)))));
        CAnswers answers;
        m_files->changeCatalogEntry(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(node.get())), rename, false,
                                    &answers);
        // The refused rename must change neither side: the file "b.exp" stays in place, and the
        // list still has "b.exp" and not "taken.exp".
        EXPECT_EQ(answers.errors, c.renamed ? 0 : 1);
        EXPECT_EQ(dataFileExists(std::string("P/MyDesign/") + c.from), !c.renamed);
        // Without clearing, findChild could answer from the nodes in memory. The checks below are
        // about the stored list.
        root->getNodeFactory()->clear();
        EXPECT_EQ(root->findChild(c.to).isNull(), !c.renamed || std::string(c.to) == "taken.exp");
        EXPECT_EQ(root->findChild(c.from).isNull(), c.renamed);
    }
    EXPECT_EQ(readDataFile("P/MyDesign/c.exp"), "design a");
    EXPECT_EQ(readDataFile("P/MyDesign/taken.exp"), "in the way");
}

TEST_F(FileBasedStorage, openCatalogPF_filtersEveryFolder_andCreateFolderMakesTheDiskFolder)
{
    start();
    device();
    storeList(1, {{true, "MyDesign", 3}});
    std::filesystem::create_directories(dataFile("P/MyDesign"));
    {
        PCC::IChildNodeFactory::Children list;
        PLA::CArchiveBasedDeviceNodeFactory creator({}, m_device.get());
        for (const char* name : {"a", "b", "c", "d"}) {
            auto* entry = new PCC::CCatalogEntry(name, nullptr);
            // "b" alone gets a mark that differs from the filter set up below.
            entry->setProperty(longParameter(kMark, std::string(name) == "b" ? 2 : 1));
            entry->addRef();
            list.push_back(entry);
        }
        PLA::CChildNodeLoader loader(list, &creator, m_device->getClassName());
        loader.setObjectId(3);
        ASSERT_TRUE(m_handler->storeObjectSync(&loader, kClass));
        for (PCC::CCatalogNode* node : list) {
            node->release();
        }
    }
    fileDevice();
    PARI::CReadParamSet filter;
    filter.addParameter(longParameter(kMark, 1));
    CAnswers answers;
    // The filter is given at opening and goes into the folder's factory, so "b" is missing and the
    // rest are numbered 1 to 3 without a gap.
    m_files->openCatalogPF(&filter, &answers);
    ASSERT_FALSE(answers.folder.isNull());
    EXPECT_EQ(names(answers.folder), (std::vector<std::string>{"a", "c", "d"}));
    std::vector<std::int32_t> indexes;
    for (const char* name : {"a", "c", "d"}) {
        indexes.push_back(answers.folder->findChild(name)->getProperty(PCC::kPropertyIndex)->getValue()->getLong());
    }
    EXPECT_EQ(indexes, (std::vector<std::int32_t>{1, 2, 3}));

    CAnswers made;
    m_files->createFolder("Sub", answers.folder, &made);
    ASSERT_FALSE(made.folder.isNull());
    EXPECT_TRUE(std::filesystem::is_directory(dataFile("P/MyDesign/Sub")));
    CAnswers removed;
    // Unlike the archive-based device, this one deletes folders, and the folder on disk goes with
    // the list entry.
    m_files->deleteFolder("Sub", answers.folder, &removed);
    EXPECT_EQ(removed.successes, 1);
    EXPECT_FALSE(std::filesystem::exists(dataFile("P/MyDesign/Sub")));
}

TEST_F(FileBasedStorage, freeUserSpace_countsTheRootsDirectChildren)
{
    start();
    storeDesigns({{false, "1", 4}, {true, "f", 5}});
    storeList(5, {{false, "2", 6}, {false, "3", 7}});
    // This device counts the direct children of its root, folders included: "1" and "f" make 2 of
    // 4, so half is left. The two entries inside "f" do not count; with them the space would be
    // smaller.
    EXPECT_DOUBLE_EQ(fileDevice(4).getFreeUserSpace(), 5242880.0 / 2);
}

TEST_F(InternalStorage, flatDevice_listsTheSourcesEntriesDepthFirst_andReadsThemThroughTheSource)
{
    start();
    device();
    // The folder stands before the entry, so depth first gives "b" and "c" from inside it and then
    // "a". The folder itself does not appear in the flat list.
    storeTree({{true, "sub", 6}, {false, "a", 4}});
    storeList(6, {{false, "b", 7}, {false, "c", 8}});
    // "a" holds an object.
    {
        const PCC::CCatalogFolderRef source = open(*m_device);
        ASSERT_FALSE(source.isNull());
        const PCC::CCatalogNodeRef a = source->findChild("a");
        ASSERT_FALSE(a.isNull());
        CAnswers opened;
        m_device->openWriter(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(a.get())), &opened);
        CConfigObject design("whatever", 0);
        design.label = "the a";
        ASSERT_TRUE(opened.writer->write(design));
    }

    PLA::CFlatDevice flat(kClass, "AllStitches", 1, m_device.get(), "");
    // This object collects the refusals of the whole test, beginning with the reader for a null
    // entry, while the successful calls use their own.
    CAnswers refused;
    CAnswers opened;
    flat.openReader(PCC::CCatalogEntryRef(), &refused);
    EXPECT_EQ(refused.errors, 1);
    flat.openCatalog(&opened);
    ASSERT_FALSE(opened.folder.isNull());
    EXPECT_EQ(opened.folder->getNodeName(), "AllStitches");
    EXPECT_EQ(names(opened.folder), (std::vector<std::string>{"b", "c", "a"}));
    std::vector<std::uint16_t> ids;
    for (const char* name : {"b", "c", "a"}) {
        ids.push_back(opened.folder->findChild(name)->getObjectId());
    }
    // The nodes get their position from 0 as object id. This is not the property kObjectId, which
    // still holds the id from the source.
    EXPECT_EQ(ids, (std::vector<std::uint16_t>{0, 1, 2}));
    // The source's properties come along.
    EXPECT_EQ(opened.folder->findChild("a")->getProperty(kObjectId)->getValue()->getLong(), 4);

    const PCC::CCatalogNodeRef flatA = opened.folder->findChild("a");
    const PCC::CCatalogEntryRef entry(static_cast<PCC::CCatalogEntry*>(flatA.get()));
    CAnswers reading;
    // The entry belongs to the flat list, but its copied property kObjectId is 4, and with that
    // the source device finds the object written above.
    flat.openReader(entry, &reading);
    ASSERT_FALSE(reading.reader.isNull());
    CConfigObject read("whatever", 0);
    EXPECT_TRUE(reading.reader->read(read));
    EXPECT_EQ(read.label, "the a");

    flat.createEntry("x", {}, opened.folder, &refused);
    flat.createFolder("x", opened.folder, &refused);
    flat.deleteEntry("a", opened.folder, &refused);
    flat.deleteFolder("a", opened.folder, &refused);
    flat.openWriter(entry, &refused);
    flat.makeUniqueName(PCC::CCatalogNodeRef(opened.folder.get()), &refused);
    // Six refused calls here and the reader for the null entry above make 7.
    EXPECT_EQ(refused.errors, 7);
    EXPECT_TRUE(refused.writer.isNull());
    // The flat device stores nothing itself, so it answers with the space of its source.
    EXPECT_EQ(flat.getFreeUserSpace(), m_device->getFreeUserSpace());
}
