// The program started with its host link on a free loopback port, and hosts that connect to it.
#pragma once

#include "CHostLinkClient.h"
#include "CProgramRun.h"

#include <sys/types.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace hostlinkbb {

// Stretched like every limit of a black-box test (`blackbox::timeScale`).
inline const int kReplyLimitMs = 5000 * blackbox::timeScale();
// The machine announces its channels once its start is done, which on a
// loaded computer takes longer than an answer.
inline const int kAnnounceLimitMs = 30000 * blackbox::timeScale();
// Nothing more comes once the machine was quiet this long after its last datagram.
constexpr int kQuietMs = 500;

// How many of `lines` tell that the machine refused a mode change for now: another change was under way, or its
// first mode was not entered yet. A host asks such a change again.
std::size_t modeRefusalsForNow(const std::vector<std::string>& lines);

// A listening TCP socket of a process, from /proc.
struct SListener {
    std::string address;  // dotted IPv4, or the hex text of an IPv6 address
    std::uint16_t port{0};
};

class CHostLinkRun {
public:
    // The host link listens on the port the program got (`CProgramRun::hostLinkPort`),
    // at `listenAddress` when given (written into the run's settings store).
    explicit CHostLinkRun(const std::optional<std::string>& listenAddress = std::nullopt);

    // Starts the program; false when it does not start.
    bool start();
    // Starts it again on what the last run left, once that one has ended
    // (`CProgramRun::restart`).
    bool restart() { return m_run.restart(); }
    // Connects a host that the machine serves (its check was answered),
    // retrying while the program starts up and while a connection made just
    // after the previous host left is dropped with the old listening socket.
    std::unique_ptr<hostlink::CHostLinkClient> connectHost();
    // Sends control command 4 and answers whether exactly the long 4 came back on channel 0.
    static bool checkLink(hostlink::CHostLinkClient& host);
    // Says "host ready" (once for a host) and waits until the machine
    // announces `channelId` open (its client registers it while the program
    // starts); the rest of the announcement, and what other channels sent
    // before it ended, is read and dropped, but for the channels the host
    // keeps (`awaitCheckAnswer`).
    static bool waitForChannel(hostlink::CHostLinkClient& host, std::uint8_t channelId);
    // Sends control command 4 and reads until exactly the long 4 came back on
    // channel 0: what the machine sent before its answer is read and dropped
    // (what the host keeps aside).
    static bool awaitCheckAnswer(hostlink::CHostLinkClient& host);

    // The TCP sockets the program listens on.
    std::vector<SListener> listeners() const;
    // The program's resident memory in KiB (0 when unknown).
    std::size_t residentKiB() const;

    blackbox::CProgramRun& run() { return m_run; }
    // Waits until the started program named its port (0 when it did not).
    std::uint16_t port() const { return m_run.hostLinkPort(); }
    // What the host tool (vxk-hostlink) run with `arguments` on this machine's port printed, its error output
    // included; `exitStatus` is what it ended with (-1 when it did not run).
    struct SToolRun {
        int exitStatus{-1};
        std::string output;
    };
    SToolRun runHostTool(const std::string& arguments) const;

private:
    blackbox::CProgramRun m_run;
};

}  // namespace hostlinkbb
