// The touch calibration has ended.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PDCI {

// Created by name (scripts, host); the class remembers the values of the last one delivered.
class CMsgPDCCalibrationDone : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgPDCCalibrationDone() = default;

    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}
    bool deliver(MSGI::IMsgReceiverList& receivers, MSGI::IMsgReceiver* target) const override;

    // The values of the last one delivered (`seen` false before the first).
    struct SValues {
        bool seen{false};
    };
    static SValues last();

private:
};

}  // namespace PDCI
