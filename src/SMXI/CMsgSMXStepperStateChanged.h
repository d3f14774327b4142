// The reported state of a named stepper: its position, its range and whether it failed.
#pragma once

#include "MSGI/MessageClass.h"

#include <cstdint>
#include <string>

namespace SMXI {

// Created and sent by name (scripts, the host link); no component of the
// machine sends or handles it, so it has no typed sender or receiver and
// reaches whatever receivers its channel has.
class CMsgSMXStepperStateChanged : public MSGI::IMessage {
public:
    MSGI_MESSAGE_CLASS();

    CMsgSMXStepperStateChanged() = default;

    // "StepperName", "PositionSteps", "MinSteps", "MaxSteps", "Failed".
    void describe(SERI::ISerContext& context) override;
    void accept(MSGI::IMsgReceiver& /*receiver*/) const override {}

    const std::string& getStepperName() const { return m_stepperName; }
    void setStepperName(const std::string& value) { m_stepperName = value; }
    std::int32_t getPositionSteps() const { return m_positionSteps; }
    void setPositionSteps(std::int32_t value) { m_positionSteps = value; }
    std::int32_t getMinSteps() const { return m_minSteps; }
    void setMinSteps(std::int32_t value) { m_minSteps = value; }
    std::int32_t getMaxSteps() const { return m_maxSteps; }
    void setMaxSteps(std::int32_t value) { m_maxSteps = value; }
    bool isFailed() const { return m_failed; }
    void setFailed(bool value) { m_failed = value; }

private:
    std::string m_stepperName;
    std::int32_t m_positionSteps{0};
    std::int32_t m_minSteps{0};
    std::int32_t m_maxSteps{0};
    bool m_failed{false};
};

}  // namespace SMXI
