// Script command: moves the thread-tension stepper to "PositionSteps" and succeeds when the stepper reports that position.
#pragma once

#include "TTAI/CMsgTTAStepperMoveToPosition.h"
#include "TTAI/CTTAStateReceiver.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>

namespace TTAI {

// Fails at once while no stepper state was published. There is no time-out
// of its own: a target the stepper clamps leaves it waiting until its
// session cancels it.
class CCmdTTAStepperMoveToPosition : public CMDI::ICmd,
                                     public CMsgTTAStepperMoveToPosition::CMsgTTAStepperMoveToPositionSender {
public:
    static constexpr const char* kClassName = "CCmdTTAStepperMoveToPosition";
    using CStateReceiver = CTTAStateReceiver<CCmdTTAStepperMoveToPosition>;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;

    void setPositionSteps(std::int32_t positionSteps) { m_positionSteps = positionSteps; }
    void onState(const CMsgTTAStepperStateChanged& state);

protected:
    void onCancel() override;

private:
    std::int32_t m_positionSteps{0};
    std::unique_ptr<CStateReceiver> m_receiver;
};

}  // namespace TTAI
