// The program starts on a fresh data directory, announces itself and ends in order on SIGTERM.
#include "CProgramRun.h"

#include "os/CSettingsStore.h"
#include "support/FileBytes.h"

#include <gmock/gmock.h>
#include <gtest/gtest.h>

#include <signal.h>

#include <algorithm>
#include <chrono>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <regex>
#include <string>
#include <vector>

namespace {

// These tests run the real program as a child process and judge it by its console lines and exit
// status. The usual path is to prepare the data, start, wait for the version line, send SIGTERM,
// wait for the exit and then examine the lines. The version line serves as the sign that start-up
// has come far enough for a signal. Variations damage the data directory, set trace levels, send
// two signals or close the output pipe. The constant stops before the build date and time, so that
// it matches whatever the build.
const std::string kVersionLineStart = "SYM/Warning/Master> +++++++ SimulatorVelmoraQ71_V38.01.40 Rev: 55331 ";

// Matches anywhere in a line and gives false for an empty list, so a negative check also passes
// when nothing was captured; the tests first wait for a known line.
bool anyLineContains(const std::vector<std::string>& lines, const std::string& text)
{
    return std::any_of(lines.begin(), lines.end(),
                       [&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// rfind with position 0 can match only at the start, so a line that merely quotes "SYM/" further
// on is left out.
std::vector<std::string> symLines(const std::vector<std::string>& lines)
{
    std::vector<std::string> result;
    std::copy_if(lines.begin(), lines.end(), std::back_inserter(result),
                 [](const std::string& line) { return line.rfind("SYM/", 0) == 0; });
    return result;
}

}  // namespace

TEST(ProgramStart, announcesItselfAndEndsInOrderOnSigterm)
{
    // The built data directory, and one that is empty (a first start on a new machine).
    for (const bool emptyData : {false, true}) {
        SCOPED_TRACE(emptyData ? "empty data directory" : "built data directory");
        blackbox::CProgramRun::SOptions options;
        // Arguments the program does not know: the exact line count and exit code below show that
        // they cause neither an extra SYM line nor a failure.
        options.arguments = {"--unknown", "42"};
        blackbox::CProgramRun run(options);
        ASSERT_TRUE(run.isPrepared());
        if (emptyData) {
            // The directory itself is created again, so the program finds it present but empty,
            // not missing.
            std::filesystem::remove_all(run.dataDirectory());
            std::filesystem::create_directory(run.dataDirectory());
        }
        ASSERT_TRUE(run.start());
        ASSERT_TRUE(run.waitForLine(kVersionLineStart));

        ASSERT_TRUE(run.sendSignal(SIGTERM));
        const auto status = run.waitForExit();
        // An empty optional means that the time limit passed with the process still alive, so the
        // status must not be read before this check.
        ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
        EXPECT_TRUE(status->exited);
        EXPECT_EQ(status->exitCode, 0);

        const auto lines = run.lines();
        const auto sym = symLines(lines);
        // Exactly three lines at the default trace level. It is an ASSERT because the entries 0 to
        // 2 are indexed next.
        ASSERT_EQ(sym.size(), 3u) << ::testing::PrintToString(lines);
        EXPECT_EQ(sym[0], "SYM/Warning/Master> " + std::string(78, '+'));
        EXPECT_EQ(sym[1], "SYM/Warning/Master> +++++++ Starting Application +++++++");
        // regex_match has to cover the whole line, so nothing may follow the closing plus signs.
        // The day may be padded with a space: both " 5" and "15" fit [ 0-9]\d.
        EXPECT_TRUE(
            std::regex_match(sym[2], std::regex(R"(SYM/Warning/Master> \+{7} SimulatorVelmoraQ71_V38\.01\.40 )"
                                                R"(Rev: 55331 [A-Z][a-z]{2} [ 0-9]\d \d{4} \d\d:\d\d:\d\d \+{7})")))
            << sym[2];
        EXPECT_FALSE(anyLineContains(lines, "!!!!! No Modemaster set !!!!!"));
        EXPECT_FALSE(anyLineContains(lines, "Assertion failed! ("));
        // No pool runs low on an ordinary start.
        EXPECT_FALSE(anyLineContains(lines, "MemoryPoolLow: ")) << ::testing::PrintToString(lines);
        // The shipped data holds every configuration the start-up reads.
        EXPECT_EQ(anyLineContains(lines, "could not be loaded"), emptyData);
        // The stitch regulator's configuration is shipped; without it the regulator says so and runs.
        EXPECT_EQ(anyLineContains(lines, "ASL/Error/Default> Configuration ASL_CAslConfigurations not loaded"),
                  emptyData)
            << ::testing::PrintToString(lines);

        // Opened only after the program has ended, so it reads what the run left behind.
        os::CSettingsStore settings(run.settingsFile().string());
        EXPECT_EQ(settings.readDword("Software\\Velmora\\Vxk\\PFGWin32", "DisplayItems"), 0u);
    }
}

TEST(ProgramStart, faultyThreadConfiguration_isReportedOnTheConsoleAndTheProgramRuns)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    // Binary mode keeps the \r\n line ends exactly as written below. Opening the stream also
    // empties a file that is already there.
    std::ofstream file(run.dataDirectory() / "ThreadOwnerData.xml", std::ios::binary);
    // Two separate faults in one file: PAC names a class of the wrong type, and UMS has the right
    // type with a queue size of 0. Both must be reported, so the first may not stop the reading of
    // the second.
    file << "<root>\r\n"
            "  <ThreadOwnerConfiguration ID=\"0\" VERSION=\"1\">\r\n"
            "    <SubsystemConfiguration>\r\n"
            "<e>      <Key>PAC</Key>\r\n      <Value v=\"Bogus\">\r\n      </Value>\r\n</e>\r\n"
            "<e>      <Key>UMS</Key>\r\n      <Value v=\"THM::ConfigurationItem\">\r\n"
            "        <EventQueueSize>0 </EventQueueSize>\r\n      </Value>\r\n</e>\r\n"
            "    </SubsystemConfiguration>\r\n"
            "</ThreadOwnerConfiguration>\r\n"
            "</root>\r\n";
    // The stream lives until the end of the test, so it has to be closed here for the program to
    // find the complete text.
    file.close();
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kVersionLineStart));
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_EQ(status->exitCode, 0);

    const auto lines = run.lines();
    EXPECT_TRUE(anyLineContains(lines,
                                "SYM/Error/Default> ThreadOwnerData.xml: class 'Bogus' is no "
                                "THM::ConfigurationItem, its entry is skipped"))
        << ::testing::PrintToString(lines);
    // The allowed range starts at 1, so 0 is just below it; the entry is kept and gets 100
    // instead, unlike the PAC entry, which is skipped.
    EXPECT_TRUE(anyLineContains(lines,
                                "SYM/Error/Default> ThreadOwnerData.xml: EventQueueSize 0 of 'UMS' is out of "
                                "range (1 to 65535), 100 used"));
    EXPECT_FALSE(anyLineContains(lines, "Assertion failed! ("));
}

TEST(ProgramStart, secondSignalEndsTheProgramAtOnce)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine(kVersionLineStart));

    // Two different signals, so that the kernel cannot merge them into one.
    ASSERT_TRUE(run.sendSignal(SIGINT));
    // Sent without waiting for the first signal to take effect, so it arrives while the orderly
    // end may still be under way.
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value());
    EXPECT_TRUE(status->exited);
    // The shell's convention of 128 plus the signal number: 130 for SIGINT, 143 for SIGTERM.
    // Either is accepted, because the order in which two pending signals are handled is not fixed.
    EXPECT_THAT(status->exitCode, ::testing::AnyOf(128 + SIGINT, 128 + SIGTERM));
}

TEST(ProgramStart, traceLevelsSetting_showsTheLifeCycleBannersOfTheNamedChannel)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.isPrepared());
    // One valid entry followed by an unknown channel and a level that is not accepted. The valid
    // one must work although its neighbours are skipped.
    run.writeTraceLevels("SYM=4 Nonsense=4 MAC=9");
    ASSERT_TRUE(run.start());
    // This Info line is itself the proof that SYM=4 took effect, as the default level would hide
    // it.
    ASSERT_TRUE(run.waitForLine("SYM/Info/Master> ********** Start ***********"));
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
    EXPECT_EQ(status->exitCode, 0);

    const auto lines = run.lines();
    EXPECT_TRUE(anyLineContains(lines, "'Nonsense=4' skipped"));
    EXPECT_TRUE(anyLineContains(lines, "'MAC=9' skipped"));
    EXPECT_FALSE(anyLineContains(lines, "MAC/Info/")) << "other channels keep their default level";
}

TEST(ProgramStart, aNetworkFileTheEmulatorCannotTake_isAFatalErrorWithItsLines)
{
    // The emulator loads its network before the trace controller exists: its
    // lines are kept and shown once the controller is there.
    struct SCase {
        const char* what;
        // True deletes the network file; false leaves it readable but cuts one attribute out of
        // it.
        bool removeFile;
        // The line that differs between the cases; the fatal error checked further down is the
        // same for both.
        const char* reason;
    };
    const std::vector<SCase> cases{
        {"a missing network file", true,
         "PFE/Error/Default> expression network 'V:\\Emulator\\SimulatedMachine1.xml' "
         "could not be opened"},
        {"a point without its Description", false, "PFE/Error/Default> unknown attribute 'Description' requested!"},
    };
    for (const SCase& c : cases) {
        SCOPED_TRACE(c.what);
        blackbox::CProgramRun run;
        ASSERT_TRUE(run.isPrepared());
        // The program reports this same file by its own drive path, V:\Emulator, which is why the
        // expected texts do not contain the sandbox path.
        const std::filesystem::path network = run.dataDirectory() / "Emulator" / "SimulatedMachine1.xml";
        if (c.removeFile) {
            std::filesystem::remove(network);
        } else {
            std::string text = testsupport::readFile(network);
            const std::string description =
                "<e><Key>Description</Key><Value v=\"Attribute\"><Type>String</Type>"
                "<Value>main motor speed command, output steps</Value></Value></e>";
            const std::size_t at = text.find(description);
            // If the shipped text changes, the test stops here; erase with npos as its position
            // would throw.
            ASSERT_NE(at, std::string::npos);
            // Removes the whole <e> element with its key and value, so the XML stays well formed
            // and only the attribute is missing.
            text.erase(at, description.size());
            // The temporary stream closes at the end of the statement, before the program starts.
            std::ofstream(network, std::ios::binary | std::ios::trunc) << text;
        }
        ASSERT_TRUE(run.start());
        // Even with the fatal error the program must get as far as its version line, and below it
        // must still end with code 0.
        ASSERT_TRUE(run.waitForLine(kVersionLineStart));
        ASSERT_TRUE(run.sendSignal(SIGTERM));
        const auto status = run.waitForExit();
        ASSERT_TRUE(status.has_value());
        EXPECT_EQ(status->exitCode, 0);

        const auto lines = run.lines();
        EXPECT_TRUE(anyLineContains(lines, c.reason)) << ::testing::PrintToString(lines);
        EXPECT_TRUE(anyLineContains(lines,
                                    "PFE/FatalError/Default> CPlatformEmulator: the expression network "
                                    "'V:\\Emulator\\SimulatedMachine1.xml'"));
        EXPECT_FALSE(anyLineContains(lines, "Assertion failed! ("));
    }
}

TEST(ProgramStart, aClosedConsoleEndsConsoleOutputNotTheMachine)
{
    // As `SimulatorVelmoraQ71 | head -1`: the reader goes after the first line.
    blackbox::CProgramRun::SOptions options;
    options.closeOutputAfterLines = 1;
    blackbox::CProgramRun run(options);
    ASSERT_TRUE(run.start());
    ASSERT_FALSE(run.waitForLine("no such line"));
    // The start-up goes on writing lines into the closed pipe meanwhile.
    EXPECT_FALSE(run.waitForExit(std::chrono::milliseconds(3000)).has_value()) << "ended with its console";

    // Sent only after the program has outlived its console for 3 s, so the exit checked below is
    // the answer to this signal.
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value());
    // Writing to a pipe without a reader raises SIGPIPE, whose default action kills the process.
    // That would show here as an end by signal, and the message gives its number.
    EXPECT_TRUE(status->exited) << "signal " << status->signal;
    EXPECT_EQ(status->exitCode, 0);
}
