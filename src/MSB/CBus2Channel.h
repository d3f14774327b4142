// The bridge between the bus and the typed production-test messages: each side sees what the other sends.
#pragma once

#include "MSBI/CMsgHandler.h"
#include "SRCI/CMsgSRCTestCommand.h"
#include "SRCI/CMsgSRCTestResponse.h"
#include "SRCI/CMsgSRCTestUserConfirmed.h"

namespace MSBI {
class IMsgBus;
}

namespace MSB {

// Made by the bus on the bus thread, so its typed receivers take their
// messages there. It accepts the bus ids 7, 8 and 34 and handles them at
// once on the bus thread. Neither direction echoes: its receivers are paired
// with its own senders, and it ignores bus messages it put on the bus itself.
class CBus2Channel : public MSBI::CMsgHandler,
                     public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandSender,
                     public SRCI::CMsgSRCTestCommand::CMsgSRCTestCommandReceiver,
                     public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender,
                     public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseReceiver,
                     public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedSender,
                     public SRCI::CMsgSRCTestUserConfirmed::CMsgSRCTestUserConfirmedReceiver {
public:
    explicit CBus2Channel(MSBI::IMsgBus& bus);
    // Unsubscribes from its bus.
    ~CBus2Channel() override;

    const char* getName() const override { return "CBus2Channel"; }
    // The name of its senders and receivers in message trace lines.
    const char* getClassName() const override { return "CBus2Channel"; }

    // Typed to bus.
    void onMsgSRCTestCommand(const SRCI::CMsgSRCTestCommand& message) override;
    void onMsgSRCTestResponse(const SRCI::CMsgSRCTestResponse& message) override;
    void onMsgSRCTestUserConfirmed(const SRCI::CMsgSRCTestUserConfirmed& message) override;

    // Bus to typed.
    void onMsgSrcCommand(const MSBI::CMsgSrcCommand& message) override;
    void onMsgSrcResponse(const MSBI::CMsgSrcResponse& message) override;
    void onMsgPTUserConfirmed(const MSBI::CMsgPTUserConfirmed& message) override;

private:
    void sendToBus(MSBI::IMsg* message);

    MSBI::IMsgBus& m_bus;
};

}  // namespace MSB
