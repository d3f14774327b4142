// Runs the stepper commands of one axis strictly one at a time: prepare, wait for the trigger, execute, supervise.
#pragma once

#include "UHD/CStepperCmdRunnerStates.h"
#include "UHDI/IStepperCmd.h"
#include "MSGI/CMsgTimer.h"
#include "TCSI/CObservableValue.h"
#include "oxf/OMReactive.h"

#include <atomic>
#include <cstdint>
#include <list>
#include <memory>

class OMThread;

namespace UHD {

class IStepperCmdRunnerCB;

// The owner builds commands and submits them on its own thread, where the
// runner runs too. While a command waits for its trigger, newer requests
// are merged into it. Every report of the current command (possibly made
// inside the runner's own calls) becomes an event the runner handles later
// in order. A motion that does not end within its supervision time is
// traced and ended as failed, so the axis takes its next command.
class CStepperCmdRunner : public OMReactive,
                          public UHDI::IStepperCmd::IStepperCmdCB,
                          public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    // Binds to `thread` (not null), which must be the constructing thread,
    // and starts in idle.
    CStepperCmdRunner(OMThread* thread, bool receiverThreadFlag = false);
    // Deletes the queued and the current command.
    ~CStepperCmdRunner() override;

    void setCallback(IStepperCmdRunnerCB* callback) { m_callback = callback; }
    // Takes ownership of `cmd`: merged into a queued command, made current
    // and prepared, or queued.
    void runCommand(UHDI::IStepperCmd* cmd);
    // Deletes the queued commands and aborts the current one (a running
    // motion still ends normally).
    void abortAll();
    bool isBusy() const { return m_current != nullptr; }
    std::size_t getQueueLength() const { return m_queue.size(); }
    // The target position of the last finished command.
    std::int32_t getPosition() const { return m_position->getValue(); }

    // Traces how long the motion runs; answers whether none executes.
    bool isMotionFinished() override;
    void onCmdDone() override;
    void onCmdFailed() override;
    void onCmdPrepared() override;
    void onCmdTriggered() override;

    void onTimer(const MSGI::CMsgTimer& message) override;

    const char* getReactiveName() const override { return "CStepperCmdRunner"; }

    // The supervision time of a motion calculated to last `calculatedUs`.
    static std::uint32_t getSupervisionMs(std::int32_t calculatedUs);

protected:
    // µs of the OS-service time base; tests replace it.
    virtual std::uint64_t getTimeStampUs();

private:
    friend class CStepperCmdRunner_idle;
    friend class CStepperCmdRunner_running;
    friend class CStepperCmdRunner_prepared;
    friend class CStepperCmdRunner_pendingPrepares;
    friend class CStepperCmdRunner_executing;
    friend class CStepperCmdRunner_abortPending;

    // Actions of the states.
    void enterPrepared();
    bool absorbPending();
    void startExecution();
    void handleDone();
    void handleFailure();
    void abortCurrent();
    void startNext();
    void makeCurrent(UHDI::IStepperCmd* cmd);
    void deleteCurrent();
    void send(OMEvent* event, std::int32_t line);
    std::int64_t sinceUs(std::uint64_t stamp);

    std::int32_t m_calculatedUs{0};
    bool m_notExecuting{true};
    // Written by the stepper's report and by the supervision time-out on the
    // runner's thread, which can meet when a motion ends as it is given up.
    std::atomic<std::uint64_t> m_endReportTime{0};
    std::uint64_t m_executionStart{0};
    std::uint64_t m_triggerTime{0};
    std::atomic<bool> m_interruptPending{false};
    UHDI::IStepperCmd* m_current{nullptr};
    std::unique_ptr<TCSI::CObservableLong> m_position;
    IStepperCmdRunnerCB* m_callback{nullptr};
    std::list<UHDI::IStepperCmd*> m_queue;

    CStepperCmdRunner_idle m_idle;
    CStepperCmdRunner_running m_running;
    CStepperCmdRunner_prepared m_prepared;
    CStepperCmdRunner_pendingPrepares m_pendingPrepares;
    CStepperCmdRunner_executing m_executing;
    CStepperCmdRunner_abortPending m_abortPending;
};

}  // namespace UHD
