// The harness that starts the program: what it leaves in the temporary folder and among the running processes.
#include "CProgramRun.h"

#include "support/CTempFolder.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <optional>
#include <string>
#include <thread>
#include <vector>

namespace {

// TMPDIR set for the life of the object, and set back.
class CTemporaryBase {
public:
    explicit CTemporaryBase(const std::string& path)
    {
        if (const char* old = std::getenv("TMPDIR")) {
            m_old = old;
        }
        ::setenv("TMPDIR", path.c_str(), 1);
    }
    ~CTemporaryBase()
    {
        if (m_old) {
            ::setenv("TMPDIR", m_old->c_str(), 1);
        } else {
            ::unsetenv("TMPDIR");
        }
    }
    CTemporaryBase(const CTemporaryBase&) = delete;
    CTemporaryBase& operator=(const CTemporaryBase&) = delete;

private:
    std::optional<std::string> m_old;
};

// The id of a process that has ended and been reaped.
pid_t endedProcess()
{
    const pid_t child = ::fork();
    if (child == 0) {
        ::_exit(0);
    }
    int status = 0;
    ::waitpid(child, &status, 0);
    return child;
}

void makeSandbox(const std::filesystem::path& folder, std::optional<pid_t> owner)
{
    std::filesystem::create_directories(folder / "AppData");
    std::ofstream(folder / "AppData" / "data.bin") << "bytes";
    if (owner) {
        std::ofstream(folder / "owner") << *owner << '\n';
    }
}

// A test process ended by a time-out or a kill leaves its sandbox (a copy of
// the data directory) behind; the next run's harness removes it, and only it.
TEST(ProgramRunSandbox, oneLeftByAnEndedTestProcess_isRemovedByTheNext_theOthersStay)
{
    testsupport::CTempFolder base;
    const std::filesystem::path root = base.path();
    makeSandbox(root / "vxk_run_ended", endedProcess());
    makeSandbox(root / "vxk_run_running", ::getpid());
    makeSandbox(root / "vxk_run_kept", std::nullopt);
    makeSandbox(root / "other_ended", endedProcess());

    {
        const CTemporaryBase temporary(base.path());
        blackbox::CProgramRun run;
        ASSERT_TRUE(run.isPrepared());
        EXPECT_EQ(run.sandbox().parent_path(), root);
        EXPECT_TRUE(std::filesystem::exists(run.sandbox() / "owner"));
    }

    EXPECT_FALSE(std::filesystem::exists(root / "vxk_run_ended"));
    EXPECT_TRUE(std::filesystem::exists(root / "vxk_run_running" / "AppData" / "data.bin"));
    EXPECT_TRUE(std::filesystem::exists(root / "vxk_run_kept" / "AppData" / "data.bin"));
    EXPECT_TRUE(std::filesystem::exists(root / "other_ended" / "AppData" / "data.bin"));
    // The run's own sandbox went with it.
    std::size_t left = 0;
    for ([[maybe_unused]] const auto& entry : std::filesystem::directory_iterator(root)) {
        ++left;
    }
    EXPECT_EQ(left, 3U);
}

// The test process adopts the orphans of its descendants for the life of the object, and can reap them.
class CAdoptedOrphans {
public:
    CAdoptedOrphans() : m_set(::prctl(PR_SET_CHILD_SUBREAPER, 1) == 0) {}
    ~CAdoptedOrphans() { ::prctl(PR_SET_CHILD_SUBREAPER, 0); }
    CAdoptedOrphans(const CAdoptedOrphans&) = delete;
    CAdoptedOrphans& operator=(const CAdoptedOrphans&) = delete;
    bool isSet() const { return m_set; }

private:
    bool m_set{false};
};

// Started by a test process that is then killed (as a ctest run stopped by
// hand is, with no destructor run), the program ends with it instead of
// running on.
TEST(ProgramRunLifetime, theProgramOfAKilledTestProcess_endsWithIt)
{
    testsupport::CTempFolder base;
    const CTemporaryBase temporary(base.path());
    // The program, orphaned, becomes this process's child: its end can be waited for.
    const CAdoptedOrphans adopted;
    ASSERT_TRUE(adopted.isSet());
    int pidFds[2] = {-1, -1};
    ASSERT_EQ(::pipe2(pidFds, O_CLOEXEC), 0);

    // The test process: starts a run, names its program once that listens, and waits to be killed.
    const pid_t testProcess = ::fork();
    ASSERT_GE(testProcess, 0);
    if (testProcess == 0) {
        ::close(pidFds[0]);
        blackbox::CProgramRun run;
        if (!run.start() || run.hostLinkPort() == 0) {
            ::_exit(1);
        }
        const pid_t program = run.pid();
        if (::write(pidFds[1], &program, sizeof program) != static_cast<ssize_t>(sizeof program)) {
            ::_exit(1);
        }
        for (;;) {
            ::pause();
        }
    }
    ::close(pidFds[1]);
    pid_t program = -1;
    pollfd ready{pidFds[0], POLLIN, 0};
    const int limit = static_cast<int>(blackbox::scaledLimit(std::chrono::seconds(60)).count());
    const bool named = ::poll(&ready, 1, limit) == 1 &&
                       ::read(pidFds[0], &program, sizeof program) == static_cast<ssize_t>(sizeof program);
    ::close(pidFds[0]);
    ::kill(testProcess, SIGKILL);
    int status = 0;
    ASSERT_EQ(::waitpid(testProcess, &status, 0), testProcess);
    ASSERT_TRUE(named) << "the test process's program did not start";
    ASSERT_GT(program, 0);

    std::optional<int> programStatus;
    const auto deadline = std::chrono::steady_clock::now() + blackbox::scaledLimit(std::chrono::seconds(10));
    do {
        if (::waitpid(program, &status, WNOHANG) == program) {
            programStatus = status;
            break;
        }
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    } while (std::chrono::steady_clock::now() < deadline);
    if (!programStatus) {
        ::kill(program, SIGKILL);
        ::waitpid(program, &status, 0);
    }
    ASSERT_TRUE(programStatus.has_value()) << "the program ran on after its test process was killed";
    EXPECT_TRUE(WIFSIGNALED(*programStatus));
    EXPECT_EQ(WTERMSIG(*programStatus), SIGKILL);
}

// The reports a sanitizer's runtime wrote to the program's console (where a
// gcc build's UndefinedBehaviorSanitizer writes beside AddressSanitizer).
TEST(ProgramRunSanitizerReports, onTheConsole_areFoundWithTheirStacks)
{
    struct SCase {
        const char* what;
        std::vector<std::string> lines;
        std::vector<std::string> reports;
    };
    const std::vector<SCase> cases = {
        {"none among the program's lines",
         {"+++++++ Starting Application +++++++", "error in a design file: no runtime", ""},
         {}},
        {"an undefined behaviour, its stack up to the empty line",
         {"trace line", "CPos.cpp:12:7: runtime error: signed integer overflow", "    #0 0x1 in f CPos.cpp:12", "",
          "trace after"},
         {"CPos.cpp:12:7: runtime error: signed integer overflow\n    #0 0x1 in f CPos.cpp:12\n"}},
        {"a race and a heap fault, each a report of its own",
         {"WARNING: ThreadSanitizer: data race (pid=7)", "  Write of size 4", "",
          "==9==ERROR: AddressSanitizer: heap-use-after-free", "    #0 0x2 in g"},
         {"WARNING: ThreadSanitizer: data race (pid=7)\n  Write of size 4\n",
          "==9==ERROR: AddressSanitizer: heap-use-after-free\n    #0 0x2 in g\n"}},
        {"a leak and a fatal error of the runtime",
         {"==3==ERROR: LeakSanitizer: detected memory leaks", "", "FATAL: ThreadSanitizer: unexpected memory mapping"},
         {"==3==ERROR: LeakSanitizer: detected memory leaks\n", "FATAL: ThreadSanitizer: unexpected memory mapping\n"}},
    };
    for (const SCase& c : cases) {
        EXPECT_EQ(blackbox::sanitizerReportsIn(c.lines), c.reports) << c.what;
    }
}

TEST(ProgramRunSanitizerReports, aReportWithoutEnd_isCutAfterSixtyLines)
{
    std::vector<std::string> lines = {"x.cpp:1:1: runtime error: load of misaligned address"};
    for (int frame = 0; frame < 100; ++frame) {
        lines.push_back("    #" + std::to_string(frame) + " 0x0 in f");
    }
    const std::vector<std::string> reports = blackbox::sanitizerReportsIn(lines);
    ASSERT_EQ(reports.size(), 1u);
    EXPECT_EQ(std::count(reports[0].begin(), reports[0].end(), '\n'), 60);
}

}  // namespace
