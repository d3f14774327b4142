#include "support/CInProcessProgram.h"

#include "os/CSettingsStore.h"
#include "oxf/OMClock.h"

#include <arpa/inet.h>
#include <netinet/in.h>
#include <sys/socket.h>
#include <unistd.h>

#include <chrono>
#include <cstdlib>

namespace fs = std::filesystem;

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

void CInProcessProgramTest::SetUp()
{
    m_startDirectory = fs::current_path();
    char pattern[] = "/tmp/vxk-in-process-XXXXXX";
    ASSERT_NE(::mkdtemp(pattern), nullptr);
    m_sandbox = pattern;
    fs::create_directories(m_sandbox / "config");
    fs::create_directories(m_sandbox / "data");
    fs::create_directories(m_sandbox / "share");
    ::setenv("XDG_CONFIG_HOME", (m_sandbox / "config").c_str(), 1);
    ::setenv("XDG_DATA_DIRS", (m_sandbox / "share").c_str(), 1);
    ::setenv("SDL_VIDEODRIVER", "dummy", 1);
    os::CSettingsStore settings(os::CSettingsStore::defaultPath());
    ASSERT_NE(m_heldPort.getPort(), 0);
    settings.writeDword("Software\\Velmora\\Vxk\\UCSWin32", "Port", m_heldPort.getPort());
    fs::current_path(m_sandbox / "data");
    OMClock::useManual();
}

void CInProcessProgramTest::TearDown()
{
    OMClock::useReal();
    fs::current_path(m_startDirectory);
    std::error_code ignored;
    fs::remove_all(m_sandbox, ignored);
}
