// The manual speed sensor's requests as the commands of one script session see them.
#pragma once

#include "MSSI/CMsgMSSResult.h"
#include "MSSI/CMsgMSSSet.h"
#include "CMDI/ICmdContext.h"

#include <cstdint>

namespace CMDI {
class ICmd;
}

namespace MSSI {

// Told of every request that reaches the session: its State, Value and
// sequence number.
class IMSSCmdContextCB {
public:
    virtual ~IMSSCmdContextCB() = default;
    virtual void onMsgMSSSet(std::int32_t state, std::uint32_t value, std::int32_t id) = 0;

protected:
    IMSSCmdContextCB() = default;
    IMSSCmdContextCB(const IMSSCmdContextCB&) = default;
    IMSSCmdContextCB& operator=(const IMSSCmdContextCB&) = default;
};

// One per session, made on the session's thread by the first command that
// needs it; it receives the requests there. One callback: the command that
// set it last.
class CMSSCmdContext final : public CMDI::ICmdContext,
                             public CMsgMSSSet::CMsgMSSSetReceiver,
                             public CMsgMSSResult::CMsgMSSResultSender {
public:
    // The context of the command's session, made and added when it has
    // none; null for a command without a session.
    static CMSSCmdContext* getMSSCmdContext(const CMDI::ICmd& command);

    // The latest request delivered anywhere in the process.
    static std::int32_t getState() { return CMsgMSSSet::getLatestState(); }
    static std::uint32_t getValue() { return CMsgMSSSet::getLatestValue(); }

    void setCallback(IMSSCmdContextCB* callback) { m_callback = callback; }
    // Takes `callback` off when it is the one set (a command that ends).
    void releaseCallback(const IMSSCmdContextCB* callback)
    {
        if (m_callback == callback) {
            m_callback = nullptr;
        }
    }
    // The sequence number of the last request received here; 0 before any.
    std::int32_t getLastId() const { return m_lastId; }
    // Answers the last request received here with `state`.
    std::uint32_t sendResult(std::int32_t state);

    void onMsgMSSSet(const CMsgMSSSet& message) override;

private:
    std::int32_t m_lastId{0};
    IMSSCmdContextCB* m_callback{nullptr};
};

}  // namespace MSSI
