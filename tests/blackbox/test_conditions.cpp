// The condition-set configuration of the data directory, as the started program reports it.
#include "CProgramRun.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <filesystem>
#include <fstream>

namespace {

// Runs the program over three states of its condition-set data and judges it by its console lines
// alone: the shipped data, a loose file with one unknown condition name, and a data directory
// without the config archive. Each test prepares the sandbox before the start, waits for the
// banner that tells how the start-up went, stops the program and only then takes the lines, so
// that anything written on the way down is checked as well. The start banner needs trace level 4
// for SYM; the fatal banner is awaited without it.
const std::string kStarted = "SYM/Info/Master> ********** Start ***********";
const std::string kFatal = "SYM/FatalError/Default> ******* Fatal Error ********";

bool anyLineContains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void stop(blackbox::CProgramRun& run)
{
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
}

TEST(ConditionSetConfiguration, shippedData_startsWithoutConditionErrors)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kStarted)) << ::testing::PrintToString(run.lines());
    stop(run);
    const auto lines = run.lines();
    EXPECT_FALSE(anyLineContains(lines, "CCV/")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains(lines, kFatal));
}

TEST(ConditionSetConfiguration, anUnknownItemName_failsTheStartUp)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    // A loose file wins over the shipped archive member.
    std::ofstream(run.dataDirectory() / "CCV_ConditionSets1.xml")
        << "<root>\n<CCV_ConditionSets ID=\"1\" VERSION=\"0\">\n<ConditionSets>\n"
           "<e><Key>UMS</Key><Value v=\"ConditionSet\"><Conditions><e>MainDriveUnblocked</e><e>MainDriveIsFine</e>"
           "</Conditions></Value></e>\n</ConditionSets>\n</CCV_ConditionSets>\n</root>\n";
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kFatal)) << ::testing::PrintToString(run.lines());
    stop(run);
    // The configuration's lines and the banner, in their order.
    std::vector<std::string> lines;
    for (const std::string& line : run.lines()) {
        // rfind with position 0 can match only at the start of the line, so this is a prefix test:
        // a line that merely mentions "CCV/" further on is left out.
        if (line.rfind("CCV/", 0) == 0 || line.rfind(kFatal, 0) == 0) {
            lines.push_back(line);
        }
    }
    ASSERT_GE(lines.size(), 3U) << ::testing::PrintToString(run.lines());
    // The set names two conditions, yet the first complaint is about the second:
    // MainDriveUnblocked is a known name and draws no line.
    EXPECT_EQ(lines[0], "CCV/Error/Default> Unknown Condition: MainDriveIsFine");
    EXPECT_EQ(lines[1], "CCV/Error/Default> ConditionSets are containing invalid Condition-Strings!");
    EXPECT_EQ(lines[2].rfind(kFatal, 0), 0U) << lines[2];
}

TEST(ConditionSetConfiguration, aMissingConfiguration_isReported_andTheMachineStarts)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    std::filesystem::remove(run.dataDirectory() / "config.zip");
    run.writeTraceLevels("SYM=4");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kStarted)) << ::testing::PrintToString(run.lines());
    stop(run);
    const auto lines = run.lines();
    EXPECT_TRUE(anyLineContains(lines, "CCV/Error/Default> Failed to load CCV Conditionsets"));
    // Unlike an unknown name, a missing configuration is reported as an error without ending in
    // the fatal banner.
    EXPECT_FALSE(anyLineContains(lines, kFatal));
}

}  // namespace
