// The sewing controller of the overlock model: slow threading turns while the front cover is open, the air threader's pump, the top-cover speed limit.
#pragma once

#include "USC/CUpperShaftControlSWC.h"
#include "USC/CUpperShaftOverlockFrontCoverManagerStates.h"

#include <cstdint>

class OMThread;

namespace IOPI {
class IDigitalOutput;
}

namespace USC {

// Made by the manager for type 0 when the machine model (256) is 18; the
// manager starts its machine. Everything not named here is the sewing
// controller's. Parameters 710 (front cover open), 709 (air threader
// active) and 719 (upper looper release) become events; 307 re-commands a
// running shaft without limit; 1, 49, 308, 352 and 54 raise nothing.
// The pump output "doPumpMotorDisable" (1: pump off) is optional.
class CUpperShaftOverlockFrontCoverManager : public CUpperShaftControlSWC {
public:
    static constexpr const char* kPumpOutputName = "doPumpMotorDisable";
    static constexpr const char* kSlowMotionSets = "SlowMotionMovement";
    static constexpr const char* kSewingSets = "SWC_SewingMode";

    explicit CUpperShaftOverlockFrontCoverManager(OMThread* thread);
    ~CUpperShaftOverlockFrontCoverManager() override;

    const char* getReactiveName() const override { return "CUpperShaftOverlockFrontCoverManager"; }

    // The least of 307, 49 and, while 711 is true, 838.
    std::uint32_t getMaxSpeed() override;
    void onMsgPARParameterChanged(const PARI::CMsgPARParameterChanged& message) override;

    bool isInState(COverlockState::EId state) const;
    using CUpperShaftControlSWC::isInState;
    bool hasPumpOutput() const { return m_pump != nullptr; }

protected:
    OMState* getTargetFromStop(const OMEvent& event) override;

private:
    friend class COverlockState;

    void takeOverlockEvent(EOverlockEventId id);
    // Both condition sets.
    void useConditionSets(const char* name);
    // One slow rotation to the needle's top; not the last move.
    void turnOnceSlowly();
    void switchPumpOn();
    // Harmless when the pump is off.
    void switchPumpOff();
    void traceInfo(const char* line);

    IOPI::IDigitalOutput* m_pump{nullptr};
    bool m_pumpRunning{false};

    COverlockState m_frontCoverIsOpen;
    COverlockState m_idle;
    COverlockState m_slowSpeedIsActive;
    COverlockState m_airThreaderIsActive;
    COverlockState m_airThreaderIsRunning;
};

}  // namespace USC
