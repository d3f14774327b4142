// The sewing controller in the running program: its configuration, its public set and the run modes it follows.
#include "CProgramRun.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

const std::string kStarted = "SYM/Info/Master> ********** Start ***********";

std::vector<std::string> linesContaining(const std::vector<std::string>& lines, const std::string& text)
{
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found;
}

void stop(blackbox::CProgramRun& run)
{
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    ASSERT_TRUE(run.waitForExit().has_value()) << "still running after SIGTERM";
}

void setTraceLevels(blackbox::CProgramRun& run, const std::string& levels)
{
    os::CSettingsStore settings(run.settingsFile().string());
    settings.writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", levels);
}

// `a.xml` holding `commands` (elements of a composite) as the only start-up script.
void writeStartupScript(blackbox::CProgramRun& run, const std::string& commands)
{
    const std::filesystem::path folder = run.sandbox() / "scripts";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "a.xml") << "<root><CCmdComposite><Commands>" << commands
                                    << "</Commands></CCmdComposite></root>";
    const std::filesystem::path archive = run.dataDirectory() / "startupscripts.zip";
    std::filesystem::remove_all(archive);
    const std::string command = "cd '" + folder.string() + "' && zip -q '" + archive.string() + "' a.xml";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

std::string changeMode(const std::string& runMode)
{
    return "<Element v=\"CCmdMACChangeSystemMode\"><RunMode>" + runMode + "</RunMode><SubMode></SubMode></Element>";
}

std::string checkMode(const std::string& runMode)
{
    return "<Element v=\"CCmdMACCheckSystemMode\"><TimeoutMs>60000</TimeoutMs><RunMode>" + runMode +
           "</RunMode><SubMode></SubMode></Element>";
}

std::string traced(const std::string& text)
{
    return "<Element v=\"CCmdTrace\"><Level>Error</Level><Text>" + text + "</Text></Element>";
}

TEST(SewingControllerProgram, plainStart_followsAScriptIntoServiceAndBackWithoutAnErrorLine)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    setTraceLevels(run, "SYM=4");
    writeStartupScript(run, checkMode("Sewing") + changeMode("Service") + checkMode("Service") + changeMode("Sewing") +
                                checkMode("Sewing") + traced("back in sewing"));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("CCmdTrace: back in sewing")) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    EXPECT_FALSE(linesContaining(lines, kStarted).empty()) << ::testing::PrintToString(lines);
    EXPECT_FALSE(linesContaining(lines, "******** Entering Service *********").empty())
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(linesContaining(lines, "SWC/Error").empty()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(linesContaining(lines, "Fatal Error").empty()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(linesContaining(lines, "Assertion failed").empty()) << ::testing::PrintToString(lines);
}

TEST(SewingControllerProgram, withoutItsConfiguration_oneErrorLineNamesIt_andTheMachineStillStarts)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    setTraceLevels(run, "SYM=4");
    const std::string command =
        "zip -q -d '" + (run.dataDirectory() / "config.zip").string() + "' 'SWC::CSwcConfiguration1.xml'";
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kStarted)) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    const std::vector<std::string> errors = linesContaining(lines, "SWC/Error");
    ASSERT_EQ(errors.size(), 1U) << ::testing::PrintToString(lines);
    EXPECT_NE(errors.front().find("SWC::CSwcConfiguration"), std::string::npos) << errors.front();
    EXPECT_TRUE(linesContaining(lines, "Fatal Error").empty()) << ::testing::PrintToString(lines);
}

TEST(SewingControllerProgram, withItsChannelAtInfo_theControllerAnnouncesItsWorkerAndMainDrive)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    setTraceLevels(run, "SYM=4 SWC=4");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kStarted)) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    const std::vector<std::string> worker =
        linesContaining(lines, " * Strategy \"SewingWorkerDualLayerCoords\"  loaded by ");
    const std::vector<std::string> mainDrive =
        linesContaining(lines, " * Strategy \"MainDriveComposition\"          loaded by PreInitialization");
    ASSERT_EQ(worker.size(), 1U) << ::testing::PrintToString(lines);
    ASSERT_EQ(mainDrive.size(), 1U) << ::testing::PrintToString(lines);
    EXPECT_NE(worker.front().find("SWC/Info"), std::string::npos) << worker.front();
    // Each banner stands between two lines of 68 stars.
    EXPECT_EQ(linesContaining(lines, " " + std::string(68, '*')).size(), 4U) << ::testing::PrintToString(lines);
    EXPECT_TRUE(linesContaining(lines, "SWC/Error").empty()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(linesContaining(lines, "Assertion failed").empty()) << ::testing::PrintToString(lines);
}

}  // namespace
