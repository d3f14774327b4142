// How windows bind the machine's increment encoders (knobs): each operation makes an action that changes one encoder's binding when run.
#pragma once

#include "UICI/IUIAction.h"

#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICI {

class CUIParamAdapter;

// Served by the knob mapping of the shared screens; windows reach it through
// the main application (`mieMapAction`). A window adds a push action to an
// element's show actions and the pop action of the same encoder to its hide
// actions, so the binding of the element shown last wins. Each operation
// returns a new action (count 0) that the caller keeps by its reference.
class IMIEMapAction {
public:
    virtual ~IMIEMapAction() = default;
    // Removes the encoder's top binding.
    virtual IUIAction* createActionPopAction(std::int32_t encoderCode) = 0;
    // Binds the encoder to `action`, run with ticks x `factor` / ticks per revolution.
    virtual IUIAction* createActionPushAction(std::int32_t encoderCode, IUIAction* action, float factor) = 0;
    // Binds the encoder to nothing: turning it does nothing until the pop.
    virtual IUIAction* createActionPushNULLAction(std::int32_t encoderCode) = 0;
    // Binds the encoder to a parameter: `degreesPerRange` of turning sweep its
    // range, or, with 0 degrees, one revolution changes it by 32 x `step`. A
    // negative value reverses the direction.
    virtual IUIAction* createActionPushParamAction(std::int32_t encoderCode, CUIParamAdapter* adapter,
                                                   float degreesPerRange, float step) = 0;
    virtual IUIAction* createActionPushValueAction(std::int32_t encoderCode, UIF::CUIFValueModel* model,
                                                   float degreesPerRange, float step) = 0;
};

}  // namespace UICI
