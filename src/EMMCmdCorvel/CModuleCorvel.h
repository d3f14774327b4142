// The Corvel module driver: turns hoop coordinates into XY positions, sends the moves and their ramp strategies, and tells whether a target is reached.
#pragma once

#include "EXYI/CMsgEXYMoveStateChanged.h"
#include "EXYI/CMsgEXYMoveToPositionMm.h"
#include "EXYI/CMsgEXYStepperStrategy.h"
#include "PARI/CNullableValue.h"

#include <atomic>
#include <cstdint>

namespace EMMCmdCorvel {

// Coordinates x, y are tenths of a millimetre in hoop coordinates; X, Y are
// absolute module positions in millimetres. Every move of the generation
// passes through the one instance; the commands own their time-outs.
//
// The instance is made by the command manager's `init` on the embroidery
// thread (its receiver is bound there) and deleted by the manager's
// termination step on the same thread. The strategy flags are atomic: the
// script sessions call the driver from their threads.
class CModuleCorvel : public EXYI::CMsgEXYMoveToPositionMm::CMsgEXYMoveToPositionMmSender,
                      public EXYI::CMsgEXYMoveStateChanged::CMsgEXYMoveStateChangedReceiver,
                      public EXYI::CMsgEXYStepperStrategy::CMsgEXYStepperStrategySender {
public:
    using Mm = PARI::CNullableValue<double>;

    static constexpr double kUnitsPerMm = 10.0;
    // The ramp strategies of the XY positioning's configuration.
    static constexpr std::int32_t kStandStillStrategy = 7;
    static constexpr std::int32_t kStandStillRampSet5Strategy = 8;
    static constexpr std::int32_t kRampSet5 = 5;
    // "Behavior" of the XY move: in the shaft window, at once when the window allows.
    static constexpr std::int32_t kBehaviorShaftWindow = 0;
    static constexpr std::int32_t kBehaviorStandStill = 1;
    // The presser foot whose hoops run on strategy 1.
    static constexpr const char* kStitchRegulatorFoot = "StitchRegulatorFoot";

    // Move results, as the adapters hand them on.
    static constexpr std::int32_t kReached = 0;
    static constexpr std::int32_t kInvalid = 1;
    static constexpr std::int32_t kSent = 3;

    CModuleCorvel();
    ~CModuleCorvel() override;
    CModuleCorvel(const CModuleCorvel&) = delete;
    CModuleCorvel& operator=(const CModuleCorvel&) = delete;

    // The one driver, made on first call on the caller's thread.
    static CModuleCorvel* getInstance();
    // Deletes the driver (on the thread that made it); the next `getInstance` makes a new one.
    static void destroyInstance();

    Mm computeTargetX(std::int32_t x) const;
    Mm computeTargetY(std::int32_t y) const;
    // The last move-state message's position when it carries both coordinates.
    bool getActualPosition(double& x, double& y) const;
    bool isPositionReached(const Mm& x, const Mm& y) const;
    bool isTargetReached(std::int32_t x, std::int32_t y) const;
    bool isTargetXInRange(std::int32_t x) const;
    bool isTargetYInRange(std::int32_t y) const;
    std::int32_t moveToPosition(std::int32_t x, std::int32_t y, bool driveRunning, std::int32_t rampSetId);
    std::int32_t moveByOffset(std::int32_t offsetX, std::int32_t offsetY);
    void sendHoopRampStrategy(std::uint16_t hoopId);
    // The strategy of the hoop table for the hoop of `hoopId`.
    static std::int32_t getHoopRampStrategy(std::uint16_t hoopId);

    void onMsgEXYMoveStateChanged(const EXYI::CMsgEXYMoveStateChanged& message) override;

    bool isSpecialStrategy() const { return m_specialStrategy.load(); }
    bool isStrategy8() const { return m_strategy8.load(); }

private:
    void sendCurrentHoopStrategy();

    std::atomic<bool> m_specialStrategy{false};
    std::atomic<bool> m_strategy8{false};
};

}  // namespace EMMCmdCorvel
