// The folder-based and XML-file internal devices: catalogs listed from a folder with side files and from a ZIP archive, and the numbers in new names.
#include "PersistenceFixture.h"

#include "PLA/CFolderBasedDevice.h"
#include "PLA/CFolderBasedNodeFactory.h"
#include "PLA/CXMLFileDevice.h"
#include "PLA/UniqueNames.h"
#include "SDDI/CatalogServices.h"
#include "PCC/IChildNodeValidator.h"
#include "PARI/CReadParamSet.h"
#include "PARI/CVariant.h"
#include "SERI/CComplexAttribute.h"
#include "SERI/CTextFileInput.h"
#include "SERI/CTextFileOutput.h"
#include "SERI/FileFormat.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <limits>
#include <map>
#include <memory>
#include <string>
#include <vector>

using persistencetest::CConfigObject;
using CAnswers = persistencetest::CDeviceAnswers;

namespace {

constexpr std::int32_t kObjectId = 45;
// A property of integer type that means nothing to the tree.
constexpr std::int32_t kMark = 860;

PARI::CParameterRef longParameter(std::int32_t id, std::int32_t value)
{
    return PARI::CParameterRef(new PARI::CParameter(static_cast<std::uint16_t>(id), new PARI::CVariant(value)));
}

// The integer properties of a node (all but those the tree makes itself).
std::map<std::int32_t, std::int32_t> longProperties(const PCC::CCatalogNode& node)
{
    std::map<std::int32_t, std::int32_t> result;
    for (const auto& [id, parameter] : node.getPropertySet()->getParameters()) {
        if (parameter->getValue() != nullptr && parameter->getValue()->isLong()) {
            result[id] = parameter->getValue()->getLong();
        }
    }
    return result;
}

std::vector<std::string> names(const PCC::CCatalogFolderRef& folder)
{
    std::vector<std::string> result;
    BTI::CMutexGuard guard(folder->getNodeFactory()->getLock());
    for (const PCC::CCatalogNode* node : folder->getNodeFactory()->getChildren()) {
        result.push_back(node->getNodeName());
    }
    return result;
}

PCC::CCatalogEntryRef entryOf(const PCC::CCatalogFolderRef& folder, const std::string& name)
{
    const PCC::CCatalogNodeRef node = folder->findChild(name);
    return PCC::CCatalogEntryRef(node.isNull() || !node->isEntry() ? nullptr
                                                                   : static_cast<PCC::CCatalogEntry*>(node.get()));
}

// "Personal" keeps the ids of new entries (from 10 on).
class FolderBasedStorage : public persistencetest::CStorageHandlerTest {
protected:
    void SetUp() override
    {
        persistencetest::CStorageHandlerTest::SetUp();
        writeCatalogImport(archiveClass(30, "Personal", "Personal.oba", "Personal", false, "10"));
        std::filesystem::create_directories(dataFile("Personal"));
        startHandler();
    }

    void TearDown() override
    {
        m_device.reset();
        persistencetest::CStorageHandlerTest::TearDown();
    }

    PLA::CFolderBasedDevice& device(std::int32_t maxEntries = -1, std::int32_t format = SERI::kFormatXml)
    {
        m_device = std::make_unique<PLA::CFolderBasedDevice>("Personal", "Personal", "personal", m_filter.get(), format,
                                                             m_handler.get(), maxEntries);
        return *m_device;
    }

    PCC::CCatalogFolderRef open()
    {
        CAnswers answers;
        m_device->openCatalog(&answers);
        EXPECT_EQ(answers.errors, 0);
        return answers.folder;
    }

    // A side file as the device writes them: the set as "Properties", binary.
    void writeSideFile(const std::string& name, const std::vector<PARI::CParameterRef>& parameters)
    {
        PARI::CReadParamSet set;
        for (const PARI::CParameterRef& parameter : parameters) {
            set.addParameter(parameter);
        }
        SERI::CTextFileOutput output(name, SERI::kFormatBinary);
        SERI::CComplexAttribute attribute("Properties", set);
        output.writeComplexAttribute(attribute);
        ASSERT_TRUE(output.commit());
    }

    std::map<std::int32_t, std::int32_t> readSideFile(const std::string& name)
    {
        PARI::CReadParamSet set;
        SERI::CTextFileInput input(name, SERI::kFormatBinary);
        SERI::CComplexAttribute attribute("Properties", set);
        input.readComplexAttribute(attribute);
        EXPECT_EQ(input.getState(), SERI::kStateGood) << name;
        std::map<std::int32_t, std::int32_t> result;
        for (const auto& [id, parameter] : set.getParameters()) {
            result[id] = parameter->getValue()->getLong();
        }
        return result;
    }

    std::unique_ptr<PCC::IChildNodeValidator> m_filter = SDDI::makeSewFileFilter();
    std::unique_ptr<PLA::CFolderBasedDevice> m_device;
};

}  // namespace

TEST_F(FolderBasedStorage, listing_takesFilteredFilesAndSubFolders_withTheirSideFileProperties)
{
    writeDataFile("Personal/a.usd", "<root/>");
    writeDataFile("Personal/notes.txt", "not sewing data");
    writeSideFile("Personal/.a.meta", {longParameter(kMark, 5)});
    std::filesystem::create_directories(dataFile("Personal/x"));
    writeSideFile("Personal/x/.folder.meta", {longParameter(kMark, 9)});
    writeDataFile("Personal/x/deep.usd", "<root/>");
    // A damaged side file costs only its properties.
    writeDataFile("Personal/b.usd", "<root/>");
    writeDataFile("Personal/.b.meta", "\x07garbage");
    // A link out of the device's folder is not listed.
    writeDataFile("elsewhere.usd", "<root/>");
    std::filesystem::create_symlink(dataFile("elsewhere.usd"), dataFile("Personal/link.usd"));
    device();
    const PCC::CCatalogFolderRef root = open();
    ASSERT_FALSE(root.isNull());
    takeTrace();
    EXPECT_EQ(names(root), (std::vector<std::string>{"a.usd", "b.usd", "x"}));
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("PLA/Error/Default> CFolderBasedNodeFactory: the side file Personal/.b.meta is damaged"),
              std::string::npos)
        << trace;
    EXPECT_NE(trace.find("the link leads out of Personal"), std::string::npos) << trace;
    EXPECT_EQ(longProperties(*root->findChild("a.usd")), (std::map<std::int32_t, std::int32_t>{{kMark, 5}}));
    EXPECT_TRUE(longProperties(*root->findChild("b.usd")).empty());
    const PCC::CCatalogNodeRef x = root->findChild("x");
    ASSERT_FALSE(x.isNull());
    EXPECT_EQ(longProperties(*x), (std::map<std::int32_t, std::int32_t>{{kMark, 9}}));
    EXPECT_EQ(names(PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(x.get()))),
              std::vector<std::string>{"deep.usd"});
}

TEST_F(FolderBasedStorage, createEntry_givesAnIdAndTheNextIndex_inItsSideFile_andSurvivesAReopen)
{
    writeDataFile("Personal/personal3.usd", "<root/>");
    writeSideFile("Personal/.personal3.meta", {longParameter(PCC::kPropertyIndex, 3)});
    writeDataFile("Personal/personal7.usd", "<root/>");
    writeSideFile("Personal/.personal7.meta", {longParameter(PCC::kPropertyIndex, 7)});
    device();
    PCC::CCatalogFolderRef root = open();
    ASSERT_FALSE(root.isNull());
    SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet());
    properties->add(longParameter(kMark, 4));
    CAnswers created;
    m_device->createEntry("personal1.usd", properties, root, &created);
    ASSERT_FALSE(created.entry.isNull());
    const std::map<std::int32_t, std::int32_t> expected{{kObjectId, 10}, {PCC::kPropertyIndex, 8}, {kMark, 4}};
    EXPECT_EQ(longProperties(*created.entry), expected);
    EXPECT_EQ(readSideFile("Personal/.personal1.meta"), expected);
    // No content until a writer writes it.
    EXPECT_FALSE(dataFileExists("Personal/personal1.usd"));

    CAnswers opened;
    m_device->openWriter(created.entry, &opened);
    ASSERT_FALSE(opened.writer.isNull());
    EXPECT_STREQ(opened.writer->getClassName(), "CFolderBasedDeviceWriter");
    CConfigObject design("CFG", 0);
    design.speed = 654;
    design.label = "satin";
    ASSERT_TRUE(opened.writer->write(design));
    // Written as XML, under the entry's object id.
    EXPECT_EQ(readDataFile("Personal/personal1.usd").rfind("<root>", 0), 0U);
    EXPECT_NE(readDataFile("Personal/personal1.usd").find("ID=\"10\""), std::string::npos);

    created = {};
    opened = {};
    root = open();
    EXPECT_EQ(names(root), (std::vector<std::string>{"personal1.usd", "personal3.usd", "personal7.usd"}));
    const PCC::CCatalogEntryRef listed = entryOf(root, "personal1.usd");
    ASSERT_FALSE(listed.isNull());
    EXPECT_EQ(longProperties(*listed), expected);
    CAnswers reading;
    m_device->openReader(listed, &reading);
    ASSERT_FALSE(reading.reader.isNull());
    EXPECT_STREQ(reading.reader->getClassName(), "CFolderBasedDeviceReader");
    CConfigObject read("CFG", 0);
    EXPECT_TRUE(reading.reader->read(read));
    EXPECT_EQ(read.speed, 654);
    EXPECT_EQ(read.label, "satin");
}

TEST_F(FolderBasedStorage, createEntry_withoutAnIdOfTheFoldersClass_isRefused_andWritesNoSideFile)
{
    std::filesystem::create_directories(dataFile("Personal/Sub"));
    device();
    const PCC::CCatalogFolderRef root = open();
    ASSERT_FALSE(root.isNull());
    const PCC::CCatalogNodeRef sub = root->findChild("Sub");
    ASSERT_FALSE(sub.isNull());
    takeTrace();
    CAnswers created;
    m_device->createEntry("a.usd", {}, PCC::CCatalogFolderRef(static_cast<PCC::CCatalogFolder*>(sub.get())), &created);
    EXPECT_EQ(created.errors, 1);
    EXPECT_NE(takeTrace().find("createEntry a.usd refused, the class Sub gives no object id"), std::string::npos);
    EXPECT_FALSE(dataFileExists("Personal/Sub/.a.meta"));

    // Names that are not one name of the folder never reach the disk.
    for (const char* name : {"..", "../x.usd", "a\\b.usd", ""}) {
        SCOPED_TRACE(name);
        CAnswers refused;
        m_device->createEntry(name, {}, root, &refused);
        m_device->createFolder(name, root, &refused);
        m_device->deleteEntry(name, root, &refused);
        m_device->deleteFolder(name, root, &refused);
        EXPECT_EQ(refused.errors, 4);
    }
    EXPECT_TRUE(dataFileExists("Personal/Sub"));
}

TEST_F(FolderBasedStorage, makeUniqueName_numbersAfterThePrefix_withTheFiltersEnding)
{
    struct SCase {
        std::vector<std::string> files;
        std::string expected;
    };
    const std::vector<SCase> cases = {
        {{"personal1.usd", "personal3.usd"}, "personal4.usd"},
        {{}, "personal1.usd"},
        {{"other9.usd", "mypersonal2.usd"}, "personal3.usd"},
        // A digit run longer than any number: the largest number, never an overflow.
        {{"personal99999999999999999999999.usd"}, "personal2147483647.usd"},
    };
    device();
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.expected);
        std::filesystem::remove_all(dataFile("Personal"));
        std::filesystem::create_directories(dataFile("Personal"));
        for (const std::string& file : c.files) {
            writeDataFile("Personal/" + file, "<root/>");
        }
        const PCC::CCatalogFolderRef root = open();
        ASSERT_FALSE(root.isNull());
        CAnswers answers;
        m_device->makeUniqueName(PCC::CCatalogNodeRef(root.get()), &answers);
        EXPECT_EQ(answers.name, c.expected);
    }
}

TEST_F(FolderBasedStorage, changeCatalogEntry_writesTheWholePropertySetWithTheNextIndex)
{
    writeDataFile("Personal/personal1.usd", "<root/>");
    writeSideFile("Personal/.personal1.meta", {longParameter(kObjectId, 12), longParameter(PCC::kPropertyIndex, 1)});
    writeDataFile("Personal/personal2.usd", "<root/>");
    writeSideFile("Personal/.personal2.meta", {longParameter(PCC::kPropertyIndex, 4)});
    device();
    const PCC::CCatalogFolderRef root = open();
    ASSERT_FALSE(root.isNull());
    SDDI::CCountedParamSetRef change(new SDDI::CCountedParamSet());
    change->add(longParameter(kMark, 2));
    CAnswers answers;
    m_device->changeCatalogEntry(entryOf(root, "personal1.usd"), change, false, &answers);
    ASSERT_FALSE(answers.entry.isNull());
    const std::map<std::int32_t, std::int32_t> expected{{kObjectId, 12}, {PCC::kPropertyIndex, 5}, {kMark, 2}};
    EXPECT_EQ(longProperties(*answers.entry), expected);
    EXPECT_EQ(readSideFile("Personal/.personal1.meta"), expected);
    EXPECT_TRUE(dataFileExists("Personal/personal1.usd"));

    // A new name is refused: the folder's factory renames nothing.
    SDDI::CCountedParamSetRef rename(new SDDI::CCountedParamSet());
    rename->add(PARI::CParameterRef(new PARI::CParameter(76, new PARI::CVariant(std::string("renamed.usd")))));
    CAnswers renamed;
    m_device->changeCatalogEntry(entryOf(root, "personal2.usd"), rename, false, &renamed);
    EXPECT_EQ(renamed.errors, 1);
    EXPECT_TRUE(dataFileExists("Personal/personal2.usd"));

    // With the delete-content flag the entry's file goes, its properties stay.
    CAnswers deleting;
    m_device->changeCatalogEntry(entryOf(root, "personal2.usd"), change, true, &deleting);
    EXPECT_FALSE(deleting.entry.isNull());
    EXPECT_FALSE(dataFileExists("Personal/personal2.usd"));
    EXPECT_EQ(readSideFile("Personal/.personal2.meta"),
              (std::map<std::int32_t, std::int32_t>{{PCC::kPropertyIndex, 6}, {kMark, 2}}));
}

TEST_F(FolderBasedStorage, removing_entriesAndFolders)
{
    writeDataFile("Personal/lonely.usd", "<root/>");
    writeDataFile("Personal/kept.usd", "<root/>");
    writeSideFile("Personal/.kept.meta", {longParameter(kMark, 1)});
    // "abc" and "xyz" have no ending: they share the side file ".meta".
    writeDataFile("Personal/abc", "<root/>");
    writeDataFile("Personal/xyz", "<root/>");
    writeSideFile("Personal/.meta", {longParameter(kMark, 3)});
    std::filesystem::create_directories(dataFile("Personal/full"));
    writeDataFile("Personal/full/a.usd", "<root/>");
    std::filesystem::create_directories(dataFile("Personal/empty"));
    m_filter = SDDI::makeAnyFileFilter();
    device();
    const PCC::CCatalogFolderRef root = open();
    ASSERT_FALSE(root.isNull());
    EXPECT_EQ(longProperties(*root->findChild("abc")), longProperties(*root->findChild("xyz")));

    // Without a side file: the file goes and the removal counts.
    CAnswers answers;
    m_device->deleteEntry("lonely.usd", root, &answers);
    m_device->deleteEntry("kept.usd", root, &answers);
    m_device->deleteEntry("abc", root, &answers);
    EXPECT_EQ(answers.successes, 3);
    EXPECT_FALSE(dataFileExists("Personal/lonely.usd"));
    EXPECT_FALSE(dataFileExists("Personal/.kept.meta"));
    // The shared side file stays while "xyz" uses it.
    EXPECT_TRUE(dataFileExists("Personal/.meta"));

    CAnswers full;
    m_device->deleteFolder("full", root, &full);
    EXPECT_EQ(full.errors, 1);
    EXPECT_TRUE(dataFileExists("Personal/full/a.usd"));
    CAnswers empty;
    m_device->deleteFolder("empty", root, &empty);
    EXPECT_EQ(empty.folder.get(), root.get());
    EXPECT_FALSE(dataFileExists("Personal/empty"));
    CAnswers missing;
    m_device->deleteEntry("nothing.usd", root, &missing);
    EXPECT_EQ(missing.errors, 1);
    EXPECT_EQ(names(root), (std::vector<std::string>{".meta", "full", "xyz"}));
}

TEST_F(FolderBasedStorage, aPropertyFilterGivenOnce_keepsApplyingToLaterOpens)
{
    for (const auto& [name, mark] : std::vector<std::pair<std::string, std::int32_t>>{{"a.usd", 1}, {"b.usd", 2}}) {
        writeDataFile("Personal/" + name, "<root/>");
        writeSideFile("Personal/." + name.substr(0, 1) + ".meta", {longParameter(kMark, mark)});
    }
    device();
    PARI::CReadParamSet filter;
    filter.addParameter(longParameter(kMark, 2));
    CAnswers filtered;
    m_device->openCatalogPF(&filter, &filtered);
    ASSERT_FALSE(filtered.folder.isNull());
    EXPECT_EQ(names(filtered.folder), std::vector<std::string>{"b.usd"});
    EXPECT_EQ(names(open()), std::vector<std::string>{"b.usd"});
}

TEST_F(FolderBasedStorage, freeUserSpace_countsEntriesAtAnyDepth)
{
    writeDataFile("Personal/a.usd", "<root/>");
    std::filesystem::create_directories(dataFile("Personal/x"));
    writeDataFile("Personal/x/b.usd", "<root/>");
    struct SCase {
        std::int32_t maxEntries;
        double expected;
    };
    for (const SCase& c : {SCase{4, 5242880.0 / 2}, SCase{-1, 5242880.0}}) {
        SCOPED_TRACE(c.maxEntries);
        device(c.maxEntries);
        // The budget less the 14 bytes below "Personal".
        EXPECT_DOUBLE_EQ(m_device->getFreeUserSpace(),
                         std::min(c.expected, static_cast<double>(static_cast<float>(5242880.0 - 14))));
    }
}

namespace {

// The device "Practical" over "Practical.zip" in the data directory.
class XmlFileStorage : public persistencetest::CStorageHandlerTest {
protected:
    void SetUp() override
    {
        persistencetest::CStorageHandlerTest::SetUp();
        writeCatalogImport(archiveClass(30, "Personal", "Personal.oba", "Personal", false, "10"));
        startHandler();
    }

    // Packs `members` (name, content) into "Practical.zip".
    void writeArchive(const std::vector<std::pair<std::string, std::string>>& members)
    {
        std::vector<std::string> arguments{"Practical.zip"};
        for (const auto& [name, content] : members) {
            std::filesystem::create_directories(std::filesystem::path(dataFile("pack/" + name)).parent_path());
            writeDataFile("pack/" + name, content);
            arguments.push_back(name);
        }
        ASSERT_TRUE(storagetest::runZip(dataFile("pack"), arguments));
        std::filesystem::rename(dataFile("pack/Practical.zip"), dataFile("Practical.zip"));
        std::filesystem::remove_all(dataFile("pack"));
    }

    // An object file holding "MetaParams" with `mark` and a `CConfigObject`.
    std::string memberWithMetaParams(std::int32_t mark, const std::string& label)
    {
        {
            PARI::CReadParamSet set;
            set.addParameter(longParameter(kMark, mark));
            SERI::CTextFileOutput output("member.xml", SERI::kFormatXml);
            SERI::CComplexAttribute attribute("MetaParams", set);
            output.writeComplexAttribute(attribute);
            CConfigObject object("CFG", 1);
            object.label = label;
            output.streamComplexType(object);
            EXPECT_TRUE(output.commit());
        }
        const std::string bytes = readDataFile("member.xml");
        std::filesystem::remove(dataFile("member.xml"));
        return bytes;
    }

    PCC::CCatalogFolderRef open(PARI::IParameterSet* filter = nullptr)
    {
        CAnswers answers;
        if (filter != nullptr) {
            m_device.openCatalogPF(filter, &answers);
        } else {
            m_device.openCatalog(&answers);
        }
        EXPECT_EQ(answers.errors, 0);
        return answers.folder;
    }

    PLA::CXMLFileDevice m_device{"Practical"};
};

}  // namespace

TEST_F(XmlFileStorage, listing_namesMembersByTheirArchive_andDesignsByTheirOwnNameWithTheirColours)
{
    writeArchive({{"one.xml", memberWithMetaParams(7, "first")},
                  {"two.exp", "design bytes"},
                  {"plain.xml", "<root><CFG ID=\"1\" VERSION=\"0\"><Speed>3</Speed><Label>p</Label></CFG></root>"},
                  {"sub/c.xml", "<root/>"}});
    std::filesystem::create_directories(dataFile("Practical"));
    writeDataFile("Practical/two.inf", "colours");
    takeTrace();
    const PCC::CCatalogFolderRef root = open();
    ASSERT_FALSE(root.isNull());
    EXPECT_EQ(root->getNodeName(), "Practical");
    EXPECT_EQ(names(root), (std::vector<std::string>{"Practical.zip|one.xml", "Practical.zip|plain.xml", "two.exp"}));
    EXPECT_NE(
        takeTrace().find("PLA/Error/Default> CXMLFileNodeFactory: not listed, the member Practical.zip|sub/c.xml"),
        std::string::npos);
    EXPECT_EQ(longProperties(*root->findChild("Practical.zip|one.xml")),
              (std::map<std::int32_t, std::int32_t>{{kMark, 7}}));
    EXPECT_TRUE(longProperties(*root->findChild("Practical.zip|plain.xml")).empty());
    const PARI::CParameterRef colours = root->findChild("two.exp")->getProperty(PCC::kPropertyColorInformation);
    ASSERT_TRUE(colours);
    const BTI::CByteArray& bytes = colours->getValue()->getByteArray();
    EXPECT_EQ(std::string(reinterpret_cast<const char*>(bytes.getData()), bytes.getSize()), "colours");

    CAnswers reading;
    m_device.openReader(entryOf(root, "Practical.zip|one.xml"), &reading);
    ASSERT_FALSE(reading.reader.isNull());
    EXPECT_STREQ(reading.reader->getClassName(), "Win32DeviceReader");
    CConfigObject read("CFG", 0);
    EXPECT_TRUE(reading.reader->read(read));
    EXPECT_EQ(read.label, "first");

    // A filter keeps only the matching entries.
    PARI::CReadParamSet filter;
    filter.addParameter(longParameter(kMark, 7));
    EXPECT_EQ(names(open(&filter)), std::vector<std::string>{"Practical.zip|one.xml"});
}

TEST_F(XmlFileStorage, theArchiveIsNotChanged_byCreatesFoldersOrWriters)
{
    writeArchive({{"1.xml", "<root/>"}, {"5b.exp", "x"}});
    const std::string archive = readDataFile("Practical.zip");
    const PCC::CCatalogFolderRef root = open();
    ASSERT_FALSE(root.isNull());
    CAnswers answers;
    m_device.createFolder("f", root, &answers);
    m_device.deleteFolder("f", root, &answers);
    EXPECT_EQ(answers.errors, 2);

    CAnswers named;
    m_device.makeUniqueName(PCC::CCatalogNodeRef(root.get()), &named);
    EXPECT_EQ(named.name, "6");

    CAnswers created;
    m_device.createEntry("new.xml", {}, root, &created);
    ASSERT_FALSE(created.entry.isNull());
    EXPECT_EQ(names(root), (std::vector<std::string>{"Practical.zip|1.xml", "5b.exp"}));

    CAnswers opened;
    m_device.openWriter(entryOf(root, "Practical.zip|1.xml"), &opened);
    ASSERT_FALSE(opened.writer.isNull());
    EXPECT_STREQ(opened.writer->getClassName(), "Win32DeviceWriter");
    CConfigObject object("CFG", 1);
    takeTrace();
    EXPECT_FALSE(opened.writer->write(object));
    EXPECT_NE(takeTrace().find("an archive member is not written"), std::string::npos);
    EXPECT_EQ(readDataFile("Practical.zip"), archive);
}

TEST_F(XmlFileStorage, aMissingArchive_listsNothing)
{
    const PCC::CCatalogFolderRef root = open();
    ASSERT_FALSE(root.isNull());
    EXPECT_TRUE(names(root).empty());
    CAnswers named;
    m_device.makeUniqueName(PCC::CCatalogNodeRef(root.get()), &named);
    EXPECT_EQ(named.name, "1");
}

TEST(StorageUniqueNames, readLeadingNumber_readsAsTheCLibraryDoes_clampedBelowTheLargestNumber)
{
    constexpr std::int32_t kLargest = PLA::UniqueNames::kLargestNumber;
    const std::vector<std::pair<std::string, std::int32_t>> cases = {
        {"12b", 12},
        {"abc", 0},
        {"", 0},
        {"  7", 7},
        {"+8x", 8},
        {"-3", -3},
        {"2147483646", 2147483646},
        {"2147483647", kLargest},
        {"99999999999999999999999999999999", kLargest},
        {"-99999999999999999999999999999999", std::numeric_limits<std::int32_t>::min()},
    };
    for (const auto& [text, expected] : cases) {
        SCOPED_TRACE(text);
        EXPECT_EQ(PLA::UniqueNames::readLeadingNumber(text), expected);
    }
    EXPECT_EQ(PLA::UniqueNames::nextName("MyDesign", kLargest, ".exp"), "MyDesign2147483647.exp");
    EXPECT_EQ(PLA::UniqueNames::nextName("", 0, ""), "1");
}
