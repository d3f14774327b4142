// Round trips of 1 KiB and 1 MiB messages through the host link on a loopback TCP port: messages and bytes per second.
#include "CHostLinkClient.h"
#include "support/BenchFramework.h"

#include "SPDS/CSerialProtokollMGR.h"
#include "SPDI/IProtokollCB.h"
#include "SPDI/IProtokollPort.h"
#include "UCSWin32/CCommunicationChannelTcpIp.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "OSSLinux/COSServiceMGR.h"
#include "oxf/OMThread.h"

#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace {

constexpr std::uint8_t kEchoChannel = 4;
constexpr int kLimitMs = 30000;

// Sends every message of its channel straight back, on the protocol's thread.
class CEcho : public SPDI::IProtokollCB {
public:
    void setPort(SPDI::IProtokollPort* port) { m_port = port; }

    void protokollConnectionFailed() override {}
    void protokollSent() override {}
    void protokollReceived() override
    {
        MMU::CRcPtr<BTI::ITypedReader> message;
        m_port->receive(message);
        if (message.isNull()) {
            return;
        }
        MMU::CRcPtr<BTI::ITypedWriter> writer;
        m_port->createWriter(writer);
        for (;;) {
            const std::int32_t count = message->readRaw(m_chunk.data(), static_cast<std::int32_t>(m_chunk.size()));
            writer->writeRaw(m_chunk.data(), count);
            if (count < static_cast<std::int32_t>(m_chunk.size())) {
                break;
            }
        }
    }

private:
    SPDI::IProtokollPort* m_port{nullptr};
    std::vector<char> m_chunk = std::vector<char>(64 * 1024);
};

// The machine's side (TCP channel, protocol manager, echo client) and a connected host.
class CLoopbackLink {
public:
    CLoopbackLink()
    {
        benchsupport::startFramework();
        m_services = std::make_unique<OSSLinux::COSServiceMGR>();
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        m_thread = std::make_unique<OMThread>("SPD", 12, 0, 1000);
        const std::uint16_t port = hostlink::CHostLinkClient::findFreePort();
        m_channel = std::make_unique<UCSWin32::CCommunicationChannelTcpIp>(
            "comHostViaTcpIp", UCSWin32::CListenSettings("127.0.0.1", port));
        m_manager = std::make_unique<SPDS::CSerialProtokollMGR>();
        m_manager->setThread(m_thread.get());
        m_manager->doCreateSubSystem();
        m_echoPort = m_manager->registerChannel(kEchoChannel, &m_echo);
        m_echo.setPort(m_echoPort);
        std::string error;
        m_ready = m_echoPort != nullptr && m_host.connect("127.0.0.1", port, kLimitMs, error);
        if (!m_ready) {
            std::fprintf(stderr, "bench_hostlink: no loopback link: %s\n", error.c_str());
        }
    }

    bool isReady() const { return m_ready; }
    hostlink::CHostLinkClient& host() { return m_host; }

private:
    std::unique_ptr<OSSLinux::COSServiceMGR> m_services;
    std::unique_ptr<OMThread> m_thread;
    std::unique_ptr<UCSWin32::CCommunicationChannelTcpIp> m_channel;
    std::unique_ptr<SPDS::CSerialProtokollMGR> m_manager;
    CEcho m_echo;
    SPDI::IProtokollPort* m_echoPort{nullptr};
    hostlink::CHostLinkClient m_host;
    bool m_ready{false};
};

CLoopbackLink& link()
{
    // Lives until the process ends: the framework's threads keep running under it.
    static CLoopbackLink* const instance = new CLoopbackLink();
    return *instance;
}

void BM_RoundTrip(benchmark::State& state)
{
    CLoopbackLink& loopback = link();
    if (!loopback.isReady()) {
        state.SkipWithError("no loopback link");
        return;
    }
    const std::string message(static_cast<std::size_t>(state.range(0)), 'm');
    for (auto _ : state) {
        loopback.host().sendMessage(kEchoChannel, message);
        const std::optional<std::string> echo = loopback.host().receiveMessageOn(kEchoChannel, kLimitMs);
        if (!echo || echo->size() != message.size()) {
            state.SkipWithError("echo missing or cut");
            return;
        }
    }
    state.SetItemsProcessed(state.iterations());
    state.SetBytesProcessed(state.iterations() * state.range(0));
    // items/s: round trips (messages each way) per second; bytes/s: message bytes per second each way.
    state.SetLabel("round trips");
}

BENCHMARK(BM_RoundTrip)->Arg(1024)->Arg(1024 * 1024)->Unit(benchmark::kMicrosecond)->UseRealTime();

}  // namespace

BENCHMARK_MAIN();
