// The "DisplayItems" setting that decides whether the console stays visible.
#include "CConsoleSetting.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <string>

namespace {

class ConsoleSetting : public ::testing::Test {
protected:
    void SetUp() override
    {
        char pattern[] = "/tmp/vxk_console_XXXXXX";
        m_folder = mkdtemp(pattern);
        m_store = std::make_unique<os::CSettingsStore>(m_folder + "/registry");
    }
    void TearDown() override
    {
        m_store.reset();
        std::filesystem::remove_all(m_folder);
    }

    std::string m_folder;
    std::unique_ptr<os::CSettingsStore> m_store;
};

}  // namespace

TEST_F(ConsoleSetting, missingValue_isCreatedAsZeroAndHidesTheConsole)
{
    CConsoleSetting setting(*m_store);
    EXPECT_FALSE(setting.isConsoleVisible());
    EXPECT_EQ(m_store->readDword(CConsoleSetting::kKey, "DisplayItems"), 0u);
}

TEST_F(ConsoleSetting, nonZeroValue_keepsTheConsoleAndIsLeftAlone)
{
    m_store->writeDword(CConsoleSetting::kKey, "displayitems", 3);
    CConsoleSetting setting(*m_store);
    EXPECT_TRUE(setting.isConsoleVisible());
    EXPECT_EQ(m_store->readDword(CConsoleSetting::kKey, "DisplayItems"), 3u);
}

TEST_F(ConsoleSetting, valueOfAnotherType_isReplacedByDwordZero)
{
    m_store->writeString(CConsoleSetting::kKey, "DisplayItems", "1");
    CConsoleSetting setting(*m_store);
    EXPECT_FALSE(setting.isConsoleVisible());
    EXPECT_EQ(m_store->readDword(CConsoleSetting::kKey, "DisplayItems"), 0u);
}

// A word of the trace levels that names no channel is reported with the bytes
// a damaged settings file may hold escaped, as on a console line.
TEST_F(ConsoleSetting, unusableTraceLevelWord_isReportedEscaped)
{
    m_store->writeString(CConsoleSetting::kKey, CConsoleSetting::kTraceLevelsName, "x\x1b[2J\xe9=9");
    CConsoleSetting setting(*m_store);
    testing::internal::CaptureStderr();
    setting.applyTraceLevels();
    EXPECT_EQ(testing::internal::GetCapturedStderr(),
              "Setting TraceLevels: 'x\\x1B[2J\\xE9=9' skipped (a trace channel's name, '=' and a level 0 to 4)\n");
}
