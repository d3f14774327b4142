// A request to stop the sound that is playing.
#pragma once

#include "MSGI/MessageClass.h"

namespace AODI {

// No attributes.
class CMsgAODStopPlayingWaveFile : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgAODStopPlayingWaveFile() = default;

    void describe(SERI::ISerContext& context) override;
    // No component of the machine listens to it through a typed receiver.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
};

}  // namespace AODI
