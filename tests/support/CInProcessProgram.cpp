/*
 * Gives a test that runs the program in-process its own directories, settings and loopback port,
 * and takes them away afterwards. SetUp relies on the port being bound when the fixture is
 * constructed, because its number is written into the sandbox's settings. Environment, current
 * directory and clock mode belong to the whole process, so two sandboxes cannot be in use at once.
 */
#include "support/CInProcessProgram.h"

#include "os/CSettingsStore.h"
#include "oxf/OMClock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>
#include <string>

namespace fs = std::filesystem;

// Binds to port 0, so the system picks a free port, and getsockname reads back which one. If a
// step fails, m_port stays 0, which SetUp checks.
CHeldPort::CHeldPort() : m_fd(::socket(AF_INET, SOCK_STREAM, 0))
{
    sockaddr_in address{};
    address.sin_family = AF_INET;
    address.sin_addr.s_addr = htonl(INADDR_LOOPBACK);
    socklen_t length = sizeof(address);
    if (m_fd >= 0 && ::bind(m_fd, reinterpret_cast<sockaddr*>(&address), sizeof(address)) == 0 &&
        ::getsockname(m_fd, reinterpret_cast<sockaddr*>(&address), &length) == 0) {
        m_port = ntohs(address.sin_port);
    }
}

CHeldPort::~CHeldPort()
{
    if (m_fd >= 0) {
        ::close(m_fd);
    }
}

void CProgramEnd::set(int exitCode)
{
    {
        std::lock_guard<std::mutex> lock(m_mutex);
        m_exitCode = exitCode;
        m_ended = true;
    }
    m_changed.notify_all();
}

// True as soon as the end is set, also when that happened before the call; false after about 2 ms
// without it, so callers can poll in a loop.
bool CProgramEnd::waitBriefly()
{
    std::unique_lock<std::mutex> lock(m_mutex);
    return m_changed.wait_for(lock, std::chrono::milliseconds(2), [this] { return m_ended; });
}

int CProgramEnd::getExitCode()
{
    std::lock_guard<std::mutex> lock(m_mutex);
    return m_exitCode;
}

fs::path enterProgramSandbox(const char* prefix, std::uint16_t port, const fs::path& dataTemplate)
{
    std::string pattern = std::string("/tmp/") + prefix + "-XXXXXX";
    // mkdtemp replaces the X characters in place, so `pattern` holds the real folder name
    // afterwards.
    if (::mkdtemp(pattern.data()) == nullptr) {
        return {};
    }
    const fs::path sandbox = pattern;
    fs::create_directories(sandbox / "config");
    fs::create_directories(sandbox / "share");
    if (dataTemplate.empty()) {
        fs::create_directories(sandbox / "data");
    } else {
        fs::copy(dataTemplate, sandbox / "data", fs::copy_options::recursive);
    }
    ::setenv("XDG_CONFIG_HOME", (sandbox / "config").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (sandbox / "share").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    // Comes after the environment is set, so that the default path lies in the sandbox.
    os::CSettingsStore(os::CSettingsStore::defaultPath()).writeDword("Software\\Velmora\\Vxk\\UCSWin32", "Port", port);
    fs::current_path(sandbox / "data");
    OMClock::useManual();
    return sandbox;
}

void CInProcessProgramTest::SetUp()
{
    // Saved first, because entering the sandbox changes the current directory.
    m_startDirectory = fs::current_path();
    ASSERT_NE(m_heldPort.getPort(), 0);
    m_sandbox = enterProgramSandbox("vxk-in-process", m_heldPort.getPort());
    ASSERT_FALSE(m_sandbox.empty());
}

void CInProcessProgramTest::TearDown()
{
    OMClock::useReal();
    // Leaves the sandbox before it is deleted.
    fs::current_path(m_startDirectory);
    std::error_code ignored;
    fs::remove_all(m_sandbox, ignored);
}
