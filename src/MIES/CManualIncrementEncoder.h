// One knob: turns the simulator panel's knob messages of its code into the machine's knob message.
#pragma once

#include "MIEI/CMsgMIEEncoderValueChanged.h"
#include "MIEI/IManualIncrementEncoder.h"
#include "UICI/CMsgUICSimEncoderValueChanged.h"

#include <cstdint>

namespace MIES {

// Receives every panel knob message on the knob component's thread and
// sends those of its own code with 96 ticks per rotation.
class CManualIncrementEncoder : public MIEI::CMsgMIEEncoderValueChanged::CMsgMIEEncoderValueChangedSender,
                                public UICI::CMsgUICSimEncoderValueChanged::CMsgUICSimEncoderValueChangedReceiver,
                                public MIEI::IManualIncrementEncoder {
public:
    static constexpr std::int32_t kTicksPerRotation = 96;

    explicit CManualIncrementEncoder(std::uint16_t code) : m_code(code) {}

    void onMsgUICSimEncoderValueChanged(const UICI::CMsgUICSimEncoderValueChanged& message) override;
    const char* getClassName() const override { return "CManualIncrementEncoder"; }

    std::uint16_t getCode() const { return m_code; }

private:
    std::uint16_t m_code{0};
};

}  // namespace MIES
