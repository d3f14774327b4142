// A knob step of the simulator panel: sends the knob's increment to its encoder, as the machine's knob would.
#pragma once

#include "UICI/CMsgUICSimEncoderValueChanged.h"

#include "UIF/IUIFActionCB.h"

#include <cstdint>

namespace UICSim {

class CUISimActionEncoder : public UIF::IUIFActionCB,
                            public UICI::CMsgUICSimEncoderValueChanged::CMsgUICSimEncoderValueChangedSender {
public:
    CUISimActionEncoder(std::uint16_t encoderCode, std::int32_t delta) : m_encoderCode(encoderCode), m_delta(delta) {}

    void execute(UIF::CUIFWidget* widget) override;

private:
    std::uint16_t m_encoderCode{0};
    std::int32_t m_delta{0};
};

}  // namespace UICSim
