// With a display (a private Xvfb server, when one is installed) the program opens its window where it was left.
#include "CProgramRun.h"

#include "os/CSettingsStore.h"

#include <gtest/gtest.h>

#include <signal.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <string>
#include <thread>

extern char** environ;

namespace {

namespace fs = std::filesystem;

// A private X server for one test; its own process, ended by the destructor.
class CXServer {
public:
    CXServer()
    {
        m_number = 100 + static_cast<int>(::getpid() % 800);
        const std::string display = ":" + std::to_string(m_number);
        std::array<const char*, 8> argv{"Xvfb",        display.c_str(), "-screen", "0",
                                        "1024x768x24", "-nolisten",     "tcp",     nullptr};
        if (posix_spawnp(&m_pid, "Xvfb", nullptr, nullptr, const_cast<char**>(argv.data()), environ) != 0) {
            m_pid = 0;
            return;
        }
        const fs::path socket = "/tmp/.X11-unix/X" + std::to_string(m_number);
        for (int i = 0; i < 100 && !fs::exists(socket); ++i) {
            std::this_thread::sleep_for(std::chrono::milliseconds(50));
        }
        m_ready = fs::exists(socket);
    }
    ~CXServer()
    {
        if (m_pid > 0) {
            ::kill(m_pid, SIGTERM);
            int status = 0;
            ::waitpid(m_pid, &status, 0);
        }
    }
    bool isReady() const { return m_ready; }
    std::string display() const { return ":" + std::to_string(m_number); }

private:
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

// The geometry line of the window named "UUIWin" ("480x272+100+50"), or empty.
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
        if (text.find("\"UUIWin\"") != std::string::npos) {
            const std::size_t close = text.rfind(')');
            const std::size_t start = text.find_first_not_of(' ', close + 1);
            found = text.substr(start, text.find(' ', start) - start);
        }
    }
    ::pclose(pipe);
    return found;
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
    EXPECT_EQ(geometry, "480x272+100+50") << ::testing::PrintToString(run.lines());
    ASSERT_TRUE(run.sendSignal(SIGTERM));
    const auto status = run.waitForExit();
    ASSERT_TRUE(status.has_value()) << "still running after SIGTERM";
    EXPECT_EQ(status->exitCode, 0);
}

}  // namespace
