// The sewing controller in the running program: its configuration, its public set, the run modes it follows, the
// ".exp" design written when sewing mode ends and the script that loads a whole sew catalog.
#include "CProgramRun.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstddef>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <vector>

namespace {

// Each test prepares a sandboxed run, changes its data directory or start-up script, starts the
// program and waits for one marker line before it ends the run. The script tests build one XML
// composite from small command strings and put a trace command where the test has to wait. Most
// checks are made on the captured console lines after the process has ended, so they also cover
// what is printed during shutdown. The design test also reads the written file while the program
// is still running. Preparation must come before the start, because the program reads these files
// as it comes up.
const std::string kStarted = "SYM/Info/Master> ********** Start ***********";

// Plain substring search that keeps the order of the input; no match gives an empty vector, which
// the tests use to show that an error never appeared.
std::vector<std::string> linesContaining(const std::vector<std::string>& lines, const std::string& text)
{
    std::vector<std::string> found;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(found),
                 [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return found;
}

// Returns void because the ASSERT macros leave the function with a plain return. The tests call it
// before they take their final copy of the lines.
void stop(blackbox::CProgramRun& run)
{
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    ASSERT_TRUE(run.waitForExit().has_value()) << "still running after SIGTERM";
}

// `a.xml` holding `commands` (elements of a composite) as the only start-up script.
void writeStartupScript(blackbox::CProgramRun& run, const std::string& commands)
{
    const std::filesystem::path folder = run.sandbox() / "scripts";
    std::filesystem::create_directories(folder);
    // The unnamed stream is destroyed at the end of this statement, which flushes and closes the
    // file before zip reads it.
    std::ofstream(folder / "a.xml") << "<root><CCmdComposite><Commands>" << commands
                                    << "</Commands></CCmdComposite></root>";
    const std::filesystem::path archive = run.dataDirectory() / "startupscripts.zip";
    // zip adds to an archive that already exists, so without this removal the earlier scripts
    // would stay in it and run too.
    std::filesystem::remove_all(archive);
    // Changing into the folder first stores the entry as plain a.xml, without a path. The &&
    // passes a failed cd on as a non-zero result. The quotes allow spaces in the paths, but not a
    // single quote.
    const std::string command = "cd '" + folder.string() + "' && zip -q '" + archive.string() + "' a.xml";
    ASSERT_EQ(std::system(command.c_str()), 0);
}

// Only asks for the mode; the scripts follow it with checkMode before they go on to the next step.
std::string changeMode(const std::string& runMode)
{
    return "<Element v=\"CCmdMACChangeSystemMode\"><RunMode>" + runMode + "</RunMode><SubMode></SubMode></Element>";
}

// Carries a limit of 60000 ms, so a script can place it first, while the machine is still starting
// up.
std::string checkMode(const std::string& runMode)
{
    return "<Element v=\"CCmdMACCheckSystemMode\"><TimeoutMs>60000</TimeoutMs><RunMode>" + runMode +
           "</RunMode><SubMode></SubMode></Element>";
}

// The text comes back on the console as "CCmdTrace: " plus the text, which is what the tests wait
// for. It is inserted into the XML unescaped, so it must not contain < or &.
std::string traced(const std::string& text)
{
    return "<Element v=\"CCmdTrace\"><Level>Error</Level><Text>" + text + "</Text></Element>";
}

TEST(SewingControllerProgram, plainStart_followsAScriptIntoServiceAndBackWithoutAnErrorLine)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    // The start banner is an Info line, and SYM does not print Info at its default level; kStarted
    // would not be found without this setting.
    run.writeTraceLevels("SYM=4");
    // The closing trace is the last command, so its line stands for the whole round trip: Sewing,
    // Service and Sewing again, each confirmed by a check.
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
    run.writeTraceLevels("SYM=4");
    // Deletes a single entry from the configuration archive and leaves the others in place, so
    // that an error can be traced to this one entry.
    const std::string command =
        "zip -q -d '" + (run.dataDirectory() / "config.zip").string() + "' 'SWC::CSwcConfiguration1.xml'";
    // zip returns a non-zero code when no entry matches, so a renamed configuration stops the test
    // here instead of letting it run with the data unchanged.
    ASSERT_EQ(std::system(command.c_str()), 0);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kStarted)) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    const std::vector<std::string> errors = linesContaining(lines, "SWC/Error");
    // Must be an ASSERT, since the next line calls front(), which is undefined on an empty vector.
    ASSERT_EQ(errors.size(), 1U) << ::testing::PrintToString(lines);
    EXPECT_NE(errors.front().find("SWC::CSwcConfiguration"), std::string::npos) << errors.front();
    EXPECT_TRUE(linesContaining(lines, "Fatal Error").empty()) << ::testing::PrintToString(lines);
}

TEST(SewingControllerProgram, withItsChannelAtInfo_theControllerAnnouncesItsWorkerAndMainDrive)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    // Entries are separated by spaces. SWC needs its own entry, because raising SYM does not raise
    // other channels.
    run.writeTraceLevels("SYM=4 SWC=4");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kStarted)) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    // The text stops after "loaded by ", so the loader's name is left open here, while the main
    // drive's line must name PreInitialization. The runs of spaces are part of the match.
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

// The files of that name anywhere in the program's data directory.
std::vector<std::filesystem::path> filesNamed(blackbox::CProgramRun& run, const std::string& name)
{
    std::vector<std::filesystem::path> found;
    // Searches the whole tree, so a file of this name in an unexpected folder is counted as well.
    for (const auto& item : std::filesystem::recursive_directory_iterator(run.dataDirectory())) {
        if (item.is_regular_file() && item.path().filename() == name) {
            found.push_back(item.path());
        }
    }
    return found;
}

// Waits up to 10 s until exactly one file of that name exists.
std::vector<std::filesystem::path> waitForOneFile(blackbox::CProgramRun& run, const std::string& name)
{
    std::vector<std::filesystem::path> found;
    // 100 rounds of 100 ms make the 10 s. When time runs out the last result is returned, be it
    // empty or with several paths, so the caller has to check the size.
    for (int i = 0; i < 100; ++i) {
        found = filesNamed(run, name);
        if (found.size() == 1) {
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
    }
    return found;
}

TEST(SewingControllerProgram, leavingSewingModeWithExportOn_writesOneMonochromeDesignToMyDesign_andReplacesIt)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    // Switches the export on from within the script, as a parameter change that is placed before
    // the first departure from Sewing.
    const std::string exportOn =
        "<Element v=\"CCmdPARParameterChanged\"><ParamName>SEW_GENERATE_EXP</ParamName>"
        "<ParamValue v=\"VARIANT\"><VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>1"
        "</VARIANT_VALUE></ParamValue><ParamMinValue v=\"VARIANT\"><VARIANT_TYPE>0</VARIANT_TYPE></ParamMinValue>"
        "<ParamMaxValue v=\"VARIANT\"><VARIANT_TYPE>0</VARIANT_TYPE></ParamMaxValue></Element>";
    const std::string load =
        "<Element v=\"CCmdSWCLoadNewCombination\"><DeviceName>SEW_PC_CARD</DeviceName>"
        "<ParamName>VXK_CATALOG_NODE_NAME</ParamName><ParamValue v=\"VARIANT\"><VARIANT_TYPE>4"
        "</VARIANT_TYPE><VARIANT_VALUE>Straight.usd</VARIANT_VALUE></ParamValue></Element>";
    // Leaves 2000 ms between loading the pattern and changing the mode.
    const std::string wait = "<Element v=\"CCmdWait\"><TimeoutMs>2000</TimeoutMs></Element>";
    // Sewing is left twice with only one load, so both exports come from the same combination and
    // can be compared byte by byte.
    writeStartupScript(run, checkMode("Sewing") + exportOn + load + wait + changeMode("Service") +
                                checkMode("Service") + traced("first exit") + changeMode("Sewing") +
                                checkMode("Sewing") + changeMode("Service") + checkMode("Service") +
                                traced("second exit"));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("CCmdTrace: first exit")) << ::testing::PrintToString(run.lines());
    const std::string name = "Sew-Stitch-Monochrome.exp";
    std::vector<std::filesystem::path> designs = waitForOneFile(run, name);
    ASSERT_EQ(designs.size(), 1U);
    // Kept in memory because the second exit writes to the same file name.
    const std::string first = testsupport::readFile(designs.front());
    // The design ends with its end record.
    ASSERT_GE(first.size(), 2U);
    // The size check has to come first: for a one-byte file, size() - 2 would wrap around to a
    // huge position and substr would throw.
    EXPECT_EQ(first.substr(first.size() - 2), std::string("\x80\x81"));
    EXPECT_GT(first.size(), 2U) << "the loaded pattern's stitches are in it";

    ASSERT_TRUE(run.waitForLine("CCmdTrace: second exit")) << ::testing::PrintToString(run.lines());
    // Still exactly one path after the second exit: a design stored beside the first or in another
    // folder under this name would make it two.
    designs = waitForOneFile(run, name);
    ASSERT_EQ(designs.size(), 1U);
    EXPECT_EQ(testsupport::readFile(designs.front()), first) << "the same combination gives the same design";
    stop(run);
    const std::vector<std::string> lines = run.lines();
    EXPECT_TRUE(linesContaining(lines, "doStoreSerializable").empty()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(linesContaining(lines, "Assertion failed").empty()) << ::testing::PrintToString(lines);
}

TEST(SewingControllerProgram, aWholeSewCatalogLoads_runningTheNestedCommandAfterEachEntry)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    const std::filesystem::path card = run.dataDirectory() / "SEW_PC_CARD";
    // Guarantees at least two entries, so the nested command has to run repeatedly. copy_file
    // throws if the target already exists.
    std::filesystem::copy_file(card / "Straight.usd", card / "Straight2.usd");
    std::size_t entries = 0;
    // Counted from the folder, not written as a fixed number, so adding a sample needs no change
    // here. Subfolders are not entered, and the extension must be exactly .usd.
    for (const std::filesystem::directory_entry& file : std::filesystem::directory_iterator(card)) {
        entries += file.path().extension() == ".usd" ? 1 : 0;
    }
    const std::string catalog =
        "<Element v=\"CCmdSWCLoadSewCatalogEntries\"><DevieName>SEW_PC_CARD</DevieName>"
        "<NestedCommands v=\"CCmdTrace\"><Level>Error</Level><Text>entry loaded</Text>"
        "</NestedCommands></Element>";
    // The final trace follows the catalog command, so the entry lines are counted only after the
    // script has moved past it.
    writeStartupScript(run, checkMode("Sewing") + catalog + traced("catalog done"));
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("CCmdTrace: catalog done")) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    // The shipped samples and the copy.
    EXPECT_EQ(linesContaining(lines, "CCmdTrace: entry loaded").size(), entries) << ::testing::PrintToString(lines);
    EXPECT_TRUE(linesContaining(lines, "SWCI/Error").empty()) << ::testing::PrintToString(lines);
    EXPECT_TRUE(linesContaining(lines, "Assertion failed").empty()) << ::testing::PrintToString(lines);
}

}  // namespace
