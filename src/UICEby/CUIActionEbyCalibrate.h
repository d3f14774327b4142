// The embroidery screen's action of calibrating the embroidery module: it asks the module to calibrate its axes.
#pragma once

#include "EBYI/CMsgEBYCalibrateModule.h"

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"

namespace UICEby {

// Registered as a thing, it holds a reference to itself from its build step
// to its end.
class CUIActionEbyCalibrate : public UICI::IUIThing,
                              public UICI::IUIAction,
                              public EBYI::CMsgEBYCalibrateModule::CMsgEBYCalibrateModuleSender {
public:
    CUIActionEbyCalibrate() = default;

    void run(float context) override;
    bool isReady() override;
    void terminate() override;

private:
    UICUtil::CThingReference m_reference;
};

}  // namespace UICEby
