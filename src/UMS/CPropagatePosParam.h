// Publishes the main shaft's position while the drive stands: the angle in degrees and the two bits of the absolute position input.
#pragma once

#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "TCSI/CObservableValue.h"
#include "UMSI/CMsgUMSDriveState.h"

#include <cstdint>

namespace IOPI {
class IDigitalInput;
}

namespace UMS {

class CWindowEncoderManager;

// Made by the window encoder manager on the drive's thread; publishes once
// at construction. While the drive stands (`CMsgUMSDriveState` other than
// 1) it looks every 100 ms and publishes what changed: 151
// `SRC_PPRINT_POSITION` (degrees, float), 146 `SRC_PPRINT_1` and 147
// `SRC_PPRINT_2` (bits 1 and 2 of "eDI_AbsoluteMachinePosition", when the
// machine has that input).
class CPropagatePosParam final : public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                                 public MSGI::CMsgTimer::CMsgTimerReceiver,
                                 public UMSI::CMsgUMSDriveState::CMsgUMSDriveStateReceiver {
public:
    static constexpr std::int32_t kPeriodMs = 100;
    static constexpr std::uint16_t kPositionId = 151;
    static constexpr std::uint16_t kBit1Id = 146;
    static constexpr std::uint16_t kBit2Id = 147;

    explicit CPropagatePosParam(CWindowEncoderManager& manager);
    ~CPropagatePosParam() override;

    const char* getClassName() const override { return "CPropagatePosParam"; }
    void onMsgUMSDriveState(const UMSI::CMsgUMSDriveState& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    // Publishes what changed since the last time (everything with `m_force`).
    void propagate();

private:
    void publishBit(std::uint16_t id, bool bit, bool& last);

    bool m_force{true};
    TCSI::CObservableFloat m_positionObservable;
    float m_lastDegrees{0.0F};
    bool m_lastBit1{false};
    bool m_lastBit2{false};
    std::uint32_t m_lastPosition{0};
    CWindowEncoderManager& m_manager;
    IOPI::IDigitalInput* m_positionInput{nullptr};
};

}  // namespace UMS
