// The single hoop model of the embroidery screens (selected and attached hoop); until the hoops come it offers no hoop and only takes part in the life cycle.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIThing.h"
#include "UIF/CUIFValueModel.h"

class OMThread;

namespace UICEby {

// Registered as a thing of the embroidery application, it holds a reference
// to itself from its build step to its end; the last release deletes it.
class CUICEbyModelHoop : public UIF::CUIFValueModel, public UICI::IUIThing {
public:
    // Null: the window thread that builds the screens.
    explicit CUICEbyModelHoop(OMThread* thread = nullptr) : m_thread(thread) {}

    bool isReady() override;
    void terminate() override;

    OMThread* thread() const { return m_thread; }

private:
    OMThread* m_thread;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
