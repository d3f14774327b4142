// Run-mode and sub-mode names, their text form, the selection parser and the sub-mode command.
#include "StartupFixture.h"

#include "SYMI/CCmdSYMGetSubModeStringToId.h"
#include "SYMI/CRunModeSelection.h"
#include "SYMI/RunModes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <map>

using ::testing::ElementsAre;

namespace {

class CVariables : public SYMI::CCmdSYMGetSubModeStringToId::IVariableContext {
public:
    void setVariable(const std::string& name, std::int32_t value) override { values[name] = value; }
    std::map<std::string, std::int32_t> values;
};

using RunModes = startuptest::CFrameFixture;

std::vector<std::string> symiLines(const startuptest::CStdoutCapture& console)
{
    return console.linesWithPrefix("SYMI/Error/Default> ");
}

}  // namespace

TEST(RunModeNames, tablesEndWithTheirEndEntriesAndKeepTheMachinesSpelling)
{
    EXPECT_STREQ(SYMI::getRunModeNames()[10], "LAST_RUNMODE");
    EXPECT_STREQ(SYMI::getSubModeNames()[207], "LAST_SUBMODE");
    const std::pair<const char*, std::int32_t> subModes[] = {
        {"Default", 0},
        {"Idle", 1},
        {"IdlePAM", 2},
        {"Home", 183},
        {"Advisor", 205},
        {"StitchOptimizer", 206},
        {"SettingsCleanTheadCatcher", 166},
    };
    for (const auto& [name, id] : subModes) {
        EXPECT_EQ(SYMI::findSubModeId(name), id) << name;
    }
    EXPECT_EQ(SYMI::findRunModeId("Home"), 9);
    EXPECT_EQ(SYMI::findRunModeId("home"), -1);
}

TEST(RunModeNames, formatRunMode_leavesOutSubModeZero)
{
    EXPECT_EQ(SYMI::formatRunMode(2, 14), "Service::InfoVersions");
    EXPECT_EQ(SYMI::formatRunMode(2, 0), "Service");
    EXPECT_EQ(SYMI::formatRunMode(0, 1), "Sewing::Idle");
    EXPECT_EQ(SYMI::formatRunMode(9, 206), "Home::StitchOptimizer");
}

TEST_F(RunModes, parseRunModes_takesKnownNamesAndReportsTheOthers)
{
    SYMI::CRunModeSelection selection;
    EXPECT_TRUE(selection.parseRunModes("Sewing, Setup ,Bogus"));
    EXPECT_THAT(selection.getRunModes(), ElementsAre(0, 3));
    EXPECT_FALSE(selection.isAllRunModes());
    EXPECT_THAT(symiLines(*m_console), ElementsAre("RunMode: Bogus is not a valid RunMode!"));
    EXPECT_TRUE(selection.containsRunMode(3));
    EXPECT_FALSE(selection.containsRunMode(1));

    EXPECT_FALSE(selection.parseRunModes("Bogus"));
    EXPECT_TRUE(selection.getRunModes().empty());
}

TEST_F(RunModes, parseRunModes_starOrEmptySelectsAll)
{
    for (const char* text : {"*", ""}) {
        SYMI::CRunModeSelection selection;
        selection.parseRunModes("Sewing");
        EXPECT_TRUE(selection.parseRunModes(text)) << text;
        EXPECT_TRUE(selection.isAllRunModes()) << text;
        EXPECT_TRUE(selection.getRunModes().empty()) << text;
        EXPECT_TRUE(selection.containsRunMode(7)) << text;
    }
}

TEST_F(RunModes, parseSubModes_isCaseSensitive)
{
    SYMI::CRunModeSelection selection;
    EXPECT_TRUE(selection.parseSubModes("Idle,advisor,Advisor"));
    EXPECT_THAT(selection.getSubModes(), ElementsAre(1, 205));
    EXPECT_THAT(symiLines(*m_console), ElementsAre("SubMode: advisor is not a valid SubMode!"));
    EXPECT_FALSE(selection.containsSubMode(0));
    EXPECT_FALSE(selection.isAllRunModes());
}

TEST_F(RunModes, getSubModeStringToId_storesTheIdAndSucceedsOnlyForAName)
{
    CVariables variables;
    SYMI::CCmdSYMGetSubModeStringToId command;
    command.setId("mode");

    command.setSubMode("Advisor");
    EXPECT_TRUE(command.execute(&variables));
    EXPECT_EQ(variables.values["mode"], 205);

    command.setSubMode("advisor");
    EXPECT_FALSE(command.execute(&variables));
    EXPECT_EQ(variables.values["mode"], -1);
    EXPECT_THAT(symiLines(*m_console), ElementsAre("SubMode: advisor is not valid SubMode!"));

    EXPECT_FALSE(command.execute(nullptr));
}
