// A request to forget every paired wireless foot control.
#pragma once

#include "MSGI/MessageClass.h"

namespace WFCI {

// No attributes.
class CMsgWFCRejectAllFeetControls : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgWFCRejectAllFeetControls() = default;

    void describe(SERI::ISerContext& context) override;
    // No component of the machine listens to it through a typed receiver.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
};

}  // namespace WFCI
