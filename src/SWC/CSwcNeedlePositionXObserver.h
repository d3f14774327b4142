// The sewing controller's receiver of the needle-swing stepper's state: it hears every state and keeps nothing.
#pragma once

#include "SWC/ASwcObject.h"

#include "NPXI/CMsgNPXStateChanged.h"

namespace SWC {

class ISewingController;

// Made by the controller on its thread and living as long as it does. The
// axes read the latest state from the channel themselves, so a state that
// arrives changes nothing here: while the machine stands its position is
// read and dropped, while it runs the state is ignored.
class CSwcNeedlePositionXObserver : public NPXI::CMsgNPXStateChanged::CMsgNPXStateChangedReceiver, public ASwcObject {
public:
    // A null controller asserts.
    explicit CSwcNeedlePositionXObserver(ISewingController* controller);

    void onMsgNPXStateChanged(const NPXI::CMsgNPXStateChanged& message) override;

protected:
    ISewingController* m_controller;
};

}  // namespace SWC
