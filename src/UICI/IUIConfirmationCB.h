// The owner of an asynchronous user-interface step: told when the step's confirmation token completes.
#pragma once

namespace UICI {

class IUIConfirmationCB {
public:
    virtual ~IUIConfirmationCB() = default;
    virtual void onUIConfirmDone() = 0;
    virtual void onUIConfirmFailed() = 0;
};

}  // namespace UICI
