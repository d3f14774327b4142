// The machine controller's script commands in the running program: a mode request from a start-up script, and a start-up script that holds the calibrate step.
#include "CProgramRun.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

namespace {

// Runs the program with a single start-up script that talks to the machine controller and checks
// the order in which banners and script traces reach the console. The script's own trace lines
// serve as marks: a banner's index in the collected lines is compared with theirs. A line that is
// not found has index -1, which is smaller than any real index, so a "less than" check needs a
// separate check that the line exists. The script archive and trace levels must be written before
// the start, and the lines are taken after the program has ended.
std::ptrdiff_t indexOfLine(const std::vector<std::string>& lines, const std::string& text)
{
    const auto found = std::find_if(lines.begin(), lines.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found == lines.end() ? -1 : found - lines.begin();
}

void stop(blackbox::CProgramRun& run)
{
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    ASSERT_TRUE(run.waitForExit().has_value()) << "still running after SIGTERM";
}

// The only start-up script: a composite of `commands`.
void writeOnlyStartupScript(blackbox::CProgramRun& run, const std::string& commands)
{
    const std::filesystem::path folder = run.sandbox() / "modescripts";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "modes.xml") << "<root><CCmdComposite><Commands>" << commands
                                        << "</Commands></CCmdComposite></root>";
    const std::filesystem::path archive = run.dataDirectory() / "startupscripts.zip";
    // If the shipped archive stayed, zip would add modes.xml to it and the shipped scripts would
    // remain beside this one.
    std::filesystem::remove_all(archive);
    const std::string command = "cd '" + folder.string() + "' && zip -q '" + archive.string() + "' modes.xml";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

std::string trace(const std::string& text)
{
    return "<Element v=\"CCmdTrace\"><Level>Error</Level><Text>" + text + "</Text></Element>";
}

TEST(ModeCommands, startupScript_changesToServiceOnceTheFirstModeIsSet)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    // The script first checks for run mode Sewing, with 60000 ms allowed for it, and only then
    // asks for Service; the trace comes last, so its line marks that the mode change command is
    // done.
    writeOnlyStartupScript(run,
                           "<Element v=\"CCmdMACCheckSystemMode\"><TimeoutMs>60000</TimeoutMs><RunMode>Sewing"
                           "</RunMode><SubMode></SubMode></Element>"
                           "<Element v=\"CCmdMACChangeSystemMode\"><RunMode>Service</RunMode><SubMode></SubMode>"
                           "</Element>" +
                               trace("in service"));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("CCmdTrace: in service")) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    // Needed beside the comparison that follows: a missing banner has index -1, which would count
    // as coming before the trace.
    EXPECT_GE(indexOfLine(lines, "******** Entering Service *********"), 0) << ::testing::PrintToString(lines);
    EXPECT_LT(indexOfLine(lines, "******** Entering Service *********"), indexOfLine(lines, "CCmdTrace: in service"));
}

TEST(ModeCommands, startupScriptWaitingForTheCalibration_holdsItUntilTheScriptHasEnded)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    // The 300 ms wait between the two traces gives a calibrate step that is not held the time to
    // write its PostCalibrate banner before "script ends", so that a missing hold shows in the
    // order of the lines.
    writeOnlyStartupScript(run,
                           "<Element v=\"CCmdMACWaitSystemDoCalibrate\"><PostCalibrate>0</PostCalibrate>"
                           "</Element>" +
                               trace("calibrating") + "<Element v=\"CCmdWait\"><TimeoutMs>300</TimeoutMs></Element>" +
                               trace("script ends"));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("********** Start ***********")) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    const std::ptrdiff_t calibrating = indexOfLine(lines, "CCmdTrace: calibrating");
    const std::ptrdiff_t ends = indexOfLine(lines, "CCmdTrace: script ends");
    const std::ptrdiff_t postCalibrate = indexOfLine(lines, "**** PostCalibrate ***");
    ASSERT_GE(calibrating, 0) << ::testing::PrintToString(lines);
    ASSERT_GE(ends, 0) << ::testing::PrintToString(lines);
    EXPECT_GT(calibrating, indexOfLine(lines, "******** Calibrate *********"));
    // This fails for a missing PostCalibrate banner as well: "ends" is at least 0 here, and -1 is
    // not greater.
    EXPECT_GT(postCalibrate, ends) << ::testing::PrintToString(lines);
    EXPECT_EQ(indexOfLine(lines, "Fatal Error"), -1) << ::testing::PrintToString(lines);
}

}  // namespace
