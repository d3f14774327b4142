// The needle-stop toggle: asks the upper-shaft control to toggle the needle stop position when the needle button is held long enough.
#pragma once

#include "MSSOM2/CManualSpeedSensor.h"
#include "MSSOM2/CChangeNeedleStopPositionStates.h"
#include "MSSI/CMsgMSSToggleStopPosition.h"
#include "MSGI/CMsgTimer.h"
#include "oxf/OMReactive.h"

#include <cstdint>

class OMThread;

namespace MSSOM2 {

// ROOT: idle (default), pressed. Pressed runs a one-shot message timer of
// the hold time (2000 ms until the configuration sets WaitToggleStopMs; none
// at 0); its expiry sends `CMsgMSSToggleStopPosition`, a release before it
// sends nothing.
class CManualSpeedSensor::CChangeNeedleStopPosition
    : public OMReactive,
      public MSSI::CMsgMSSToggleStopPosition::CMsgMSSToggleStopPositionSender,
      public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    explicit CChangeNeedleStopPosition(OMThread* thread);
    ~CChangeNeedleStopPosition() override;

    const char* getReactiveName() const override { return "CChangeNeedleStopPosition"; }

    // On the sensor's thread, never the framework's main thread.
    bool start();
    void setHoldMs(std::uint32_t ms) { m_holdMs = ms; }
    std::uint32_t getHoldMs() const { return m_holdMs; }

    void toButtonPressed() { take(toToggleButtonPressedId, "toButtonPressed"); }
    void toButtonReleased() { take(toToggleButtonReleasedId, "toButtonReleased"); }
    void onTimer(const MSGI::CMsgTimer& message) override;

    // Actions of the states.
    void startHold();
    void stopHold() { stopTimer(); }
    void sendToggle() { sendMsgMSSToggleStopPosition(); }

private:
    void take(EToggleEventId id, const char* name);

    std::uint32_t m_holdMs{2000};
    CToggleState m_idle;
    CToggleState m_pressed;
};

}  // namespace MSSOM2
