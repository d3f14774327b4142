// The machine controller in the running program: the first mode, the start-up scripts.
#include "CProgramRun.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>
#include <thread>
#include <vector>

namespace {

const std::string kStarted = "SYM/Info/Master> ********** Start ***********";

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

// Starts the program, waits for the start banner, stops it and answers every line it wrote.
std::vector<std::string> startUntilStartedAndStop(blackbox::CProgramRun& run)
{
    if (!run.start()) {
        ADD_FAILURE() << "the program did not start";
        return {};
    }
    EXPECT_TRUE(run.waitForLine(kStarted)) << ::testing::PrintToString(run.lines());
    stop(run);
    return run.lines();
}

TEST(RunModes, shippedData_entersSewingWithoutModeErrors)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    const std::vector<std::string> lines = startUntilStartedAndStop(run);
    EXPECT_TRUE(anyLineContains(lines, "******** Entering Sewing *********")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains(lines, "MAC/Error")) << ::testing::PrintToString(lines);
    // Every configuration the machine controller reads is in the shipped catalog.
    EXPECT_FALSE(anyLineContains(lines, "not in class catalog")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains(lines, "Fatal Error")) << ::testing::PrintToString(lines);
    // The shipped data reads without a complaint from any component. (Programs
    // of parallel tests share the host link's port; only one can listen.) The
    // simulated machine has no embroidery module attached: the embroidery
    // component says so in a warning.
    std::vector<std::string> complaints;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(complaints), [](const std::string& line) {
        return (line.find("/Error/") != std::string::npos || line.find("/FatalError/") != std::string::npos) &&
               line.find("Host link cannot listen") == std::string::npos;
    });
    EXPECT_TRUE(complaints.empty()) << ::testing::PrintToString(complaints);
    EXPECT_TRUE(anyLineContains(
        lines, "EBY/Warning/Default> Embroidery is not possible: embroideryscripts.zip will not be loaded"))
        << ::testing::PrintToString(lines);
}

// The trace controller puts every channel back to its default level when no
// trace monitor has spoken within 2 s of the start; a level raised by the
// console setting is the machine's default, so the shut-down banners still show.
TEST(RunModes, consoleLevels_holdPastTheMonitorWindow_andShowTheShutDown)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kStarted)) << ::testing::PrintToString(run.lines());
    std::this_thread::sleep_for(std::chrono::milliseconds(3000));
    stop(run);
    EXPECT_TRUE(anyLineContains(run.lines(), "*********** Bye ************")) << ::testing::PrintToString(run.lines());
}

TEST(RunModes, startupScripts_runEveryXmlEntryExceptThoseBeginningWithAnUnderscore)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    const std::filesystem::path folder = run.sandbox() / "scripts";
    std::filesystem::create_directories(folder);
    const auto traceScript = [](const std::string& text) {
        return "<root><CCmdComposite><Commands><Element v=\"CCmdTrace\"><Level>Error</Level><Text>" + text +
               "</Text></Element></Commands></CCmdComposite></root>";
    };
    std::ofstream(folder / "a.xml") << traceScript("hello");
    std::ofstream(folder / "_action_startusc.xml") << traceScript("not run");
    const std::filesystem::path archive = run.dataDirectory() / "startupscripts.zip";
    std::filesystem::remove(archive);
    const std::string command =
        "cd '" + folder.string() + "' && zip -q '" + archive.string() + "' a.xml _action_startusc.xml";
    ASSERT_EQ(std::system(command.c_str()), 0);

    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("startupscripts.zip|a.xml/Error/Default> CCmdTrace: hello"))
        << ::testing::PrintToString(run.lines());
    stop(run);
    EXPECT_FALSE(anyLineContains(run.lines(), "_action_startusc.xml")) << ::testing::PrintToString(run.lines());
    EXPECT_FALSE(anyLineContains(run.lines(), "not run")) << ::testing::PrintToString(run.lines());
}

void writeAutorun(blackbox::CProgramRun& run, const std::string& mainMode, const std::string& subMode,
                  const std::string& script)
{
    const std::filesystem::path folder = run.dataDirectory() / "PC_CARD" / "AppData";
    std::filesystem::create_directories(folder);
    std::ofstream(folder / "autorun.xml")
        << "<root>\n  <autorunner ID=\"1\" VERSION=\"0\">\n    <MainMode>" << mainMode << "</MainMode>\n    <SubMode>"
        << subMode << "</SubMode>\n    <Script>" << script << "</Script>\n  </autorunner>\n</root>\n";
}

TEST(RunModes, autorunFile_startsInItsModeWithoutTheWelcome)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4 CMsgMACSystemInitialized=4");
    writeAutorun(run, "Service", "Default", "");
    const std::vector<std::string> lines = startUntilStartedAndStop(run);
    EXPECT_TRUE(anyLineContains(lines, "******** Entering Service *********")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains(lines, ">>> StartupModeInvestigator: CMsgMACSystemInitialized"))
        << ::testing::PrintToString(lines);
}

TEST(RunModes, autorunFileWithAnUnknownMode_isReported_theScriptStillRuns_andTheMachineEntersSewing)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    writeAutorun(run, "embroidery", "", "PC_CARD\\AppData\\go.xml");
    std::ofstream(run.dataDirectory() / "PC_CARD" / "AppData" / "go.xml")
        << "<root><CCmdComposite><Commands><Element v=\"CCmdNoSuchCommand\"></Element></Commands></CCmdComposite>"
           "</root>";
    const std::vector<std::string> lines = startUntilStartedAndStop(run);
    EXPECT_TRUE(anyLineContains(lines, "MAC/Error/Default> autorunner.xml: unknown RunMode: embroidery"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(anyLineContains(lines, "Failed to load: PC_CARD\\AppData\\go.xml")) << ::testing::PrintToString(lines);
    EXPECT_TRUE(anyLineContains(lines, "******** Entering Sewing *********")) << ::testing::PrintToString(lines);
}

TEST(RunModes, autorunFileNamingTheTouchCalibration_fallsBackToTheWelcomeInsteadOfWaitingForEver)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    writeAutorun(run, "UICalibration", "Default", "");
    const std::vector<std::string> lines = startUntilStartedAndStop(run);
    EXPECT_TRUE(anyLineContains(lines, "MAC/Error/Default> autorunner.xml: RunMode UICalibration needs"))
        << ::testing::PrintToString(lines);
    EXPECT_TRUE(anyLineContains(lines, "******** Entering Sewing *********")) << ::testing::PrintToString(lines);
}

// QuiltMotion and Home have names but no subsystem: the autorun file's first
// mode is refused like the calibration, and its script can change to neither.
TEST(RunModes, autorunFileNamingAModeNobodyServes_startsAsWithoutIt_andItsScriptCannotChangeToOne)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    writeAutorun(run, "QuiltMotion", "Default", "PC_CARD\\AppData\\go.xml");
    const auto element = [](const std::string& type, const std::string& attributes) {
        return "<Element v=\"" + type + "\">" + attributes + "</Element>";
    };
    const auto change = [](const std::string& tag, const std::string& runMode) {
        return "<" + tag + " v=\"CCmdMACChangeSystemMode\"><RunMode>" + runMode + "</RunMode><SubMode></SubMode></" +
               tag + ">";
    };
    const auto traced = [](const std::string& tag, const std::string& text) {
        return "<" + tag + " v=\"CCmdTrace\"><Level>Error</Level><Text>" + text + "</Text></" + tag + ">";
    };
    std::ofstream(run.dataDirectory() / "PC_CARD" / "AppData" / "go.xml")
        << "<root><CCmdComposite><Commands>"
        << element("CCmdMACCheckSystemMode", "<TimeoutMs>60000</TimeoutMs><RunMode>Sewing</RunMode><SubMode></SubMode>")
        << element("CCmdTryCatch", change("CommandTry", "Home") + traced("CommandCatch", "home refused"))
        << element("CCmdTryCatch", change("CommandTry", "QuiltMotion") + traced("CommandCatch", "quilt refused"))
        << change("Element", "Service") << traced("Element", "in service") << "</Commands></CCmdComposite></root>";
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("CCmdTrace: in service")) << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    for (const char* expected :
         {"MAC/Error/Default> autorunner.xml: RunMode QuiltMotion is not a mode of this machine",
          "******** Entering Sewing *********", "Mode change from 'Sewing' to 'Home' is not allowed!",
          "CCmdTrace: home refused", "Mode change from 'Sewing' to 'QuiltMotion' is not allowed!",
          "CCmdTrace: quilt refused", "******** Entering Service *********"}) {
        EXPECT_TRUE(anyLineContains(lines, expected)) << expected << ::testing::PrintToString(lines);
    }
    EXPECT_FALSE(anyLineContains(lines, "Fatal Error")) << ::testing::PrintToString(lines);
    EXPECT_FALSE(anyLineContains(lines, "Assertion failed")) << ::testing::PrintToString(lines);
}

// A data directory whose catalog lacks the drive's configuration: one Error
// line names it, the drive keeps its defaults and the machine starts.
TEST(MainDriveStart, withoutTheDriveConfiguration_oneErrorLineNamesIt_andTheMachineStarts)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    run.writeTraceLevels("SYM=4");
    const std::filesystem::path catalog = run.dataDirectory() / "SimulatorVelmoraQ71_V38.01.40_1.xml";
    std::string text = testsupport::readFile(catalog);
    const std::size_t at = text.find("<Element v=\"CZIPClassClass\"><Name>UMS_CDrive</Name>");
    ASSERT_NE(at, std::string::npos);
    text.erase(at, text.find("</Element>", at) + std::string("</Element>").size() - at);
    std::ofstream(catalog, std::ios::binary | std::ios::trunc) << text;

    const std::vector<std::string> lines = startUntilStartedAndStop(run);
    EXPECT_TRUE(anyLineContains(lines, kStarted)) << ::testing::PrintToString(lines);
    std::vector<std::string> errors;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(errors), [](const std::string& line) {
        return line.find("/Error/") != std::string::npos && line.find("UMS_CDrive") != std::string::npos;
    });
    ASSERT_EQ(errors.size(), 1u) << ::testing::PrintToString(lines);
    EXPECT_NE(errors[0].find("Configuration \"UMS_CDrive\" could not be read"), std::string::npos) << errors[0];
    EXPECT_FALSE(anyLineContains(lines, "Fatal Error")) << ::testing::PrintToString(lines);
}

}  // namespace

// Writes `a.xml` holding `commands` (elements of a composite) as the only start-up script.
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

std::string longValue(const std::string& name, std::int32_t value)
{
    return "<" + name + " v=\"VARIANT\"><VARIANT_TYPE>2</VARIANT_TYPE><VARIANT_VALUE>" + std::to_string(value) +
           "</VARIANT_VALUE></" + name + ">";
}

TEST(RunModes, stitchCountersSurviveARestartThroughTheEepromFile)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    writeStartupScript(run, "<Element v=\"CCmdPARChangeParameter\"><ParamName>VXK_STITCHES_TOTAL_SEWING</ParamName>" +
                                longValue("ParamValue", 1234) +
                                "</Element><Element v=\"CCmdWait\"><TimeoutMs>500</TimeoutMs></Element>"
                                "<Element v=\"CCmdTrace\"><Level>Error</Level><Text>changed</Text></Element>");
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("CCmdTrace: changed")) << ::testing::PrintToString(run.lines());
    stop(run);
    ASSERT_TRUE(std::filesystem::exists(run.dataDirectory() / "EEPROM"));

    // Another start with only the EEPROM file of the first (a fresh settings store).
    blackbox::CProgramRun again;
    ASSERT_TRUE(again.isPrepared());
    std::filesystem::copy_file(run.dataDirectory() / "EEPROM", again.dataDirectory() / "EEPROM",
                               std::filesystem::copy_options::overwrite_existing);
    writeStartupScript(again,
                       "<Element v=\"CCmdPARCheckParameterToVariable\"><ParamName>VXK_STITCHES_TOTAL_SEWING"
                       "</ParamName>" +
                           longValue("ParamValue", 1234) +
                           "<Variable>kept</Variable></Element><Element v=\"CCmdTraceVariable\"><Level>Error"
                           "</Level><Text>kept</Text><Variable>kept</Variable><TextAfter>.</TextAfter></Element>");
    ASSERT_TRUE(again.start());
    ASSERT_TRUE(again.waitForLine("CCmdTraceVariable: kept")) << ::testing::PrintToString(again.lines());
    stop(again);
    EXPECT_TRUE(anyLineContains(again.lines(), "CCmdTraceVariable: kept 1")) << ::testing::PrintToString(again.lines());
}

// Sewing turns the shaft: every entry into the window "MAC_Stitchcounter"
// (once per turn) is a stitch. 10 s at 600 rpm are about 100 stitches, kept
// in the EEPROM at the power-down and read again at the next start.
TEST(RunModes, theShaftTurningCountsOneStitchPerTurn_andTheCountSurvivesARestart)
{
    const auto motor = [](int value) {
        return "<Element v=\"CCmdIOPAnalogOutputSetValue\"><Name>aoMainMotor</Name><Value>" + std::to_string(value) +
               "</Value></Element>";
    };
    const auto wait = [](int ms) {
        return "<Element v=\"CCmdWait\"><TimeoutMs>" + std::to_string(ms) + "</TimeoutMs></Element>";
    };
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    // 31750 is 600 rpm; the power-down stores the counters.
    writeStartupScript(run, motor(31750) + wait(10000) + motor(0) + wait(500) +
                                "<Element v=\"CCmdMsg\"><Message TYPE=\"CMsgPFEChangeItemValue\"><itemId>"
                                "PowerDownSensor</itemId><value>1</value></Message></Element>" +
                                wait(500) +
                                "<Element v=\"CCmdTrace\"><Level>Error</Level><Text>turned</Text></Element>");
    ASSERT_TRUE(run.start());
    // The script takes 11 s; the limit only bounds a broken run (a program
    // slowed by a sanitizer starts for a while).
    ASSERT_TRUE(run.waitForLine("CCmdTrace: turned", std::chrono::seconds(90)))
        << ::testing::PrintToString(run.lines());
    stop(run);
    EXPECT_FALSE(anyLineContains(run.lines(), "Unknown Window")) << ::testing::PrintToString(run.lines());
    // At full speed the stitch counter keeps up with the shaft. A program
    // slowed by a sanitizer (time scale above 1) may fall behind and says
    // so; its crossings are delivered late, not lost, which the count below
    // still shows.
    if (blackbox::timeScale() == 1) {
        EXPECT_FALSE(anyLineContains(run.lines(), "Messages Pending than Receivers"))
            << ::testing::PrintToString(run.lines());
    }

    blackbox::CProgramRun again;
    ASSERT_TRUE(again.isPrepared());
    std::filesystem::copy_file(run.dataDirectory() / "EEPROM", again.dataDirectory() / "EEPROM",
                               std::filesystem::copy_options::overwrite_existing);
    writeStartupScript(again,
                       "<Element v=\"CCmdPARParameterToVariable\"><ParamName>VXK_STITCHES_TOTAL_SEWING"
                       "</ParamName><Variable>stitches</Variable><UpdatePermanently>0</UpdatePermanently></Element>"
                       "<Element v=\"CCmdTraceVariable\">"
                       "<Level>Error</Level><Text>stitches</Text><Variable>stitches</Variable><TextAfter>."
                       "</TextAfter></Element>");
    ASSERT_TRUE(again.start());
    ASSERT_TRUE(again.waitForLine("CCmdTraceVariable: stitches")) << ::testing::PrintToString(again.lines());
    stop(again);
    const std::vector<std::string> lines = again.linesFrom("CCmdTraceVariable: stitches");
    ASSERT_FALSE(lines.empty());
    const std::string& line = lines.front();
    const int stitches = std::atoi(line.substr(line.find("stitches ") + 9).c_str());
    // The simulated rotor moves 10 ms per emulator tick: a loaded machine
    // that drops ticks turns it less (a whole test run beside a build has
    // lost a fifth). Not counting would give 0, counting twice a turn 200.
    EXPECT_GE(stitches, 30) << line;
    EXPECT_LE(stitches, 110) << line;
}
