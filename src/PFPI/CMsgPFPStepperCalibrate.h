// Calibrates the presser-foot stepper, at once when "Immediate" is true.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>

namespace PFPI {

// "Immediate" may be left out (false).
class CMsgPFPStepperCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgPFPStepperCalibrate() = default;

    // "Immediate".
    void describe(SERI::ISerContext& context) override;
    // No receiver class: nothing of the system listens to it.
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    bool getImmediate() const { return m_immediate; }
    void setImmediate(bool value) { m_immediate = value; }

private:
    bool m_immediate{false};
};

}  // namespace PFPI
