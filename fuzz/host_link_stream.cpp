// Fuzz target: the bytes a host sends over the host link, read by the protocol contexts, the monitor tunnel and the control channel.

#include "SPDS/CSerialProtokollMGR.h"
#include "SPDI/IProtokollCB.h"
#include "SPDI/IProtokollPort.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "IOPI/CCommunicationChannelAbstract.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPMgr/CIOPointMGR.h"
#include "support/CFuzzEnvironment.h"
#include "oxf/OMClock.h"
#include "oxf/OMThread.h"
#include "oxf/OXF.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <string>
#include <vector>

namespace {

// The host's end of the byte channel: what the host sent fills the
// machine's receive requests as far as it goes; the machine's sends
// complete at once.
class CHostChannel : public IOPI::CCommunicationChannelAbstract {
public:
    void hostSends(const std::uint8_t* data, std::size_t size)
    {
        OMResourceGuard guard(getLock());
        m_inbox.assign(reinterpret_cast<const char*>(data), size);
        m_offset = 0;
        serveReceive();
    }

    // The host leaves, taking what it sent but the machine did not read.
    void hostLeaves()
    {
        OMResourceGuard guard(getLock());
        m_inbox.clear();
        m_offset = 0;
        if (isConnected()) {
            close();
        }
    }

    // The host connects once the machine listens again.
    void hostConnects()
    {
        if (isOpen() && !isConnected()) {
            onConnected();
        }
    }

protected:
    void doClose() override
    {
        m_buffer = nullptr;
        m_length = 0;
        if (isConnected()) {
            onDisconnected();
        }
    }
    bool doOpen() override { return true; }
    void doReceive(std::uint8_t* buffer, std::int32_t length) override
    {
        m_buffer = buffer;
        m_length = length;
        serveReceive();
    }
    void doSend(const std::uint8_t* /*buffer*/, std::int32_t length) override { sendDone(length); }

private:
    void serveReceive()
    {
        const auto wanted = static_cast<std::size_t>(m_length);
        if (m_buffer == nullptr || m_inbox.size() - m_offset < wanted) {
            return;
        }
        std::copy_n(m_inbox.begin() + static_cast<std::ptrdiff_t>(m_offset), wanted, m_buffer);
        m_offset += wanted;
        m_buffer = nullptr;
        m_length = 0;
        receiveDone(static_cast<std::int32_t>(wanted));
    }

    std::string m_inbox;
    std::size_t m_offset{0};
    std::uint8_t* m_buffer{nullptr};
    std::int32_t m_length{0};
};

// A client of one channel: reads each message as a long and the rest, and
// sends it back, so that the answers travel through the senders as well.
class CEchoClient : public SPDI::IProtokollCB {
public:
    void protokollConnectionFailed() override {}
    void protokollReceived() override
    {
        MMU::CRcPtr<BTI::ITypedReader> message;
        m_port->receive(message);
        if (message.isNull()) {
            return;
        }
        std::int32_t first = 0;
        message->readLong(first);
        std::vector<char> rest(4096);
        const std::int32_t count = message->readRaw(rest.data(), static_cast<std::int32_t>(rest.size()));
        MMU::CRcPtr<BTI::ITypedWriter> answer;
        m_port->createWriter(answer);
        answer->writeLong(first);
        answer->writeRaw(rest.data(), count);
    }
    void protokollSent() override {}

    void setPort(SPDI::IProtokollPort* port) { m_port = port; }

private:
    SPDI::IProtokollPort* m_port{nullptr};
};

// The protocol manager on the channel, with clients on the main context
// (1, 4) and on the monitor context (80, 85), made once for the whole run
// on the manual clock. It is never deleted: the framework's end at exit
// stops its thread.
struct SLink {
    SLink()
    {
        fuzzsupport::CFuzzEnvironment::startFrameworkOnManualClock();
        IOPI::IIOPointMGR::setInstance(new IOPMgr::CIOPointMGR());
        IOPI::IIOPointMGR::getInstance()->registerIOPoint(SPDS::CSerialProtokollMGR::kTcpChannelName, &channel);
        thread = new OMThread("SPD", 12, 0, 100);
        manager = new SPDS::CSerialProtokollMGR();
        manager->setThread(thread);
        manager->doCreateSubSystem();
        const std::uint8_t ids[] = {1, 4, 80, 85};
        for (std::size_t i = 0; i < clients.size(); ++i) {
            clients[i].setPort(manager->registerChannel(ids[i], &clients[i]));
        }
        settle();
    }

    static void settle()
    {
        if (!OMClock::runUntilIdle()) {
            std::abort();
        }
    }

    CHostChannel channel;
    std::array<CEchoClient, 4> clients;
    OMThread* thread{nullptr};
    SPDS::CSerialProtokollMGR* manager{nullptr};
};

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size)
{
    static SLink* const link = new SLink();
    link->channel.hostConnects();
    SLink::settle();
    link->channel.hostSends(data, size);
    SLink::settle();
    // Whatever the input left half-read (a datagram, a message) goes with the host.
    link->channel.hostLeaves();
    SLink::settle();
    return 0;
}
