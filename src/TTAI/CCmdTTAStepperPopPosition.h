// Script command: moves the thread-tension stepper to the oldest position of the session's position list.
#pragma once

#include "CMDI/CCmdParent.h"

#include <memory>

namespace TTAI {

class CCmdTTAStepperMoveToPosition;

// Runs a `CCmdTTAStepperMoveToPosition` as its child and succeeds when the
// child ends, either way. Fails at once without a stepper state, with
// "No Position-Context available. Missing CCmdTTAStepperPushPosition"
// without a list and with "No Position on Stack" when it is empty.
class CCmdTTAStepperPopPosition : public CMDI::CCmdParent {
public:
    static constexpr const char* kClassName = "CCmdTTAStepperPopPosition";

    CCmdTTAStepperPopPosition();
    ~CCmdTTAStepperPopPosition() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& /*context*/) override {}
    void doExecute() override;

protected:
    void onChildFailed() override { endWithChild(); }
    void onChildSucceeded() override { endWithChild(); }
    void onCancel() override;

private:
    void endWithChild();

    std::unique_ptr<CCmdTTAStepperMoveToPosition> m_child;
};

}  // namespace TTAI
