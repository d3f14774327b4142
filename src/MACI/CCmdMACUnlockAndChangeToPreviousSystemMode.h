// Script command: releases one mode lock, asks for the previous mode and waits for the outcome.
#pragma once

#include "MACI/CCmdMACPreviousModeBase.h"
#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"

namespace MACI {

class CCmdMACUnlockAndChangeToPreviousSystemMode
    : public CCmdMACPreviousModeBase,
      public CMsgMACUnlockAndChangeToPreviousSystemMode::CMsgMACUnlockAndChangeToPreviousSystemModeSender {
public:
    static constexpr const char* kClassName = "CCmdMACUnlockAndChangeToPreviousSystemMode";

    const char* getClassName() const override { return kClassName; }

protected:
    void sendRequest() override { sendMsgMACUnlockAndChangeToPreviousSystemMode(); }
};

}  // namespace MACI
