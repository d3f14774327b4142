// The sewing screen's action that clears the stitch settings: of the whole combination while every pattern is selected, else of the selected pattern.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"

namespace UICSew {

class CUICSewControl;

// Registered as a thing, the action holds a reference to itself from its
// build step to its end.
class CUIActionSewClearStitchSettings : public UICI::IUIThing,
                                        public UICI::IUIAction,
                                        public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsSender {
public:
    // The controller is not owned and may be null (then a single pattern is cleared).
    explicit CUIActionSewClearStitchSettings(CUICSewControl* control) : m_control(control) {}

    bool isReady() override;
    void terminate() override;
    void run(float context) override;

private:
    CUICSewControl* m_control;
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSew
