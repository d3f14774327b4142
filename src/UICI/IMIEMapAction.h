// How windows bind the machine's increment encoders (knobs): each operation makes an action that changes one encoder's mapping when run.
#pragma once

#include "UICI/IUIAction.h"

#include "UIF/CUIFValueModel.h"

#include <cstdint>

namespace UICI {

class CUIParamAdapter;

// Served by the increment-encoder service of the shared screens; windows
// reach it through the main application.
class IMIEMapAction {
public:
    virtual ~IMIEMapAction() = default;
    // Removes the encoder's current mapping.
    virtual IUIAction* createPopAction(std::int32_t encoder) = 0;
    virtual IUIAction* createPushAction(std::int32_t encoder, IUIAction* action, float step) = 0;
    // Maps the encoder to nothing.
    virtual IUIAction* createPushNullAction(std::int32_t encoder) = 0;
    // The adapter and the model are retained by the action.
    virtual IUIAction* createPushParamAction(std::int32_t encoder, CUIParamAdapter* adapter, std::int32_t value,
                                             float step) = 0;
    virtual IUIAction* createPushValueAction(std::int32_t encoder, UIF::CUIFValueModel* model, std::int32_t value,
                                             float step) = 0;
};

}  // namespace UICI
