// The shape several out-operations share: on a control link's change and scope events, a step of their own before the default publication.
#pragma once

#include "SWC/COutOperation.h"

#include <cstdint>

namespace SWC {

// The change-scope, change-value, enter-scope and exit-scope events of a
// control link run `step` and then the default of the event, and only
// while `serves` holds (otherwise nothing at all happens). The change of
// range keeps the default.
class COutOpControlLinkStep : public COutOperation {
public:
    explicit COutOpControlLinkStep(ISewingController* controller) : COutOperation(controller) {}

    void onCLChangeScope(std::int32_t paramId) override
    {
        if (serves()) {
            step(paramId);
            COutOperation::onCLChangeScope(paramId);
        }
    }
    void onCLChangeValue(std::int32_t paramId) override
    {
        if (serves()) {
            step(paramId);
            COutOperation::onCLChangeValue(paramId);
        }
    }
    void onCLEnterScope(std::int32_t paramId) override
    {
        if (serves()) {
            step(paramId);
            COutOperation::onCLEnterScope(paramId);
        }
    }
    void onCLExitScope(std::int32_t paramId) override
    {
        if (serves()) {
            step(paramId);
            COutOperation::onCLExitScope(paramId);
        }
    }

protected:
    virtual bool serves() { return true; }
    virtual void step(std::int32_t paramId) = 0;
};

// The same, and the change of range runs `step` before its default too.
class COutOpControlLinkStepWithRange : public COutOpControlLinkStep {
public:
    using COutOpControlLinkStep::COutOpControlLinkStep;

    void onCLChangeRange(std::int32_t paramId) override
    {
        if (serves()) {
            step(paramId);
            COutOperation::onCLChangeRange(paramId);
        }
    }
};

}  // namespace SWC
