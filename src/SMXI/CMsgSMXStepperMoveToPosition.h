// A request to move a named stepper to a position, in steps.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace SMXI {

// Created and sent by name (scripts, the host link); no component of the
// machine sends or handles it, so it has no typed sender or receiver and
// reaches whatever receivers its channel has.
class CMsgSMXStepperMoveToPosition : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgSMXStepperMoveToPosition() = default;

    // "StepperName", "PositionSteps", "Sync".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::string& getStepperName() const { return m_stepperName; }
    void setStepperName(const std::string& value) { m_stepperName = value; }
    std::int32_t getPositionSteps() const { return m_positionSteps; }
    void setPositionSteps(std::int32_t value) { m_positionSteps = value; }
    bool isSync() const { return m_sync; }
    void setSync(bool value) { m_sync = value; }

private:
    std::string m_stepperName;
    std::int32_t m_positionSteps{0};
    bool m_sync{false};
};

}  // namespace SMXI
