// Asks for a calibration of the embroidery module.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYCalibrateModule : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    class CMsgEBYCalibrateModuleSender : public MSGI::IMsgSender {
    public:
        CMsgEBYCalibrateModuleSender() : IMsgSender(&getClassChannel()) {}
        std::uint32_t sendMsgEBYCalibrateModule();
    };

    CMsgEBYCalibrateModule() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
};

}  // namespace EBYI
