// Script command that keeps copying an input's value into a session variable, by polling or on interrupts, until it is cancelled.
#pragma once

#include "IOPI/CCmdIOPInputToVariablePermanentlyStates.h"
#include "IOPI/IInterruptCB.h"
#include "CMDI/CVariableContext.h"
#include "CMDI/ICmd.h"
#include "MSGI/CMsgTimer.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <string>

class OMThread;

namespace IOPI {

class IAnalogInput;
class IDigitalInput;
class IMachinePosition;
class evIOPIOnInterrupt;

// Succeeds once the binding is set up and goes on writing "Variable" (the
// reading taken as unsigned 32-bit) afterwards: "PollingTimeMs" (a session
// variable of that name, watched for changes, or a decimal integer) above 0
// polls with that period, below 0 reads at every interrupt of a digital
// input, 0 reads once. Cancelling or destroying the command ends the
// binding: timer, variable watch and interrupt receiver.
class CCmdIOPInputToVariablePermanently : public CMDI::ICmd,
                                          public MSGI::CMsgTimer::CMsgTimerReceiver,
                                          public CMDI::CCmdSession::CVariableContext::IVariableChangedCB {
public:
    static constexpr const char* kClassName = "CCmdIOPInputToVariablePermanently";

    class CInterruptReceiver;

    CCmdIOPInputToVariablePermanently();
    ~CCmdIOPInputToVariablePermanently() override;

    const char* getClassName() const override { return kClassName; }
    // "Name", "Variable", "PollingTimeMs".
    void describe(SERI::ISerContext& context) override;
    void forwardToChildren() override;
    void doExecute() override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    void onVariableChanged(const std::string& name, double value) override;

    // Reads the point into "Variable"; false without a point or when the read fails.
    bool readPoint();
    bool isActive() const { return m_active; }
    bool isInInterruptMode() const { return m_interruptReceiver != nullptr; }

protected:
    void onCancel() override { endBinding(); }

private:
    void enterInterruptMode();
    void leaveInterruptMode();
    void endBinding();

    std::string m_name;
    std::string m_variable;
    std::string m_pollingTimeMs;
    bool m_active{false};
    IDigitalInput* m_digitalInput{nullptr};
    IAnalogInput* m_analogInput{nullptr};
    IMachinePosition* m_machinePosition{nullptr};
    // Made on entering interrupt mode; ended (and so deleted) on leaving it.
    CInterruptReceiver* m_interruptReceiver{nullptr};
    // The context the variable watch is registered with, while it is.
    CMDI::CCmdSession::CVariableContext* m_watched{nullptr};
};

// Turns the input's interrupts (on any thread) into readings on the
// session's thread: each posts the one event made with the receiver, and
// its state Running reads the point.
class CCmdIOPInputToVariablePermanently::CInterruptReceiver : public OMReactive, public IInterruptCB {
public:
    // `thread` must be a framework thread other than the main thread (asserted).
    CInterruptReceiver(CCmdIOPInputToVariablePermanently& command, OMThread* thread);
    ~CInterruptReceiver() override;

    void onInterrupt() override;
    // The action of Running.
    void readPoint() { m_command.readPoint(); }

protected:
    const char* getReactiveName() const override { return "CInterruptReceiver"; }

private:
    CCmdIOPInputToVariablePermanently& m_command;
    std::unique_ptr<evIOPIOnInterrupt> m_event;
    CInterruptReceiver_Running m_running;
};

}  // namespace IOPI
