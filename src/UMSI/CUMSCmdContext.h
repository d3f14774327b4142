// The move shared by the commands of one script session: the last move sent and its last result.
#pragma once

#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSResult.h"
#include "CMDI/ICmdContext.h"

#include <cstdint>
#include <optional>
#include <string>

namespace CMDI {
class ICmd;
}

namespace UMSI {

// Told the State and Reason of each result of the session's last move.
class IUMSCmdContextCB {
public:
    virtual ~IUMSCmdContextCB() = default;
    virtual void onMoveResult(std::int32_t state, std::int32_t reason) = 0;

protected:
    IUMSCmdContextCB() = default;
    IUMSCmdContextCB(const IUMSCmdContextCB&) = default;
    IUMSCmdContextCB& operator=(const IUMSCmdContextCB&) = default;
};

// One per session, made on the session's thread by the first command that
// needs it. One callback: the command that set it last.
class CUMSCmdContext final : public CMDI::ICmdContext,
                             public CMsgUMSMoveToWindow::CMsgUMSMoveToWindowSender,
                             public CMsgUMSResult::CMsgUMSResultReceiver {
public:
    // The context of the command's session, made and added when it has
    // none; null for a command without a session.
    static CUMSCmdContext* getUMSCmdContext(const CMDI::ICmd& command);

    // Sends the move and keeps its sequence number as the last request.
    std::int32_t moveToWindow(const std::string& windowName, bool softStop, std::int32_t direction,
                              std::uint32_t rotations, std::uint32_t speed);
    void setCallback(IUMSCmdContextCB* callback) { m_callback = callback; }
    // Takes `callback` off when it is the one set (a command that ends).
    void releaseCallback(const IUMSCmdContextCB* callback)
    {
        if (m_callback == callback) {
            m_callback = nullptr;
        }
    }
    // None before the first result of a move of the session.
    std::optional<std::int32_t> getLastState() const { return m_lastState; }
    std::uint32_t getLastLeft() const { return m_lastLeft; }

    void onMsgUMSResult(const CMsgUMSResult& message) override;

private:
    std::int32_t m_lastRequest{0};
    std::uint32_t m_lastLeft{0};
    std::int32_t m_lastReason{0};
    std::optional<std::int32_t> m_lastState;
    IUMSCmdContextCB* m_callback{nullptr};
};

}  // namespace UMSI
