// The folder devices on a data directory of the test's own: what each lists, the side files, creating, deleting,
// renaming, readers and writers, and the names from clients that never leave the device's folder.
#include "CDeviceTestDoubles.h"
#include "PersistenceFixture.h"

#include "SDD/CCatalogEntryFinder.h"
#include "SDD/CFSEbyFileFilter.h"
#include "SDD/CFSExternalSewFileFilter.h"
#include "SDD/CFSFileFilter.h"
#include "SDD/CFSSewFileFilter.h"
#include "SDD/CFolderListing.h"
#include "SDD/CSideFilePropertyLoader.h"
#include "SDDWin32/CWin32FsDevice.h"
#include "PCC/CCatalogEntry.h"
#include "PCC/CCatalogFolder.h"
#include "PARI/CRwParamSet.h"
#include "PARI/CVariant.h"
#include "TCSI/ModuleChannels.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace devicetest {
namespace {

using Names = std::vector<std::string>;

// Keeps the last answer of a folder device, which answers before it returns.
class CAnswer : public SDDI::ILogicDeviceClientCB {
public:
    // Leaves the answer alone, so a change notice that arrives together with an answer cannot
    // overwrite the one a test is about to check.
    void logicDeviceCatalogChanged(const PCC::CCatalogFolderRef& /*folder*/) override {}
    void logicDeviceError() override { answer = "error"; }
    void logicDeviceReceiveEntry(const PCC::CCatalogEntryRef& received) override
    {
        // Each answer sets the text and at most one of the other fields. Those of earlier answers
        // keep their values, so a test that reuses one object must check the text before it trusts
        // a field.
        answer = "entry";
        entry = received;
    }
    void logicDeviceReceiveEntryName(const std::string& received) override
    {
        answer = "name";
        name = received;
    }
    void logicDeviceReceiveFolder(const PCC::CCatalogFolderRef& received) override
    {
        answer = "folder";
        folder = received;
    }
    void logicDeviceReceiveReader(const SDDI::CDeviceCatalogReaderRef& received) override
    {
        answer = "reader";
        reader = received;
    }
    void logicDeviceReceiveWriter(const SDDI::CDeviceCatalogWriterRef& received) override
    {
        answer = "writer";
        writer = received;
    }
    void logicDeviceSuccess() override { answer = "success"; }

    // Empty until a callback with an answer has come, so a request that gives no answer matches
    // none of the expected words.
    std::string answer;
    PCC::CCatalogEntryRef entry;
    PCC::CCatalogFolderRef folder;
    std::string name;
    SDDI::CDeviceCatalogReaderRef reader;
    SDDI::CDeviceCatalogWriterRef writer;
};

// Fixture with the device folders in place and helpers that turn catalogs into plain names and
// entries. The tests create their own devices, mostly after they have put their files into the
// folders.
class FolderDevices : public persistencetest::CDataDirectoryTest {
protected:
    void SetUp() override
    {
        CDataDirectoryTest::SetUp();
        // The folders must exist before makeDevice runs, because a device created over a missing
        // folder writes a trace line and answers openCatalog with an error. Backup therefore shows
        // up in each listing of PC_CARD.
        for (const char* folder : {"PC_CARD/Backup", "EBY_PC_CARD", "SEW_PC_CARD"}) {
            storagetest::makeFolder(dataFile(folder));
        }
        TCSI::Channel::SDDWin32.setCurrentLevel(TCSI::kWarning);
    }

    // Writes a file of the data directory, making its folders first.
    void putFile(const std::string& name, const std::string& bytes) const
    {
        // Takes the folders from the name itself: "PC_CARD/Full/a.txt" first makes PC_CARD/Full. A
        // test can thus build a tree by naming its files, and needs makeFolder only for folders
        // that stay empty.
        storagetest::makeFolder(std::filesystem::path(dataFile(name)).parent_path().string());
        writeDataFile(name, bytes);
    }

    // Chooses the filter by the exact device name, and "PC_CARD/Backup" falls through to the plain
    // filter like "PC_CARD". The device takes over the filter, and the returned reference keeps
    // the device alive.
    static SDDI::ILogicDeviceProviderRef makeDevice(const std::string& name)
    {
        std::unique_ptr<SDD::CFSFileFilter> filter;
        if (name == "EBY_PC_CARD") {
            filter = std::make_unique<SDD::CFSEbyFileFilter>();
        } else if (name == "SEW_PC_CARD") {
            filter = std::make_unique<SDD::CFSExternalSewFileFilter>();
        } else {
            filter = std::make_unique<SDD::CFSFileFilter>();
        }
        return SDDI::ILogicDeviceProviderRef(new SDDWin32::CWin32FsDevice(name, std::move(filter)));
    }

    // The answer object lives on this stack frame, so this works only with a device that answers
    // before openCatalog returns. An error is reported as a failed expectation, but the test goes
    // on with a null folder.
    static PCC::CCatalogFolderRef openCatalog(SDDI::ILogicDeviceProvider& device)
    {
        CAnswer answer;
        device.openCatalog(&answer);
        EXPECT_EQ(answer.answer, "folder");
        return answer.folder;
    }

    // Sorts by property 76, the one the tests use for a node's name. The order ignores case:
    // "old.pes" comes before "Sub", although a plain byte comparison would put the capital S
    // first. A null folder gives an empty list, so a failed open shows up as a difference in
    // names.
    static Names namesIn(const PCC::CCatalogFolderRef& folder)
    {
        std::vector<PCC::CCatalogNodeRef> children;
        if (!folder.isNull()) {
            folder->getSortedChildren(76, true, children);
        }
        return namesOf(children);
    }

    // Gives null for a missing name and also for a folder of that name, since the cast is valid
    // only for a node that says it is an entry. The folder passed in must not be null.
    static PCC::CCatalogEntryRef entryOf(const PCC::CCatalogFolderRef& folder, const std::string& name)
    {
        const PCC::CCatalogNodeRef node = folder->findChild(name);
        return PCC::CCatalogEntryRef(node.isNull() || !node->isEntry() ? nullptr
                                                                       : static_cast<PCC::CCatalogEntry*>(node.get()));
    }
};

TEST_F(FolderDevices, eachDeviceListsTheKindsOfFilesItsFilterTakes)
{
    // The names are chosen against the filters: "Design.EXP" needs a comparison without case,
    // "Design.exp.txt" contains the ending but does not end with it, and "d.pes" is refused in
    // SEW_PC_CARD although "old.pes" is taken in EBY_PC_CARD.
    for (const char* file : {"PC_CARD/notes.txt", "PC_CARD/Backup/notes.txt", "EBY_PC_CARD/Design.EXP",
                             "EBY_PC_CARD/Design.exp.txt", "EBY_PC_CARD/notes.txt", "EBY_PC_CARD/old.pes",
                             "SEW_PC_CARD/a.usd", "SEW_PC_CARD/b.exp", "SEW_PC_CARD/c.dst", "SEW_PC_CARD/d.pes"}) {
        putFile(file, "x");
    }
    // A folder with no matching ending: it is expected in the listing, so the filter must not be
    // applied to folders.
    storagetest::makeFolder(dataFile("EBY_PC_CARD/Sub"));
    struct SCase {
        const char* device;
        Names listed;
    };
    const SCase cases[] = {
        {"PC_CARD", {"Backup", "notes.txt"}},
        {"PC_CARD/Backup", {"notes.txt"}},
        {"EBY_PC_CARD", {"Design.EXP", "old.pes", "Sub"}},
        {"SEW_PC_CARD", {"a.usd", "b.exp", "c.dst"}},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.device);
        const SDDI::ILogicDeviceProviderRef device = makeDevice(c.device);
        const PCC::CCatalogFolderRef root = openCatalog(*device);
        ASSERT_FALSE(root.isNull());
        // The root has this name for each device, even for PC_CARD/Backup, which is itself a
        // folder inside another device's folder.
        EXPECT_EQ(root->getNodeName(), "\\");
        EXPECT_TRUE(root->getNodeFactory()->isFileSystemFolder());
        EXPECT_EQ(namesIn(root), c.listed);
    }
}

TEST_F(FolderDevices, filters_matchEndingsWithoutRegardToCase_andGiveTheEndingOfNewNames)
{
    struct SCase {
        const char* name;
        bool all;
        bool sew;
        bool eby;
        bool externalSew;
    };
    // The last rows fix the limits of the match: ".usd" consists of nothing but the ending and is
    // taken, "exp" lacks the dot and is refused, and in "Design.exp.bak" just the last ending
    // counts. The plain filter takes all seven names.
    const SCase cases[] = {
        {"Design.EXP", true, false, true, true}, {"a.Usd", true, true, false, true},
        {".usd", true, true, false, true},       {"x.dst", true, false, true, true},
        {"x.jef", true, false, true, false},     {"Design.exp.bak", true, false, false, false},
        {"exp", true, false, false, false},
    };
    const SDD::CFSFileFilter all;
    const SDD::CFSSewFileFilter sew;
    const SDD::CFSEbyFileFilter eby;
    const SDD::CFSExternalSewFileFilter externalSew;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(all.isValid(c.name, nullptr), c.all);
        EXPECT_EQ(sew.isValid(c.name, nullptr), c.sew);
        EXPECT_EQ(eby.isValid(c.name, nullptr), c.eby);
        EXPECT_EQ(externalSew.isValid(c.name, nullptr), c.externalSew);
    }
    // A filter may accept several endings but gives a single one for new names. The external
    // sewing filter takes .usd, .exp and .dst and still answers .usd, while the plain filter adds
    // nothing.
    EXPECT_EQ(all.getFileExtension(), "");
    EXPECT_EQ(sew.getFileExtension(), ".usd");
    EXPECT_EQ(eby.getFileExtension(), ".exp");
    EXPECT_EQ(externalSew.getFileExtension(), ".usd");
}

TEST_F(FolderDevices, designsGetTheirInfSideFileAsColourInformation)
{
    putFile("EBY_PC_CARD/Design.exp", "design");
    putFile("EBY_PC_CARD/Design.inf", "colours");
    putFile("EBY_PC_CARD/Stitch.dst", "dst");
    // The side file differs from its design in the case of both base name and ending. On a file
    // system that keeps case apart it is found only if the device compares the names itself
    // instead of opening "Stitch.inf".
    putFile("EBY_PC_CARD/stitch.INF", "dst colours");
    putFile("EBY_PC_CARD/Lone.exp", "lone");
    const SDDI::ILogicDeviceProviderRef device = makeDevice("EBY_PC_CARD");
    const PCC::CCatalogFolderRef root = openCatalog(*device);
    struct SCase {
        const char* entry;
        const char* colours;
    };
    // Through the device a .dst design gets its colours too, whereas the loader used directly in
    // the next test gives "Motif.dst" nothing. A design without a side file has no property at
    // all, not an empty one.
    for (const SCase& c :
         {SCase{"Design.exp", "colours"}, SCase{"Stitch.dst", "dst colours"}, SCase{"Lone.exp", nullptr}}) {
        SCOPED_TRACE(c.entry);
        const PCC::CCatalogEntryRef entry = entryOf(root, c.entry);
        ASSERT_FALSE(entry.isNull());
        const PARI::CParameterRef colours = entry->getProperty(79);
        if (c.colours == nullptr) {
            EXPECT_TRUE(colours.isNull());
        } else {
            ASSERT_FALSE(colours.isNull());
            const BTI::CByteArray& bytes = colours->getValue()->getByteArray();
            // The property holds the raw bytes of the side file with no closing zero, so the text
            // has to be built with its length.
            EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()), c.colours);
        }
    }
    // The size is that of the design file by itself: "design" has six bytes, and the seven of
    // "colours" are not added.
    EXPECT_EQ(entryOf(root, "Design.exp")->getSize(), 6);
}

TEST_F(FolderDevices, sideFileLoader_previewFirstOfBmpPngGif_infOnlyForExp)
{
    for (const char* file : {"Motifs/Motif.exp", "Motifs/Motif.dst", "Motifs/Motif.png", "Motifs/Motif.gif",
                             "Motifs/Motif.inf", "Motifs/.exp"}) {
        // Each file contains its own name, so the loaded text tells which file was read. With a
        // .png and a .gif both present, a wrong order of preference would show up as the bytes of
        // the .gif.
        putFile(file, std::string("bytes of ") + file);
    }
    struct SCase {
        const char* name;
        const char* preview;
        const char* colours;
    };
    // The preview is the bytes of the image with its kind in front, hence "png" directly before
    // "bytes of". "Motif.usd" and "Motif" exist neither on disk nor in the listing and still get a
    // preview, because the loader works from the base name and does not need the design file
    // itself.
    const SCase cases[] = {
        {"Motif.exp", "pngbytes of Motifs/Motif.png", "bytes of Motifs/Motif.inf"},
        {"Motif.dst", nullptr, nullptr},
        {"Motif.usd", "pngbytes of Motifs/Motif.png", nullptr},
        {"Motif", "pngbytes of Motifs/Motif.png", nullptr},
        {".exp", nullptr, nullptr},  // four characters: no extension, base ".exp"
    };
    // Holds the same six names that are on disk. The loader can look for side files in a listing
    // or do without one, and both ways must give the same properties for each case.
    SDD::CFolderListing listing;
    for (const char* name : {"Motif.exp", "Motif.dst", "Motif.png", "Motif.gif", "Motif.inf", ".exp"}) {
        listing.add(name);
    }
    for (const bool withListing : {false, true}) {
        for (const SCase& c : cases) {
            SCOPED_TRACE(std::string(c.name) + (withListing ? " listed" : ""));
            PARI::CRwParamSet properties;
            SDD::CSideFilePropertyLoader loader(c.name, "Motifs", &properties, FSAI::getFileAccessFactory(),
                                                withListing ? &listing : nullptr);
            // The constructor does the whole loading, so the properties can be read right after it
            // and no further call is needed.
            EXPECT_TRUE(loader.isDone());
            // Gives "(none)" for a missing property, which keeps it apart from one that is present
            // with no bytes.
            const auto text = [&properties](std::int32_t id) -> std::string {
                const PARI::CParameter* parameter = properties.find(id);
                if (parameter == nullptr) {
                    return "(none)";
                }
                const BTI::CByteArray& bytes = parameter->getValue()->getByteArray();
                return std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize());
            };
            EXPECT_EQ(text(44), c.preview != nullptr ? c.preview : "(none)");
            EXPECT_EQ(text(79), c.colours != nullptr ? c.colours : "(none)");
        }
    }
    // Motif.inf exists and would fill property 79, as the first case above shows. The value put in
    // beforehand must survive, so a caller can supply a property and keep the loader from
    // replacing it.
    PARI::CRwParamSet kept;
    kept.insertParameter(stringParameter(79, "mine"));
    SDD::CSideFilePropertyLoader loader("Motif.exp", "Motifs", &kept, FSAI::getFileAccessFactory());
    EXPECT_EQ(kept.find(79)->getValue()->getString(), "mine") << "a property the set has is not read again";
}

TEST_F(FolderDevices, finder_takesBothSeparators_comparesNamesExactly)
{
    putFile("PC_CARD/Folder/Sub/Design.exp", "x");
    const SDDI::ILogicDeviceProviderRef device = makeDevice("PC_CARD");
    const PCC::CCatalogFolderRef root = openCatalog(*device);
    struct SCase {
        const char* path;
        const char* folder;
        const char* entry;
    };
    // A path to an entry returns a null folder and leaves the entry in the finder, while a path to
    // a folder returns the folder and leaves no entry. The empty path means the start folder.
    // Names are compared with case, unlike the endings in the file filters.
    const SCase cases[] = {
        {"Folder\\Sub\\Design.exp", nullptr, "Design.exp"},
        {"Folder/Sub\\Design.exp", nullptr, "Design.exp"},
        {"folder\\sub\\design.exp", nullptr, nullptr},
        {"Folder\\Sub", "Sub", nullptr},
        {"", "\\", nullptr},
        {"Folder\\Missing", nullptr, nullptr},
    };
    // One finder serves all cases, so each search must clear the result of the one before. The
    // lower-case path follows two hits and would still show "Design.exp" if the found entry were
    // kept.
    SDD::CCatalogEntryFinder finder;
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.path);
        const PCC::CCatalogFolderRef folder = finder.find(root, c.path);
        EXPECT_EQ(folder.isNull() ? std::string("(null)") : folder->getNodeName(),
                  c.folder != nullptr ? c.folder : "(null)");
        EXPECT_EQ(finder.getFoundEntry().isNull() ? std::string("(null)") : finder.getFoundEntry()->getNodeName(),
                  c.entry != nullptr ? c.entry : "(null)");
    }
    finder.find(root, "Folder/Sub/Design.exp");
    // Three after seven searches with the same finder: the list starts afresh each time. The entry
    // is not part of it, so Sub comes first.
    ASSERT_EQ(finder.getVisitedFolders().size(), 3U) << "from the deepest folder up to the start folder";
    EXPECT_EQ(finder.getVisitedFolders()[0]->getNodeName(), "Sub");
    EXPECT_EQ(finder.getVisitedFolders()[1]->getNodeName(), "Folder");
    EXPECT_EQ(finder.getVisitedFolders()[2]->getNodeName(), "\\");
}

TEST_F(FolderDevices, createEntryMakesNoFile_theWriterDoes_andTheReaderReadsItBack)
{
    const SDDI::ILogicDeviceProviderRef device = makeDevice("PC_CARD");
    const PCC::CCatalogFolderRef root = openCatalog(*device);
    CAnswer folder;
    device->createFolder("Sub", root, &folder);
    ASSERT_EQ(folder.answer, "folder");
    EXPECT_TRUE(std::filesystem::is_directory(dataFile("PC_CARD/Sub")));

    for (const char* name : {"Config.cfg", "Sewing.usd"}) {
        SCOPED_TRACE(name);
        CAnswer created;
        // The null parameter set is allowed and means no further properties. The entry exists in
        // the catalog from here on, while the file appears with the write below, so code that
        // creates an entry must not expect a file yet.
        device->createEntry(name, SDDI::CCountedParamSetRef(), folder.folder, &created);
        ASSERT_EQ(created.answer, "entry");
        EXPECT_FALSE(dataFileExists(std::string("PC_CARD/Sub/") + name));

        CAnswer writer;
        device->openWriter(created.entry, &writer);
        ASSERT_EQ(writer.answer, "writer");
        persistencetest::CConfigObject written("CFG", 3);
        written.speed = 850;
        written.label = "fast";
        EXPECT_TRUE(writer.writer->write(written));
        ASSERT_TRUE(dataFileExists(std::string("PC_CARD/Sub/") + name));

        CAnswer reader;
        device->openReader(created.entry, &reader);
        ASSERT_EQ(reader.answer, "reader");
        // Starts with values other than those written, so that speed 850 and label "fast" can come
        // only from the file.
        persistencetest::CConfigObject read("CFG", 0);
        EXPECT_TRUE(reader.reader->read(read));
        EXPECT_EQ(read.speed, 850);
        EXPECT_EQ(read.label, "fast");
    }
    // With position 0, rfind can match at the start of the text and nowhere else, so 0 means that
    // the file begins with "<". For the other file the result is npos, which also differs from 0.
    EXPECT_EQ(readDataFile("PC_CARD/Sub/Sewing.usd").rfind("<", 0), 0U) << "sewing data are always XML";
    EXPECT_NE(readDataFile("PC_CARD/Sub/Config.cfg").rfind("<", 0), 0U) << "other endings choose their form";
}

TEST_F(FolderDevices, readerOfADamagedFile_answersFalseWithAnErrorLine_andTheFileStays)
{
    putFile("SEW_PC_CARD/broken.usd", "<CFG><Speed>not a number");
    const SDDI::ILogicDeviceProviderRef device = makeDevice("SEW_PC_CARD");
    const PCC::CCatalogFolderRef root = openCatalog(*device);
    CAnswer reader;
    // Opening does not parse the file, so even a damaged one is answered with a reader. The
    // failure comes from read, and callers have to check that result as well.
    device->openReader(entryOf(root, "broken.usd"), &reader);
    ASSERT_EQ(reader.answer, "reader");
    // Taking the trace empties it, so the file name found below must come from the read and not
    // from opening the device or catalog.
    takeTrace();
    persistencetest::CConfigObject object;
    EXPECT_FALSE(reader.reader->read(object));
    EXPECT_NE(takeTrace().find("broken.usd"), std::string::npos);
    EXPECT_EQ(readDataFile("SEW_PC_CARD/broken.usd"), "<CFG><Speed>not a number");
}

TEST_F(FolderDevices, deletingAFolderWithFilesFails_anEmptyOneAndAFileGo)
{
    putFile("PC_CARD/Full/a.txt", "a");
    storagetest::makeFolder(dataFile("PC_CARD/Empty"));
    const SDDI::ILogicDeviceProviderRef device = makeDevice("PC_CARD");
    const PCC::CCatalogFolderRef root = openCatalog(*device);
    CAnswer answer;
    // Deleting a folder is not recursive. The refusal must leave both the files and the folder's
    // node, which is looked up again below.
    device->deleteFolder("Full", root, &answer);
    EXPECT_EQ(answer.answer, "error");
    EXPECT_TRUE(dataFileExists("PC_CARD/Full/a.txt"));
    device->deleteFolder("Empty", root, &answer);
    EXPECT_EQ(answer.answer, "folder");
    EXPECT_EQ(answer.folder.get(), root.get()) << "answered with the parent";
    EXPECT_FALSE(dataFileExists("PC_CARD/Empty"));

    // The cast relies on Full being a folder, as findChild returns a plain node. The reference
    // keeps the node alive for both deletions.
    const PCC::CCatalogFolderRef full(static_cast<PCC::CCatalogFolder*>(root->findChild("Full").get()));
    device->deleteEntry("a.txt", full, &answer);
    EXPECT_EQ(answer.answer, "success");
    EXPECT_FALSE(dataFileExists("PC_CARD/Full/a.txt"));
    // The file is gone by now, so the same request turns from success into error: deleting twice
    // is not accepted silently.
    device->deleteEntry("a.txt", full, &answer);
    EXPECT_EQ(answer.answer, "error");
    // The root was opened before the deletions and still lists the present state: Empty has gone,
    // and Full stays although its last file was deleted.
    EXPECT_EQ(namesIn(root), (Names{"Backup", "Full"}));
}

TEST_F(FolderDevices, changes_aNewNameIsRefused_otherPropertiesAreSet_andTheFileDeletedOnRequest)
{
    putFile("PC_CARD/a.txt", "a");
    const SDDI::ILogicDeviceProviderRef device = makeDevice("PC_CARD");
    const PCC::CCatalogFolderRef root = openCatalog(*device);
    CAnswer answer;

    SDDI::CCountedParamSetRef rename(new SDDI::CCountedParamSet());
    // Property 76 is the name. A set that contains a new one is refused as a whole, and the file
    // keeps its old name.
    rename->add(stringParameter(76, "b.txt"));
    device->changeCatalogEntry(entryOf(root, "a.txt"), rename, false, &answer);
    EXPECT_EQ(answer.answer, "error");
    EXPECT_TRUE(dataFileExists("PC_CARD/a.txt"));

    SDDI::CCountedParamSetRef index(new SDDI::CCountedParamSet());
    index->add(longParameter(195, 4));
    device->changeCatalogEntry(entryOf(root, "a.txt"), index, false, &answer);
    ASSERT_EQ(answer.answer, "entry");
    EXPECT_EQ(answer.entry->getProperty(195)->getValue()->getLong(), 4);
    EXPECT_TRUE(dataFileExists("PC_CARD/a.txt"));
    // The third argument asks for the file to be deleted along with the change. The answer is
    // still the entry, so the caller keeps a node whose file no longer exists.
    device->changeCatalogEntry(entryOf(root, "a.txt"), index, true, &answer);
    EXPECT_EQ(answer.answer, "entry");
    EXPECT_FALSE(dataFileExists("PC_CARD/a.txt"));
    // The same set that was accepted for an entry is refused for a folder.
    device->changeCatalogFolder(root, index, &answer);
    EXPECT_EQ(answer.answer, "error");
}

TEST_F(FolderDevices, propertyFilter_isOnePerDevice_andCatalogsOpenedBeforeTakeTheLaterOne)
{
    putFile("EBY_PC_CARD/a.exp", "a");
    putFile("EBY_PC_CARD/a.inf", "A");
    putFile("EBY_PC_CARD/b.exp", "b");
    putFile("EBY_PC_CARD/b.inf", "B");
    const SDDI::ILogicDeviceProviderRef device = makeDevice("EBY_PC_CARD");
    const auto colourFilter = [](const char* colours) {
        PARI::CRwParamSet filter;
        // The length leaves out the closing zero, so "A" becomes one byte, the same as the content
        // of a.inf. With the zero it would be two bytes and equal to no side file here.
        filter.insertParameter(PARI::CParameterRef(new PARI::CParameter(
            79,
            new PARI::CVariant(BTI::CByteArray(colours, static_cast<std::uint32_t>(std::string(colours).size()))))));
        return filter;
    };
    PARI::CRwParamSet filterA = colourFilter("A");
    PARI::CRwParamSet filterB = colourFilter("B");
    CAnswer first;
    device->openCatalogPF(&filterA, &first);
    ASSERT_EQ(first.answer, "folder");
    CAnswer second;
    device->openCatalogPF(&filterB, &second);
    ASSERT_EQ(second.answer, "folder");
    // By its own filter the first catalog would list a.exp. Its children are read here, after the
    // second open, and the filter belongs to the device and not to the catalog, so both folders
    // give b.exp.
    EXPECT_EQ(namesIn(first.folder), Names{"b.exp"}) << "the first catalog lists by the later filter";
    EXPECT_EQ(namesIn(second.folder), Names{"b.exp"});
    EXPECT_EQ(namesIn(openCatalog(*device)), (Names{"a.exp", "b.exp"})) << "a plain catalog has no filter";
}

TEST_F(FolderDevices, uniqueNames_carryTheFiltersEnding_andAreNotInTheFolder)
{
    struct SCase {
        const char* device;
        const char* ending;
    };
    for (const SCase& c : {SCase{"EBY_PC_CARD", ".exp"}, SCase{"PC_CARD", ""}, SCase{"SEW_PC_CARD", ".usd"}}) {
        SCOPED_TRACE(c.device);
        const SDDI::ILogicDeviceProviderRef device = makeDevice(c.device);
        const PCC::CCatalogFolderRef root = openCatalog(*device);
        CAnswer answer;
        device->makeUniqueName(PCC::CCatalogNodeRef(root.get()), &answer);
        ASSERT_EQ(answer.answer, "name");
        EXPECT_TRUE(SDDWin32::CWin32FsDevice::isPlainName(answer.name)) << answer.name;
        // Twelve characters including the ending: ".exp" leaves at most eight for the part before
        // it.
        EXPECT_LE(answer.name.size(), 12U) << answer.name;
        // The second condition lets the device without an ending pass here. The check below then
        // demands that its name has no dot at all.
        EXPECT_TRUE(SDD::CFSFileFilter::endsWithNoCase(answer.name, c.ending) || *c.ending == '\0') << answer.name;
        if (*c.ending == '\0') {
            EXPECT_EQ(answer.name.find('.'), std::string::npos) << answer.name;
        }
        const std::string taken = answer.name;
        // Puts the file on disk behind the back of the open catalog. The next name must differ
        // from it. An error would leave the old name in the answer, so the comparison below would
        // notice that too.
        putFile(std::string(c.device) + "/" + taken, "taken");
        device->makeUniqueName(PCC::CCatalogNodeRef(root.get()), &answer);
        EXPECT_NE(answer.name, taken);
        EXPECT_FALSE(dataFileExists(std::string(c.device) + "/" + answer.name));
    }
}

TEST_F(FolderDevices, namesFromClients_areOneNameOfTheFolder_othersAreRefusedAndNothingChanges)
{
    // Lies next to PC_CARD and not inside it, so from the device's root "../EEPROM" would reach a
    // file that exists. Its content is compared at the end.
    putFile("EEPROM", "image");
    putFile("PC_CARD/Sub/keep.txt", "keep");
    const SDDI::ILogicDeviceProviderRef device = makeDevice("PC_CARD");
    const PCC::CCatalogFolderRef root = openCatalog(*device);
    const PCC::CCatalogFolderRef sub(static_cast<PCC::CCatalogFolder*>(root->findChild("Sub").get()));
    ASSERT_FALSE(sub.isNull());
    // Drops the lines of opening, so that each round sees the trace of its own five requests.
    takeTrace();
    for (const char* name : {"", ".", "..", "../EEPROM", "..\\EEPROM", "a/b", "a\\b", "c:x", "Sub/keep.txt"}) {
        SCOPED_TRACE(name);
        CAnswer answer;
        device->createEntry(name, SDDI::CCountedParamSetRef(), sub, &answer);
        EXPECT_EQ(answer.answer, "error");
        device->createFolder(name, sub, &answer);
        EXPECT_EQ(answer.answer, "error");
        device->deleteEntry(name, sub, &answer);
        EXPECT_EQ(answer.answer, "error");
        // This one goes to the root, from where "Sub/keep.txt" and "../EEPROM" both lead to
        // something that exists. They must be refused for their form and not because nothing was
        // found.
        device->deleteFolder(name, root, &answer);
        EXPECT_EQ(answer.answer, "error");
        SDDI::CCountedParamSetRef rename(new SDDI::CCountedParamSet());
        rename->add(stringParameter(76, name));
        device->changeCatalogEntry(entryOf(sub, "keep.txt"), rename, false, &answer);
        EXPECT_EQ(answer.answer, "error");
        const std::string trace = takeTrace();
        // The error by itself would not prove the check of the name, since a change to a plain new
        // name is refused as well. The trace has to quote the refused name as the reason.
        EXPECT_NE(trace.find(std::string("not a plain name: \"") + name + "\""), std::string::npos) << trace;
    }
    EXPECT_EQ(readDataFile("EEPROM"), "image");
    EXPECT_EQ(readDataFile("PC_CARD/Sub/keep.txt"), "keep");
    EXPECT_EQ(namesIn(root), (Names{"Backup", "Sub"}));
}

TEST_F(FolderDevices, filesNamingAnotherPath_andLinksOutOfTheFolder_areNotListed)
{
    putFile("PC_CARD/plain.txt", "p");
    // Backslash and colon are ordinary characters in a POSIX file name, so these are single files
    // in PC_CARD. The catalog reads a backslash as a separator, so such a name would stand for
    // another path there.
    putFile("PC_CARD/back\\slash.txt", "b");
    putFile("PC_CARD/c:colon.txt", "c");
    putFile("EEPROM", "image");
    putFile("PC_CARD/Inside/x.txt", "x");
    // The first path is the target and the second the link. This link leads out of PC_CARD and
    // must be left out, while the next one stays inside and is listed like a folder.
    std::filesystem::create_symlink(dataFile("EEPROM"), dataFile("PC_CARD/eeprom-link"));
    std::filesystem::create_symlink(dataFile("PC_CARD/Inside"), dataFile("PC_CARD/inside-link"));
    const SDDI::ILogicDeviceProviderRef device = makeDevice("PC_CARD");
    takeTrace();
    EXPECT_EQ(namesIn(openCatalog(*device)), (Names{"Backup", "Inside", "inside-link", "plain.txt"}));
    // The skipped files are reported while the folder is listed. Each of the three must be named,
    // so that a file missing from the catalog can be explained from the trace.
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("back\\slash.txt"), std::string::npos) << trace;
    EXPECT_NE(trace.find("c:colon.txt"), std::string::npos) << trace;
    EXPECT_NE(trace.find("eeprom-link"), std::string::npos) << trace;
}

TEST_F(FolderDevices, aDeviceWhoseFolderIsMissing_saysSoAtStart_andAnswersErrors)
{
    // SetUp has made this folder, so it has to go before the device is created, which is when the
    // missing folder is reported.
    std::filesystem::remove_all(dataFile("SEW_PC_CARD"));
    takeTrace();
    const SDDI::ILogicDeviceProviderRef device = makeDevice("SEW_PC_CARD");
    EXPECT_NE(takeTrace().find("SEW_PC_CARD"), std::string::npos);
    CAnswer answer;
    device->openCatalog(&answer);
    EXPECT_EQ(answer.answer, "error");
    // The device still calls itself available without its folder, so callers learn of the missing
    // folder from the error and not from this call.
    EXPECT_TRUE(device->isAvailable());
}

class FolderDevicesWithFaults : public FolderDevices {
protected:
    void SetUp() override
    {
        // Must be set before the base SetUp, which prepares the fixture that the tests then use
        // with m_faults.
        m_withFaults = true;
        FolderDevices::SetUp();
    }
};

TEST_F(FolderDevicesWithFaults, aWriterWhoseCommitFails_answersFalse_andTheOldFileReadsBack)
{
    const SDDI::ILogicDeviceProviderRef device = makeDevice("PC_CARD");
    const PCC::CCatalogFolderRef root = openCatalog(*device);
    CAnswer created;
    device->createEntry("Config.cfg", SDDI::CCountedParamSetRef(), root, &created);
    CAnswer writer;
    device->openWriter(created.entry, &writer);
    persistencetest::CConfigObject first;
    first.speed = 1;
    ASSERT_TRUE(writer.writer->write(first));

    // From here on commits fail. The same writer has just stored speed 1, so the test can tell an
    // untouched old file from one that was half replaced or removed.
    m_faults->failCommits = true;
    persistencetest::CConfigObject second;
    second.speed = 2;
    takeTrace();
    EXPECT_FALSE(writer.writer->write(second));
    EXPECT_NE(takeTrace().find("Config.cfg"), std::string::npos);
    // Commits work again before the file is read back, so the fault affects the second write
    // alone.
    m_faults->failCommits = false;

    CAnswer reader;
    device->openReader(created.entry, &reader);
    persistencetest::CConfigObject read;
    ASSERT_TRUE(reader.reader->read(read));
    EXPECT_EQ(read.speed, 1);
}

}  // namespace
}  // namespace devicetest
