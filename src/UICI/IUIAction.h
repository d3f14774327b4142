// A command a widget runs, as the user-interface controllers write them: the widget is ignored, `run` does the work.
#pragma once

#include "UIF/IUIFActionCB.h"

namespace UICI {

// Reference counted like every toolkit action (count 0 at construction,
// the last release destroys it).
class IUIAction : public UIF::IUIFActionCB {
public:
    // Calls `run` with 0.
    void execute(UIF::CUIFWidget* widget) override;
    // `context` is the number the caller passes along (0 from a widget).
    virtual void run(float context) = 0;
};

}  // namespace UICI
