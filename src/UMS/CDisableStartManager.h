// The main drive's record of the start ban: every ban is answered with whether a move was in progress.
#pragma once

#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDisableStartResult.h"

#include <cstdint>
#include <vector>

namespace UMS {

// Bound to the thread that constructs it. The delivery of
// `CMsgUMSDisableStart` passes every ban and only the last lifting, so the
// last message taken is the combined state.
class CDisableStartManager final : public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartReceiver,
                                   public UMSI::CMsgUMSDisableStartResult::CMsgUMSDisableStartResultSender {
public:
    CDisableStartManager() = default;

    // A ban is answered (State 1 while a start is in progress, else 0, Id
    // the ban's sequence number); a lifting is not.
    void onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message) override;

    // False also marks a start in progress.
    bool isStartDisabled();
    // The start has ended, the motor turned or not. A ban answered with 1
    // meanwhile waits for the drive's rest; a start that was refused or
    // denied before the motor turned sends no drive state, so each such ban
    // still held is answered again, with 0.
    void clearStartInProgress();
    bool isStartInProgress() const { return m_startInProgress; }

private:
    bool m_startDisabled{false};
    bool m_startInProgress{false};
    // The sequence numbers of the bans answered while a start was in progress.
    std::vector<std::int32_t> m_waitingBans;
};

}  // namespace UMS
