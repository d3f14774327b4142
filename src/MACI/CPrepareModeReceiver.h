// The mode receiver of the commands that hold the system manager's prepare-mode-change step.
#pragma once

#include "MACI/CMsgMACPrepareModeChange.h"

namespace MACI {

class IModeCmdListener;

// Made by its command on the command's session thread, to which it is bound.
class CPrepareModeReceiver : public CMsgMACPrepareModeChange::CMsgMACPrepareModeChangeReceiver {
public:
    CPrepareModeReceiver(IModeCmdListener& listener, const char* className);

    void onMsgMACPrepareModeChange(const CMsgMACPrepareModeChange& message) override;
    const char* getClassName() const override { return m_className; }

private:
    IModeCmdListener& m_listener;
    const char* m_className;
};

}  // namespace MACI
