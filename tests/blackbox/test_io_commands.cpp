// The I/O point script commands in the running program: start-up scripts that read and write emulated points.
#include "CProgramRun.h"
#include "support/FileBytes.h"

#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <map>
#include <string>
#include <vector>

namespace {

// Puts points and start-up scripts of its own into a sandbox, runs the program and checks what the
// script commands trace. The XML helpers nest: attributes go into references and points, points
// are spliced into the emulated network, and command elements become scripts packed into one
// archive. Both writers change files the program takes at its start, so they come before it. The
// value under test travels from a script variable to an output point, through the network to an
// input point, and back into a variable that a trace command prints.
bool anyLineContains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

void stop(blackbox::CProgramRun& run)
{
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    ASSERT_TRUE(run.waitForExit().has_value()) << "still running after SIGTERM";
}

// Builds one typed entry of an attribute list: "RangeMax", "Unsigned", "10" gives an entry with
// that key whose inner value is 10. Nothing is escaped, so the arguments must not hold characters
// that XML reserves, such as < or &.
std::string attribute(const std::string& key, const std::string& type, const std::string& value)
{
    return "<e><Key>" + key + "</Key><Value v=\"Attribute\"><Type>" + type + "</Type><Value>" + value +
           "</Value></Value></e>";
}

// An input point that carries this under the role "Value" shows what the expression named by the
// target holds; this is how the tests make an output or a stepper readable to a script.
std::string reference(const std::string& role, const std::string& target)
{
    return "<e><Key>" + role + "</Key><Value v=\"ExpressionReference\"><Attributes>" +
           attribute("ReferencedExpression", "String", target) + "</Attributes></Value></e>";
}

// Adds `expressions` (network entries) to the sandbox's copy of the shipped network.
void extendNetwork(blackbox::CProgramRun& run, const std::string& expressions)
{
    const std::filesystem::path file = run.dataDirectory() / "Emulator" / "SimulatedMachine1.xml";
    std::string network = testsupport::readFile(file);
    // An entry may hold an Expressions list of its own, as aiTestMirror below does, so the first
    // closing tag could belong to a single entry. The last one is taken as the end of the whole
    // list, and the new entries become its last members.
    const std::size_t end = network.rfind("</Expressions>");
    // Without this check a network file that lacks the tag would make insert throw out_of_range,
    // as npos lies beyond the end of the string.
    ASSERT_NE(end, std::string::npos);
    network.insert(end, expressions);
    std::ofstream(file, std::ios::trunc) << network;
}

// Replaces "startupscripts.zip" by one archive of `scripts` (member name to commands).
void writeStartupScripts(blackbox::CProgramRun& run, const std::map<std::string, std::string>& scripts)
{
    const std::filesystem::path folder = run.sandbox() / "scripts";
    std::filesystem::create_directories(folder);
    std::string members;
    for (const auto& [name, commands] : scripts) {
        // The temporary stream ends with the statement, which writes the file out and closes it
        // before zip reads it.
        std::ofstream(folder / name) << "<root><CCmdComposite><Commands>" << commands
                                     << "</Commands></CCmdComposite></root>";
        // The names go to the shell without quotes, separated by blanks, so they must be plain
        // words like "a.xml".
        members += " " + name;
    }
    const std::filesystem::path archive = run.dataDirectory() / "startupscripts.zip";
    // zip adds to an archive that already exists, so the shipped scripts would stay in it beside
    // the new ones. remove_all does not complain when there is nothing to remove.
    std::filesystem::remove_all(archive);
    // Changing into the folder first stores the members under their bare names, which the
    // program's lines then show as "startupscripts.zip|a.xml". The quotes keep paths with blanks
    // whole, and && keeps zip from running in the wrong folder when cd fails.
    const std::string command = "cd '" + folder.string() + "' && zip -q '" + archive.string() + "'" + members;
    ASSERT_EQ(std::system(command.c_str()), 0);
}

std::string command(const std::string& className, const std::string& body)
{
    return "<Element v=\"" + className + "\">" + body + "</Element>";
}

TEST(IOCommandsProgram, startupScriptsReadAndWriteEmulatedPoints)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    // A test output, and an analog input that shows what was written to it.
    extendNetwork(run, "<e><Key>doTest</Key><Value v=\"DigitalOutputPoint\"><Attributes>" +
                           attribute("PointId", "String", "doTest") +
                           attribute("Description", "String", "test output") + attribute("RangeMin", "Unsigned", "0") +
                           attribute("RangeMax", "Unsigned", "10") + attribute("InitialValue", "Float", "0.0") +
                           "</Attributes></Value></e>"
                           "<e><Key>aiTestMirror</Key><Value v=\"AnalogInputPoint\"><Attributes>" +
                           attribute("PointId", "String", "aiTestMirror") +
                           attribute("Description", "String", "what doTest holds") +
                           attribute("RangeMin", "Unsigned", "0") + attribute("RangeMax", "Unsigned", "10") +
                           "</Attributes><Expressions>" + reference("Value", "doTest") + "</Expressions></Value></e>");
    writeStartupScripts(
        run,
        {{"a.xml", command("CCmdEchoOn", "") +
                       command("CCmdIOPDigitalInputToVariable", "<Name>foo</Name><Variable>v</Variable>")},
         {"b.xml",
          command("CCmdSetVariable", "<Name>v</Name><Value>2.9</Value>") +
              command("CCmdIOPVariableToDigitalOutput", "<Name>doTest</Name><Variable>v</Variable>") +
              command("CCmdIOPAnalogInputToVariable", "<Name>aiTestMirror</Name><Variable>m</Variable>") +
              command("CCmdTraceVariable",
                      "<Level>Error</Level><Text>mirror</Text><Variable>m</Variable><TextAfter>.</TextAfter>")},
         // "diYHome" stays 0 while the Y carriage stands at 0: the check for 1 polls until its time is used up.
         {"c.xml", command("CCmdTryCatch",
                           "<CommandTry v=\"CCmdIOPDigitalInputCheckValue\"><TimeoutMs>100</TimeoutMs><Name>diYHome"
                           "</Name><Value>1</Value><PollingTimeMs>30</PollingTimeMs></CommandTry>"
                           "<CommandCatch v=\"CCmdTrace\"><Level>Error</Level><Text>check failed</Text>"
                           "</CommandCatch>")}});

    ASSERT_TRUE(run.start());
    // The three expected lines come from three scripts and may be written in any order, as a wait
    // also finds lines that are already there. EXPECT instead of ASSERT lets the test report each
    // missing line and still stop the program.
    EXPECT_TRUE(run.waitForLine("CCmdTrace: check failed")) << ::testing::PrintToString(run.lines());
    // The script sets v to 2.9 and writes it to doTest; aiTestMirror then reads 2, so the fraction
    // is cut off, where rounding would give 3.
    EXPECT_TRUE(run.waitForLine("CCmdTraceVariable: mirror 2")) << ::testing::PrintToString(run.lines());
    EXPECT_TRUE(run.waitForLine(
        "startupscripts.zip|a.xml/Warning/Default> CCmdIOPDigitalInputToVariable: Invalid DigitalInput foo"))
        << ::testing::PrintToString(run.lines());
    stop(run);
    const std::vector<std::string> lines = run.lines();
    // The unknown point "foo" is to be reported by the command's own warning alone, not by a
    // second line about an unregistered point.
    EXPECT_FALSE(anyLineContains(lines, "Unregistred IO-Point 'foo'")) << ::testing::PrintToString(lines);
    // waitForLine looks for a part of a line, so "mirror 2" would be found in "mirror 2.9" too;
    // this rules that out.
    EXPECT_FALSE(anyLineContains(lines, "mirror 2.9")) << ::testing::PrintToString(lines);
    // Shows that the catch branch ran because the time was used up, not because diYHome is an
    // unknown point.
    EXPECT_FALSE(anyLineContains(lines, "Invalid DigitalInput diYHome")) << ::testing::PrintToString(lines);
}

TEST(IOCommandsProgram, startupScriptsDriveAnEmulatedStepperWithAShippedStrategy)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    // An input that shows the position of the fabric-feed stepper.
    extendNetwork(run, "<e><Key>aiTestStepper</Key><Value v=\"AnalogInputPoint\"><Attributes>" +
                           attribute("PointId", "String", "aiTestStepper") +
                           attribute("Description", "String", "fabric-feed stepper position") +
                           attribute("RangeMin", "Unsigned", "0") + attribute("RangeMax", "Unsigned", "10") +
                           "</Attributes><Expressions>" + reference("Value", "stFabricFeedY") +
                           "</Expressions></Value></e>");
    const std::string traceVariable = "<Level>Error</Level><Text>is</Text><TextAfter>.</TextAfter>";
    // The commands share one script because each builds on the one before: the strategy is set
    // before the first move, and the position is read and traced before the second move can change
    // it.
    writeStartupScripts(
        run,
        {{"a.xml", command("CCmdIOPStepperSetMotionStrategy",
                           "<StepperName>stFabricFeedY</StepperName><FileName>StepperRampStrategies.xml</FileName>"
                           "<StrategyName>Default</StrategyName>") +
                       command("CCmdIOPStepperMove",
                               "<Name>stFabricFeedY</Name><QuaterSteps>200</QuaterSteps><MotionMode></MotionMode>"
                               "<Forward>0</Forward><EndCondition></EndCondition><DigitalInput></DigitalInput>") +
                       command("CCmdIOPAnalogInputToVariable", "<Name>aiTestStepper</Name><Variable>pos</Variable>") +
                       command("CCmdTraceVariable",
                               "<Variable>pos</Variable><Level>Error</Level><Text>position"
                               "</Text><TextAfter>.</TextAfter>") +
                       command("CCmdIOPStepperMoveToSensor",
                               "<StepperName>stFabricFeedY</StepperName><Steps>100</Steps><EndCondition>"
                               "PositiveEdge</EndCondition><DigitalInput>diPresserfootDown</DigitalInput>"
                               "<RemainingStepsToSensor>rest</RemainingStepsToSensor>") +
                       command("CCmdTraceVariable", "<Variable>rest</Variable>" + traceVariable)}});

    ASSERT_TRUE(run.start());
    // 200 steps with Forward 0 are expected to read as -200, so the sign carries the direction,
    // and the range of 0 to 10 declared for aiTestStepper does not limit the reading. The blank
    // and dot at the end keep a longer number such as -2000 from matching.
    EXPECT_TRUE(run.waitForLine("CCmdTraceVariable: position -200 .")) << ::testing::PrintToString(run.lines());
    // The number that the move to the sensor leaves in "rest"; the text "is", the value and the
    // closing dot are traced with blanks between them.
    EXPECT_TRUE(run.waitForLine("CCmdTraceVariable: is 0 .")) << ::testing::PrintToString(run.lines());
    stop(run);
}

}  // namespace
