// The embroidery screen's hoop-choice action: it calls the embroidery application's hoop-selection hook.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

#include <cstdint>

namespace UICEby {

class CUICEbyApp;

// The application is not owned. Registered as a thing, the action holds a
// reference to itself from its build step to its end.
class CUIActionEbySelectHoop : public UICI::IUIThing, public UICI::IUIAction {
public:
    static constexpr const char* kSource = "CUIActionEbySelectHoop";
    static constexpr std::int32_t kAssertNoApp = 1;

    // A null application asserts; running the action then does nothing.
    explicit CUIActionEbySelectHoop(CUICEbyApp* app);

    void run(float context) override;
    bool isReady() override;
    void terminate() override;

private:
    CUICEbyApp* m_app;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
