// The sewing screen's action that takes the pattern back to its start.
#pragma once

#include "UICUtil/CThingReference.h"

#include "UICI/IUIAction.h"
#include "UICI/IUIThing.h"
#include "SWCI/CMsgSWCRewindToStart.h"

namespace UICSew {

// Registered as a thing, the action holds a reference to itself from its
// build step to its end.
class CUIActionSewRewindToStart : public UICI::IUIThing,
                                  public UICI::IUIAction,
                                  public SWCI::CMsgSWCRewindToStart::CMsgSWCRewindToStartSender {
public:
    bool isReady() override;
    void terminate() override;
    void run(float context) override;

private:
    UICUtil::CThingReference m_reference;
};

}  // namespace UICSew
