// Notices a main motor that is commanded to turn while its shaft stands, and then blocks the main drive.
#pragma once

#include "UMS/CBlockingControllerStates.h"
#include "CCVI/CMsgCCVConditionItemStateChanged.h"
#include "CCVI/CMsgCCVConditionItemUserCancelled.h"
#include "SERI/IComplexType.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace IOPI {
class IDigitalInput;
}

namespace UMS {

// Configuration "UMS_CBlockingController", the position controller's
// attribute "BlockingController". Runs on the main drive's thread; its
// events are taken inside the calls below.
//
// While measuring, the shaft is checked every WaitTimeMs: a commanded speed
// with the shaft standing ("diSpeed2" reads 0, or there is no such input)
// starts the blocking wait; when the shaft still stands after WaitBlockingMs
// the motor is blocked: `CVXK_MainDriveBlocked` "No Position Change",
// condition item 38 not fulfilled and the Error line "Main Motor Blocked: No
// Position Change". A check that finds the shaft turning (or no speed
// commanded) goes back to measuring. The user's cancel of item 38 publishes
// it fulfilled again.
class CBlockingController final
    : public OMReactive,
      public SERI::IComplexType,
      public CCVI::CMsgCCVConditionItemStateChanged::CMsgCCVConditionItemStateChangedSender,
      public CCVI::CMsgCCVConditionItemUserCancelled::CMsgCCVConditionItemUserCancelledReceiver {
public:
    static constexpr const char* kClassName = "UMS_CBlockingController";
    static constexpr std::int32_t kUnblockedItem = 38;

    explicit CBlockingController(OMThread* thread);
    ~CBlockingController() override;

    const char* getReactiveName() const override { return "CBlockingController"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 0; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Starts the state machine; refused (asserted) on the framework's main thread.
    bool startController();
    // The motor was started for a move: measuring starts when "diSpeed2"
    // exists, is available and opens.
    void startBlockingCheck();
    void stopBlockingCheck();
    // rpm; 0: no motion commanded.
    void setCommandedSpeed(std::int32_t rpm) { m_commandedSpeed = rpm; }
    // The blocking exception, also raised by the position controller when it
    // refuses a start because the condition set "UMS" is not fulfilled.
    void raiseBlocked();

    void onMsgCCVConditionItemUserCancelled(const CCVI::CMsgCCVConditionItemUserCancelled& message) override;

    std::int32_t getWaitTimeMs() const { return m_waitTimeMs; }
    std::uint32_t getWaitBlockingMs() const { return m_waitBlockingMs; }
    std::int32_t getCommandedSpeed() const { return m_commandedSpeed; }
    bool isInState(CBlockingControllerState::EId state) const;

private:
    friend class CBlockingControllerState;

    void take(EBlockingEventId id);
    // A speed is commanded and the shaft does not turn.
    bool isShaftStanding() const;
    std::uint32_t checkPeriodMs() const;

    std::int32_t m_waitTimeMs{1000};
    std::uint32_t m_waitBlockingMs{5000};
    std::int32_t m_commandedSpeed{0};
    IOPI::IDigitalInput* m_speedInput{nullptr};

    CBlockingControllerState m_start;
    CBlockingControllerState m_measure;
    CBlockingControllerState m_blocking;
    CBlockingControllerState m_blockMeasure;
};

}  // namespace UMS
