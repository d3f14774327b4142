// The foot's firmware update table and the firmware file: which file a foot needs, and how an Intel HEX file becomes flash pages.
#include "RegulatorFixture.h"
#include "support/CPersistenceStandIn.h"

#include "ASL/CFirmwareFile.h"
#include "ASL/CUpdateTable.h"
#include "ASL/CZrgVersions.h"
#include "SERI/CStringBufferReader.h"
#include "SERI/CXMLENV2ObjStreamer.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace regulatortest {

namespace {

struct SRow {
    const char* hardware;
    const char* bootloader;
    const char* application;
};

class UpdateTableTest : public RegulatorFixture {
protected:
    // The table's decision for a foot with these versions and these rows; the file name or "".
    std::string decide(const char* application, const char* bootloader, const char* hardware,
                       const std::vector<SRow>& rows)
    {
        ASL::CZrgVersions versions;
        versions.setApplicationVersion(application);
        versions.setBootloaderVersion(bootloader);
        versions.setHardwareRevision(hardware);
        ASL::CUpdateTable table(versions);
        for (const SRow& row : rows) {
            table.addVersion(std::make_unique<ASL::CZrgVersionElement>(row.hardware, row.bootloader, row.application));
        }
        return table.isUpdateNecessary() ? table.getUpdateFileName() : "";
    }
};

TEST_F(UpdateTableTest, TheFirstRowWithANewerApplicationThatFitsTheFootNamesTheFile)
{
    struct Case {
        const char* name;
        const char* application;
        std::vector<SRow> rows;
        std::string file;
    };
    for (const Case& c : {
             Case{"the newer of two",
                  "0103",
                  {{"01.00", "02.00", "01.03"}, {"01.00", "02.00", "01.05"}},
                  "ZRGApplication0105.hex"},
             Case{"other bootloader", "0103", {{"01.00", "02.01", "01.09"}}, ""},
             Case{"other hardware", "0103", {{"01.01", "02.00", "01.09"}}, ""},
             Case{"no rows", "0103", {}, ""},
             Case{"Invalid takes any newer row", "Invalid", {{"01.00", "02.00", "00.01"}}, "ZRGApplication0001.hex"},
             Case{"the first of two matching wins",
                  "0100",
                  {{"01.00", "02.00", "01.02"}, {"01.00", "02.00", "01.07"}},
                  "ZRGApplication0102.hex"},
             Case{"a short foot text counts as 0", "010", {{"01.00", "02.00", "00.02"}}, "ZRGApplication0002.hex"},
             Case{"a row text with letters counts as 0", "0000", {{"01.00", "02.00", "0A.05"}}, ""},
             Case{"a short row text counts as 0", "0000", {{"01.00", "02.00", "01.0"}}, ""},
         }) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(decide(c.application, "0200", "0100", c.rows), c.file);
    }
    EXPECT_EQ(aslLines(TCSI::kInfo, "Update is necessary. Update-File Name= ZRGApplication0105.hex"), 1U);
}

TEST_F(UpdateTableTest, AnEmptiedTableDecidesNothingAndUnknownRowsAreRefused)
{
    ASL::CZrgVersions versions;
    versions.setApplicationVersion("0001");
    versions.setBootloaderVersion("0200");
    versions.setHardwareRevision("0100");
    ASL::CUpdateTable table(versions);
    table.addVersion(std::make_unique<ASL::CZrgVersionElement>("01.00", "02.00", "01.05"));
    ASSERT_TRUE(table.isUpdateNecessary());
    table.clearVersions();
    EXPECT_FALSE(table.isUpdateNecessary());
    EXPECT_EQ(table.getUpdateFileName(), "ZRGApplication0105.hex");

    std::unique_ptr<SERI::IComplexType> row(table.create("ASL::CZrgVersionElement"));
    EXPECT_NE(row, nullptr);
    EXPECT_EQ(table.create("Something"), nullptr);
    EXPECT_EQ(aslLines(TCSI::kError, "ZrgUpdateTable: row of unknown class Something skipped"), 1U);
    EXPECT_EQ(traceController().getAssertionTexts(), std::vector<std::string>{});
}

// Loads "ZrgUpdateTable" from one text.
class CTableText : public testsupport::CPersistenceStandIn {
public:
    explicit CTableText(std::string text) : m_text(std::move(text)) {}
    using testsupport::CPersistenceStandIn::loadObject;
    bool loadObject(SERI::IComplexType* object, const std::string& className) override
    {
        if (className != "ZrgUpdateTable") {
            return false;
        }
        SERI::CStringBufferReader reader(m_text.data(), static_cast<std::int32_t>(m_text.size()));
        SERI::CXMLENV2ObjStreamer streamer(reader);
        streamer.streamComplexType(*object);
        return streamer.getState() == SERI::kStateGood;
    }

private:
    std::string m_text;
};

TEST_F(UpdateTableTest, TheShippedTableFitsTheSimulatedFootWhichNeedsNoUpdate)
{
    const std::string shipped =
        testsupport::readFile(std::string(VXK_SHIPPED_DATA) + "/config.zip/ZrgUpdateTable1.xml");
    ASL::CZrgVersions versions;
    versions.setBootloaderVersion("0027");
    versions.setHardwareRevision("0030");
    ASL::CUpdateTable table(versions);
    CTableText stored(shipped);
    ASSERT_TRUE(table.load(&stored));
    EXPECT_EQ(table.getVersionCount(), 1U);
    versions.setApplicationVersion("0033");
    EXPECT_FALSE(table.isUpdateNecessary());
    versions.setApplicationVersion("0032");
    EXPECT_TRUE(table.isUpdateNecessary());
    EXPECT_EQ(table.getUpdateFileName(), "ZRGApplication0033.hex");

    // Loaded again: the rows are replaced, not added to.
    ASSERT_TRUE(table.load(&stored));
    EXPECT_EQ(table.getVersionCount(), 1U);
    CTableText damaged(shipped.substr(0, shipped.size() / 2));
    EXPECT_FALSE(table.load(&damaged));
    EXPECT_EQ(table.getVersionCount(), 0U);
    EXPECT_EQ(aslLines(TCSI::kError, "Configuration ZrgUpdateTable not loaded, no update is offered"), 1U);
    EXPECT_EQ(traceController().getAssertionTexts(), std::vector<std::string>{});
}

// One data record of `count` bytes counting up from `first`, at `address`.
std::string record(std::uint32_t address, std::uint32_t count, std::uint32_t first, std::uint32_t type = 0)
{
    std::array<char, 16> field{};
    std::string line = ":";
    std::uint32_t sum = count + (address >> 8U) + (address & 0xFFU) + type;
    std::snprintf(field.data(), field.size(), "%02X%04X%02X", count, address, type);
    line += field.data();
    for (std::uint32_t i = 0; i < count; ++i) {
        const std::uint32_t byte = (first + i) & 0xFFU;
        std::snprintf(field.data(), field.size(), "%02X", byte);
        line += field.data();
        sum += byte;
    }
    std::snprintf(field.data(), field.size(), "%02X", (0x100U - (sum & 0xFFU)) & 0xFFU);
    return line + field.data() + "\r\n";
}

const std::string kEnd = ":00000001FF\r\n";

TEST_F(UpdateTableTest, RecordsFillPagesOfTwicePageSizeBytes)
{
    std::string text;
    for (std::uint32_t i = 0; i < 16; ++i) {
        text += record(0x100 + i * 16, 16, i * 16);
    }
    ASL::CFirmwareFile::Pages pages;
    std::string error;
    ASSERT_TRUE(ASL::CFirmwareFile::parse(text + kEnd, 128, pages, error)) << error;
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[0]->getByteCount(), 128U);
    EXPECT_EQ(pages[0]->getWordAddress(), 0x80U);
    EXPECT_EQ(pages[1]->getWordAddress(), 0xC0U);
    EXPECT_EQ(pages[1]->getByte(0), 128U);
    EXPECT_EQ(pages[1]->getByte(127), 255U);
}

TEST_F(UpdateTableTest, ARecordThatCrossesThePageEndGoesOnInTheNextPage)
{
    // 7 × 16 + 10 = 122 bytes, then 16 more: the page ends 6 bytes into the last record.
    std::string text;
    std::uint32_t address = 0;
    for (std::uint32_t i = 0; i < 7; ++i, address += 16) {
        text += record(address, 16, address);
    }
    text += record(address, 10, address);
    address += 10;
    text += record(address, 16, address);
    ASL::CFirmwareFile::Pages pages;
    std::string error;
    ASSERT_TRUE(ASL::CFirmwareFile::parse(text + kEnd, 128, pages, error)) << error;
    ASSERT_EQ(pages.size(), 2U);
    EXPECT_EQ(pages[0]->getByteCount(), 128U);
    EXPECT_EQ(pages[1]->getByteCount(), 10U);
    EXPECT_EQ(pages[1]->getWordAddress(), 64U);
    EXPECT_EQ(pages[1]->getByte(0), 128U);
}

TEST_F(UpdateTableTest, PagesAreWholeWordsAndNeverEmpty)
{
    struct Case {
        const char* name;
        std::string text;
        std::vector<std::uint32_t> counts;
    };
    for (const Case& c :
         {Case{"odd end padded", record(0, 16, 0) + record(16, 3, 16) + kEnd, {20}},
          Case{"end at a page boundary", record(0, 16, 0) + record(16, 16, 16) + kEnd, {32}},
          Case{"LF line ends", ":0100000041BE\n:00000001FF\n", {2}}, Case{"only the end record", kEnd, {}}}) {
        SCOPED_TRACE(c.name);
        ASL::CFirmwareFile::Pages pages;
        std::string error;
        ASSERT_TRUE(ASL::CFirmwareFile::parse(c.text, 32, pages, error)) << error;
        std::vector<std::uint32_t> counts;
        for (const auto& page : pages) {
            counts.push_back(page->getByteCount());
        }
        EXPECT_EQ(counts, c.counts);
    }
    ASL::CFirmwareFile::Pages pages;
    std::string error;
    ASSERT_TRUE(ASL::CFirmwareFile::parse(record(0, 3, 7) + kEnd, 32, pages, error));
    EXPECT_EQ(pages[0]->getByte(3), 0xFFU);
}

TEST_F(UpdateTableTest, AFileWithBadDataIsRefusedWhole)
{
    std::string badChecksum = record(0, 4, 0);
    badChecksum[badChecksum.size() - 3] = badChecksum[badChecksum.size() - 3] == '0' ? '1' : '0';
    std::string manyPages;
    for (std::uint32_t i = 0; i < 65; ++i) {
        manyPages += record(i * 2, 2, i);
    }
    struct Case {
        const char* name;
        std::string text;
        std::uint32_t pageBytes;
        std::string error;
    };
    for (const Case& c : {
             Case{"checksum", record(0, 16, 0) + badChecksum + kEnd, 128,
                  "Read ZRG-Application-Software: Checksum-error in record 2"},
             Case{"not hexadecimal", ":10000G00" + std::string(34, '0') + "\r\n" + kEnd, 128,
                  "field not hexadecimal in record 1"},
             Case{"too many bytes", record(0, 17, 0) + kEnd, 128, "more than 16 data bytes in record 1"},
             Case{"gap in a page", record(0, 16, 0) + record(0x20, 16, 0) + kEnd, 128,
                  "address does not continue the page in record 2"},
             Case{"no end record", record(0, 16, 0), 128, "no end record in record 2"},
             Case{"cut short", record(0, 16, 0).substr(0, 20), 128, "field not hexadecimal in record 1"},
             Case{"page size 0", record(0, 16, 0) + kEnd, 0, "page size 0"},
             Case{"more pages than the pool", manyPages + kEnd, 2, "more than 64 pages in record 65"},
             Case{"text before a record", "x" + kEnd, 128, "no record start in record 1"},
         }) {
        SCOPED_TRACE(c.name);
        ASL::CFirmwareFile::Pages pages;
        std::string error;
        EXPECT_FALSE(ASL::CFirmwareFile::parse(c.text, c.pageBytes, pages, error));
        EXPECT_EQ(error, c.error);
        EXPECT_TRUE(pages.empty());
    }
    EXPECT_EQ(traceController().getAssertionTexts(), std::vector<std::string>{});
}

}  // namespace

}  // namespace regulatortest
