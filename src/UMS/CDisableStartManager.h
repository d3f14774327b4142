// The main drive's record of the start ban: every ban is answered with whether a move was in progress.
#pragma once

#include "UMSI/CMsgUMSDisableStart.h"
#include "UMSI/CMsgUMSDisableStartResult.h"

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
    void clearStartInProgress() { m_startInProgress = false; }
    bool isStartInProgress() const { return m_startInProgress; }

private:
    bool m_startDisabled{false};
    bool m_startInProgress{false};
};

}  // namespace UMS
