// Script command: moves the main shaft and succeeds with the move's final result (State 0), fails on State -1 or after "TimeoutMs".
#pragma once

#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSResult.h"
#include "CMDI/ICmd.h"

#include <cstdint>
#include <memory>
#include <string>

namespace UMSI {

// "TimeoutMs" 0 becomes 10; negative waits without limit. The start report
// (State 1) does not end it; a cancel leaves the move running.
class CCmdUMSMoveToWindow : public CMDI::ICmd, public CMsgUMSMoveToWindow::CMsgUMSMoveToWindowSender {
public:
    static constexpr const char* kClassName = "CCmdUMSMoveToWindow";

    CCmdUMSMoveToWindow();
    ~CCmdUMSMoveToWindow() override;

    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    void doExecute() override;
    void onTimeout() override;

private:
    class CMoveToWindowReceiver;

    void onResult(const CMsgUMSResult& message);

    std::string m_windowName;
    bool m_softStop{false};
    std::int32_t m_direction{0};
    std::uint32_t m_rotations{0};
    std::uint32_t m_speed{0};
    std::int32_t m_timeoutMs{0};
    std::int32_t m_lastMove{0};
    std::unique_ptr<CMoveToWindowReceiver> m_receiver;
};

}  // namespace UMSI
