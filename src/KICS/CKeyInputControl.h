// Turns the simulator panel's key buttons into the machine's key-state messages.
#pragma once

#include "KICI/CMsgKICKeyStateChanged.h"
#include "KICI/IKeyInputControl.h"
#include "UICI/CMsgUICSimKeyStateChanged.h"

namespace KICS {

// Bound to the thread that constructs it (the manager's).
class CKeyInputControl : public KICI::CMsgKICKeyStateChanged::CMsgKICKeyStateChangedSender,
                         public UICI::CMsgUICSimKeyStateChanged::CMsgUICSimKeyStateChangedReceiver,
                         public KICI::IKeyInputControl {
public:
    CKeyInputControl() = default;

    // The key code widened to int32, the same pressed state, to the key's subscribers.
    void onMsgUICSimKeyStateChanged(const UICI::CMsgUICSimKeyStateChanged& message) override;
    const char* getClassName() const override { return "CKeyInputControl"; }
};

}  // namespace KICS
