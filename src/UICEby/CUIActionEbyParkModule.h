// The embroidery screen's action of moving the embroidery module to its park position.
#pragma once

#include "EBYI/CMsgEBYMoveModuleToParkPosition.h"

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

namespace UICEby {

// Registered as a thing, it holds a reference to itself from its build step
// to its end.
class CUIActionEbyParkModule : public UICI::IUIThing,
                               public UICI::IUIAction,
                               public EBYI::CMsgEBYMoveModuleToParkPosition::CMsgEBYMoveModuleToParkPositionSender {
public:
    CUIActionEbyParkModule() = default;

    void run(float context) override;
    bool isReady() override;
    void terminate() override;

private:
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
