// The safety circuit of the main motor: decides when its clock runs, from the activation inputs, the motor's signal and the drive's requests.
#pragma once

#include "USSI/CMsgUSSSet.h"
#include "USSI/CMsgUSSState.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "oxf/OMEvent.h"
#include "oxf/OMOwnedState.h"
#include "oxf/OMReactive.h"
#include "oxf/OMTimeout.h"

#include <cstdint>
#include <memory>
#include <vector>

class OMThread;

namespace USSOM2 {

class CInputPollerContext;
class CTriggerMonoFlop;
class CUpperShaftSecurity;

enum EUpperShaftSecurityEventId : OMEventId {
    toActivateMsgId = OMFirstTriggeredOperationId,
    toDeactivateMsgId,
    toKeyReleaseId,
    toKeySenseId,
    toMotorCtrlOffId,
    toMotorCtrlOnId,
    toClockStoppedId,
    toThreadFailedId,
};

// inaktiv (default), waitCTL, triggerState (activate (default), hold,
// waitRetrigger), threadFailed.
class CUpperShaftSecurityState final : public OMOwnedState<CUpperShaftSecurity> {
public:
    enum EId { kInaktiv, kWaitCTL, kTriggerState, kActivate, kHold, kWaitRetrigger, kThreadFailed };

    CUpperShaftSecurityState(CUpperShaftSecurity& owner, OMState& parent, const char* name, EId id,
                             OMStateKind kind = OMStateKind::Leaf);
    void enter() override;
    void exit() override;
    bool handle(const OMEvent& event) override;

private:
    bool timedOut(const OMEvent& event);

    EId m_id;
    OMTimeoutHandle m_timeout{};
};

// Configuration "USS_CUpperShaftSecurity" (object 1). Everything runs on the
// manager's thread; events are taken inside the call that makes them.
class CUpperShaftSecurity final : public OMReactive,
                                  public SERI::IComplexType,
                                  public USSI::CMsgUSSSet::CMsgUSSSetReceiver,
                                  public USSI::CMsgUSSState::CMsgUSSStateSender {
public:
    static constexpr const char* kClassName = "USS_CUpperShaftSecurity";

    // Construct it on `thread`.
    explicit CUpperShaftSecurity(OMThread* thread);
    ~CUpperShaftSecurity() override;

    const char* getReactiveName() const override { return "CUpperShaftSecurity"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return 1; }
    void setObjectId(std::uint16_t /*objectId*/) override {}

    // Resolve relations: the three input adaptors and the clock driver.
    bool createParts();
    // An Error line when the configuration cannot be read; the defaults stay.
    bool readConfiguration();
    // Binds the inputs and the clock outputs, starts the clock driver and
    // the behaviour (which announces that the clock stands and starts the
    // polling).
    void start(SYMI::CTokenRef token);
    // The system's fatal error: no clock any more.
    void onFatalError();

    // From the input adaptors.
    void onKey(bool sensed);
    void onMotorControl(bool on);
    // From the clock driver after a missed deadline.
    void onClockStopped();
    void onMsgUSSSet(const USSI::CMsgUSSSet& message) override;

    bool isMotorControlOn() const;
    // The activation key ("diScActivationKey") is still held down.
    bool isKeyHeld() const;
    bool isInState(CUpperShaftSecurityState::EId id) const;
    CTriggerMonoFlop* getTrigger() const { return m_trigger.get(); }

private:
    friend class CUpperShaftSecurityState;

    void take(EUpperShaftSecurityEventId id);
    void stopClock(bool announce);

    std::uint32_t m_pollingRate{40};
    std::int32_t m_timeOutUSS{2000};
    std::uint32_t m_timeWaitCtlMs{80};
    std::int32_t m_waitRetriggerMs{500};
    std::uint32_t m_timeOutMonoFlopMs{20};

    std::unique_ptr<CTriggerMonoFlop> m_trigger;
    std::vector<std::unique_ptr<CInputPollerContext>> m_inputs;
    CInputPollerContext* m_motorControl{nullptr};
    CInputPollerContext* m_activationKey{nullptr};

    CUpperShaftSecurityState m_inaktiv;
    CUpperShaftSecurityState m_waitCTL;
    CUpperShaftSecurityState m_triggerState;
    CUpperShaftSecurityState m_activate;
    CUpperShaftSecurityState m_hold;
    CUpperShaftSecurityState m_waitRetrigger;
    CUpperShaftSecurityState m_threadFailed;
};

}  // namespace USSOM2
