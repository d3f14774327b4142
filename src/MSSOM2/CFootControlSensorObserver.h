// The foot-control observer: polls the pedal, sorts each reading into rest, heel, forward or undefined, scales forward travel and publishes the pedal's position.
#pragma once

#include "MSSOM2/CManualSpeedSensor.h"
#include "MSSOM2/CUSSGateStates.h"
#include "UHDI/IInputPollerCB.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SERI/IComplexType.h"
#include "SYMI/CTokenRef.h"
#include "USSI/CMsgUSSState.h"
#include "oxf/OMReactive.h"

#include <cstdint>
#include <memory>
#include <optional>

class OMThread;

namespace IOPI {
class IAnalogInput;
}

namespace UHD {
class CAnalogInputPoller;
class CInputPoller;
}  // namespace UHD

namespace MSSOM2 {

// Configuration "MSS_FootControlSensorObserver" (object 1): Range0Inactive,
// Range1Undefined, Range2Backward, Range3Undefined, Range4ForwardMin,
// Range5ForwardPercentage, FilterCount. A changed reading raises a release
// (range 0) or a press (any other range); a press waits while the safety
// clock is off. Every report hands the sensor the last value and range.
class CManualSpeedSensor::CFootControlSensorObserver
    : public OMReactive,
      public UHDI::IInputPollerCB,
      public SERI::IComplexType,
      public USSI::CMsgUSSState::CMsgUSSStateReceiver,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender {
public:
    static constexpr const char* kClassName = "MSS_FootControlSensorObserver";

    // The ranges of the pedal's readings, in counts of its input.
    struct SRanges {
        std::uint32_t inactive{5};
        std::uint32_t undefined1{40};
        std::uint32_t backward{55};
        std::uint32_t undefined3{80};
        std::uint32_t forwardMin{105};
        std::uint32_t forwardPercentage{175};
        std::uint16_t filterCount{5};
    };

    // What a reading means: its range, its value and the position to
    // publish as parameter 141 (none for undefined readings).
    struct SReading {
        std::int32_t range{kRangeUndefined};
        std::int32_t value{0};
        std::optional<std::int32_t> position;
    };

    CFootControlSensorObserver(CManualSpeedSensor& sensor, OMThread* thread);
    ~CFootControlSensorObserver() override;

    const char* getReactiveName() const override { return "CFootControlSensorObserver"; }
    const char* getClassName() const override { return kClassName; }
    void describe(SERI::ISerContext& context) override;
    std::uint16_t getObjectId() const override { return m_objectId; }
    void setObjectId(std::uint16_t objectId) override { m_objectId = objectId; }

    // Loads the configuration; refused ranges are one Error line and the
    // defaults stay. False when nothing usable was read.
    bool readConfiguration();
    // The ranges are ordered, Range5ForwardPercentage lies above
    // Range4ForwardMin and FilterCount is 1 to 10.
    static bool areValid(const SRanges& ranges);
    void setInput(IOPI::IAnalogInput* input) { m_input = input; }
    IOPI::IAnalogInput* getInput() const { return m_input; }
    void setPollingRate(std::uint32_t ms) { m_pollingRateMs = ms; }
    // Opens the input and makes the poller; starts the behaviour. Without an
    // input nothing is polled (the sensor reported the missing point).
    void initialise(SYMI::CTokenRef token);
    void startPolling();
    void stopPolling();
    // Ends the poller's behaviour at once (before the observer goes).
    void releasePoller();
    // Null before `initialise` or without an input.
    UHD::CInputPoller* getPoller() const;

    // The classification of a reading with the input's limits `lo` and `hi`.
    static SReading classify(const SRanges& ranges, std::int64_t reading, std::int64_t lo, std::int64_t hi);

    void inputValueChanged(std::int32_t value) override;
    void onMsgUSSState(const USSI::CMsgUSSState& message) override;

    // The gate's reports: both hand the sensor the last value and range.
    void reportPress() { report(); }
    void reportRelease() { report(); }

    const SRanges& getRanges() const { return m_ranges; }
    void setRanges(const SRanges& ranges) { m_ranges = ranges; }
    std::int32_t getLastRange() const { return m_lastRange; }
    void setLastRange(std::int32_t range) { m_lastRange = range; }
    std::int32_t getLastValue() const { return m_lastValue; }
    bool isWaitingForUSS() const { return m_gate.isWaiting(); }

private:
    void report();
    void take(EGateEventId id, const char* name);
    void publishPosition(std::int32_t position);

    CManualSpeedSensor& m_sensor;
    std::uint16_t m_objectId{1};
    SRanges m_ranges;
    std::int32_t m_lastRange{kRangeUndefined};
    std::int32_t m_lastValue{0};
    std::uint32_t m_pollingRateMs{200};
    IOPI::IAnalogInput* m_input{nullptr};
    std::unique_ptr<UHD::CAnalogInputPoller> m_poller;
    CUSSGate<CFootControlSensorObserver> m_gate;
};

}  // namespace MSSOM2
