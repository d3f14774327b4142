// Runs the real program in a sandbox of its own and talks to it the way a user does: its console, its files, signals.
#pragma once

#include <sys/types.h>

#include <chrono>
#include <condition_variable>
#include <cstddef>
#include <cstdint>
#include <filesystem>
#include <functional>
#include <mutex>
#include <optional>
#include <string>
#include <thread>
#include <utility>
#include <vector>

namespace blackbox {

// The number every limit of a black-box test is multiplied by: the whole
// number in VXK_TEST_TIME_SCALE, 2 to 100 (1 when unset, not a whole number
// or outside that range).
// A sanitizer build runs the program several times slower, most of all
// while other work loads the machine; tools/check/sanitize.sh sets it.
int timeScale();
std::chrono::milliseconds scaledLimit(std::chrono::milliseconds limit);

// How the program ended.
struct CExitStatus {
    bool exited{false};  // ended by returning or exit(): `exitCode` holds the code
    int exitCode{-1};
    int signal{0};  // ended by this signal (when not `exited`)
};

// One run of SimulatorVelmoraQ71.
//
// The sandbox is a fresh temporary folder with
//   SimulatorVelmoraQ71   the built program (hard-linked, or copied across file systems),
//   AppData/              a copy of the built data-directory template ("AppData.template"),
//                         with English chosen as the machine's language,
//   config/               the run's XDG_CONFIG_HOME, so the settings store is the run's own,
// so the program finds "AppData" beside itself as it does when installed, and
// never touches the build tree or the user's settings. The run asks the
// program (VXK_HOST_LINK_PORT_FILE) to listen on a loopback port the system
// hands out and to write it into the sandbox (`hostLinkPort()`), so that no
// run listens on the default port, where a simulator the user runs may be,
// nor races another test's program for a port. The program starts in
// the sandbox with SDL_VIDEODRIVER=dummy (headless); standard output and
// standard error are merged and read line by line in the background.
//
// The build directory comes from the environment variable VXK_BUILD_DIR (set
// by CTest for every test), else from the build that compiled the harness.
//
//     blackbox::CProgramRun run;
//     ASSERT_TRUE(run.start());
//     ASSERT_TRUE(run.waitForLine("+++++++ Starting Application +++++++"));
//     run.sendSignal(SIGTERM);
//     const auto status = run.waitForExit();
//     ASSERT_TRUE(status && status->exited);
//     EXPECT_EQ(status->exitCode, 0);
//
// Under a sanitizer build whose runtime options name a `log_path` (as
// tools/check/sanitize.sh sets them), the reports the program wrote are read
// once it ended and fail the running test with their text, so that they do
// not stay unseen among its output; so do the reports that a runtime wrote
// to the console all the same (UndefinedBehaviorSanitizer's beside
// AddressSanitizer in a gcc build), found among the program's lines
// (`sanitizerReportsIn`).
//
// Before `start` a test may change the sandbox (files in `dataDirectory()`,
// settings below `configDirectory()`) and add environment variables or
// arguments (a host-link port, for instance). The destructor kills a program
// that is still running and removes the sandbox.
//
// A program does not outlive the test process that started it, even one
// killed by hand or by a time-out, which runs no destructor: the kernel
// sends the program SIGKILL once the thread that started it ends (a restart
// included), so a test starts its runs on a thread that lasts as long as they
// do, as its main thread does.
// The sanitizer reports among a program's console lines: each from the line
// that starts one ("... runtime error: ..." or "WARNING:/ERROR:/FATAL:
// <Address|Leak|Thread|UndefinedBehavior>Sanitizer ...") up to the next empty
// line, at most 60 lines; empty when there is none.
std::vector<std::string> sanitizerReportsIn(const std::vector<std::string>& lines);

class CProgramRun {
public:
    static constexpr const char* kProgramName = "SimulatorVelmoraQ71";
    static constexpr std::chrono::milliseconds kDefaultLimit{20000};

    struct SOptions {
        std::vector<std::string> arguments;
        // Set (or replace) in the program's environment.
        std::vector<std::pair<std::string, std::string>> environment;
        // Leave the sandbox on disk (to look at it after a failure).
        bool keepSandbox{false};
        // Close the reading end of the console after this many lines, as
        // `| head -n` does (0: read to the end).
        std::size_t closeOutputAfterLines{0};
    };

    CProgramRun();
    explicit CProgramRun(SOptions options);
    ~CProgramRun();

    CProgramRun(const CProgramRun&) = delete;
    CProgramRun& operator=(const CProgramRun&) = delete;

    static std::filesystem::path buildDirectory();

    const std::filesystem::path& sandbox() const { return m_sandbox; }
    std::filesystem::path dataDirectory() const { return m_sandbox / "AppData"; }
    std::filesystem::path configDirectory() const { return m_sandbox / "config"; }
    std::filesystem::path programPath() const { return m_sandbox / kProgramName; }
    // The settings-store file of the run.
    std::filesystem::path settingsFile() const { return configDirectory() / "Velmora" / "Vxk" / "registry"; }
    // False when the sandbox could not be made (missing build, full disk).
    bool isPrepared() const { return m_prepared; }
    // The file in which the program names the port its host link got.
    std::filesystem::path hostLinkPortFile() const { return m_sandbox / "host-link-port"; }
    // The loopback port the run's host link listens on: waits until the
    // started program named it; 0 when the program ended first, did not
    // start or the limit ran out. A restart listens on a new port.
    std::uint16_t hostLinkPort(std::chrono::milliseconds limit = kDefaultLimit) const;

    // The machine's language as a fresh machine has it, not chosen yet (the
    // sandbox has English chosen, as a user does at the first start): the
    // program asks for it at its first start. Before `start`; false when the
    // data directory's machine set could not be changed.
    bool restoreUnchosenLanguage();
    // Writes the console levels of trace channels the program takes at its
    // start ("TraceLevels" of the run's settings store): words
    // "channel=level", for example "SYM=4" for the system manager's start
    // banner. Before `start` or `restart`; replaces the levels written
    // before; false when the settings store could not be written.
    bool writeTraceLevels(const std::string& levels);
    // Starts the program; false when the sandbox is not prepared or the
    // program cannot be started.
    bool start();
    // Ends the program with SIGTERM, as a user switches the machine off, and
    // starts it again on the same sandbox (its data directory and settings
    // store); the lines of the first run stay. False when it did not end or
    // does not start again.
    bool restart();
    pid_t pid() const { return m_pid; }

    // Waits until a line containing `text` was written (true), the output
    // ended or the limit ran out (false). Lines seen before count as well.
    bool waitForLine(const std::string& text, std::chrono::milliseconds limit = kDefaultLimit);
    // Waits until `count` lines containing `text` were written; the number seen
    // when that happened, the output ended or the limit ran out. The program's
    // lines reach the console through its trace writer, after what it sends a
    // host at the same moment.
    std::size_t waitForLines(const std::string& text, std::size_t count,
                             std::chrono::milliseconds limit = kDefaultLimit);
    // Every complete line so far (the last partial one once the output ended).
    std::vector<std::string> lines() const;
    // How many of them there are, and those from the `index`-th on, without
    // copying the ones before (a run that traces much writes many).
    std::size_t lineCount() const;
    std::vector<std::string> linesSince(std::size_t index) const;
    // How many of them contain `text`, or match.
    std::size_t countLines(const std::string& text) const;
    std::size_t countLines(const std::function<bool(const std::string&)>& matches) const;
    // The lines from the first one that contains `text` on; empty when none does.
    std::vector<std::string> linesFrom(const std::string& text) const;

    bool sendSignal(int signalNumber);
    // Waits for the program to end; nothing when the limit ran out.
    std::optional<CExitStatus> waitForExit(std::chrono::milliseconds limit = kDefaultLimit);
    bool isRunning();
    // The sanitizer reports the ended program wrote (see above).
    const std::vector<std::string>& sanitizerReports() const { return m_sanitizerReports; }

private:
    void collectSanitizerReports();

    bool prepareSandbox();
    void readOutput(int fd);

    SOptions m_options;
    std::filesystem::path m_sandbox;
    bool m_prepared{false};
    pid_t m_pid{-1};
    std::optional<CExitStatus> m_exit;
    std::vector<std::string> m_sanitizerReports;
    // The console lines read for sanitizer reports so far.
    std::size_t m_linesRead{0};

    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    std::vector<std::string> m_lines;
    std::string m_partial;
    bool m_outputEnded{false};
    // Read once the program named it; 0 before.
    mutable std::uint16_t m_hostLinkPort{0};
    std::thread m_reader;
};

}  // namespace blackbox
