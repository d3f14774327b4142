// The host link on a loopback TCP port, in this process: the machine's side
// (TCP channel, protocol manager, a client echoing one channel) and a host
// connected to it. Shared by the benchmarks that compare against the link.
#pragma once

#include "CHostLinkClient.h"

#include <benchmark/benchmark.h>

#include <cstdint>
#include <functional>

namespace benchhostlink {

// The channel whose messages the machine's side sends straight back.
constexpr std::uint8_t kEchoChannel = 4;
constexpr int kLimitMs = 30000;

class CLoopbackLink {
public:
    // The one link of the process, made on first use; it lives until the
    // process ends, as the framework's threads keep running under it.
    static CLoopbackLink& instance();

    bool isReady() const { return m_ready; }
    hostlink::CHostLinkClient& host() { return m_host; }

    // One benchmark of round trips of `state.range(0)`-byte messages through
    // the echo channel: items are round trips, bytes the message bytes each
    // way; each round-trip time goes to `onRoundTrip` when given.
    void runRoundTrips(benchmark::State& state, const std::function<void(double micros)>& onRoundTrip = {});

private:
    CLoopbackLink();

    struct SParts;
    SParts* m_parts;
    hostlink::CHostLinkClient m_host;
    bool m_ready{false};
};

}  // namespace benchhostlink
