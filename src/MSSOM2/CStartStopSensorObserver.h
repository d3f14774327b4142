// The slider observer: polls the speed slider, applies its calibration, drops small moves and publishes its position.
#pragma once

#include "MSSOM2/CManualSpeedSensor.h"
#include "UHDI/IInputPollerCB.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SYMI/CTokenRef.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace IOPI {
class IAnalogInput;
}

namespace PARI {
class CPublicParamSetPacker;
}

namespace UHD {
class CAnalogInputPoller;
class CInputPoller;
}  // namespace UHD

namespace MSSOM2 {

// The slider is the analog input "aiSsuSlider"; a machine without it (or
// with a point of that name that is no analog input, an Error line) counts
// as fully open: 100 of 0 to 100, published once at initialisation.
class CManualSpeedSensor::CStartStopSensorObserver
    : public UHDI::IInputPollerCB,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kPointName = "aiSsuSlider";
    static constexpr std::uint16_t kFilterCount = 5;
    static constexpr std::int64_t kDeadBand = 3;

    CStartStopSensorObserver(CManualSpeedSensor& sensor, OMThread* thread);
    ~CStartStopSensorObserver() override;
    CStartStopSensorObserver(const CStartStopSensorObserver&) = delete;
    CStartStopSensorObserver& operator=(const CStartStopSensorObserver&) = delete;

    void setPollingRate(std::uint32_t ms) { m_pollingRateMs = ms; }
    void setParamSet(PARI::CPublicParamSetPacker* set) { m_paramSet = set; }
    void initialise(SYMI::CTokenRef token);
    void startPolling();
    void stopPolling();
    void releasePoller();
    // Null before `initialise` or without an input.
    UHD::CInputPoller* getPoller() const;

    // The reading through the calibration with the corrections `minCorrection`
    // (271) and `maxCorrection` (272), in signed 64 bits: below the lower end
    // `lo`, else the share of the corrected range, at most `hi`; a negative
    // result or a corrected range that is turned round gives 0.
    static std::int64_t calibrate(std::int64_t reading, std::int64_t lo, std::int64_t hi, std::int64_t minCorrection,
                                  std::int64_t maxCorrection);

    void inputValueChanged(std::int32_t value) override;

    bool hasInput() const { return m_input != nullptr; }
    std::int32_t getLower() const;
    std::int32_t getUpper() const;
    std::int32_t getLastValue() const { return m_lastValue; }

private:
    // A correction of the set "SRC_CALIBRATION_SSU" (the latest broadcast
    // without the set); 0 when it has no value.
    std::int64_t readCorrection(std::int32_t id) const;
    void publishPosition(std::int32_t percent);

    CManualSpeedSensor& m_sensor;
    OMThread* m_thread;
    std::uint32_t m_pollingRateMs{200};
    std::int32_t m_lastValue{0};
    IOPI::IAnalogInput* m_input{nullptr};
    std::unique_ptr<UHD::CAnalogInputPoller> m_poller;
    PARI::CPublicParamSetPacker* m_paramSet{nullptr};
};

}  // namespace MSSOM2
