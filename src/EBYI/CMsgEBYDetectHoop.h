// Asks the module to detect the attached hoop.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYDetectHoop : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYDetectHoopSender : public MSGI::IMsgSender {
    public:
        CMsgEBYDetectHoopSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYDetectHoop();
    };

    CMsgEBYDetectHoop() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
};

}  // namespace EBYI
