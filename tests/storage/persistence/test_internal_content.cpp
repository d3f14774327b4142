// What the internal devices keep of a client's file: its bytes exactly on every kind, its size in the listing, and
// catalogs, archives and the class catalog that are repaired when they cannot be read.
#include "InternalDevicesFixture.h"

#include "PLA/CFlashFileArchive.h"
#include "PLA/CRawRecords.h"
#include "FSAI/SystemFiles.h"
#include "PARI/CVariant.h"
#include "SDDI/IRawContent.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <map>
#include <string>
#include <vector>

using CAnswers = persistencetest::CDeviceAnswers;

namespace {

// The property id under which an entry carries its object id. An entry need not have it, so the
// archive cut test asks hasProperty() before reading it.
constexpr std::int32_t kObjectId = 45;
// Relative to the data folder, which is how dataFileExists() and writeDataFile() take their names.
constexpr const char* kDesignFolder = "EBY_DATA/INTERN_EBY_DESIGNS/EmbroideryUserDesigns/MyDesign";

// A client's file as the host stores it: the bytes themselves.
class CRawFile final : public SERI::IComplexType, public SDDI::IRawContent {
public:
    CRawFile() = default;
    // Takes the string by value and moves it in, so a caller that passes a temporary does not pay
    // for a second copy of several megabytes.
    explicit CRawFile(std::string bytes) : m_bytes(std::move(bytes)) {}
    const char* getClassName() const override { return "CRawFile"; }
    // Describes no members: the content travels through rawBytes() instead, so nothing of it would
    // show up in a described form.
    void describe(SERI::ISerContext& /*context*/) override {}
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}
    // The reference is writable because both directions use it. store() hands a writer an object
    // that is already filled; load() hands a reader an empty one and finds the bytes in it
    // afterwards, which can only have come in through this reference.
    std::string& rawBytes() override { return m_bytes; }

private:
    std::string m_bytes;
};

std::string pattern(std::size_t size, int seed)
{
    std::string bytes(size, '\0');
    for (std::size_t i = 0; i < size; ++i) {
        // The factor 7 gives a run that repeats after 256 bytes, and i >> 11 adds one for each
        // 2048 byte block, so neighbouring blocks differ. With seed 0, byte 0 is 0 and byte 2048
        // is 1 (2048 * 7 is a multiple of 256). The seed shifts the whole run by 13, so files with
        // seeds 0 to 15 already differ in their first byte.
        bytes[i] = static_cast<char>((i * 7 + static_cast<std::size_t>(seed) * 13 + (i >> 11)) & 0xFF);
    }
    return bytes;
}

// Fails the test with a short text rather than megabytes of bytes.
void expectSameBytes(const std::string& actual, const std::string& expected, const std::string& what)
{
    // Checked on its own so that a truncated or padded file is reported with both lengths; the
    // comparison below only says that something differs.
    EXPECT_EQ(actual.size(), expected.size()) << what;
    EXPECT_TRUE(actual == expected) << what << ": the bytes differ";
}

// Adds the client's side to the fixture: store() and load() go through the catalog as a host does,
// open() giving the root, the device giving the entry and then a writer or reader. Outcomes arrive
// in a CAnswers object, so a refused request shows as a null reference in it and the helpers turn
// that into false.
class InternalContent : public persistencetest::CInternalDevicesTest {
protected:
    PCC::CCatalogEntryRef entryOf(const PCC::CCatalogFolderRef& folder, const std::string& name)
    {
        // A null folder and a missing name both end as a null child, so callers may pass the
        // result of open() unchecked.
        const PCC::CCatalogNodeRef child = folder.isNull() ? PCC::CCatalogNodeRef() : folder->findChild(name);
        // A subfolder of that name also gives a null entry. This check is what makes the
        // static_cast below valid.
        if (child.isNull() || !child->isEntry()) {
            return {};
        }
        return PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(child.get()));
    }

    // Creates the entry `name` in the device's root and writes `bytes` into it.
    bool store(const std::string& device, const std::string& name, const std::string& bytes)
    {
        const PCC::CCatalogFolderRef root = open(device);
        // Creating and opening get separate answer objects, so the writer that is checked below
        // belongs to this entry and not to an earlier request.
        CAnswers created;
        deviceNamed(device).createEntry(name.c_str(), SDDI::CCountedParamSetRef(new SDDI::CCountedParamSet()), root,
                                        &created);
        if (created.entry.isNull()) {
            return false;
        }
        CAnswers opened;
        deviceNamed(device).openWriter(created.entry, &opened);
        CRawFile file(bytes);
        // False can also mean that the entry was created but no writer came or the write failed;
        // the entry is not taken back here.
        return !opened.writer.isNull() && opened.writer->write(file);
    }

    // The bytes of the entry `name` of the device's root, and its listed size.
    bool load(const std::string& device, const std::string& name, std::string& bytes, std::int32_t* size = nullptr)
    {
        // The entry is looked up anew through the root for every call, so a load after a rebuild
        // or restart sees the current child list.
        const PCC::CCatalogEntryRef entry = entryOf(open(device), name);
        if (entry.isNull()) {
            return false;
        }
        // Set before the content is read, so the listed size is filled in even when the read then
        // fails and load() returns false.
        if (size != nullptr) {
            *size = entry->getSize();
        }
        CAnswers opened;
        deviceNamed(device).openReader(entry, &opened);
        CRawFile file;
        if (opened.reader.isNull() || !opened.reader->read(file)) {
            return false;
        }
        // Reached only after a successful read; on failure the caller's string keeps what it had.
        // The archive cut test relies on this when it tries a second name with the same string.
        bytes = file.rawBytes();
        return true;
    }

    // The names of the device's root's children.
    std::vector<std::string> namesIn(const std::string& device)
    {
        std::vector<std::string> names;
        const PCC::CCatalogFolderRef root = open(device);
        if (root.isNull()) {
            return names;
        }
        // The child list is shared with the device, so its lock is held while the list is walked.
        // The names are copied, so the result stays usable after the lock is gone.
        BTI::CMutexGuard guard(root->getNodeFactory()->getLock());
        for (const PCC::CCatalogNode* child : root->getNodeFactory()->getChildren()) {
            names.push_back(child->getNodeName());
        }
        // Sorted by bytes, so tests can compare whole lists without depending on the order in
        // which the folder keeps its children.
        std::sort(names.begin(), names.end());
        return names;
    }

    std::size_t countInTrace(const std::string& trace, const std::string& part)
    {
        std::size_t count = 0;
        // The search goes on one character after the last hit, so overlapping hits count too: "aa"
        // is found twice in "aaa".
        for (std::size_t at = trace.find(part); at != std::string::npos; at = trace.find(part, at + 1)) {
            ++count;
        }
        return count;
    }
};

// A device and a file name it accepts. The name's ending matters, since a device can refuse files
// it would not list; the storing test puts a digit in front, as in 0ROSE.BIN and 1ROSE.BIN.
struct SDevice {
    const char* device;
    const char* name;
};

// Every device a host can store to, one of each kind and layout.
const std::vector<SDevice> kStoringDevices = {
    {"Personal", "PERSONAL5.USD"},      {"PersonalBinary", "PERSONAL6.USD"},
    {"MyCombination", "ROSE.BIN"},      {"Utility", "ROSE.BIN"},
    {"MyDesign", "ROSE.EXP"},           {"Motifs", "ROSE.EXP"},
    {"EmbroideryTestDesigns", "T.EXP"}, {"OverlockStitches", "O.BIN"},
};

}  // namespace

TEST_F(InternalContent, aHostsFile_isStoredAndLoadedExactly_onEveryDevice_andAcrossARestart)
{
    copyShippedData();
    startHandler();
    mount();
    // One small file and one of 4194309 bytes. The odd five bytes keep the big one from ending on
    // a round block size, so a lost or padded tail changes the length.
    const std::vector<std::size_t> sizes{2048, 4 * 1024 * 1024 + 5};
    std::map<std::string, std::string> stored;
    for (const SDevice& target : kStoringDevices) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            const std::string name = std::to_string(s) + target.name;
            const std::string what = std::string(target.device) + "/" + name;
            SCOPED_TRACE(what);
            // The number of files stored so far serves as the seed, 0 to 15 over the eight devices
            // and two sizes. A device that returned another file's bytes would therefore fail the
            // comparison.
            const std::string bytes = pattern(sizes[s], static_cast<int>(stored.size()));
            ASSERT_TRUE(store(target.device, name, bytes));
            std::string back;
            // Starts at -1, which no stored file can list, so a size that was not filled in cannot
            // pass.
            std::int32_t size = -1;
            ASSERT_TRUE(load(target.device, name, back, &size));
            expectSameBytes(back, bytes, what);
            EXPECT_EQ(size, static_cast<std::int32_t>(sizes[s]));
            // Kept under "device/name", because two devices may use the same file name, as
            // MyDesign and Motifs do. The checks after the restart compare with these copies.
            stored[what] = bytes;
        }
    }
    // The flat view reads what its source holds, sizes included.
    std::string flat;
    std::int32_t flatSize = -1;
    ASSERT_TRUE(load("OverlockStitchesFlat", "0O.BIN", flat, &flatSize));
    expectSameBytes(flat, stored["OverlockStitches/0O.BIN"], "flat");
    EXPECT_EQ(flatSize, 2048);

    // Up to here a file could have come from memory; after the remount it has to come from what
    // was written.
    remount();
    for (const SDevice& target : kStoringDevices) {
        for (std::size_t s = 0; s < sizes.size(); ++s) {
            const std::string name = std::to_string(s) + target.name;
            const std::string what = std::string(target.device) + "/" + name;
            SCOPED_TRACE(what);
            std::string back;
            ASSERT_TRUE(load(target.device, name, back));
            expectSameBytes(back, stored[what], what);
            // Deleted as soon as it has been compared, so that the archives can be searched for
            // leftovers at the end.
            CAnswers deleted;
            deviceNamed(target.device).deleteEntry(name.c_str(), open(target.device), &deleted);
            EXPECT_EQ(deleted.successes, 1);
            EXPECT_TRUE(entryOf(open(target.device), name).isNull());
        }
    }
    EXPECT_TRUE(m_dataErrors.empty());
    // The entry is gone from the listing, and its file has to be gone from the disk as well.
    EXPECT_FALSE(dataFileExists(std::string(kDesignFolder) + "/1ROSE.EXP"));
    // The chunks of the big files went with them.
    stopHandler();
    // The archives are opened directly from here on, which is why the handler is stopped first: it
    // no longer works on the same files.
    for (const char* archiveName : {"MyCombination.oba", "SewStitches.oba"}) {
        PLA::CFlashFileArchive archive(archiveName);
        std::uint16_t objectId = 0;
        std::uint16_t classId = 0;
        // Walks the objects of the archive one by one; both numbers are filled in by each call,
        // and false ends the walk. An empty archive skips the loop.
        for (bool more = archive.getFirstObjectId(objectId, classId); more;
             more = archive.getNextObjectId(objectId, classId)) {
            EXPECT_NE(classId, PLA::CRawRecords::kChunkClassId) << archiveName << " object " << objectId;
        }
    }
}

TEST_F(InternalContent, shippedUtilityEntries_listTheSizeOfTheirFiles_andLoadAsThem_withoutBeingImported)
{
    copyShippedData();
    startHandler();
    mount();
    const std::vector<std::string> names = namesIn("Utility");
    ASSERT_EQ(names.size(), 9U);
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const std::string file = readDataFile(name);
        // Without this, an unreadable file would compare equal to an entry that loads as empty.
        ASSERT_FALSE(file.empty());
        std::string bytes;
        std::int32_t size = -1;
        ASSERT_TRUE(load("Utility", name, bytes, &size));
        EXPECT_EQ(size, static_cast<std::int32_t>(file.size()));
        EXPECT_EQ(bytes, file);
        EXPECT_TRUE(dataFileExists(name)) << "a raw read imports nothing";
    }
}

TEST_F(InternalContent, shippedStitchEntries_carryTheirNumberObjectIdAndFamily_andLoadAsTheirFiles)
{
    // What the first entries of one device must show. The three lists run in parallel: place i in
    // each describes the same entry.
    struct Case {
        const char* device;
        std::vector<std::string> names;
        std::vector<std::int32_t> numbers;
        std::vector<std::string> families;
        // Listed in combination mode (116 true); a buttonhole is not.
        bool combinable;
    };
    // The sewing screens look stitches up by number: the first entries of the practical stitches and the
    // buttonholes, as the stitch definitions give them.
    const Case cases[] = {
        {"Practical",
         {"Practical1.xml", "Practical2.xml", "Practical3.xml"},
         {1, 2, 3},
         {"Straight", "Zigzag", "Straight"},
         true},
        {"Buttonhole", {"Buttonhole1.xml", "Buttonhole2.xml"}, {51, 52}, {"Buttonhole", "RoundedButtonhole"}, false},
    };
    copyShippedData();
    startHandler();
    mount();
    for (const Case& c : cases) {
        SCOPED_TRACE(c.device);
        const std::vector<std::string> names = namesIn(c.device);
        for (const std::string& name : c.names) {
            EXPECT_NE(std::find(names.begin(), names.end(), name), names.end()) << name;
        }
        const PCC::CCatalogFolderRef root = open(c.device);
        ASSERT_FALSE(root.isNull());
        // Held to the end of this pass, since the nodes are used through plain pointers into the
        // list. Loading is left to a second loop, where this guard has been released.
        BTI::CMutexGuard guard(root->getNodeFactory()->getLock());
        const auto& children = root->getNodeFactory()->getChildren();
        // Makes the indexing below valid; the device may list more entries than the case names.
        ASSERT_GE(children.size(), c.names.size());
        for (std::size_t index = 0; index < c.names.size(); ++index) {
            // Taken by position in the folder's own order, not sorted as in namesIn(), so this
            // also checks that the listing begins with these entries.
            const PCC::CCatalogNode* const node = children[index];
            SCOPED_TRACE(node->getNodeName());
            for (const std::int32_t id : {43, 45, 202}) {
                EXPECT_TRUE(PARI::isParameterValueSet(node->getProperty(id))) << id;
            }
            EXPECT_EQ(node->getProperty(43)->getValue()->getLong(), c.numbers[index]);
            // Object ids count from 1 on each device, apart from the stitch number: the first
            // buttonhole has number 51 and object id 1.
            EXPECT_EQ(node->getProperty(45)->getValue()->getLong(), static_cast<std::int32_t>(index) + 1);
            ASSERT_TRUE(node->getProperty(202)->getValue()->isString());
            EXPECT_EQ(node->getProperty(202)->getValue()->getString(), c.families[index]);
            const PARI::CParameterRef combinable = node->getProperty(116);
            // An entry without the property counts as not combinable, the same as one that holds
            // false. The first half of the condition also keeps an unset parameter from being
            // asked for its value.
            EXPECT_EQ(PARI::isParameterValueSet(combinable) && combinable->getValue()->getBool(), c.combinable);
        }
    }
    for (const Case& c : cases) {
        for (const std::string& name : c.names) {
            SCOPED_TRACE(name);
            std::string bytes;
            ASSERT_TRUE(load(c.device, name, bytes, nullptr));
            EXPECT_EQ(bytes, readDataFile(name));
        }
    }
}

TEST_F(InternalContent, aFolderDevice_refusesAFileItsListingWouldNotShow)
{
    copyShippedData();
    startHandler();
    mount();
    CAnswers created;
    deviceNamed("Personal")
        .createEntry("ROSE.EXP", SDDI::CCountedParamSetRef(new SDDI::CCountedParamSet()), open("Personal"), &created);
    // The refusal has to reach the client as exactly one error, with no entry beside it.
    EXPECT_EQ(created.errors, 1);
    EXPECT_TRUE(created.entry.isNull());
    // The device must refuse before it writes anything, so no side file for the entry may be left
    // in the folder.
    EXPECT_FALSE(dataFileExists("Personal/.ROSE.meta"));
    EXPECT_NE(takeTrace().find("createEntry ROSE.EXP refused, the device takes no such file"), std::string::npos);
}

// A child list that cannot be read is made again from what lies beside it:
// a file-based folder from its folder on the disk, an archive-based one from
// its class's objects, a top list from the device table. One Warning names
// it, and the folder takes new entries at once.
TEST_F(InternalContent, aLostOrDamagedChildList_isRebuilt_withOneWarning_andStoresWorkAtOnce)
{
    // One child list to lose: listClass and listId name the object that holds it, and damaged
    // chooses between overwriting it with text and deleting it.
    struct SCase {
        const char* what;
        const char* device;
        const char* listClass;
        std::uint16_t listId;
        bool damaged;  // else deleted
        // The names expected after the rebuild, in the order of storing. A list rebuilt from its
        // class's objects no longer knows the client's names, so A.EXP and B.EXP return as
        // MyCombination1.xml and MyCombination2.xml. When a top list is lost, the folder's own
        // list survives and the names stay.
        std::vector<std::string> listed;
    };
    const std::vector<SCase> cases = {
        {"a design folder's list, deleted", "MyDesign", "INTERN_EBY_DESIGNS", 7, false, {"A.EXP", "B.EXP"}},
        {"a design folder's list, damaged", "MyDesign", "INTERN_EBY_DESIGNS", 7, true, {"A.EXP", "B.EXP"}},
        {"the designs' top list", "MyDesign", "INTERN_EBY_DESIGNS", 3, false, {"A.EXP", "B.EXP"}},
        {"a sewing folder's list",
         "MyCombination",
         "INTERN_SEW_STITCHES",
         8,
         true,
         {"MyCombination1.xml", "MyCombination2.xml"}},
        {"the sewing top list", "MyCombination", "INTERN_SEW_STITCHES", 2, false, {"A.EXP", "B.EXP"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        // Every case starts from fresh data. The devices are released before the handler they work
        // with is stopped, and the files are replaced only after that.
        m_devices.reset();
        stopHandler();
        deleteDataFiles();
        copyShippedData();
        startHandler();
        mount();
        ASSERT_TRUE(store(c.device, "A.EXP", "first"));
        ASSERT_TRUE(store(c.device, "B.EXP", "second"));
        // Another folder, remembered so that a rebuild which disturbs its neighbours is noticed.
        const std::vector<std::string> before = namesIn("Utility");
        if (c.damaged) {
            // The archive is written behind the handler's back, so the handler must be down
            // meanwhile and is started again to meet the damaged object.
            m_devices.reset();
            stopHandler();
            // Compared as std::string, because == on two const char* would compare addresses and
            // not text.
            const std::string archiveName =
                std::string(c.listClass) == "INTERN_EBY_DESIGNS" ? "EbyDesigns.oba" : "SewStitches.oba";
            const std::uint16_t classId = std::string(c.listClass) == "INTERN_EBY_DESIGNS" ? 111 : 110;
            PLA::CFlashFileArchive archive(archiveName);
            ASSERT_TRUE(archive.writeObject(classId, c.listId, "not a child list"));
            startHandler();
            mount();
        } else {
            // Here the handler and the devices stay up, so the loss is met in a running system and
            // not after a start.
            ASSERT_TRUE(m_handler->deleteObjectSync(c.listClass, c.listId));
        }
        // Drops the messages so far. The one Warning counted below must therefore come from
        // opening the folder in namesIn().
        takeTrace();

        EXPECT_EQ(namesIn(c.device), c.listed);
        const std::string trace = takeTrace();
        EXPECT_EQ(countInTrace(trace, "PLA/Warning/Default> Catalog "), 1U) << trace;
        EXPECT_NE(trace.find("could not be read; it is rebuilt from"), std::string::npos) << trace;
        EXPECT_EQ(trace.find("was not loaded"), std::string::npos) << trace;
        EXPECT_TRUE(m_dataErrors.empty());
        for (std::size_t i = 0; i < c.listed.size(); ++i) {
            std::string bytes;
            ASSERT_TRUE(load(c.device, c.listed[i], bytes)) << c.listed[i];
            // Holds because the entries were stored in this order: the first listed name, original
            // or rebuilt, has to lead to A.EXP's bytes.
            EXPECT_EQ(bytes, i == 0 ? "first" : "second");
        }
        ASSERT_TRUE(store(c.device, "C.EXP", "third"));
        std::string third;
        ASSERT_TRUE(load(c.device, "C.EXP", third));
        EXPECT_EQ(third, "third");
        // The other folders of the tree are where they were.
        EXPECT_EQ(namesIn("Utility"), before);
        remount();
        EXPECT_EQ(countInTrace(takeTrace(), "rebuilt"), 0U);
        EXPECT_TRUE(load(c.device, "C.EXP", third));
    }
}

// The crash-and-cut test: each internal archive cut at a record boundary and
// in the middle of a record. After the restart every object still in the
// archive is listed and loads, every design file on the disk too, and a new
// store works.
TEST_F(InternalContent, anArchiveCutAtARecordBoundaryOrInARecord_keepsWhatIsLeft_andTakesNewStores)
{
    // What was stored and where. objectId stays 0 for an entry without the property, which does no
    // harm for MyDesign since its files are expected whatever was cut.
    struct SStored {
        std::string device;
        std::string name;
        std::string bytes;
        std::uint16_t objectId{0};
    };
    for (const char* archiveName : {"SewStitches.oba", "EbyDesigns.oba", "MyCombination.oba"}) {
        for (const bool inRecord : {false, true}) {
            SCOPED_TRACE(std::string(archiveName) + (inRecord ? " cut in a record" : " cut at a record boundary"));
            m_devices.reset();
            stopHandler();
            deleteDataFiles();
            copyShippedData();
            startHandler();
            mount();
            std::vector<SStored> stored;
            for (const char* device : {"MyCombination", "Utility", "MyDesign"}) {
                for (int i = 0; i < 3; ++i) {
                    // The sizes are 300, 1000 and 1700 bytes.
                    SStored item{device, "F" + std::to_string(i) + ".EXP", pattern(300 + 700 * i, i), 0};
                    ASSERT_TRUE(store(device, item.name, item.bytes));
                    const PCC::CCatalogEntryRef entry = entryOf(open(device), item.name);
                    ASSERT_FALSE(entry.isNull());
                    if (entry->hasProperty(kObjectId)) {
                        item.objectId =
                            static_cast<std::uint16_t>(entry->getProperty(kObjectId)->getValue()->getLong());
                    }
                    stored.push_back(item);
                }
            }
            // The cut is made on closed archives, after everything stored has been written.
            m_devices.reset();
            stopHandler();

            // The boundaries of the records, from their headers.
            const std::string file = readDataFile(archiveName);
            std::vector<std::size_t> boundaries;
            // Goes from header to header while a whole one of 8 bytes is left. The length counts
            // the header and stands low byte first: bytes 2C 01 00 give 300, so the next record
            // starts 300 bytes on. A length of 0 moves on by 8, or the loop would stay in place.
            for (std::size_t at = 0; at + 8 <= file.size();) {
                boundaries.push_back(at);
                const std::uint32_t length = static_cast<unsigned char>(file[at + 4]) |
                                             (static_cast<unsigned char>(file[at + 5]) << 8) |
                                             (static_cast<unsigned char>(file[at + 6]) << 16);
                at += length == 0 ? 8 : length;
            }
            // With two records, the middle one is the second, so at least one whole record stays
            // in front of the cut.
            ASSERT_GE(boundaries.size(), 2U);
            const std::size_t cutRecord = boundaries[boundaries.size() / 2];
            // The last record has no successor, so it ends with the file.
            const std::size_t nextRecord =
                boundaries.size() / 2 + 1 < boundaries.size() ? boundaries[boundaries.size() / 2 + 1] : file.size();
            // For a record from 1000 to 1300, the cut falls at 1000 or at 1150.
            const std::size_t cut = inRecord ? cutRecord + (nextRecord - cutRecord) / 2 : cutRecord;
            std::filesystem::resize_file(dataFile(archiveName), cut);
            // What is left of each class's objects.
            std::map<std::pair<std::uint16_t, std::uint16_t>, bool> left;
            {
                PLA::CFlashFileArchive archive(archiveName);
                std::uint16_t objectId = 0;
                std::uint16_t classId = 0;
                for (bool more = archive.getFirstObjectId(objectId, classId); more;
                     more = archive.getNextObjectId(objectId, classId)) {
                    left[{classId, objectId}] = true;
                }
            }
            startHandler();
            mount();
            for (const SStored& item : stored) {
                SCOPED_TRACE(item.device + "/" + item.name);
                const bool onDisk = item.device == "MyDesign";
                const std::uint16_t classId = item.device == "MyCombination" ? 117 : 119;
                // An object must survive if its archive was not the one cut. With
                // MyCombination.oba cut, a Utility object gives true != false and is kept; a
                // MyCombination object gives true != true and has to be found in what is left.
                // With SewStitches.oba cut it is the other way round.
                const bool kept = onDisk || std::string(archiveName) == "EbyDesigns.oba" ||
                                  (std::string(archiveName) == "MyCombination.oba") != (classId == 117) ||
                                  left.count({classId, item.objectId}) != 0;
                if (!kept) {
                    continue;
                }
                // Listed under its name, or, rebuilt from its class, under its object.
                std::string bytes;
                const bool byName = load(item.device, item.name, bytes);
                // A rebuilt list names an entry by device and object number, so object 2 of
                // MyCombination is tried as MyCombination2.xml.
                const bool byObject =
                    byName || load(item.device, item.device + std::to_string(item.objectId) + ".xml", bytes);
                EXPECT_TRUE(byObject) << "not listed";
                EXPECT_EQ(bytes, item.bytes);
            }
            for (const char* device : {"MyCombination", "Utility", "MyDesign"}) {
                EXPECT_TRUE(store(device, "NEW.EXP", "new")) << device;
                std::string bytes;
                EXPECT_TRUE(load(device, "NEW.EXP", bytes)) << device;
                EXPECT_EQ(bytes, "new") << device;
            }
            // The streamed part is evaluated only when the check fails, so front() is not called
            // on an empty list.
            EXPECT_TRUE(m_dataErrors.empty()) << m_dataErrors.front();
            // Emptied so that errors of this cut are not reported again for the next one.
            m_dataErrors.clear();
        }
    }
}

// Where the record of the class catalog (class 1, object 1) starts in the
// bytes of its archive: records are a class and an object number (16 bits
// each) and their whole length (32 bits), little-endian, one after the other.
std::size_t catalogRecordOffset(const std::string& archive)
{
    const auto byte = [&](std::size_t at) {
        // The step through unsigned char matters where char is signed: a byte of F0 would
        // otherwise fill the upper bits and spoil the number it is joined into.
        return static_cast<std::uint32_t>(static_cast<unsigned char>(archive[at]));
    };
    std::size_t at = 0;
    while (at + 8 <= archive.size()) {
        const std::uint32_t classId = byte(at) | byte(at + 1) << 8;
        const std::uint32_t objectId = byte(at + 2) | byte(at + 3) << 8;
        const std::uint32_t length = byte(at + 4) | byte(at + 5) << 8 | byte(at + 6) << 16 | byte(at + 7) << 24;
        if (classId == 1 && objectId == 1) {
            return at;
        }
        // A record cannot be shorter than its own header. Stopping here also keeps a length of 0
        // from looping for ever.
        if (length < 8) {
            break;
        }
        at += length;
    }
    // The size of the archive stands for "not found"; the caller's range check then fails and
    // nothing is changed.
    return archive.size();
}

TEST_F(InternalContent, aDamagedClassCatalog_isReadAgainFromItsKeptSource_andHandsOutNoIdInUse)
{
    const std::vector<std::pair<const char*, bool>> cases{{"cut in half", true}, {"bytes flipped", false}};
    for (const auto& [what, cut] : cases) {
        SCOPED_TRACE(what);
        m_devices.reset();
        stopHandler();
        deleteDataFiles();
        copyShippedData();
        startHandler();
        EXPECT_FALSE(dataFileExists("SimulatorVelmoraQ71_V38.01.40_1.xml"));
        // The rebuild has only this kept copy to read from, so the rest of the test makes no sense
        // without it.
        ASSERT_TRUE(dataFileExists(PLA::CStorageHandler::kCatalogSourceName));
        mount();
        for (int i = 0; i < 3; ++i) {
            ASSERT_TRUE(store("MyCombination", "C" + std::to_string(i), "combination"));
        }
        // Stitch settings kept under the id of a personal entry (a file, not an object).
        persistencetest::CConfigObject settings("PropertyStream", 40);
        ASSERT_TRUE(m_handler->storeObjectSync(&settings, "PropertyStream"));
        m_devices.reset();
        stopHandler();

        std::string catalog = readDataFile("ClassCatalog.oba");
        ASSERT_GT(catalog.size(), 64U);
        if (cut) {
            catalog.resize(catalog.size() / 2);
        } else {
            // Inside the catalog's own record (class 1, object 1): a catalog
            // that outgrew its first place leaves a freed record before it.
            const std::size_t record = catalogRecordOffset(catalog);
            ASSERT_LT(record + 56, catalog.size());
            // Sixteen bytes beyond the 8 byte header are inverted, so the record still has its
            // numbers and length while its content is wrong. Inverting changes a byte whatever it
            // held.
            for (std::size_t at = record + 40; at < record + 56; ++at) {
                catalog[at] = static_cast<char>(~catalog[at]);
            }
        }
        writeDataFile("ClassCatalog.oba", catalog);
        takeTrace();
        startHandler();
        const std::string trace = takeTrace();
        EXPECT_NE(trace.find("PLA/Warning/Default> CStorageHandler: the class catalog in ClassCatalog.oba could not be "
                             "read; it is rebuilt from ClassCatalogSource.xml"),
                  std::string::npos)
            << trace;
        EXPECT_TRUE(m_handler->isPersistentClass("Utility"));
        // Three combinations were stored, so a counter that began again at 1 would give a new
        // object the id of an existing one.
        EXPECT_GT(m_handler->assignNewObjectId("MyCombination"), 3);
        EXPECT_GT(m_handler->assignNewObjectId("Personal"), 40);
        mount();
        // The extra parentheses keep the macro from splitting the braced list at its commas.
        EXPECT_EQ(namesIn("MyCombination"), (std::vector<std::string>{"C0", "C1", "C2"}));
        // Stored again: the next start reads it from its archive.
        remount();
        EXPECT_EQ(takeTrace().find("rebuilt"), std::string::npos);
    }
}

TEST_F(InternalContent, theStart_removesWhatInterruptedWritesLeft_beside_theArchivesAndInTheFolders)
{
    copyShippedData();
    // These end in ".tmp." and six letters or digits. In the data folder itself the name before
    // that ends in .oba, even with something in front as in xxEbyDesigns.oba; inside a device's
    // folder it is an ordinary file.
    const std::vector<std::string> stale{
        "SewStitches.oba.tmp.aB3dE5",
        "xxEbyDesigns.oba.tmp.Q1w2E3",
        "ClassCatalog.oba.tmp.zzzzzz",
        "Personal/PERSONAL1.USD.tmp.abc123",
        std::string(kDesignFolder) + "/K0276.EXP.tmp.No4G99",
    };
    // Near misses: two have six characters but belong to no archive in the data folder, and the
    // other two have a suffix of eight and of two characters.
    const std::vector<std::string> kept{
        "notes.txt.tmp.abc123",
        "Personal/a.tmp.toolong1",
        std::string(kDesignFolder) + "/b.tmp.ab",
        "EEPROM.tmp.k1Ll3d",
    };
    for (const std::string& name : stale) {
        writeDataFile(name, "left by a killed write");
    }
    for (const std::string& name : kept) {
        writeDataFile(name, "not ours");
    }
    startHandler();
    mount();
    for (const std::string& name : stale) {
        EXPECT_FALSE(dataFileExists(name)) << name;
    }
    for (const std::string& name : kept) {
        EXPECT_TRUE(dataFileExists(name)) << name;
    }
}

TEST_F(InternalContent, theCatalogArchivesAndTheCatalogsSource_areSystemFiles_whileTheHandlerKeepsThem)
{
    copyShippedData();
    startHandler();
    // The spelling of a path must not matter: letter case, a drive, a leading "./" and a detour
    // through "..", which makes the last name ParameterSets.oba in the data folder.
    for (const char* name :
         {"ClassCatalog.oba", "classcatalog.OBA", "V:\\SewStitches.oba", "./EbyDesigns.oba", "MyCombination.oba",
          "ClassCatalogSource.xml", "SimulatorVelmoraQ71_V38.01.40_1.xml", "Personal\\..\\ParameterSets.oba"}) {
        EXPECT_TRUE(FSAI::isSystemFile(name)) << name;
    }
    // The same file name in another folder or above the data folder does not count, nor does an
    // archive's name without its ending.
    for (const char* name : {"PC_CARD\\ClassCatalog.oba", "SewStitches", "Utility31.xml", "..\\ClassCatalog.oba"}) {
        EXPECT_FALSE(FSAI::isSystemFile(name)) << name;
    }
    stopHandler();
    // The answer depends on the running handler, so the same name is an ordinary file once it has
    // stopped.
    EXPECT_FALSE(FSAI::isSystemFile("ClassCatalog.oba"));
}
