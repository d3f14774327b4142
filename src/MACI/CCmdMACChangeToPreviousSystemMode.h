// Script command: asks the mode controller for the previous mode and waits for the outcome.
#pragma once

#include "MACI/CCmdMACPreviousModeBase.h"
#include "MACI/CMsgMACChangeToPreviousSystemMode.h"

namespace MACI {

class CCmdMACChangeToPreviousSystemMode
    : public CCmdMACPreviousModeBase,
      public CMsgMACChangeToPreviousSystemMode::CMsgMACChangeToPreviousSystemModeSender {
public:
    static constexpr const char* kClassName = "CCmdMACChangeToPreviousSystemMode";

    const char* getClassName() const override { return kClassName; }

protected:
    void sendRequest() override { sendMsgMACChangeToPreviousSystemMode(); }
};

}  // namespace MACI
