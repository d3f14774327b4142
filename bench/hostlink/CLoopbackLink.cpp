/*
 * Runs both ends of the host link in one process and times messages going there and back. The
 * constructor brings up the services, the protocol thread, a listening TCP channel and the
 * protocol manager, registers the echo and only then connects the host client. In runRoundTrips()
 * the benchmark's thread sends a message and blocks until the copy made by CEcho returns. A failed
 * set-up leaves m_ready false, and later runs are then skipped with an error.
 */
#include "CLoopbackLink.h"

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

#include <chrono>
#include <cstdio>
#include <memory>
#include <optional>
#include <string>
#include <vector>

namespace benchhostlink {

namespace {

// Sends every message of its channel straight back, on the protocol's thread.
class CEcho : public SPDI::IProtokollCB {
public:
    // The port comes after construction because registerChannel() takes this callback and returns
    // the port.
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
        // A read shorter than the buffer marks the end of the message. 1024 bytes end in the first
        // pass; 1 MiB fills the 64 KiB buffer 16 times and ends with a 17th read of 0 bytes.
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
    // Kept between messages, so echoing allocates no copy buffer of its own.
    std::vector<char> m_chunk = std::vector<char>(64 * 1024);
};

}  // namespace

struct CLoopbackLink::SParts {
    std::unique_ptr<OSSLinux::COSServiceMGR> services;
    std::unique_ptr<OMThread> thread;
    std::unique_ptr<UCSWin32::CCommunicationChannelTcpIp> channel;
    std::unique_ptr<SPDS::CSerialProtokollMGR> manager;
    // Held by value, so it exists, with a null port, before the manager is given its address.
    CEcho echo;
    SPDI::IProtokollPort* echoPort{nullptr};
};

CLoopbackLink& CLoopbackLink::instance()
{
    static CLoopbackLink* const link = new CLoopbackLink();
    return *link;
}

CLoopbackLink::CLoopbackLink() : m_parts(new SParts())
{
    benchsupport::startFramework();
    m_parts->services = std::make_unique<OSSLinux::COSServiceMGR>();
    IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
    m_parts->thread = std::make_unique<OMThread>("SPD", 12, 0, 1000);
    // One number for both ends: the channel listens on it and the host connects to it below.
    const std::uint16_t port = hostlink::CHostLinkClient::findFreePort();
    m_parts->channel = std::make_unique<UCSWin32::CCommunicationChannelTcpIp>(
        "comHostViaTcpIp", UCSWin32::CListenSettings("127.0.0.1", port));
    m_parts->manager = std::make_unique<SPDS::CSerialProtokollMGR>();
    m_parts->manager->setThread(m_parts->thread.get());
    m_parts->manager->doCreateSubSystem();
    m_parts->echoPort = m_parts->manager->registerChannel(kEchoChannel, &m_parts->echo);
    // Done before the host connects, so the first message already finds a port to be read from.
    m_parts->echo.setPort(m_parts->echoPort);
    std::string error;
    // Without an echo port no connection is attempted, and the message below then prints an empty
    // error text.
    m_ready = m_parts->echoPort != nullptr && m_host.connect("127.0.0.1", port, kLimitMs, error);
    if (!m_ready) {
        std::fprintf(stderr, "no loopback host link: %s\n", error.c_str());
    }
}

void CLoopbackLink::runRoundTrips(benchmark::State& state, const std::function<void(double)>& onRoundTrip)
{
    if (!m_ready) {
        state.SkipWithError("no loopback link");
        return;
    }
    const std::string message(static_cast<std::size_t>(state.range(0)), 'm');
    for (auto _ : state) {
        const auto start = std::chrono::steady_clock::now();
        m_host.sendMessage(kEchoChannel, message);
        const std::optional<std::string> echo = m_host.receiveMessageOn(kEchoChannel, kLimitMs);
        if (onRoundTrip) {
            // The time is taken before the callback runs, so the callback's own cost is not in the
            // sample, though it is in the iteration. A wait that ran out is passed on too, since
            // the echo is checked only afterwards.
            onRoundTrip(std::chrono::duration<double, std::micro>(std::chrono::steady_clock::now() - start).count());
        }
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

}  // namespace benchhostlink
