// Publishes the main shaft's measured speed as the parameter 158 `VXK_CURRENT_SPEED`.
#pragma once

#include "UMS/ISpeedMeasureCB.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "TCSI/CObservableValue.h"

#include <cstdint>
#include <memory>

namespace UMS {

class CSpeedMeasuring;
class CWindowEncoderManager;

// On the drive's thread. A speed is published (limits 0 and 9999) only when
// it differs from the last published one by more than 2 rpm.
class CSpeedMsgHandler final : public ISpeedMeasureCB,
                               public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr std::uint16_t kSpeedId = 158;
    static constexpr std::int32_t kMeasuringIntervalMs = 500;
    static constexpr std::int32_t kHysteresis = 2;

    CSpeedMsgHandler();
    ~CSpeedMsgHandler() override;

    // Starts the measurement on the calling thread and publishes the last
    // published speed (0) once.
    void startMeasuring(CWindowEncoderManager& windows);
    void onSpeedMeasured(std::int32_t rpm) override;

    CSpeedMeasuring* getMeasuring() const { return m_measuring.get(); }

private:
    void publish(std::int32_t rpm);

    std::int32_t m_lastPublished{0};
    TCSI::CObservableLong m_speedObservable;
    std::unique_ptr<CSpeedMeasuring> m_measuring;
};

}  // namespace UMS
