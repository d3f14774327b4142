// Moves the embroidery module to its park position.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYMoveModuleToParkPosition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYMoveModuleToParkPositionSender : public MSGI::IMsgSender {
    public:
        CMsgEBYMoveModuleToParkPositionSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYMoveModuleToParkPosition();
    };

    CMsgEBYMoveModuleToParkPosition() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
};

}  // namespace EBYI
