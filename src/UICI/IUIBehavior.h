// A user-interface thing with a state machine of its own, which can be bound to a framework thread and started.
#pragma once

#include "UICI/IUIThing.h"

class OMThread;

namespace UICI {

class IUIBehavior : public IUIThing {
public:
    ~IUIBehavior() override = 0;
    // Binds the machine to `thread` and starts it; false when it cannot.
    virtual bool attachThread(OMThread* thread) = 0;
    virtual void start() = 0;
};

}  // namespace UICI
