// A request to calibrate a named stepper.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace SMXI {

// Created and sent by name (scripts, the host link); no component of the
// machine sends or handles it, so it has no typed sender or receiver and
// reaches whatever receivers its channel has.
class CMsgSMXStepperCalibrate : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgSMXStepperCalibrate() = default;

    // "StepperName".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::string& getStepperName() const { return m_stepperName; }
    void setStepperName(const std::string& value) { m_stepperName = value; }

private:
    std::string m_stepperName;
};

}  // namespace SMXI
