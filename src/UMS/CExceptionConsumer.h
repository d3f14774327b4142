// The main drive's exception handler: a blocked drive stops the shaft at once, other errors stop it in a safe window.
#pragma once

#include "UMS/CExceptionConsumerStates.h"
#include "UMS/CWindowCB.h"
#include "CCVI/CMsgCCVCheckAndAssertConditionSet.h"
#include "CCVI/CMsgCCVConditionSetResult.h"
#include "EXMI/CExceptionHandler.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <string>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace UMS {

class CManager2Encoder;

// What the consumer asks of the one who moves the shaft (the position
// controller): stop now, or run on at the exception speed until the stop.
class IExceptionStopClient {
public:
    virtual ~IExceptionStopClient() = default;
    virtual void exceptionStop() = 0;
    virtual void exceptionStart() = 0;

protected:
    IExceptionStopClient() = default;
    IExceptionStopClient(const IExceptionStopClient&) = default;
    IExceptionStopClient& operator=(const IExceptionStopClient&) = default;
};

// Made by the position controller on the main drive's thread, where the
// exceptions arrive too. `CVXK_MainDriveBlocked` and the current overload
// stop the shaft at once. Any other exception of level 1 or 2 (error,
// fatal) while active runs the shaft at the reference speed to the window
// "UMS_ExceptionStop", where it stops once the shaft is no faster than the
// reference speed + 50 rpm; other levels are ignored. Each return to
// inactive asks the condition set "UMS" again (and keeps watching it);
// `isConditionSetOk` is its last answer.
class CExceptionConsumer final
    : public OMReactive,
      public EXMI::CExceptionHandler,
      public CWindowCB,
      public CCVI::CMsgCCVCheckAndAssertConditionSet::CMsgCCVCheckAndAssertConditionSetSender,
      public CCVI::CMsgCCVConditionSetResult::CMsgCCVConditionSetResultReceiver {
public:
    static constexpr const char* kWindowName = "UMS_ExceptionStop";
    static constexpr const char* kConditionSetName = "UMS";
    static constexpr std::uint32_t kSpeedTolerance = 50;

    // Asserts without a window manager; a missing window is reported by the
    // window manager's lookup.
    CExceptionConsumer(IExceptionStopClient& client, std::uint32_t referenceSpeed, OMThread* thread,
                       CWindowEncoderManager* windows);
    ~CExceptionConsumer() override;

    const char* getReactiveName() const override { return "CExceptionConsumer"; }

    // Registers the handler (the token fails without an exception manager)
    // and starts the behaviour (asserted on the framework's main thread).
    void registerHandler(SYMI::CTokenRef token);
    void activate();
    void deactivate();
    bool isConditionSetOk() const { return m_conditionSetOk; }
    bool isWaitingForPosition() const { return m_waitingForPosition; }
    bool isInState(CExceptionConsumerState::EId state) const;

    // The exceptions, on the consumer's thread.
    void onException(EXMI::CVXK_MainDriveBlocked& exception) override;
    void onException(EXMI::CVXK_CurrentOverload& exception) override;
    void onException(EXMI::IException& exception) override;
    using EXMI::CExceptionHandler::onException;

    void onMsgCCVConditionSetResult(const CCVI::CMsgCCVConditionSetResult& message) override;
    void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction, std::uint32_t windowTimeUs,
                         const void* clientData) override;

private:
    friend class CExceptionConsumerState;

    // Takes the event; a stop asked while the consumer itself is taking an
    // event is passed on after that, so that the client's reply (which
    // deactivates the consumer) never comes into the middle of a transition.
    void take(EExceptionConsumerEventId id);
    void requestStop();
    void enterWaitPosition();
    void exitWaitPosition();
    void stopWhenInWindow();

    IExceptionStopClient& m_client;
    std::uint32_t m_referenceSpeed;
    bool m_conditionSetOk{true};
    bool m_waitingForPosition{false};
    bool m_registered{false};
    bool m_taking{false};
    bool m_stopPending{false};
    CManager2Encoder* m_window{nullptr};
    IOPI::IDigitalInput* m_speedInput{nullptr};

    CExceptionConsumerState m_inActive;
    CExceptionConsumerState m_active;
    CExceptionConsumerState m_init;
    CExceptionConsumerState m_waitPosition;
};

}  // namespace UMS
