// Measures the main shaft's speed from the encoder: revolutions counted at the window "MMP_SpeedMeasuring" plus the positions between two measurements.
#pragma once

#include "UMS/CWindowCB.h"
#include "MSGI/CMsgTimer.h"

#include <array>
#include <cstdint>

namespace UMS {

class CManager2Encoder;
class CWindowEncoderManager;
class ISpeedMeasureCB;

// Made on the drive's thread. A 200 ms timer adds up to the measuring
// interval; then one measurement (with 500 ms: every 800 ms). A reversal
// between two measurements, or a shaft that stood at both, measures 0; a
// speed above 5000 rpm is dropped. Without the window nothing is measured
// (the window lookup wrote its Error line).
class CSpeedMeasuring final : public CWindowCB, public MSGI::CMsgTimer::CMsgTimerReceiver {
public:
    static constexpr const char* kWindowName = "MMP_SpeedMeasuring";
    static constexpr std::int32_t kTimerPeriodMs = 200;
    static constexpr std::int32_t kHighestSpeed = 5000;

    CSpeedMeasuring(CWindowEncoderManager& manager, std::int32_t intervalMs, ISpeedMeasureCB& callback);
    ~CSpeedMeasuring() override;

    const char* getClassName() const override { return "CSpeedMeasuring"; }
    // An entry into the window is one more revolution, in either direction.
    void onWindowReached(const std::string& name, bool inWindow, std::int32_t direction, std::uint32_t windowTimeUs,
                         const void* clientData) override;
    void onTimer(const MSGI::CMsgTimer& message) override;
    // One measurement now.
    void measure();

    std::int32_t getLastSpeed() const { return m_lastSpeed; }

private:
    std::int32_t m_revolutions{0};
    std::int32_t m_accumulatorMs{0};
    std::int32_t m_lastDirection{0};
    std::uint32_t m_encoderSize{0};
    std::uint32_t m_stampIndex{1};
    std::int32_t m_intervalMs{0};
    std::int32_t m_lastSpeed{0};
    std::array<std::uint64_t, 2> m_stamps{};
    std::uint32_t m_lastPosition{0};
    CManager2Encoder* m_window{nullptr};
    CWindowEncoderManager& m_manager;
    ISpeedMeasureCB& m_callback;
};

}  // namespace UMS
