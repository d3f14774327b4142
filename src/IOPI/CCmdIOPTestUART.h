// Script command for a UART loop-back test: what the UART sends must come back on its receive line.
#pragma once

#include "IOPI/CCmdIOPTestUARTStates.h"
#include "IOPI/IUartDeviceCB.h"
#include "CMDI/ICmd.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <string>

class OMThread;

namespace IOPI {

class IUartDevice;
class evIOPIUARTReceived;

// Claims the UART "Name" at its first execution and keeps the claim until
// cancelled; each execution reads one character and sends "B", and
// succeeds when "B" comes back, fails on any other character. "TimeoutMs"
// above 0 limits the wait, below 0 waits without limit, 0 fails at once.
// Cancelling or destroying the command unregisters its companion from the
// point, releases the claim and closes the point.
class CCmdIOPTestUART : public CMDI::ICmd {
public:
    static constexpr const char* kClassName = "CCmdIOPTestUART";

    class CUARTContext;

    CCmdIOPTestUART();
    ~CCmdIOPTestUART() override;

    const char* getClassName() const override { return kClassName; }
    // "Name", "TimeoutMs".
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onTimeout() override { notifyFailed(); }

    // The companion's action: the answer has come.
    void onAnswer();

protected:
    void onCancel() override { endTest(); }

private:
    bool prepareOnce();
    void endTest();

    std::string m_name;
    std::int32_t m_timeoutMs{1};
    std::uint8_t m_receiveBuffer{' '};
    bool m_claimed{false};
    bool m_ready{false};
    CUARTContext* m_context{nullptr};
    IUartDevice* m_point{nullptr};
};

// Turns the point's data-received notification (from any thread) into the
// event of its one state stateWaitResponse on the session's thread.
class CCmdIOPTestUART::CUARTContext : public OMReactive, public IUartDeviceCB {
public:
    CUARTContext(CCmdIOPTestUART& command, OMThread* thread);
    ~CUARTContext() override;

    void lineStateChanged(std::int32_t /*state*/) override {}
    void dataReceived() override;
    void dataSent() override {}
    // The action of stateWaitResponse.
    void answer() { m_command.onAnswer(); }

protected:
    const char* getReactiveName() const override { return "CUARTContext"; }

private:
    CCmdIOPTestUART& m_command;
    std::unique_ptr<evIOPIUARTReceived> m_event;
    CUARTContext_stateWaitResponse m_waitResponse;
};

}  // namespace IOPI
