#include "SPDS/CSerialProtokollMGR.h"

#include "SPDS/CCommunicationChannelProtokollPort.h"
#include "SPDS/CProtokollPort.h"
#include "SPDS/CSpdCommunicationChannelContext.h"
#include "SPDS/SpdTrace.h"
#include "SPDI/IProtokollPort.h"
#include "SPDI/SpdChannelIds.h"
#include "BTI/ITypedReader.h"
#include "BTI/ITypedWriter.h"
#include "IOPI/ICommunicationChannel.h"
#include "IOPI/IIOPointMGR.h"
#include "IOPI/IOPointCasts.h"
#include "TCSI/COutsideDoor.h"
#include "TCSI/Assert.h"
#include "TCSI/TraceTypes.h"

#include <string>

namespace SPDS {

namespace {
constexpr const char* kCSerialProtokollMGRSource = "CSerialProtokollMGR";
}  // namespace

CSerialProtokollMGR::CSerialProtokollMGR() = default;

CSerialProtokollMGR::~CSerialProtokollMGR()
{
    // The monitor context goes first: it works on the tunnel, whose port lives in the main context.
    for (auto context = m_contexts.rbegin(); context != m_contexts.rend(); ++context) {
        VXK_CHECK(*context != nullptr, kCSerialProtokollMGRSource, 71);
        context->reset();
    }
    m_contexts.clear();
    m_controlPort.reset();
    m_tunnelPort.reset();
    m_tunnel.reset();
}

void CSerialProtokollMGR::doCreateSubSystem()
{
    IOPI::IIOPointMGR* points = IOPI::IIOPointMGR::getInstance();
    if (!VXK_CHECK(points != nullptr, kCSerialProtokollMGRSource, 96)) {
        return;
    }
    const char* name = points->existsIOPoint(kUsbChannelName) ? kUsbChannelName : kTcpChannelName;
    IOPI::ICommunicationChannel* channel =
        points->existsIOPoint(name) ? IOPI::toCommunicationChannel(points->getIOPoint(name)) : nullptr;
    if (channel == nullptr) {
        traceSpd(TCSI::kWarning, "No host byte channel: the host link stays down");
        return;
    }
    buildContexts(channel, getThread());
}

void CSerialProtokollMGR::buildContexts(IOPI::ICommunicationChannel* channel, OMThread* thread)
{
    const auto answerRefused = [this](std::uint8_t channelId) { answerChannelClosed(channelId); };
    auto main = std::make_unique<CSpdCommunicationChannelContext>(channel, "Main", thread, answerRefused, true);
    main->addRange(0, SPDI::kFirstMonitorChannel - 1);
    main->addRange(SPDI::kChannelMonitorTunnel, 255);
    // The display snapshot lies among the monitor ids but is served on the
    // host stream itself; the first context that holds an id takes it.
    main->addRange(SPDI::kChannelDisplaySnapshot, SPDI::kChannelDisplaySnapshot);
    m_contexts.push_back(std::move(main));

    m_tunnel = std::make_unique<CCommunicationChannelProtokollPort>();
    m_tunnelPort.reset(registerChannel(SPDI::kChannelMonitorTunnel, m_tunnel.get()));
    VXK_CHECK(m_tunnelPort != nullptr, kCSerialProtokollMGRSource, 126);
    m_tunnel->setTunnelPort(m_tunnelPort.get());

    auto monitor =
        std::make_unique<CSpdCommunicationChannelContext>(m_tunnel.get(), "Monitor", thread, answerRefused, true);
    monitor->addRange(SPDI::kFirstMonitorChannel, SPDI::kLastMonitorChannel);
    m_contexts.push_back(std::move(monitor));

    m_controlPort.reset(registerChannel(SPDI::kChannelControl, this));
    VXK_CHECK(m_controlPort != nullptr, kCSerialProtokollMGRSource, 134);
    // What a quick host sent before the port was kept waited for it.
    protokollReceived();
}

bool CSerialProtokollMGR::doResolveRelations()
{
    return true;
}

bool CSerialProtokollMGR::doReadConfiguration()
{
    return true;
}

void CSerialProtokollMGR::doInitialize(SYMI::CTokenRef /*token*/)
{
}

void CSerialProtokollMGR::doStart()
{
    for (const auto& context : m_contexts) {
        context->endHoldingEarlyMessages();
    }
}

void CSerialProtokollMGR::doTerminate()
{
    // The start-up deletes the TCP channel after the subsystems have ended,
    // while this thread still runs: from now on nothing may reach it.
    for (auto context = m_contexts.rbegin(); context != m_contexts.rend(); ++context) {
        (*context)->detachChannel();
    }
}

void CSerialProtokollMGR::unregisterChannel(SPDI::IProtokollPort*& port)
{
    if (!VXK_CHECK(port != nullptr, kCSerialProtokollMGRSource, 158)) {
        return;
    }
    const std::uint8_t channelId = port->getId();
    for (const auto& context : m_contexts) {
        if (context->holdsId(channelId)) {
            context->removePort(port);
            break;
        }
    }
    announce(kCommandClosed, channelId);
}

SPDI::IProtokollPort* CSerialProtokollMGR::registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback)
{
    if (!VXK_CHECK(callback != nullptr, kCSerialProtokollMGRSource, 172)) {
        return nullptr;
    }
    SPDI::IProtokollPort* port = nullptr;
    for (const auto& context : m_contexts) {
        port = context->createPort(channelId, callback);
        if (port != nullptr) {
            break;
        }
    }
    if (port != nullptr) {
        announce(kCommandOpened, channelId);
    }
    return port;
}

void CSerialProtokollMGR::protokollConnectionFailed()
{
}

void CSerialProtokollMGR::protokollSent()
{
}

void CSerialProtokollMGR::protokollReceived()
{
    if (m_controlPort == nullptr) {
        return;
    }
    for (;;) {
        MMU::CRcPtr<BTI::ITypedReader> message;
        m_controlPort->receive(message);
        if (message.isNull()) {
            return;
        }
        serveControlMessage(*message);
    }
}

void CSerialProtokollMGR::serveControlMessage(BTI::ITypedReader& message)
{
    // A host repeating a control message the link does not know writes at
    // most a line a second.
    static TCSI::COutsideDoor door(getSpdTraceChannel(), "Host control message", TCSI::kWarning);
    const TCSI::COutsideLineScope lines(door);
    std::int32_t command = 0;
    message.readLong(command);
    // Reading the last byte leaves the reader not good, so the position
    // tells whether the long was there.
    if (message.getPosition() != 4) {
        traceSpd(TCSI::kWarning, "Control message without a command ignored");
        return;
    }
    switch (command) {
    case kCommandHostReady:
        announceAllChannels();
        break;
    case kCommandCheck:
        answerCheck();
        break;
    case kCommandAccepted:
        break;
    default:
        traceSpd(TCSI::kWarning, "Unknown control command ignored: ", std::to_string(command));
        break;
    }
}

void CSerialProtokollMGR::announceAllChannels()
{
    // Set first: a channel registered meanwhile on another thread is then
    // announced by its registration if it is not in the list below.
    m_hostAnnounced.store(true);
    for (const auto& context : m_contexts) {
        for (const std::uint8_t channelId : context->getPortIds()) {
            announce(kCommandOpened, channelId);
        }
    }
}

void CSerialProtokollMGR::answerCheck()
{
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    m_controlPort->createWriter(writer);
    writer->writeLong(kCommandCheck);
}

void CSerialProtokollMGR::answerChannelClosed(std::uint8_t channelId)
{
    if (m_controlPort == nullptr) {
        return;
    }
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    m_controlPort->createWriter(writer);
    writer->writeLong(kCommandClosed).writeLong(channelId);
}

void CSerialProtokollMGR::announce(std::int32_t command, std::uint8_t channelId)
{
    if (!m_hostAnnounced.load() || m_controlPort == nullptr) {
        return;
    }
    MMU::CRcPtr<BTI::ITypedWriter> writer;
    m_controlPort->createWriter(writer);
    writer->writeLong(command).writeLong(channelId);
}

}  // namespace SPDS
