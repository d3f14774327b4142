// Watches whether the main shaft stands inside the kickback window and tells its controller.
#pragma once

#include "UMSI/CMsgUMSPositionWindowReached.h"

#include <string>

namespace USC {

class CUpperShaftControl;

// Made on the controller's owner thread; the window reports arrive there.
class CCheckKickbackPosition final : public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
public:
    CCheckKickbackPosition() = default;
    ~CCheckKickbackPosition() override;
    CCheckKickbackPosition(const CCheckKickbackPosition&) = delete;
    CCheckKickbackPosition& operator=(const CCheckKickbackPosition&) = delete;

    // Registers "USC_Kickback"; its reports go to `control`.
    void start(CUpperShaftControl& control);
    void stopChecking();
    bool isInside() const { return m_inside; }

    void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

private:
    bool m_inside{false};
    std::string m_windowName;
    CUpperShaftControl* m_control{nullptr};
};

}  // namespace USC
