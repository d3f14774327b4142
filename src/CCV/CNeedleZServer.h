// Publishes `NeedleZPositionTop` from the main drive's needle window, watched only while the drive stands still.
#pragma once

#include "CCV/CConditionServer.h"
#include "UMSI/CMsgUMSDriveState.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

namespace CCV {

// With the top flag it follows "CCV_NeedleTop" and publishes the item on each
// report of it; without it follows "CCV_NeedleBottom" and only keeps the
// last report. While the drive moves towards a window it is not registered,
// so the reports of a running shaft change nothing.
class CNeedleZServer : public CConditionServer,
                       public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver,
                       public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    static constexpr const char* kNeedleTopWindow = "CCV_NeedleTop";
    static constexpr const char* kNeedleBottomWindow = "CCV_NeedleBottom";

    explicit CNeedleZServer(bool top);

    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

    const char* getWindowName() const { return m_top ? kNeedleTopWindow : kNeedleBottomWindow; }
    bool isInWindow() const { return m_inWindow; }

private:
    bool m_inWindow{true};
    const bool m_top;
};

}  // namespace CCV
