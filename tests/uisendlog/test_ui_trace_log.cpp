// The user-interface log: the snapshot as a list (rows pressed for errors, selected for warnings), and
// "PC_CARD\log.txt" with the parameter block and one line per record, each ending in CR LF.
#include "UiActionsFixture.h"

#include "UICUtil/CUITraceLog.h"
#include "UIF/IUIFTextProvider.h"
#include "PARI/CCurrentValueTable.h"
#include "PARI/CParameter.h"
#include "PARI/CVariant.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <string>
#include <tuple>
#include <vector>

namespace uiactionstest {
namespace {

using Lines = std::vector<std::string>;

// Ids of the key table used here.
constexpr std::uint16_t kMaxSpeed = 1;   // "SEW_MAX_SPEED", long
constexpr std::uint16_t kScaleX = 3;     // "SEW_COMBINATION_SCALE_X", float
constexpr std::uint16_t kFootName = 50;  // "VXK_CURRENT_PRESSER_FOOT_NAME", string
constexpr std::uint16_t kFinalize = 57;  // "SEW_FINALIZE_PATTERN", bool

TCSI::CLogEntry record(std::int32_t level, const std::string& text)
{
    return TCSI::CLogEntry("SWC", level, text, "Main", 1);
}

void storeParameter(std::uint16_t id, PARI::CVariant* value)
{
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(id, value)));
}

Lines splitLines(const std::string& text)
{
    Lines lines;
    std::size_t start = 0;
    while (start < text.size()) {
        const std::size_t end = text.find("\r\n", start);
        if (end == std::string::npos) {
            lines.push_back("unterminated: " + text.substr(start));
            break;
        }
        lines.push_back(text.substr(start, end - start));
        start = end + 2;
    }
    return lines;
}

class UITraceLog : public UiActionsFixture {
protected:
    void TearDown() override
    {
        if (m_log != nullptr) {
            onUi([this] { m_log->terminate(); });
            m_log = nullptr;
        }
        UiActionsFixture::TearDown();
    }

    UICUtil::CUITraceLog& makeLog()
    {
        onUi([this] {
            m_log = new UICUtil::CUITraceLog();
            EXPECT_TRUE(m_log->isReady());
        });
        return *m_log;
    }
    // Runs the write action and answers the file's lines.
    Lines writeFile()
    {
        onUi([this] { m_log->getActionWriteSnapshot()->run(0.0f); });
        return splitLines(readDataFile("PC_CARD/log.txt"));
    }

    UICUtil::CUITraceLog* m_log{nullptr};
};

TEST_F(UITraceLog, theSnapshotIsTheList_rowsShowTheRecordAndItsLevel)
{
    recorder().setRecords({record(1, "down"), record(2, "bad"), record(3, "odd"), record(4, "note")});
    makeLog();
    struct SRow {
        std::string text;
        bool pressed;
        bool selected;
    };
    std::vector<SRow> rows;
    onUi([&] {
        EXPECT_EQ(m_log->maximum(), -1.0f) << "nothing before the first snapshot";
        m_log->getActionDoSnapshot()->run(0.0f);
        EXPECT_EQ(m_log->minimum(), 0.0f);
        EXPECT_EQ(m_log->maximum(), 3.0f);
        EXPECT_EQ(m_log->value(), 3.0f);
        for (float index : {-1.0f, 0.0f, 1.0f, 2.0f, 3.0f, 4.0f}) {
            UIF::CUIFPresentationModel* row = m_log->itemModel(index);
            if (row == nullptr) {
                rows.push_back({"none", false, false});
                continue;
            }
            row->retain();
            rows.push_back({row->textProvider()->text(), row->isPressed(), row->isSelected()});
            EXPECT_TRUE(row->isEnabled() && row->isVisible());
            row->release();
        }
    });
    ASSERT_EQ(rows.size(), 6u);
    const std::vector<std::tuple<std::string, bool, bool>> expected = {
        {"none", false, false},        {"SWC/Main>down", true, false},  {"SWC/Main>bad", true, false},
        {"SWC/Main>odd", false, true}, {"SWC/Main>note", false, false}, {"none", false, false}};
    for (std::size_t index = 0; index < rows.size(); ++index) {
        EXPECT_EQ(std::make_tuple(rows[index].text, rows[index].pressed, rows[index].selected), expected[index]);
    }
    EXPECT_EQ(recorder().askedLimits(), std::vector<int>{UICUtil::CUITraceLog::kSnapshotTimeoutMs});
}

TEST_F(UITraceLog, theFile_holdsTheParametersWithValues_thenOneLinePerRecord)
{
    storeParameter(kMaxSpeed, new PARI::CVariant(std::int32_t{850}));
    storeParameter(kScaleX, new PARI::CVariant(1.256f));
    storeParameter(kFootName, new PARI::CVariant(std::string(100, 'f')));
    storeParameter(kFinalize, new PARI::CVariant(true));
    // A parameter without value gives no line.
    PARI::CCurrentValueTable::getInstance().store(PARI::CParameterRef(new PARI::CParameter(4)));
    recorder().setRecords({record(1, "down"), record(2, "bad"), record(3, "odd"), record(4, "note"), record(7, "x")});
    makeLog();

    // The first write takes the snapshot itself; the list shows it afterwards.
    const Lines lines = writeFile();
    onUi([this] { EXPECT_EQ(m_log->maximum(), 4.0f); });
    // Rows in the key table's order: by name.
    EXPECT_EQ(lines, (Lines{"*** Params Begin ***", "SEW_COMBINATION_SCALE_X: 1.26", "SEW_FINALIZE_PATTERN: true",
                            "SEW_MAX_SPEED: 850", "VXK_CURRENT_PRESSER_FOOT_NAME: " + std::string(60, 'f'),
                            "*** Params End ***", "!!Fatal:  SWC/Main>down", "!!Error:  SWC/Main>bad",
                            "!Warning: SWC/Main>odd", "Info:     SWC/Main>note", "Info:     SWC/Main>x"}));
}

TEST_F(UITraceLog, withoutRecords_orWithoutAnswer_theFileHoldsOnlyTheParameterBlock)
{
    for (bool answering : {true, false}) {
        SCOPED_TRACE(answering ? "no records" : "the controller does not answer");
        recorder().setAnswering(answering);
        recorder().setRecords({record(2, "old")});
        makeLog();
        if (answering) {
            recorder().setRecords({});
        }
        EXPECT_EQ(writeFile(), (Lines{"*** Params Begin ***", "*** Params End ***"}));
        onUi([this] {
            EXPECT_EQ(m_log->maximum(), -1.0f);
            m_log->terminate();
        });
        m_log = nullptr;
    }
}

TEST_F(UITraceLog, aSecondWrite_keepsTheSnapshot_andReplacesTheFile)
{
    recorder().setRecords({record(2, "first")});
    makeLog();
    writeFile();
    recorder().setRecords({record(2, "second")});
    storeParameter(kMaxSpeed, new PARI::CVariant(std::int32_t{3}));
    EXPECT_EQ(writeFile(),
              (Lines{"*** Params Begin ***", "SEW_MAX_SPEED: 3", "*** Params End ***", "!!Error:  SWC/Main>first"}));
    onUi([this] { m_log->getActionDoSnapshot()->run(0.0f); });
    EXPECT_EQ(writeFile().back(), "!!Error:  SWC/Main>second");
}

TEST_F(UITraceLog, withoutItsFolder_nothingIsWritten)
{
    std::filesystem::remove_all(dataDirectory() + "/PC_CARD");
    recorder().setRecords({record(2, "bad")});
    makeLog();
    onUi([this] { m_log->getActionWriteSnapshot()->run(0.0f); });
    EXPECT_FALSE(std::filesystem::exists(dataDirectory() + "/PC_CARD"));
    EXPECT_TRUE(assertions().empty());
}

}  // namespace
}  // namespace uiactionstest
