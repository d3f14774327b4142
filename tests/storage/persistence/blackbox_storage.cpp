// The program starts on the shipped data directory: the class catalog is taken from its import file into its archive.
#include "CProgramRun.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

const std::string kVersionLine = "+++++++ SimulatorVelmoraQ71_V38.01.40 Rev: 55331 ";

bool anyLineContains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

}  // namespace

TEST(StorageStart, shippedDataDirectory_givesTheClassCatalogItsArchive)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    const auto catalogImport = run.dataDirectory() / "SimulatorVelmoraQ71_V38.01.40_1.xml";
    ASSERT_TRUE(std::filesystem::exists(catalogImport)) << "the shipped catalog import file is missing";
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kVersionLine));
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->exitCode, 0);

    const auto lines = run.lines();
    EXPECT_TRUE(anyLineContains(lines, "+++++++ Starting Application +++++++"));
    EXPECT_FALSE(anyLineContains(lines, "Assertion failed! (")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains(lines, "PLA/Error")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains(lines, "no class catalog")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(std::filesystem::exists(run.dataDirectory() / "ClassCatalog.oba"));
    EXPECT_FALSE(std::filesystem::exists(catalogImport));
    // Kept as the source of a catalog that cannot be read.
    EXPECT_TRUE(std::filesystem::exists(run.dataDirectory() / "ClassCatalogSource.xml"));
}

// The EEPROM on the shipped installation: a start formats it complete and
// reads it without a warning, and removes what killed writes of its file
// left behind.
TEST(StorageStart, shippedInstallation_readsItsEepromWithoutWarningsAndRemovesStaleTemporaries)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    const auto stale = run.dataDirectory() / "EEPROM.tmp.k1Ll3d";
    const auto other = run.dataDirectory() / "EEPROM.tmp.keep";
    for (const auto& path : {stale, other}) {
        std::ofstream(path) << "left by a killed write";
    }
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kVersionLine));
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exited);

    const auto lines = run.lines();
    EXPECT_FALSE(anyLineContains(lines, "may be dirty")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains(lines, "without CRC")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(std::filesystem::exists(run.dataDirectory() / "EEPROM"));
    EXPECT_FALSE(std::filesystem::exists(stale));
    EXPECT_TRUE(std::filesystem::exists(other));
}
