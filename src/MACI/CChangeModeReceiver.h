// The mode receiver of the commands that ask for a mode: hears refusals and announcements.
#pragma once

#include "MACI/CMsgMACRequestedSystemModeNotSet.h"
#include "MACI/CMsgMACSystemModeChanged.h"

namespace MACI {

class IModeCmdListener;

// Made by its command on the command's session thread, to which it is bound.
class CChangeModeReceiver : public CMsgMACRequestedSystemModeNotSet::CMsgMACRequestedSystemModeNotSetReceiver,
                            public CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver {
public:
    CChangeModeReceiver(IModeCmdListener& listener, const char* className);

    void onMsgMACRequestedSystemModeNotSet(const CMsgMACRequestedSystemModeNotSet& message) override;
    void onMsgMACSystemModeChanged(const CMsgMACSystemModeChanged& message) override;
    const char* getClassName() const override { return m_className; }

private:
    IModeCmdListener& m_listener;
    const char* m_className;
};

}  // namespace MACI
