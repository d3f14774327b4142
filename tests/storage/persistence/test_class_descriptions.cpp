// Class descriptions: free object ids, records of the EEPROM archive, and the read-only class catalog.
#include "PersistenceFixture.h"

#include "FSAI/IEepromDevice.h"
#include "PLA/CClassCatalog.h"
#include "PLA/CClassClass.h"
#include "PLA/CEepromDevice.h"
#include "PLA/CStorageHandler.h"
#include "FSAWin32/CEepRomArchiveSimulation.h"

#include <gtest/gtest.h>

#include <deque>

using persistencetest::CConfigObject;

namespace {

// Returns the list by value, so a later assign or release does not alter what a test compares.
std::deque<std::uint16_t> freeIds(const PLA::CClassClass& description)
{
    return description.getFreeObjectIds();
}

// Adds nothing to its base; it only gives these tests a suite name of their own.
class ClassDescription : public persistencetest::CDataDirectoryTest {};

}  // namespace

// The front of the free list is the next id handed out. When the last entry is taken, its
// successor takes its place, so the list doubles as the counter for ids that were never used.
TEST_F(ClassDescription, freeIds_handOutGivenBackIdsFirst)
{
    PLA::CClassClass description(nullptr, 5, "cfg", "cfg.oba", "CFG", ".xml");
    EXPECT_EQ(description.getPersistentClassName(), "CFG");
    // A new description has no free id at all, so this release seeds the list: 5 is handed out
    // next and leaves 6 behind.
    description.releaseObjectId(5);
    EXPECT_EQ(description.assignNewObjectId(), 5);
    EXPECT_EQ(freeIds(description), (std::deque<std::uint16_t>{6}));
    // The second release of 3 must leave a single entry; with two, the same id would go to two
    // objects.
    description.releaseObjectId(3);
    description.releaseObjectId(3);
    EXPECT_EQ(freeIds(description), (std::deque<std::uint16_t>{3, 6}));
    // From {3, 6}: 3 goes first and leaves {6}; taking 6 empties the list, so 7 follows.
    EXPECT_EQ(description.assignNewObjectId(), 3);
    EXPECT_EQ(description.assignNewObjectId(), 6);
    EXPECT_EQ(description.assignNewObjectId(), 7);
}

TEST_F(ClassDescription, freeIds_runningOutIsAnErrorNotAnAssertion)
{
    // Nothing was released here, so the list is empty. The answer 0 means refusal and is not an
    // id.
    PLA::CClassClass empty(nullptr, 5, "CFG", "cfg.oba", "CFG", ".xml");
    EXPECT_EQ(empty.assignNewObjectId(), 0);
    PLA::CClassClass last(nullptr, 5, "CFG", "cfg.oba", "CFG", ".xml");
    // 0xFFFF is the largest 16-bit value and its successor would wrap to 0. The class refuses even
    // though this one id is listed as free.
    last.releaseObjectId(0xFFFF);
    EXPECT_EQ(last.assignNewObjectId(), 0);
    const std::string trace = takeTrace();
    EXPECT_NE(trace.find("class CFG has no free object id"), std::string::npos);
    EXPECT_NE(trace.find("class CFG has used up its object ids"), std::string::npos);
}

TEST_F(ClassDescription, eepromArchiveRecords_carryNoHeader)
{
    os::CSettingsStore store(m_folder.file("registry"));
    PLA::CSimulatedIicDevice chip(m_folder.file("EEPROM"), store, "Software\\Velmora\\Vxk\\test\\EEPROM");
    // The device refers to the chip, and the chip to the store, so both are declared first and
    // outlive it.
    FSAI::IEepromDevice::setInstance(new PLA::CEepromDevice(chip));
    {
        // The inner scope ends the archive and the descriptions before the device instance is
        // destroyed.
        FSAWin32::CEepRomArchiveSimulation archive;
        PLA::CClassClass description(nullptr, 1032, "SERVICE", "Eeprom", "SERVICE", ".xml");
        PLA::CClassClass plain;
        description.setArchive(&archive);
        CConfigObject object("SERVICE", 101);
        object.speed = 0x01020304;
        object.label = "svc";
        ASSERT_TRUE(description.storeObject(object));

        // A second object, so the values checked can only come from the stored record.
        CConfigObject read("SERVICE", 101);
        ASSERT_TRUE(description.loadObject(101, read));
        EXPECT_EQ(read.speed, 0x01020304);
        EXPECT_EQ(read.label, "svc");
        // A class name in the record would begin with its 16-bit length.
        std::string record;
        // Reads through the archive itself, past the description, to see the bytes as they are
        // stored.
        ASSERT_TRUE(archive.readObject(1032, 101, record));
        EXPECT_EQ(record.size(), 64u);
        // "SERVICE" has 7 letters, so a length with its low byte first would be 07 00. The
        // explicit count of 2 keeps the zero byte in the string.
        EXPECT_NE(record.substr(0, 2), std::string("\x07\x00", 2));
    }
    FSAI::IEepromDevice::destroyInstance();
}

TEST_F(ClassDescription, catalog_findsClassesInAnyCaseAndSetsTheImportPrefix)
{
    writeDataFile("SimulatorVelmoraQ71_V38.01.40_1.xml",
                  "<root><CLASS_CATALOG ID=\"1\" VERSION=\"0\"><CLASS_CATALOG>"
                  "<Element v=\"CZIPClassClass\"><Name>Practical</Name><Directory></Directory>"
                  "<ArchiveName>practical.zip</ArchiveName><ImportFileName></ImportFileName>"
                  "<FileExt>.xml</FileExt></Element>"
                  "</CLASS_CATALOG></CLASS_CATALOG></root>");
    PLA::CClassCatalog catalog;
    // The prefix is the import file's name up to "1.xml". It is checked after the constructor
    // above, which sets it.
    EXPECT_EQ(PLA::CStorageHandler::getImportPrefix(), "SimulatorVelmoraQ71_V38.01.40_");
    for (const char* name : {"practical", "Practical", "PRACTICAL"}) {
        const PLA::IClassClass* description = catalog.findClass(name);
        ASSERT_NE(description, nullptr) << name;
        EXPECT_EQ(description->getArchiveName(), "practical.zip");
    }
    // One letter short: ignoring case must not turn into matching by prefix.
    EXPECT_EQ(catalog.findClass("PRACTICA"), nullptr);
    // It only reads: the import is the storage handler's.
    EXPECT_TRUE(dataFileExists("SimulatorVelmoraQ71_V38.01.40_1.xml"));
    EXPECT_FALSE(dataFileExists("ClassCatalog.oba"));
    // A second catalog finds the class again because the first one left the import file in place.
    PLA::CClassCatalog again;
    EXPECT_NE(again.findClass("PRACTICAL"), nullptr);
}

// Without an import file the catalog is the archive's, and when that cannot
// be read the kept source's; reading it changes no file.
TEST_F(ClassDescription, catalog_readsTheKeptSourceWhenTheArchiveIsDamaged_andChangesNothing)
{
    writeDataFile("ClassCatalogSource.xml",
                  "<root><CLASS_CATALOG ID=\"1\" VERSION=\"0\"><CLASS_CATALOG>"
                  "<Element v=\"CZIPClassClass\"><Name>Practical</Name><Directory></Directory>"
                  "<ArchiveName>practical.zip</ArchiveName><ImportFileName></ImportFileName>"
                  "<FileExt>.xml</FileExt></Element>"
                  "</CLASS_CATALOG></CLASS_CATALOG></root>");
    // The count of 8 is needed because the literal contains zero bytes; without it the string
    // would end after the first byte.
    writeDataFile("ClassCatalog.oba", std::string("\x01\x00\x01\x00\x20\x00\x00\x00", 8) + "damaged");
    const std::string damaged = readDataFile("ClassCatalog.oba");
    PLA::CClassCatalog catalog;
    EXPECT_NE(catalog.findClass("Practical"), nullptr);
    // Compares the whole content, so a repair or rewrite of the damaged archive would show as well
    // as a deletion.
    EXPECT_EQ(readDataFile("ClassCatalog.oba"), damaged);
    EXPECT_TRUE(dataFileExists("ClassCatalogSource.xml"));
}

TEST_F(ClassDescription, catalog_withoutArchiveOrImportIsEmpty)
{
    // Having no source at all is not an error for the constructor; lookups simply give null.
    PLA::CClassCatalog catalog;
    EXPECT_EQ(catalog.findClass("Practical"), nullptr);
}

TEST_F(ClassDescription, catalog_badImportFileLeavesItEmptyAndKeepsTheFile)
{
    // The entry for "Practical" comes before the one of an unknown kind, yet it is not found
    // afterwards: a catalog that fails part way is dropped whole.
    writeDataFile("SimulatorVelmoraQ71_V38.01.40_1.xml",
                  "<root><CLASS_CATALOG ID=\"1\" VERSION=\"0\"><CLASS_CATALOG>"
                  "<Element v=\"CZIPClassClass\"><Name>Practical</Name><ArchiveName>p.zip</ArchiveName>"
                  "<FileExt>.xml</FileExt></Element>"
                  "<Element v=\"CNoSuchDescription\"><Name>X</Name></Element>"
                  "</CLASS_CATALOG></CLASS_CATALOG></root>");
    PLA::CClassCatalog catalog;
    EXPECT_EQ(catalog.findClass("Practical"), nullptr);
    EXPECT_TRUE(dataFileExists("SimulatorVelmoraQ71_V38.01.40_1.xml"));
    EXPECT_FALSE(dataFileExists("ClassCatalog.oba"));
    // The trace names the file, which tells this case apart from a catalog that is merely absent,
    // since lookups give null in both.
    EXPECT_NE(takeTrace().find("PLA/Error/Default> CCatalogLoader: the class catalog in "
                               "SimulatorVelmoraQ71_V38.01.40_1.xml could not be read"),
              std::string::npos);
}
