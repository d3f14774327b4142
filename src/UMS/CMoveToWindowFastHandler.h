// Turns a fast move request into two ordinary moves: an endless run at its speed, then the move to its target at the lower speed after the given entries into its deceleration window.
#pragma once

#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSMoveToWindowFast.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"
#include "UMSI/CMsgUMSResult.h"

#include <cstdint>
#include <optional>
#include <string>

namespace UMS {

// On the main drive's thread. Its result receiver listens only while a fast
// move runs.
class CMoveToWindowFastHandler final : public UMSI::CMsgUMSMoveToWindowFast::CMsgUMSMoveToWindowFastReceiver,
                                       public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowSender,
                                       public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver,
                                       public UMSI::CMsgUMSResult::CMsgUMSResultReceiver {
public:
    CMoveToWindowFastHandler();

    void onMsgUMSMoveToWindowFast(const UMSI::CMsgUMSMoveToWindowFast& message) override;
    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;
    void onMsgUMSResult(const UMSI::CMsgUMSResult& message) override;

    bool isActive() const { return m_request.has_value(); }
    bool isStarted() const { return m_started; }

private:
    // The values of the active request.
    struct SRequest {
        std::string windowName;
        bool softStop{false};
        std::int32_t direction{0};
        std::uint32_t rotations{0};
        std::uint32_t speed{0};
        std::string decelerationWindowName;
        std::uint32_t decelerationSpeed{0};
    };

    void sendFinal();
    void end();

    std::optional<SRequest> m_request;
    std::int32_t m_lastId{0};
    std::uint32_t m_remainingEntries{0};
    bool m_started{false};
};

}  // namespace UMS
