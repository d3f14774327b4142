// The 24 internal storage devices as the persistence manager mounts them on the shipped catalog and child lists.
#include "InternalDevicesFixture.h"

#include "PLA/CArchiveBasedDevice.h"
#include "PLA/CFileBasedDevice.h"
#include "PLA/CFlatDevice.h"
#include "PLA/CFolderBasedDevice.h"
#include "PLA/CInternalCatalogNodeFactory.h"
#include "PLA/CInternalDevices.h"
#include "PLA/CXMLFileDevice.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <typeinfo>
#include <vector>

using persistencetest::CConfigObject;
using CAnswers = persistencetest::CDeviceAnswers;

namespace {

// No createEntry call in these tests passes this property, so an entry that carries it got it from
// its device.
constexpr std::int32_t kObjectId = 45;
constexpr std::int32_t kMark = 860;

// The kinds of the table, as letters: archive, file, flat, folder, XML file.
char kindOf(SDDI::ILogicDeviceProvider* device)
{
    // The first cast that succeeds decides the letter, so a device type derived from an earlier
    // one in this chain would be reported under the earlier letter. A null pointer fails each cast
    // and ends as '?', like a type outside the table, so a wrong device shows up as a string
    // mismatch and not as a crash.
    if (dynamic_cast<PLA::CArchiveBasedDevice*>(device) != nullptr) {
        return 'a';
    }
    if (dynamic_cast<PLA::CFileBasedDevice*>(device) != nullptr) {
        return 'f';
    }
    if (dynamic_cast<PLA::CFlatDevice*>(device) != nullptr) {
        return 'l';
    }
    if (dynamic_cast<PLA::CFolderBasedDevice*>(device) != nullptr) {
        return 'd';
    }
    return dynamic_cast<PLA::CXMLFileDevice*>(device) != nullptr ? 'x' : '?';
}

using InternalDevices = persistencetest::CInternalDevicesTest;

}  // namespace

TEST_F(InternalDevices, mount_makesTheTableInItsOrder_andEveryShippedCatalogOpens)
{
    copyShippedData();
    startHandler();
    mount();
    std::vector<std::string> names;
    std::string kinds;
    for (const SDDI::ILogicDeviceProviderRef& device : m_devices->getDevices()) {
        names.push_back(device->getName());
        kinds += kindOf(device.get());
    }
    EXPECT_EQ(names, (std::vector<std::string>{"INTERN_SEW_STITCHES",
                                               "SewAlphabets",
                                               "Buttonhole",
                                               "Decorative",
                                               "Quilt",
                                               "Practical",
                                               "Personal",
                                               "PersonalBinary",
                                               "MyCombination",
                                               "PatternFamilies",
                                               "Utility",
                                               "ZRG",
                                               "INTERN_EBY_DESIGNS",
                                               "EmbroideryUserDesigns",
                                               "EbyAlphabets",
                                               "Motifs",
                                               "MyDesign",
                                               "EmbroideryTestDesigns",
                                               "SrcFeedDogBalanceStitches",
                                               "SrcDurationRunStitches",
                                               "OverlockStitches",
                                               "OverlockStitchesFlat",
                                               "PTButtonhole",
                                               "PTFeedDogBalanceStitches"}));
    // One letter per device, in the order of the names above. Positions 7 and 8 are "Personal" and
    // "PersonalBinary" (d), 13 to 18 run from "INTERN_EBY_DESIGNS" to "EmbroideryTestDesigns" (f),
    // and position 22 is "OverlockStitchesFlat" (l). A device added in the middle shifts both
    // lists.
    EXPECT_EQ(kinds, "aaaaaaddaaaaffffffaaalaa");
    for (const std::string& name : names) {
        SCOPED_TRACE(name);
        const PCC::CCatalogFolderRef root = open(name);
        ASSERT_FALSE(root.isNull());
        BTI::CMutexGuard guard(root->getNodeFactory()->getLock());
        // The result is dropped on purpose: the call is there to make the factory load its child
        // list, with its lock held. A list that fails to load does not fail here but lands in
        // m_dataErrors, which is checked after the loop.
        root->getNodeFactory()->getChildren();
    }
    // The streamed part is evaluated only when the expectation fails, so front() is not called on
    // an empty vector.
    EXPECT_TRUE(m_dataErrors.empty()) << m_dataErrors.front();
    // The limits: "MyCombination" answers through its parameter 860, the others
    // through their entry budgets.
    auto* combinations = dynamic_cast<PLA::CArchiveBasedDevice*>(&deviceNamed("MyCombination"));
    ASSERT_NE(combinations, nullptr);
    EXPECT_EQ(combinations->getLimitParameterId(), 860);
    EXPECT_EQ(combinations->getMaxEntries(), 80);
    auto* designs = dynamic_cast<PLA::CFileBasedDevice*>(&deviceNamed("MyDesign"));
    ASSERT_NE(designs, nullptr);
    EXPECT_EQ(designs->getMaxEntries(), 100);
    CAnswers named;
    designs->makeUniqueName(PCC::CCatalogNodeRef(open("MyDesign").get()), &named);
    // The name is the folder name, one more than the largest number in use, and the device's
    // suffix. The 1 therefore also says that the shipped list holds no numbered design yet.
    EXPECT_EQ(named.name, "MyDesign1.exp");
}

// The kind of this one device follows from its class in the catalog. A class in a zip archive
// gives an XML file device; a class in an .oba archive, or no such class at all, gives the
// archive-based one.
TEST_F(InternalDevices, practical_isXmlFileBased_whenItsClassLivesInAZipArchive)
{
    struct SCase {
        std::string practicalClass;
        char kind;
    };
    const std::vector<SCase> cases = {
        {zipClass("PRACTICAL", "Practical.zip"), 'x'},
        {archiveClass(40, "Practical", "SewStitches.oba", "Practical"), 'a'},
        {"", 'a'},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.kind);
        writeCatalogImport(archiveClass(30, "INTERN_SEW_STITCHES", "SewStitches.oba", "INTERN_SEW_STITCHES") +
                           c.practicalClass);
        restartHandler();
        mount();
        EXPECT_EQ(kindOf(&deviceNamed("Practical")), c.kind);
        // The devices go before the handler they were mounted on is stopped, so none of them
        // outlives it.
        m_devices.reset();
        stopHandler();
        // The next round writes another import, and without this removal the classes of the
        // finished round could carry over into it.
        std::filesystem::remove(dataFile("ClassCatalog.oba"));
    }
}

TEST_F(InternalDevices, myCombinationAndPersonalEntries_surviveARestart)
{
    copyShippedData();
    startHandler();
    mount();
    {
        // The inner block ends the life of all folders, entries and writers before the devices are
        // reset, so what is read after the restart has to come from storage.
        const PCC::CCatalogFolderRef combinations = open("MyCombination");
        ASSERT_FALSE(combinations.isNull());
        CAnswers created;
        deviceNamed("MyCombination").createEntry("1", {}, combinations, &created);
        ASSERT_FALSE(created.entry.isNull());
        EXPECT_TRUE(created.entry->hasProperty(kObjectId));
        CAnswers opened;
        deviceNamed("MyCombination").openWriter(created.entry, &opened);
        ASSERT_FALSE(opened.writer.isNull());
        CConfigObject combination("MyCombination", 0);
        combination.speed = 12;
        combination.label = "stars";
        ASSERT_TRUE(opened.writer->write(combination));

        const PCC::CCatalogFolderRef personal = open("Personal");
        ASSERT_FALSE(personal.isNull());
        SDDI::CCountedParamSetRef properties(new SDDI::CCountedParamSet());
        properties->add(PARI::CParameterRef(new PARI::CParameter(kMark, new PARI::CVariant(std::int32_t(3)))));
        CAnswers made;
        deviceNamed("Personal").createEntry("personal1.usd", properties, personal, &made);
        ASSERT_FALSE(made.entry.isNull());
        // The properties lie in a hidden file beside the entry's own, named after the entry
        // without its extension: "personal1.usd" gives ".personal1.meta". It exists as soon as the
        // entry is created, before anything is written.
        EXPECT_TRUE(dataFileExists("Personal/.personal1.meta"));
        CAnswers writing;
        deviceNamed("Personal").openWriter(made.entry, &writing);
        ASSERT_FALSE(writing.writer.isNull());
        CConfigObject stitch("CFG", 0);
        stitch.label = "mine";
        ASSERT_TRUE(writing.writer->write(stitch));
        // Searching backwards from position 0 can match only at the start, so this is a "begins
        // with" test; other content gives npos.
        EXPECT_EQ(readDataFile("Personal/personal1.usd").rfind("<root>", 0), 0U);
    }

    m_devices.reset();
    restartHandler();
    mount();
    const PCC::CCatalogFolderRef combinations = open("MyCombination");
    ASSERT_FALSE(combinations.isNull());
    const PCC::CCatalogNodeRef listed = combinations->findChild("1");
    ASSERT_FALSE(listed.isNull());
    CAnswers reading;
    // findChild returns a plain node, and the cast to an entry is unchecked. It holds because "1"
    // was made by createEntry above.
    deviceNamed("MyCombination")
        .openReader(PCC::CCatalogEntryRef(static_cast<PCC::CCatalogEntry*>(listed.get())), &reading);
    ASSERT_FALSE(reading.reader.isNull());
    CConfigObject read("MyCombination", 0);
    EXPECT_TRUE(reading.reader->read(read));
    EXPECT_EQ(read.speed, 12);
    EXPECT_EQ(read.label, "stars");

    const PCC::CCatalogFolderRef personal = open("Personal");
    ASSERT_FALSE(personal.isNull());
    const PCC::CCatalogNodeRef mine = personal->findChild("personal1.usd");
    ASSERT_FALSE(mine.isNull());
    // The mark went in with createEntry and was not written again, so it has survived through the
    // entry's stored properties.
    EXPECT_EQ(mine->getProperty(kMark)->getValue()->getLong(), 3);
    EXPECT_TRUE(mine->hasProperty(kObjectId));
    // The binary device of the same folder lists it too.
    EXPECT_FALSE(open("PersonalBinary")->findChild("personal1.usd").isNull());
    EXPECT_TRUE(m_dataErrors.empty());
}
