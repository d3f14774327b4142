// The upper-shaft controller of embroidery: module checks, run, soft stop and resume, sub-modes and the presser-foot kickback.
#pragma once

#include "USC/CUpperShaftControl.h"
#include "USC/CUpperShaftControlEMCStates.h"
#include "EBYI/CMsgEBYStitchingStopped.h"
#include "UMSI/CMsgUMSDisableStart.h"
#include "oxf/OMReactive.h"

#include <array>
#include <cstdint>
#include <memory>
#include <string>

class OMThread;

namespace USC {

// Made by the manager for type 1 on the owner thread, which is also the
// thread of its state machine; it starts its machine itself. Every event is
// taken inside the call that makes it.
class CUpperShaftControlEMC : public OMReactive,
                              public CUpperShaftControl,
                              public UMSI::CMsgUMSDisableStart::CMsgUMSDisableStartReceiver,
                              public EBYI::CMsgEBYStitchingStopped::CMsgEBYStitchingStoppedSender {
public:
    static constexpr const char* kEmbroideryNeedleStop = "EMC_NeedleStopTop";
    // Told to the start script when the operator stopped while it ran.
    static constexpr const char* kMssStoppedVariable = "v_mssStopped";
    // What the embroidery screen takes for a stop by the user.
    static constexpr std::int32_t kStoppedByUser = 3;

    explicit CUpperShaftControlEMC(OMThread* thread);
    ~CUpperShaftControlEMC() override;

    const char* getReactiveName() const override { return "CUpperShaftControlEMC"; }

    // IUpperShaftControl.
    void toResumeSoftStop() override { take(toEMCResumeSoftStopId); }
    // To "EMC_NeedleStopTop"; a soft stop waits there for a resume.
    void stop(bool softStop) override;

    // The least of parameters 308, 49 and 352 that have a value.
    std::uint32_t getMaxSpeed() override;
    // The client always; `CMsgUSCState` only while `moving`.
    void notifyStarted() override;
    // Once to "USC_NeedleStopTop", wherever the shaft stands.
    void moveForKickback() override;
    void reportActivation() override;

    void onMsgUMSDisableStart(const UMSI::CMsgUMSDisableStart& message) override;

    // The triggered operations this controller takes.
    void toChangeMaxSpeed() override { take(toEMCChangeMaxSpeedId); }
    void toConditionsFailed() override { take(toEMCConditionsFailedId); }
    void toConditionsOk() override { take(toEMCConditionsOkId); }
    void toDisableStart() override { take(toEMCDisableStartId); }
    void toEnableStart() override { take(toEMCEnableStartId); }
    void toEnterSubmode() override { take(toEMCEnterSubmodeId); }
    void toLeaveSubmode() override { take(toEMCLeaveSubmodeId); }
    void toMSSAbort() override { take(toEMCMSSAbortId); }
    void toMSSChange() override { take(toEMCMSSChangeId); }
    void toMSSKickback() override { take(toEMCMSSKickbackId); }
    void toMSSStart() override { take(toEMCMSSStartId); }
    void toMSSStop() override { take(toEMCMSSStopId); }
    // Scripts and hosts can send State 8: a line, nothing else.
    void toMSSStopNozero() override;
    void toScriptFailed() override { take(toEMCScriptFailedId); }
    void toScriptOk() override { take(toEMCScriptOkId); }
    void toStop() override { take(toEMCStopId); }
    void toUMSResultSoftStop() override { take(toEMCUMSResultSoftStopId); }
    void toUMSResultStart() override { take(toEMCUMSResultStartId); }
    void toUMSResultStop() override { take(toEMCUMSResultStopId); }

    bool isInState(CEMCState::EId state) const;
    const std::string& getSavedStartCondition() const { return m_savedStartCondition; }

private:
    friend class CEMCState;

    void take(EEMCEventId id);
    CEMCState& stateOf(CEMCState::EId id) const { return *m_states[id]; }

    // The start condition set is put aside, replaced by `conditionSet` and
    // checked; `restoreStartCondition` puts it back.
    void checkInsteadOfStartCondition(const char* conditionSet);
    void restoreStartCondition();
    // A move to `window` at `speed` from where the shaft stands.
    void moveTo(const char* window, bool softStop, std::uint32_t rotations, std::uint32_t speed, bool keepId);
    void sendStitchingStopped();

    std::string m_savedStartCondition{kDefaultConditionSet};
    std::array<std::unique_ptr<CEMCState>, CEMCState::kStateCount> m_states;
};

}  // namespace USC
