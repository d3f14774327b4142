// The upper-shaft controller of stitch-regulator sewing: the regulator drives the shaft, this controller starts and stops it.
#pragma once

#include "USC/CUpperShaftControl.h"
#include "USC/CUpperShaftControlZRGStates.h"
#include "ASLI/CMsgASLSew.h"
#include "ASLI/CMsgASLSewResult.h"
#include "oxf/OMReactive.h"

#include <array>
#include <cstdint>
#include <memory>

class OMThread;

namespace USC {

// Made by the manager for type 2 on the owner thread, which is also the
// thread of its state machine; it starts its machine itself. The shaft is
// moved by the controller only for the fading run and the kickback; soft
// stops do not exist in this mode.
class CUpperShaftControlZRG : public OMReactive,
                              public ASLI::CMsgASLSew::CMsgASLSewSender,
                              public ASLI::CMsgASLSewResult::CMsgASLSewResultReceiver,
                              public CUpperShaftControl {
public:
    // Commands to the stitch regulator.
    enum ESewCommand : std::int32_t {
        kSewStop = 0,
        kSewStartByFootControl = 1,
        kSewStartByKey = 2,
        kSewStopAfterFailedCondition = 3,
    };

    explicit CUpperShaftControlZRG(OMThread* thread);
    ~CUpperShaftControlZRG() override;

    const char* getReactiveName() const override { return "CUpperShaftControlZRG"; }

    // IUpperShaftControl: the stop operations ignore the soft flag and the window.
    void toStartFading() override { take(toZRGStartFadingId); }
    void startKickback() override { take(toZRGMSSKickbackId); }
    void stopAtNeedleBottom(bool /*softStop*/) override { take(toZRGStopId); }
    void stopAtPreselectedNeedleStop(bool /*softStop*/) override { take(toZRGStopId); }
    void stop(bool /*softStop*/) override { take(toZRGStopId); }

    void onKickbackWindowChanged(bool inside) override;
    // The regulator sets the speed: no top speed of its own.
    std::uint32_t getMaxSpeed() override { return 0; }
    void reportActivation() override;

    void onMsgMSSSet(const MSSI::CMsgMSSSet& message) override;
    void onMsgUMSResult(const UMSI::CMsgUMSResult& message) override;
    void onMsgASLSewResult(const ASLI::CMsgASLSewResult& message) override;
    // Flips parameter 260, the regulator's needle stop.
    void onMsgMSSToggleStopPosition(const MSSI::CMsgMSSToggleStopPosition& message) override;

    // The triggered operations this controller takes; the ones that have no
    // meaning here do nothing.
    void toChangeMaxSpeed() override {}
    void toPresserFootIsDown() override {}
    void toPresserFootIsUp() override {}
    void toUMSControlLost() override {}
    void toConditionsFailed() override { take(toZRGConditionsFailedId); }
    void toConditionsOk() override { take(toZRGConditionsOkId); }
    void toMSSAbort() override { take(toZRGMSSAbortId); }
    void toMSSKickback() override { take(toZRGMSSKickbackId); }
    void toMSSKickbackEnd() override { take(toZRGMSSKickbackEndId); }
    void toMSSStart() override { take(toZRGMSSStartId); }
    void toMSSStop() override { take(toZRGMSSStopId); }
    void toScriptFailed() override { take(toZRGScriptFailedId); }
    void toScriptOk() override { take(toZRGScriptOkId); }
    void toStop() override { take(toZRGStopId); }
    void toUMSResultStop() override { take(toZRGUMSResultStopId); }

    bool isInState(CZRGState::EId state) const;
    std::int32_t getLastSewId() const { return m_lastSewId; }
    bool isStartByFootControl() const { return m_startByFootControl; }

private:
    friend class CZRGState;

    void take(EZRGEventId id);
    CZRGState& stateOf(CZRGState::EId id) const { return *m_states[id]; }

    // Sends `command` to the regulator and keeps its id.
    void sendSew(std::int32_t command);
    // 1 or 2, by where the last start came from.
    void sendSewStart();
    // A run or positioning at `FadingSpeed`; its id becomes the last move id.
    void moveAtFadingSpeed(const char* window, std::uint32_t rotations);
    void toggleNeedleStop();

    std::int32_t m_lastSewId{0};
    bool m_startByFootControl{true};
    std::array<std::unique_ptr<CZRGState>, CZRGState::kStateCount> m_states;
};

}  // namespace USC
