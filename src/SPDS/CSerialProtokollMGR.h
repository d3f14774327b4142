// The serial-protocol manager "SPD": protocol contexts, channel registration and the control channel 0.
#pragma once

#include "SPDI/IProtokollCB.h"
#include "SPDI/ISerialProtokollMGR.h"

#include <atomic>
#include <cstdint>
#include <memory>
#include <vector>

class OMThread;

namespace BTI {
class ITypedReader;
}

namespace IOPI {
class ICommunicationChannel;
}

namespace SPDS {

class CCommunicationChannelProtokollPort;
class CSpdCommunicationChannelContext;

// The create step builds the context "Main" (ids 0-79 and 89-255) on the
// host byte channel ("comHostViaUsb", else "comHostViaTcpIp"), the monitor
// tunnel on its channel 89, the context "Monitor" (ids 80-88) on the tunnel,
// and registers the control channel 0 for itself.
//
// Control channel 0 carries longs: the host sends 3 when it is ready (the
// answer is one message "1, id" for every registered id, context by context,
// ids ascending; from then on openings and closings are announced as "1, id"
// and "2, id"), and 4 to check the link (answered by the single long 4).
//
// The services open their channels while the machine starts, after the host
// link already answers: until the start step, a message for a channel not
// open yet waits for it. A message for a channel that is not open (after the
// start, or one that waited in vain) is refused with an Error line and
// answered with "2, id" on channel 0, whether or not the host said it is
// ready, so the host learns that the channel is closed.
class CSerialProtokollMGR : public SPDI::ISerialProtokollMGR, public SPDI::IProtokollCB {
public:
    static constexpr std::int32_t kCommandOpened = 1;
    static constexpr std::int32_t kCommandClosed = 2;
    static constexpr std::int32_t kCommandHostReady = 3;
    static constexpr std::int32_t kCommandCheck = 4;
    static constexpr std::int32_t kCommandAccepted = 5;
    static constexpr const char* kUsbChannelName = "comHostViaUsb";
    static constexpr const char* kTcpChannelName = "comHostViaTcpIp";

    CSerialProtokollMGR();
    // Deletes the contexts, the tunnel and the ports it registered itself.
    ~CSerialProtokollMGR() override;

    const char* getName() const override { return "SPD"; }
    std::uint32_t getDefaultPriority() const override { return 12; }

    void doCreateSubSystem() override;
    bool doResolveRelations() override;
    bool doReadConfiguration() override;
    void doInitialize(SYMI::CTokenRef token) override;
    // The machine has started: messages that still wait for their channel are refused.
    void doStart() override;
    // Closes the byte channels and lets go of them: the host sees the
    // connection end, messages still handed over fail.
    void doTerminate() override;

    void unregisterChannel(SPDI::IProtokollPort*& port) override;
    SPDI::IProtokollPort* registerChannel(std::uint8_t channelId, SPDI::IProtokollCB* callback) override;

    // The control channel's callback: only received messages matter.
    void protokollConnectionFailed() override;
    void protokollReceived() override;
    void protokollSent() override;

    bool isHostAnnounced() const { return m_hostAnnounced.load(); }

private:
    // The create step's work once the byte channel is found: the contexts on
    // `channel`, on `thread`.
    void buildContexts(IOPI::ICommunicationChannel* channel, OMThread* thread);
    // Sends "command, id" on channel 0 once the host said it is ready.
    void announce(std::int32_t command, std::uint8_t channelId);
    void answerCheck();
    // "2, id" on channel 0 for a message the link refused.
    void answerChannelClosed(std::uint8_t channelId);
    void serveControlMessage(BTI::ITypedReader& message);
    void announceAllChannels();

    std::atomic<bool> m_hostAnnounced{false};
    std::unique_ptr<CCommunicationChannelProtokollPort> m_tunnel;
    std::vector<std::unique_ptr<CSpdCommunicationChannelContext>> m_contexts;
    std::unique_ptr<SPDI::IProtokollPort> m_controlPort;
    std::unique_ptr<SPDI::IProtokollPort> m_tunnelPort;
};

}  // namespace SPDS
