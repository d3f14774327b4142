// With a display (a private Xvfb server, when one is installed) the program opens its window where it was left, without OpenGL; with a display that does not answer it runs headless and idles.
#include "CProgramRun.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <fcntl.h>
#include <poll.h>
#include <sys/file.h>
#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A private X server for one test; its own process, ended by the destructor.
class CXServer {
public:
    CXServer()
    {
        // The server picks a free display itself and writes its number to
        // the pipe once it accepts clients. Two servers choosing at the same
        // moment can still meet on one number (each takes its socket before
        // its lock), and one of them then writes a number that nobody
        // answers on. So the tests of every process start their servers one
        // at a time (a lock file beside the X sockets), and a server whose
        // display does not answer is ended and another one started.
        const int lock = ::open("/tmp/.vxk-xvfb-start.lock", O_CREAT | O_RDWR | O_CLOEXEC, 0666);
        if (lock >= 0) {
            ::flock(lock, LOCK_EX);
        }
        for (int attempt = 0; attempt < 5 && !m_ready; ++attempt) {
            start();
            if (m_ready && !answers(display())) {
                std::cerr << "Xvfb on " << display() << " does not answer; starting another one" << std::endl;
                stop();
                m_ready = false;
            }
        }
        if (lock >= 0) {
            ::flock(lock, LOCK_UN);
            ::close(lock);
        }
    }
    ~CXServer() { stop(); }
    // Ends the server: its clients lose their connection.
    void stop()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
            m_pid = 0;
        }
    }
    bool isReady() const { return m_ready; }
    std::string display() const { return ":" + std::to_string(m_number); }

private:
    // Starts one server; `m_ready` tells whether it wrote a display number.
    // The screen holds the simulator panel's 1124 x 735 window.
    void start()
    {
        int fds[2] = {-1, -1};
        if (::pipe(fds) != 0) {
            return;
        }
        const std::string fd = std::to_string(fds[1]);
        std::array<const char*, 10> argv{"Xvfb",         "-displayfd", fd.c_str(), "-screen", "0",
                                         "1280x1024x24", "-nolisten",  "tcp",      nullptr,   nullptr};
        const bool spawned =
            posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv.data()), environ) == 0;
        ::close(fds[1]);
        if (!spawned) {
            m_pid = 0;
            ::close(fds[0]);
            return;
        }
        std::string number;
        pollfd reader{fds[0], POLLIN, 0};
        char c = 0;
        while (::poll(&reader, 1, 10000) == 1 && ::read(fds[0], &c, 1) == 1 && c != '\n') {
            number.push_back(c);
        }
        ::close(fds[0]);
        m_ready =
            !number.empty() && std::all_of(number.begin(), number.end(), [](char d) { return d >= '0' && d <= '9'; });
        m_number = m_ready ? std::stoi(number) : 0;
    }
    // Whether a client reaches the server on `name`.
    static bool answers(const std::string& name)
    {
        const std::string command = "DISPLAY=" + name + " xwininfo -root >/dev/null 2>&1";
        return std::system(command.c_str()) == 0;
    }

    pid_t m_pid{0};
    int m_number{0};
    bool m_ready{false};
};

bool installed(const char* program)
{
    for (const char* folder : {"/usr/bin/", "/usr/local/bin/"}) {
        if (::access((std::string(folder) + program).c_str(), X_OK) == 0) {
            return true;
        }
    }
    return false;
}

// The simulator panel's window has no caption of its own: the window takes the program's short version text.
constexpr const char* kWindowTitle = "\"SimulatorVelmoraQ71_V";

// The geometry line of the program's window ("1124x735+100+50"), or empty.
std::string windowGeometry(const std::string& display)
{
    const std::string command = "DISPLAY=" + display + " xwininfo -root -tree 2>/dev/null";
    std::FILE* pipe = ::popen(command.c_str(), "r");
    if (pipe == nullptr) {
        return {};
    }
    std::string found;
    char line[512];
    while (std::fgets(line, sizeof line, pipe) != nullptr) {
        const std::string text(line);
        if (text.find(kWindowTitle) != std::string::npos) {
            const std::size_t close = text.rfind(')');
            const std::size_t start = text.find_first_not_of(' ', close + 1);
            found = text.substr(start, text.find(' ', start) - start);
        }
    }
    ::pclose(pipe);
    return found;
}

// User and system CPU time so far, in seconds, of the process or thread
// whose /proc folder is `folder`; -1 when it cannot be read.
double cpuSeconds(const std::string& folder)
{
    std::ifstream stat(folder + "/stat");
    std::string text;
    std::getline(stat, text);
    // The fields after the command name, which is in parentheses.
    std::istringstream fields(text.substr(text.rfind(')') + 2));
    std::vector<std::string> values{std::istream_iterator<std::string>(fields), std::istream_iterator<std::string>()};
    if (values.size() < 13) {
        return -1;
    }
    const double ticks = static_cast<double>(::sysconf(_SC_CLK_TCK));
    return (std::stod(values[11]) + std::stod(values[12])) / ticks;
}

// The /proc folder of the thread of process `pid` named `name`, or empty.
std::string threadFolder(pid_t pid, const std::string& name)
{
    const fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    std::error_code error;
    for (const fs::directory_entry& task : fs::directory_iterator(tasks, error)) {
        std::ifstream comm(task.path() / "comm");
        std::string threadName;
        std::getline(comm, threadName);
        if (threadName == name) {
            return task.path().string();
        }
    }
    return {};
}

// The lines of /proc/<pid>/maps that name one of `parts`.
std::vector<std::string> mappedFilesNaming(pid_t pid, const std::vector<std::string>& parts)
{
    std::ifstream maps("/proc/" + std::to_string(pid) + "/maps");
    std::vector<std::string> found;
    std::string line;
    while (std::getline(maps, line)) {
        if (std::any_of(parts.begin(), parts.end(),
                        [&](const std::string& part) { return line.find(part) != std::string::npos; })) {
            found.push_back(line);
        }
    }
    return found;
}

// The number of the line `name` of the "status" file in the /proc folder `folder` (a process's or a thread's:
// "VmHWM" in kB, "voluntary_ctxt_switches"), or -1.
long statusValue(const std::string& folder, const std::string& name)
{
    std::ifstream status(folder + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind(name + ":", 0) == 0) {
            return std::stol(line.substr(name.size() + 1));
        }
    }
    return -1;
}

// How often the thread of the /proc folder `folder` went to wait so far (each wait that ended is one wake-up), or -1.
long waits(const std::string& folder)
{
    return statusValue(folder, "voluntary_ctxt_switches");
}

// A value of /proc/<pid>/status in kB ("VmHWM"), or -1.
long statusKilobytes(pid_t pid, const std::string& name)
{
    return statusValue("/proc/" + std::to_string(pid), name);
}

#if defined(__SANITIZE_ADDRESS__) || defined(__SANITIZE_THREAD__)
constexpr bool kInstrumented = true;
#elif defined(__has_feature)
#if __has_feature(address_sanitizer) || __has_feature(thread_sanitizer)
constexpr bool kInstrumented = true;
#else
constexpr bool kInstrumented = false;
#endif
#else
constexpr bool kInstrumented = false;
#endif

// The window thread while the program idles: it waits for its events (a
// few wake-ups in 20 s), where polling SDL's stand-in driver woke it every
// few milliseconds (hundreds a second) and cost a seventh of a core.
constexpr double kIdleWindowWakeUpsPerSecond = 10.0;
// Its share of a core then. A sanitizer build's idle program still finishes
// the work of its start for seconds after it, at several times the cost:
// there only the wake-ups tell.
constexpr double kIdleWindowThreadShare = 0.01;

TEST(WindowDisplay, displayThatDoesNotAnswer_runsHeadlessWithOneLineSayingWhy_andIdlesWithoutPolling)
{
    blackbox::CProgramRun::SOptions options;
    // No X server listens at display 4321; SDL may choose any driver it has.
    options.environment = {{"DISPLAY", ":4321"}, {"SDL_VIDEODRIVER", ""}, {"WAYLAND_DISPLAY", ""}};
    blackbox::CProgramRun run(options);
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("running headless")) << ::testing::PrintToString(run.lines());
    ASSERT_TRUE(run.waitForLine("+++++++ Starting Application +++++++")) << ::testing::PrintToString(run.lines());
    const std::vector<std::string> lines = run.lines();
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("running headless") != std::string::npos; }),
              1)
        << ::testing::PrintToString(lines);
    EXPECT_NE(run.linesFrom("running headless").front().find("DISPLAY=:4321"), std::string::npos);

    // Idle: the window thread waits for its events instead of polling.
    const std::string process = "/proc/" + std::to_string(run.pid());
    const std::string windowThread = threadFolder(run.pid(), "WinThread");
    ASSERT_FALSE(windowThread.empty());
    // The start's last work done (a slowed program takes longer).
    std::this_thread::sleep_for(blackbox::scaledLimit(std::chrono::seconds(2)));
    const double processBefore = cpuSeconds(process);
    const double windowBefore = cpuSeconds(windowThread);
    const long waitsBefore = waits(windowThread);
    const auto start = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(std::chrono::seconds(20));
    const double processUsed = cpuSeconds(process) - processBefore;
    const double windowUsed = cpuSeconds(windowThread) - windowBefore;
    const long wakeUps = waits(windowThread) - waitsBefore;
    const double elapsed = std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
    ASSERT_GE(windowBefore, 0.0);
    ASSERT_GE(waitsBefore, 0);
    EXPECT_LT(static_cast<double>(wakeUps) / elapsed, kIdleWindowWakeUpsPerSecond)
        << wakeUps << " wake-ups in " << elapsed << " s";
    if (!kInstrumented) {
        EXPECT_LT(windowUsed / elapsed, kIdleWindowThreadShare) << windowUsed << " s of CPU in " << elapsed << " s";
    }
    std::cout << "idle in " << elapsed << " s: window thread " << wakeUps << " wake-ups, " << windowUsed
              << " s of CPU, program " << processUsed << " s" << std::endl;

    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
    EXPECT_EQ(status->exitCode, 0);
}

TEST(WindowDisplay, windowDrawsWithoutOpenGl_noGlLibraryIsMapped)
{
    if (!installed("Xvfb") || !installed("xwininfo")) {
        GTEST_SKIP() << "no Xvfb or xwininfo";
    }
    CXServer server;
    ASSERT_TRUE(server.isReady()) << "Xvfb did not start";
    blackbox::CProgramRun::SOptions options;
    options.environment = {{"DISPLAY", server.display()}, {"SDL_VIDEODRIVER", "x11"}};
    blackbox::CProgramRun run(options);
    ASSERT_TRUE(run.start());
    std::string geometry;
    for (int i = 0; i < 200 && geometry.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        geometry = windowGeometry(server.display());
    }
    ASSERT_FALSE(geometry.empty()) << ::testing::PrintToString(run.lines());
    ASSERT_TRUE(run.waitForLine("+++++++ Starting Application +++++++")) << ::testing::PrintToString(run.lines());
    const std::vector<std::string> gl = mappedFilesNaming(
        run.pid(), {"libGL", "libEGL", "libOpenGL", "libglapi", "libgallium", "_dri.so", "swrast", "libvulkan"});
    EXPECT_TRUE(gl.empty()) << ::testing::PrintToString(gl);
    EXPECT_FALSE(mappedFilesNaming(run.pid(), {"libvxk_sdlwindow"}).empty()) << "the window module is not loaded";
    std::cout << "resident after start: " << statusKilobytes(run.pid(), "VmRSS") << " kB, peak "
              << statusKilobytes(run.pid(), "VmHWM") << " kB" << std::endl;
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
    EXPECT_EQ(status->exitCode, 0);
}

// A display that goes away while the window is open ends the program at
// once with one line: before, Xlib's `exit` tore the static objects down
// under the running machine, which asserted and crashed on its way out.
TEST(WindowDisplay, displayLostWhileTheWindowIsOpen_endsAtOnceWithOneLine)
{
    CXServer server;
    ASSERT_TRUE(server.isReady()) << "Xvfb did not start";
    blackbox::CProgramRun::SOptions options;
    options.environment = {{"DISPLAY", server.display()}, {"SDL_VIDEODRIVER", "x11"}};
    blackbox::CProgramRun run(options);
    ASSERT_TRUE(run.start());
    std::string geometry;
    for (int i = 0; i < 200 && geometry.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        geometry = windowGeometry(server.display());
    }
    ASSERT_FALSE(geometry.empty()) << ::testing::PrintToString(run.lines());
    ASSERT_TRUE(run.waitForLine("+++++++ Starting Application +++++++")) << ::testing::PrintToString(run.lines());
    server.stop();
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running without its display";
    EXPECT_TRUE(status->exited);
    EXPECT_EQ(status->exitCode, 1);
    const std::vector<std::string> lines = run.lines();
    EXPECT_NE(std::find(lines.begin(), lines.end(), "The connection to the display is lost: the simulator ends."),
              lines.end())
        << ::testing::PrintToString(lines);
    for (const std::string& line : lines) {
        EXPECT_EQ(line.find("Assertion failed"), std::string::npos) << line;
        EXPECT_EQ(line.find("pure virtual"), std::string::npos) << line;
    }
}

// Headless, the program never loads the window module, so neither SDL nor the
// audio, X11 and Wayland libraries it links are mapped.
TEST(WindowDisplay, headless_mapsNeitherTheWindowModuleNorSdl)
{
    blackbox::CProgramRun run;
    ASSERT_TRUE(run.start());
    ASSERT_TRUE(run.waitForLine("+++++++ Starting Application +++++++")) << ::testing::PrintToString(run.lines());
    const std::vector<std::string> mapped =
        mappedFilesNaming(run.pid(), {"libvxk_sdlwindow", "libSDL2", "libpulse", "libasound", "libX11", "libwayland"});
    EXPECT_TRUE(mapped.empty()) << ::testing::PrintToString(mapped);
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
    EXPECT_EQ(status->exitCode, 0);
}

TEST(WindowDisplay, windowOpensAtTheStoredPosition)
{
    if (!installed("Xvfb") || !installed("xwininfo")) {
        GTEST_SKIP() << "no Xvfb or xwininfo";
    }
    CXServer server;
    ASSERT_TRUE(server.isReady()) << "Xvfb did not start";
    blackbox::CProgramRun::SOptions options;
    options.environment = {{"DISPLAY", server.display()}, {"SDL_VIDEODRIVER", "x11"}};
    blackbox::CProgramRun run(options);
    ASSERT_TRUE(run.isPrepared());
    {
        os::CSettingsStore settings(run.settingsFile().string());
        ASSERT_TRUE(settings.createKey("Software\\Velmora\\Vxk\\UUIWin32\\MainWindow"));
        ASSERT_TRUE(settings.writeDword("Software\\Velmora\\Vxk\\UUIWin32\\MainWindow", "xTopLeft", 100));
        ASSERT_TRUE(settings.writeDword("Software\\Velmora\\Vxk\\UUIWin32\\MainWindow", "yTopLeft", 50));
    }
    ASSERT_TRUE(run.start());
    std::string geometry;
    for (int i = 0; i < 200 && geometry.empty(); ++i) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        geometry = windowGeometry(server.display());
    }
    // Without a window manager there is no frame: the client area is the outer corner.
    EXPECT_EQ(geometry, "1124x735+100+50") << ::testing::PrintToString(run.lines());
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
    EXPECT_EQ(status->exitCode, 0);
}

}  // namespace
