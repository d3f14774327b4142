/*
 * Runs a built program in a throwaway folder so that a test can watch it from outside. The
 * constructor fills the sandbox, start() forks and execs the program there, and a reader thread
 * turns its console output into lines. That thread and the test's waits share the lines, the
 * partial line and the end-of-output flag under one mutex, with a condition variable to wake the
 * waits. Once waitForExit() has reaped the process it joins the reader and turns sanitizer reports
 * into test failures. A second run goes through restart(), because start() refuses while a process
 * id is still recorded, even that of an ended program.
 */
#include "CProgramRun.h"

#include "os/CSettingsStore.h"
#include "support/TimeScale.h"

#include <fcntl.h>
#include <signal.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cerrno>
#include <cstdlib>
#include <cstring>
#include <fstream>
#include <sstream>
#include <system_error>

extern char** environ;

namespace blackbox {

namespace {

constexpr std::chrono::milliseconds kExitPollInterval{10};
constexpr std::chrono::milliseconds kPortPollInterval{10};
constexpr const char* kPortFileVariable = "VXK_HOST_LINK_PORT_FILE";
// The machine set that holds the language, and its row as shipped and as a user who chose English leaves it.
constexpr const char* kMachineSetFile = "MAC1.xml";
// Both rows must match the machine set's text byte for byte, since replaceInFile searches for them
// literally; prepareSandbox fails when the shipped file lacks the unchosen row.
constexpr const char* kLanguageUnchosen = "<ID>138</ID><Def>Undefined</Def>";
constexpr const char* kLanguageEnglish = "<ID>138</ID><Def>English</Def>";

// The port a whole port file names; 0 when there is none (yet).
std::uint16_t readPortFile(const std::filesystem::path& path)
{
    std::ifstream file(path);
    unsigned long port = 0;
    // Text that is no number, an empty file and a value out of range all count as no port: 8080 is
    // returned, 70000 gives 0 rather than being cut down to 16 bits.
    if (!(file >> port) || port == 0 || port > 65535) {
        return 0;
    }
    return static_cast<std::uint16_t>(port);
}

constexpr const char* kSandboxPrefix = "vxk_run_";
constexpr const char* kOwnerFile = "owner";

// Removes the sandboxes of test processes that are gone without removing
// theirs (ended by a time-out or a kill): each names its owner's process, and
// one whose owner no longer runs is left over. A sandbox without an owner
// (kept on purpose, or being made) stays.
void removeLeftOverSandboxes(const std::filesystem::path& base)
{
    std::error_code error;
    // The error_code overloads keep an unreadable folder or an entry vanishing midway from
    // throwing; the loop just ends.
    for (std::filesystem::directory_iterator entry(base, error), end; !error && entry != end; entry.increment(error)) {
        if (entry->path().filename().string().rfind(kSandboxPrefix, 0) != 0) {
            continue;
        }
        std::ifstream owner(entry->path() / kOwnerFile);
        pid_t pid = 0;
        // Signal 0 delivers nothing and only asks whether the process exists. ESRCH alone proves
        // that it is gone; EPERM would mean it runs under another user, so that sandbox stays.
        if ((owner >> pid) && pid > 0 && ::kill(pid, 0) != 0 && errno == ESRCH) {
            owner.close();
            std::error_code ignored;
            std::filesystem::remove_all(entry->path(), ignored);
        }
    }
}

// Returns the new folder, or an empty path when it cannot be made. An unowned folder gets no owner
// file, which is what keeps later runs from sweeping it away.
std::filesystem::path makeTemporaryFolder(bool owned)
{
    const char* variable = std::getenv("TMPDIR");
    const std::filesystem::path base = variable != nullptr && *variable != '\0' ? variable : "/tmp";
    removeLeftOverSandboxes(base);
    std::string pattern = (base / (std::string(kSandboxPrefix) + "XXXXXX")).string();
    // mkdtemp replaces the X characters in place, so afterwards `pattern` holds the real folder's
    // path.
    if (mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    if (owned) {
        std::ofstream(std::filesystem::path(pattern) / kOwnerFile) << ::getpid() << '\n';
    }
    return pattern;
}

// The inherited environment with `overrides` set.
std::vector<std::string> makeEnvironment(const std::vector<std::pair<std::string, std::string>>& overrides)
{
    std::vector<std::string> result;
    for (char** entry = environ; *entry != nullptr; ++entry) {
        const std::string text = *entry;
        const std::string name = text.substr(0, text.find('='));
        // Inherited entries that an override names are dropped instead of followed by a second
        // one, because a program looking up a name that occurs twice may see either value.
        const bool replaced =
            std::any_of(overrides.begin(), overrides.end(), [&](const auto& pair) { return pair.first == name; });
        if (!replaced) {
            result.push_back(text);
        }
    }
    for (const auto& [name, value] : overrides) {
        result.push_back(name + "=" + value);
    }
    return result;
}

// The `log_path` of a sanitizer's runtime options ("a=1:log_path=/x/report:b=2"), or empty.
std::string sanitizerLogPath(const char* variable)
{
    const char* value = std::getenv(variable);
    if (value == nullptr) {
        return {};
    }
    std::istringstream options(value);
    std::string option;
    const std::string key = "log_path=";
    std::string path;
    while (std::getline(options, option, ':')) {
        // The key has to open the option, and the last one given wins: the example above splits
        // into three options, of which the second yields "/x/report".
        if (option.compare(0, key.size(), key) == 0) {
            path = option.substr(key.size());
        }
    }
    return path;
}

// True for the first line of a sanitizer report.
bool startsSanitizerReport(const std::string& line)
{
    // UndefinedBehaviorSanitizer's single findings carry no tool name, only this phrase after the
    // source position; the other reports are known by a level directly followed by the tool, as in
    // "ERROR: AddressSanitizer".
    if (line.find(": runtime error: ") != std::string::npos) {
        return true;
    }
    for (const char* level : {"WARNING: ", "ERROR: ", "FATAL: "}) {
        for (const char* tool :
             {"AddressSanitizer", "LeakSanitizer", "ThreadSanitizer", "UndefinedBehaviorSanitizer"}) {
            if (line.find(std::string(level) + tool) != std::string::npos) {
                return true;
            }
        }
    }
    return false;
}

// Replaces the first `from` in the file at `path` by `to`; false when the file has none or cannot be rewritten.
bool replaceInFile(const std::filesystem::path& path, const std::string& from, const std::string& to)
{
    std::stringstream content;
    // A file that cannot be opened leaves the text empty, so the search below finds nothing and
    // the function returns false without creating the file.
    content << std::ifstream(path, std::ios::binary).rdbuf();
    std::string text = content.str();
    const std::size_t at = text.find(from);
    if (at == std::string::npos) {
        return false;
    }
    text.replace(at, from.size(), to);
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << text;
    // Closing flushes the buffer, so a write that fails only then still shows in the check that
    // follows.
    out.close();
    return !out.fail();
}

// Builds the null-terminated array execve expects. The pointers lead into the strings' own
// buffers, so `texts` must outlive the result and stay unchanged while it is used.
std::vector<char*> pointersTo(std::vector<std::string>& texts)
{
    std::vector<char*> pointers;
    for (std::string& text : texts) {
        pointers.push_back(text.data());
    }
    pointers.push_back(nullptr);
    return pointers;
}

// What the forked child needs to become the program, all made before the fork.
struct SChildSetup {
    const char* program;
    const char* folder;
    char* const* argv;
    char* const* envp;
    int output;       // the console pipe's writing end
    int errorReport;  // written the errno of a failed step; closed by a successful exec
    pid_t parent;     // the test process
};

// `fd` as `target`, open across the exec.
bool placeAt(int fd, int target)
{
    if (fd == target) {
        // dup2 onto the same descriptor does nothing and would leave FD_CLOEXEC set, closing the
        // stream at the exec; the flag is therefore cleared by hand. In the other case dup2 makes
        // a copy without the flag.
        const int flags = ::fcntl(fd, F_GETFD);
        return flags >= 0 && ::fcntl(fd, F_SETFD, flags & ~FD_CLOEXEC) == 0;
    }
    return ::dup2(fd, target) == target;
}

// Ends the child whose step failed, the step's errno written to `errorReport`.
[[noreturn]] void failChild(int errorReport)
{
    // Saved first, since the write below may change errno.
    const int error = errno;
    [[maybe_unused]] const ssize_t written = ::write(errorReport, &error, sizeof error);
    ::_exit(127);
}

// The child between fork and exec: system calls only, no allocation (the
// test process has other threads, whose locks the child may hold copies of).
[[noreturn]] void becomeProgram(const SChildSetup& setup)
{
    // errno must still be that of the failed call when this runs, so nothing may come between a
    // failing step and it.
    const auto fail = [&setup] { failChild(setup.errorReport); };
    // A test process that is killed (by hand, or by CTest at its time-out)
    // takes its program with it instead of leaving it to run on. SIGKILL:
    // the program's sandbox goes with the next run, nothing of its own
    // ending is needed.
    if (::prctl(PR_SET_PDEATHSIG, SIGKILL) != 0) {
        fail();
    }
    // The test process died before the request: no signal will come.
    if (::getppid() != setup.parent) {
        ::_exit(127);
    }
    // Both streams share one pipe, so the recorded lines hold standard output and standard error
    // in the order they were written to it.
    if (!placeAt(setup.output, STDOUT_FILENO) || !placeAt(setup.output, STDERR_FILENO)) {
        fail();
    }
    // Reading standard input gives end-of-file at once, so the program cannot wait on or take
    // input from the test runner's terminal.
    const int input = ::open("/dev/null", O_RDONLY);
    if (input < 0 || !placeAt(input, STDIN_FILENO)) {
        fail();
    }
    if (input != STDIN_FILENO) {
        ::close(input);
    }
    if (::chdir(setup.folder) != 0) {
        fail();
    }
    // The program starts with the default signal handling, whatever the test runner has.
    struct sigaction standard {};
    // An exec resets caught signals by itself but keeps ignored ones and the blocked mask. Without
    // this a runner that ignores or blocks SIGTERM would pass that on, and restart()'s SIGTERM
    // would not end the program.
    standard.sa_handler = SIG_DFL;
    sigemptyset(&standard.sa_mask);
    sigset_t none;
    sigemptyset(&none);
    if (::sigaction(SIGINT, &standard, nullptr) != 0 || ::sigaction(SIGTERM, &standard, nullptr) != 0 ||
        ::sigprocmask(SIG_SETMASK, &none, nullptr) != 0) {
        fail();
    }
    ::execve(setup.program, setup.argv, setup.envp);
    // Reached only when execve failed, as it does not return on success.
    failChild(setup.errorReport);
}

}  // namespace

int timeScale()
{
    return testsupport::timeScale();
}

// Stretches a limit by the run's time scale: 200 ms at a scale of 3 become 600 ms. The waiting
// methods apply it themselves, so callers pass unscaled limits.
std::chrono::milliseconds scaledLimit(std::chrono::milliseconds limit)
{
    return limit * timeScale();
}

CProgramRun::CProgramRun() : CProgramRun(SOptions{})
{
}

// A sandbox that could not be made does not throw; the result is kept and start() returns false on
// it.
CProgramRun::CProgramRun(SOptions options) : m_options(std::move(options))
{
    m_prepared = prepareSandbox();
}

// The order matters: the program is killed and reaped first, which ends its output, then the
// reader is joined, as destroying a joinable std::thread terminates the test, and only then does
// the folder go.
CProgramRun::~CProgramRun()
{
    if (m_pid > 0 && !m_exit) {
        kill(m_pid, SIGKILL);
        waitForExit(kDefaultLimit);
    }
    if (m_reader.joinable()) {
        m_reader.join();
    }
    if (!m_sandbox.empty() && !m_options.keepSandbox) {
        std::error_code error;
        std::filesystem::remove_all(m_sandbox, error);
    }
}

// A non-empty VXK_BUILD_DIR wins over the directory compiled in.
std::filesystem::path CProgramRun::buildDirectory()
{
    const char* fromEnvironment = std::getenv("VXK_BUILD_DIR");
    if (fromEnvironment != nullptr && *fromEnvironment != '\0') {
        return fromEnvironment;
    }
    return VXK_BINARY_DIR;
}

bool CProgramRun::prepareSandbox()
{
    m_sandbox = makeTemporaryFolder(!m_options.keepSandbox);
    if (m_sandbox.empty()) {
        return false;
    }
    const std::filesystem::path build = buildDirectory();
    std::error_code error;
    // A hard link saves copying the program but cannot cross file systems, hence the copy as
    // fallback. A linked program shares its contents with the one in the build directory, so
    // nothing may write to it in the sandbox.
    std::filesystem::create_hard_link(build / kProgramName, programPath(), error);
    if (error) {
        error.clear();
        std::filesystem::copy_file(build / kProgramName, programPath(), error);
        if (error) {
            return false;
        }
    }
    std::filesystem::copy(build / "AppData.template", dataDirectory(), std::filesystem::copy_options::recursive, error);
    if (error) {
        return false;
    }
    // A fresh machine asks for its language at its first start; the runs
    // start as one whose user chose English there.
    if (!replaceInFile(dataDirectory() / kMachineSetFile, kLanguageUnchosen, kLanguageEnglish)) {
        return false;
    }
    // The settings store's folder, where a test may put a store of its own.
    std::filesystem::create_directories(settingsFile().parent_path(), error);
    return !error;
}

// Undoes the language choice made by prepareSandbox, for tests of a first start. Returns false
// when the English row is not there, as on a second call.
bool CProgramRun::restoreUnchosenLanguage()
{
    return replaceInFile(dataDirectory() / kMachineSetFile, kLanguageEnglish, kLanguageUnchosen);
}

bool CProgramRun::writeTraceLevels(const std::string& levels)
{
    return os::CSettingsStore(settingsFile().string())
        .writeString("Software\\Velmora\\Vxk\\PFGWin32", "TraceLevels", levels);
}

// Returns true only once the exec has succeeded; every failure before that closes the pipes, reaps
// the child and leaves m_pid unset, so no half-started program remains.
bool CProgramRun::start()
{
    if (!m_prepared || m_pid > 0) {
        return false;
    }
    int pipeFds[2] = {-1, -1};
    // O_CLOEXEC keeps the pipe's ends out of programs that other threads start meanwhile; a stray
    // copy of the writing end would hold off the end of output.
    if (pipe2(pipeFds, O_CLOEXEC) != 0) {
        return false;
    }
    std::vector<std::string> arguments = {programPath().string()};
    arguments.insert(arguments.end(), m_options.arguments.begin(), m_options.arguments.end());
    auto overrides = m_options.environment;
    // The sandbox's defaults, unless the test sets them itself.
    for (const auto& [name, value] :
         {std::pair<std::string, std::string>{"XDG_CONFIG_HOME", configDirectory().string()},
          std::pair<std::string, std::string>{"SDL_VIDEODRIVER", "dummy"},
          std::pair<std::string, std::string>{kPortFileVariable, hostLinkPortFile().string()}}) {
        if (std::none_of(overrides.begin(), overrides.end(), [&](const auto& pair) { return pair.first == name; })) {
            overrides.emplace_back(name, value);
        }
    }
    // These vectors and strings own the memory `setup` points to, and must live until the child
    // has called execve; the child itself may not allocate.
    std::vector<std::string> environment = makeEnvironment(overrides);
    std::vector<char*> argv = pointersTo(arguments);
    std::vector<char*> envp = pointersTo(environment);

    const std::string program = programPath().string();
    const std::string folder = m_sandbox.string();

    int errorFds[2] = {-1, -1};
    if (pipe2(errorFds, O_CLOEXEC) != 0) {
        close(pipeFds[0]);
        close(pipeFds[1]);
        return false;
    }
    const SChildSetup setup{.program = program.c_str(),
                            .folder = folder.c_str(),
                            .argv = argv.data(),
                            .envp = envp.data(),
                            .output = pipeFds[1],
                            .errorReport = errorFds[1],
                            .parent = ::getpid()};
    const pid_t child = ::fork();
    if (child == 0) {
        becomeProgram(setup);
    }
    // The parent has to give up its writing ends, or the reads on both pipes would never see an
    // end-of-file.
    close(pipeFds[1]);
    close(errorFds[1]);
    // Nothing to read once the exec closed the report's pipe; an errno when a step failed.
    int childError = 0;
    // 0 bytes means the exec closed the pipe, so the program runs; a positive count means a step
    // failed and its errno arrived.
    ssize_t reported = 0;
    if (child > 0) {
        do {
            reported = read(errorFds[0], &childError, sizeof childError);
        } while (reported < 0 && errno == EINTR);
    }
    close(errorFds[0]);
    if (child < 0 || reported != 0) {
        if (child > 0) {
            int status = 0;
            while (waitpid(child, &status, 0) < 0 && errno == EINTR) {
            }
        }
        close(pipeFds[0]);
        return false;
    }
    m_pid = child;
    // The reader thread now owns the reading end and closes it itself.
    m_reader = std::thread(&CProgramRun::readOutput, this, pipeFds[0]);
    return true;
}

// Ends a running program with SIGTERM, clears what belongs to that run and starts again in the
// same sandbox. Lines and sanitizer reports gathered so far stay, so a caller who wants only the
// new output notes lineCount() first.
bool CProgramRun::restart()
{
    if (m_pid > 0 && !m_exit) {
        if (!sendSignal(SIGTERM) || !waitForExit()) {
            return false;
        }
    }
    // start() refuses while m_pid is positive. The reader has already been joined by
    // waitForExit(), so start() may assign a new thread to m_reader.
    m_pid = -1;
    m_exit.reset();
    std::error_code ignored;
    // Otherwise hostLinkPort() could read the ended run's port before the new one has written its
    // own.
    std::filesystem::remove(hostLinkPortFile(), ignored);
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_outputEnded = false;
        m_hostLinkPort = 0;
    }
    return start();
}

// Body of the reader thread; runs until the output ends, a read fails or the requested number of
// lines is reached.
void CProgramRun::readOutput(int fd)
{
    char buffer[4096];
    for (;;) {
        const ssize_t count = read(fd, buffer, sizeof buffer);
        if (count < 0 && errno == EINTR) {
            continue;
        }
        if (count <= 0) {
            break;
        }
        std::lock_guard<std::mutex> lock(m_mutex);
        m_partial.append(buffer, static_cast<std::size_t>(count));
        // A read may end in mid-line: "ab\ncd" gives the line "ab" and leaves "cd" in m_partial
        // for the next read to complete.
        for (std::size_t end = m_partial.find('\n'); end != std::string::npos; end = m_partial.find('\n')) {
            m_lines.push_back(m_partial.substr(0, end));
            m_partial.erase(0, end + 1);
        }
        m_changed.notify_all();
        // One read can bring more lines than asked for, so the surplus is cut off. Leaving the
        // loop closes the pipe, and the program's later writes fail with EPIPE or SIGPIPE.
        if (m_options.closeOutputAfterLines > 0 && m_lines.size() >= m_options.closeOutputAfterLines) {
            m_lines.resize(m_options.closeOutputAfterLines);
            m_partial.clear();
            break;
        }
    }
    close(fd);
    std::lock_guard<std::mutex> lock(m_mutex);
    // A last line without a newline still counts as a line.
    if (!m_partial.empty()) {
        m_lines.push_back(m_partial);
        m_partial.clear();
    }
    m_outputEnded = true;
    m_changed.notify_all();
}

// Searches all lines recorded so far, those from before a restart included, so an old match
// returns at once. The end of output stops the wait early, as no further line can come.
bool CProgramRun::waitForLine(const std::string& text, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto seen = [&] {
        return std::any_of(m_lines.begin(), m_lines.end(),
                           [&](const std::string& line) { return line.find(text) != std::string::npos; });
    };
    m_changed.wait_for(lock, scaledLimit(limit), [&] { return seen() || m_outputEnded; });
    return seen();
}

// Returns how many lines match when the wait ends, which may be fewer than `count` after the limit
// or more when several arrived together.
std::size_t CProgramRun::waitForLines(const std::string& text, std::size_t count, std::chrono::milliseconds limit)
{
    std::unique_lock<std::mutex> lock(m_mutex);
    const auto seen = [&] {
        return static_cast<std::size_t>(std::count_if(m_lines.begin(), m_lines.end(), [&](const std::string& line) {
            return line.find(text) != std::string::npos;
        }));
    };
    m_changed.wait_for(lock, scaledLimit(limit), [&] { return seen() >= count || m_outputEnded; });
    return seen();
}

std::uint16_t CProgramRun::hostLinkPort(std::chrono::milliseconds limit) const
{
    const auto deadline = std::chrono::steady_clock::now() + scaledLimit(limit);
    std::unique_lock<std::mutex> lock(m_mutex);
    if (m_pid <= 0) {
        return 0;
    }
    // The port is kept once found, so later calls return it without reading the file. The file is
    // read before the deadline is checked, so even a limit of 0 gets one try.
    while (m_hostLinkPort == 0) {
        m_hostLinkPort = readPortFile(hostLinkPortFile());
        if (m_hostLinkPort != 0 || m_outputEnded || std::chrono::steady_clock::now() >= deadline) {
            break;
        }
        // The program writes the file once it listens; its output ends when it does.
        m_changed.wait_for(lock, kPortPollInterval, [&] { return m_outputEnded; });
    }
    return m_hostLinkPort;
}

std::vector<std::string> CProgramRun::lines() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines;
}

std::size_t CProgramRun::lineCount() const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_lines.size();
}

// Pairs with an earlier lineCount(); an index past the end is clamped and gives an empty list.
std::vector<std::string> CProgramRun::linesSince(std::size_t index) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return std::vector<std::string>(m_lines.begin() + static_cast<std::ptrdiff_t>(std::min(index, m_lines.size())),
                                    m_lines.end());
}

std::size_t CProgramRun::countLines(const std::string& text) const
{
    return countLines([&](const std::string& line) { return line.find(text) != std::string::npos; });
}

// `matches` runs with m_mutex held, so it must not call lines(), lineCount() or another method
// that locks it.
std::size_t CProgramRun::countLines(const std::function<bool(const std::string&)>& matches) const
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return static_cast<std::size_t>(std::count_if(m_lines.begin(), m_lines.end(), matches));
}

// Works on a copy and includes the matching line itself; without a match the result is empty.
std::vector<std::string> CProgramRun::linesFrom(const std::string& text) const
{
    const std::vector<std::string> all = lines();
    const auto first = std::find_if(all.begin(), all.end(),
                                    [&](const std::string& line) { return line.find(text) != std::string::npos; });
    return std::vector<std::string>(first, all.end());
}

std::vector<std::string> sanitizerReportsIn(const std::vector<std::string>& lines)
{
    constexpr std::size_t kMostLines = 60;
    std::vector<std::string> reports;
    for (std::size_t at = 0; at < lines.size(); ++at) {
        if (!startsSanitizerReport(lines[at])) {
            continue;
        }
        std::string report = lines[at] + "\n";
        std::size_t taken = 1;
        // A report runs to the next empty line, the end of the output or 60 lines. Moving `at`
        // along keeps a line inside a report from opening a second one.
        while (at + 1 < lines.size() && !lines[at + 1].empty() && taken < kMostLines) {
            ++at;
            ++taken;
            report += lines[at] + "\n";
        }
        reports.push_back(std::move(report));
    }
    return reports;
}

// The check of m_exit matters: once the process is reaped, its id may be given to another one,
// which the signal would then hit.
bool CProgramRun::sendSignal(int signalNumber)
{
    return m_pid > 0 && !m_exit && kill(m_pid, signalNumber) == 0;
}

// Polls until the program ends or the limit passes. The status is collected once and kept, so
// later calls return it at once; nullopt means still running, never started or not waitable.
std::optional<CExitStatus> CProgramRun::waitForExit(std::chrono::milliseconds limit)
{
    if (m_pid <= 0 || m_exit) {
        return m_exit;
    }
    const auto deadline = std::chrono::steady_clock::now() + scaledLimit(limit);
    for (;;) {
        int status = 0;
        const pid_t result = waitpid(m_pid, &status, WNOHANG);
        if (result == m_pid) {
            CExitStatus exit;
            exit.exited = WIFEXITED(status);
            exit.exitCode = exit.exited ? WEXITSTATUS(status) : -1;
            exit.signal = WIFSIGNALED(status) ? WTERMSIG(status) : 0;
            m_exit = exit;
            // The reader must finish before the reports are collected, or the last lines of the
            // console could be missing from them.
            if (m_reader.joinable()) {
                m_reader.join();
            }
            collectSanitizerReports();
            return m_exit;
        }
        if (result < 0 && errno != EINTR) {
            return std::nullopt;
        }
        if (std::chrono::steady_clock::now() >= deadline) {
            return std::nullopt;
        }
        std::this_thread::sleep_for(kExitPollInterval);
    }
}

void CProgramRun::collectSanitizerReports()
{
    std::vector<std::string> paths;
    for (const char* variable : {"ASAN_OPTIONS", "LSAN_OPTIONS", "UBSAN_OPTIONS", "TSAN_OPTIONS"}) {
        const std::string path = sanitizerLogPath(variable);
        if (!path.empty() && std::find(paths.begin(), paths.end(), path) == paths.end()) {
            paths.push_back(path);
        }
    }
    for (const std::string& path : paths) {
        // The sanitizer runtimes append the process id to log_path, so "/x/report" and process
        // 4711 give "/x/report.4711".
        const std::string file = path + "." + std::to_string(m_pid);
        std::ifstream in(file);
        if (!in) {
            continue;
        }
        std::ostringstream text;
        text << in.rdbuf();
        m_sanitizerReports.push_back(text.str());
        ADD_FAILURE() << "sanitizer report of " << kProgramName << " (pid " << m_pid << ", " << file << "):\n"
                      << text.str();
    }
    // Without a log_path in the test's environment the console is not searched; with one, it is
    // searched as well, for reports that did not go to the file.
    if (paths.empty()) {
        return;
    }
    // The lines of an earlier run (before a restart) were read when it ended.
    std::vector<std::string> console = lines();
    console.erase(console.begin(),
                  console.begin() + static_cast<std::ptrdiff_t>(std::min(m_linesRead, console.size())));
    // After the erase `console` holds just the new lines, so this adds up to the total: 40 lines
    // in the first run, then 65 after a restart, means 25 are searched and m_linesRead goes from
    // 40 to 65.
    m_linesRead += console.size();
    for (const std::string& report : sanitizerReportsIn(console)) {
        m_sanitizerReports.push_back(report);
        ADD_FAILURE() << "sanitizer report of " << kProgramName << " (pid " << m_pid << ") on its console:\n" << report;
    }
}

// Not a mere query: with a limit of 0 waitForExit() looks once, and if the program has ended it
// reaps it, joins the reader and may report sanitizer failures.
bool CProgramRun::isRunning()
{
    return m_pid > 0 && !waitForExit(std::chrono::milliseconds(0));
}

}  // namespace blackbox
