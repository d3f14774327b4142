// The windows watched by the commands of one script session, reported to the command waiting for them.
#pragma once

#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "CMDI/ICmdContext.h"

#include <string>

namespace CMDI {
class ICmd;
}

namespace UMSI {

class IUMSCmdWindowContextCB {
public:
    virtual ~IUMSCmdWindowContextCB() = default;
    virtual void onWindowState(bool inWindow) = 0;

protected:
    IUMSCmdWindowContextCB() = default;
    IUMSCmdWindowContextCB(const IUMSCmdWindowContextCB&) = default;
    IUMSCmdWindowContextCB& operator=(const IUMSCmdWindowContextCB&) = default;
};

// One per session, made on the session's thread by the first command that
// needs it; one callback at a time.
class CUMSCmdWindowContext final : public CMDI::ICmdContext,
                                   public CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    static CUMSCmdWindowContext* getUMSCmdWindowContext(const CMDI::ICmd& command);

    void setWindowRegistered(const std::string& windowName, bool doRegister);
    void setCallback(IUMSCmdWindowContextCB* callback) { m_callback = callback; }
    // Takes `callback` off when it is the one set (a command that ends).
    void releaseCallback(const IUMSCmdWindowContextCB* callback)
    {
        if (m_callback == callback) {
            m_callback = nullptr;
        }
    }
    void onMsgUMSPositionWindowReached(const CMsgUMSPositionWindowReached& message) override;

private:
    IUMSCmdWindowContextCB* m_callback{nullptr};
};

}  // namespace UMSI
