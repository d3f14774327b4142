// Script command: moves the thread-tension stepper to the position a session variable (or the text itself) names, and writes the reached position back.
#pragma once

#include "TTAI/CMsgTTAStepperMoveToPosition.h"
#include "TTAI/CTTAStateReceiver.h"
#include "CMDI/ICmd.h"

#include <memory>
#include <string>

namespace TTAI {

// "PositionSteps" names a session variable or is read as a number (trailing
// characters are ignored); the target is truncated toward zero. Succeeds at
// the first state with a known position, whatever it is; a variable of that
// name then takes the position.
class CCmdTTAStepperMoveToVariable : public CMDI::ICmd,
                                     public CMsgTTAStepperMoveToPosition::CMsgTTAStepperMoveToPositionSender {
public:
    static constexpr const char* kClassName = "CCmdTTAStepperMoveToVariable";
    using CStateReceiver = CTTAStateReceiver<CCmdTTAStepperMoveToVariable>;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void setPositionSteps(const std::string& positionSteps) { m_positionSteps = positionSteps; }
    void onState(const CMsgTTAStepperStateChanged& state);

protected:
    void onCancel() override;

private:
    // The target from the variable or the text; false when it is neither.
    bool resolveTarget(double& target) const;

    std::string m_positionSteps;
    std::unique_ptr<CStateReceiver> m_receiver;
};

}  // namespace TTAI
