// Asks for the current stitch index to be kept in the EEPROM.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace EBYI {

class CMsgEBYWriteStitchIndexToEeprom : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    // The embroidery component's EEPROM writer; the stitch loop sends the
    // message while it stitches, so that a machine switched off meanwhile
    // resumes near the stitch it reached.
    class CMsgEBYWriteStitchIndexToEepromReceiver : public MSGI::IMsgReceiver {
    public:
        CMsgEBYWriteStitchIndexToEepromReceiver() : IMsgReceiver(&getClassChannel()) {}
        void receive(const MSGI::IMessage& message) override { message.accept(*this); }
        virtual void onMsgEBYWriteStitchIndexToEeprom(const CMsgEBYWriteStitchIndexToEeprom& message) = 0;
    };

    CMsgEBYWriteStitchIndexToEeprom() = default;

    // No attributes.
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& receiver) const override
    {
        static_cast<CMsgEBYWriteStitchIndexToEepromReceiver&>(receiver).onMsgEBYWriteStitchIndexToEeprom(*this);
    }
};

}  // namespace EBYI
