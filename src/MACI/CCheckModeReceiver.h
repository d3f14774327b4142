// The mode receiver of the commands that test the current mode: hears announcements.
#pragma once

#include "MACI/CMsgMACSystemModeChanged.h"

namespace MACI {

class IModeCmdListener;

// Made by its command on the command's session thread, to which it is bound.
class CCheckModeReceiver : public CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
public:
    CCheckModeReceiver(IModeCmdListener& listener, const char* className);

    void onMsgMACSystemModeChanged(const CMsgMACSystemModeChanged& message) override;
    const char* getClassName() const override { return m_className; }

private:
    IModeCmdListener& m_listener;
    const char* m_className;
};

}  // namespace MACI
