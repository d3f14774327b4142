// The message front end of the position windows: registrations, minimal times and speed limits come in, window notifications go out.
#pragma once

#include "UMS/CWindowCB.h"
#include "UMSI/CMsgUMSPositionRegisterWindow.h"
#include "UMSI/CMsgUMSPositionSetMaxSpeed.h"
#include "UMSI/CMsgUMSPositionSetMinWindowTime.h"
#include "UMSI/CMsgUMSPositionWindowReached.h"

namespace UMS {

class CWindowEncoderManager;

// On the main drive's thread. A window name that no window has is the Error
// line "Unknown Window: <name>" and the request is dropped.
class CWindow2Msg : public CWindowCB,
                    public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedSender,
                    public UMSI::CMsgUMSPositionRegisterWindow::CMsgUMSPositionRegisterWindowReceiver,
                    public UMSI::CMsgUMSPositionSetMinWindowTime::CMsgUMSPositionSetMinWindowTimeReceiver,
                    public UMSI::CMsgUMSPositionSetMaxSpeed::CMsgUMSPositionSetMaxSpeedReceiver {
public:
    explicit CWindow2Msg(CWindowEncoderManager& manager);
    ~CWindow2Msg() override;

    const char* getClassName() const override { return "CWindow2Msg"; }

    // Add false first clears the window's minimal time.
    void onMsgUMSPositionRegisterWindow(const UMSI::CMsgUMSPositionRegisterWindow& message) override;
    void onMsgUMSPositionSetMinWindowTime(const UMSI::CMsgUMSPositionSetMinWindowTime& message) override;
    void onMsgUMSPositionSetMaxSpeed(const UMSI::CMsgUMSPositionSetMaxSpeed& message) override;
    void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction, std::uint32_t windowTimeUs,
                         const void* clientData) override;

private:
    CWindowEncoderManager& m_manager;
};

}  // namespace UMS
