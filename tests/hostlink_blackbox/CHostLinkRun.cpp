/*
 * Runs the program for a black-box test and looks at it from outside: as a host over the loopback
 * link, through /proc, and by the host tool. A listen address goes into the settings store on
 * construction, before `start`. `connectHost` then hands out only a host whose check was answered,
 * and `waitForChannel` takes that host on to an open channel. The check, control command 4
 * answered by the long 4, serves both as proof of service and as a marker for the end of the
 * announcement.
 */
#include "CHostLinkRun.h"

#include "os/CSettingsStore.h"

#include <sys/wait.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <set>
#include <sstream>
#include <thread>

namespace hostlinkbb {

namespace {

constexpr const char* kSettingsKey = "Software\\Velmora\\Vxk\\UCSWin32";
constexpr std::chrono::milliseconds kStartLimit{20000};
constexpr std::chrono::milliseconds kRetryPause{50};

// The socket inodes among the process's open files.
std::set<std::string> socketInodes(pid_t pid)
{
    // Open sockets show up as links such as "socket:[12345]"; dropping the 8 characters in front
    // and the closing bracket leaves "12345". A process whose directory cannot be opened gives an
    // empty set, and a link that vanished meanwhile reads as empty and is passed over.
    std::set<std::string> inodes;
    std::error_code error;
    for (const auto& entry : std::filesystem::directory_iterator("/proc/" + std::to_string(pid) + "/fd", error)) {
        const std::string target = std::filesystem::read_symlink(entry.path(), error).string();
        if (target.rfind("socket:[", 0) == 0) {
            inodes.insert(target.substr(8, target.size() - 9));
        }
    }
    return inodes;
}

std::string dottedFromProcHex(const std::string& hex)
{
    const unsigned long value = std::stoul(hex, nullptr, 16);
    // /proc shows the address in host byte order of a little-endian machine.
    return std::to_string(value & 0xFF) + "." + std::to_string((value >> 8) & 0xFF) + "." +
           std::to_string((value >> 16) & 0xFF) + "." + std::to_string((value >> 24) & 0xFF);
}

}  // namespace

std::size_t modeRefusalsForNow(const std::vector<std::string>& lines)
{
    // A count rather than a yes or no, so that a caller can compare it with an earlier count and
    // notice a new refusal among old lines.
    return static_cast<std::size_t>(std::count_if(lines.begin(), lines.end(), [](const std::string& line) {
        return line.find("is not possible while a mode-change is in progress") != std::string::npos ||
               line.find("is not possible before the first mode is entered") != std::string::npos;
    }));
}

CHostLinkRun::CHostLinkRun(const std::optional<std::string>& listenAddress)
{
    if (listenAddress) {
        os::CSettingsStore(m_run.settingsFile().string()).writeString(kSettingsKey, "ListenAddress", *listenAddress);
    }
}

bool CHostLinkRun::start()
{
    return m_run.isPrepared() && m_run.start();
}

std::unique_ptr<hostlink::CHostLinkClient> CHostLinkRun::connectHost()
{
    // Known once the program listens.
    const std::uint16_t port = m_run.hostLinkPort();
    if (port == 0) {
        return nullptr;
    }
    const auto deadline = std::chrono::steady_clock::now() + kStartLimit;
    for (;;) {
        // A new client for each try, so nothing of a failed connection is left in the next. The
        // deadline is looked at only after a try, so at least one is made.
        auto host = std::make_unique<hostlink::CHostLinkClient>();
        std::string error;
        if (host->connect("127.0.0.1", port, kReplyLimitMs, error) && checkLink(*host)) {
            return host;
        }
        // Taken into the backlog just before the machine noticed the
        // previous host leave, and dropped; or not yet served while the
        // program starts.
        if (std::chrono::steady_clock::now() > deadline || !m_run.isRunning()) {
            return nullptr;
        }
        std::this_thread::sleep_for(kRetryPause);
    }
}

bool CHostLinkRun::checkLink(hostlink::CHostLinkClient& host)
{
    if (!host.sendMessage(hostlink::kControlChannel, hostlink::encodeLong(4))) {
        return false;
    }
    // Only the first message on the control channel counts, so this suits a host that has not said
    // "host ready" yet. Once announcements may be waiting there, `awaitCheckAnswer` is the one to
    // use.
    const std::optional<std::string> answer = host.receiveMessageOn(hostlink::kControlChannel, kReplyLimitMs);
    return answer && *answer == hostlink::encodeLong(4);
}

bool CHostLinkRun::waitForChannel(hostlink::CHostLinkClient& host, std::uint8_t channelId)
{
    // "host ready" once: the machine announces every open channel, and later ones as they open.
    return host.awaitChannel(channelId, static_cast<int>(kStartLimit.count())) && awaitCheckAnswer(host);
}

bool CHostLinkRun::awaitCheckAnswer(hostlink::CHostLinkClient& host)
{
    // The control channel answers in order: the rest of the announcement
    // comes before the answer to a check sent after it.
    if (!host.sendMessage(hostlink::kControlChannel, hostlink::encodeLong(4))) {
        return false;
    }
    // One deadline for the whole loop: each read gets only the time left, so a long announcement
    // cannot stretch the wait. A read that brings nothing ends the loop and the check fails.
    const auto deadline = std::chrono::steady_clock::now() + std::chrono::milliseconds(kReplyLimitMs);
    while (const std::optional<std::string> answer =
               host.receiveMessageOn(hostlink::kControlChannel, hostlink::CHostLinkClient::millisLeft(deadline))) {
        if (*answer == hostlink::encodeLong(4)) {
            return true;
        }
    }
    return false;
}

std::vector<SListener> CHostLinkRun::listeners() const
{
    // The tables in /proc/net list the sockets of every process, so the program's own are picked
    // out by inode.
    const std::set<std::string> inodes = socketInodes(m_run.pid());
    std::vector<SListener> result;
    for (const char* table : {"/proc/net/tcp", "/proc/net/tcp6"}) {
        std::ifstream file(table);
        std::string line;
        std::getline(file, line);  // column names
        while (std::getline(file, line)) {
            std::istringstream fields(line);
            std::string slot, local, remote, state, queues, timer, retransmits, uid, timeout, inode;
            fields >> slot >> local >> remote >> state >> queues >> timer >> retransmits >> uid >> timeout >> inode;
            // "0A" is the listening state.
            if (state != "0A" || inodes.count(inode) == 0) {
                continue;
            }
            const std::size_t colon = local.find(':');
            SListener listener;
            const std::string address = local.substr(0, colon);
            // Eight hex digits are an IPv4 address; an IPv6 address has 32 and stays as it is. The
            // port needs no byte swap: "1F90" is 8080.
            listener.address = address.size() == 8 ? dottedFromProcHex(address) : address;
            listener.port = static_cast<std::uint16_t>(std::stoul(local.substr(colon + 1), nullptr, 16));
            result.push_back(listener);
        }
    }
    return result;
}

std::size_t CHostLinkRun::residentKiB() const
{
    std::ifstream status("/proc/" + std::to_string(m_run.pid()) + "/status");
    std::string line;
    while (std::getline(status, line)) {
        if (line.rfind("VmRSS:", 0) == 0) {
            // The number stands behind blanks and before " kB"; `stoul` skips the former and stops
            // at the latter.
            return std::stoul(line.substr(6));
        }
    }
    return 0;
}

CHostLinkRun::SToolRun CHostLinkRun::runHostTool(const std::string& arguments) const
{
    // The shell runs this line, so `arguments` is split and quoted by its rules.
    const std::string command =
        (blackbox::CProgramRun::buildDirectory() / "tools" / "hostlink" / "vxk-hostlink").string() + " --port " +
        std::to_string(port()) + " " + arguments + " 2>&1";
    SToolRun result;
    std::FILE* tool = ::popen(command.c_str(), "r");
    if (tool == nullptr) {
        return result;
    }
    char buffer[4096];
    // Reads to the end of the output before `pclose` waits, as a tool with more to print than the
    // pipe holds could not finish otherwise.
    while (const std::size_t count = std::fread(buffer, 1, sizeof(buffer), tool)) {
        result.output.append(buffer, count);
    }
    const int status = ::pclose(tool);
    result.exitStatus = WIFEXITED(status) ? WEXITSTATUS(status) : -1;
    return result;
}

}  // namespace hostlinkbb
