// The sewing screen's action that resets the stitch settings of the pattern.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "SWCI/CMsgSWCResetStitchSettings.h"

namespace UICSew {

// Registered as a thing, the action holds a reference to itself from its
// build step to its end.
class CUIActionSewResetStitchSettings : public UICI::IUIThing,
                                        public UICI::IUIAction,
                                        public SWCI::CMsgSWCResetStitchSettings::CMsgSWCResetStitchSettingsSender {
public:
    bool isReady() override;
    void terminate() override;
    void run(float context) override;

private:
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSew
