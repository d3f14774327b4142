// Asks for the current stitch index to be kept in the EEPROM.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYWriteStitchIndexToEeprom : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgEBYWriteStitchIndexToEeprom() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    // No receiver class: the message is awaited by class name only.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
};

}  // namespace EBYI
