// Tests the foot's movement sensor: switches its LED on, reads the increments again and again, turns and sums them and publishes position and direction.
#pragma once

#include "ASL/CRegulatorConfigHolders.h"
#include "ASL/CTestZrgSensorStates.h"
#include "ASL/CZrgJob.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SRCI/CMsgSRCTestResponse.h"

#include <atomic>
#include <cstdint>
#include <optional>

class OMThread;

namespace ASL {

class CAslConfigurations;
class CGetLed;
class CGetXYData;
class CSetLed;
class CZrgVersions;

// A job that stays in its idle state when the job runner executes it: the
// production-test command's `doStart` switches the LED on (at most five
// SetLed until GetLed reports it on) and then asks for XY data every poll
// interval; `doStopTestZrgSensor` lets the running request finish, switches
// the LED off likewise and only then reports the job done. A failed or
// timed-out request reports the job failed and leaves the LED as it is.
// Positions go out as parameters 245 and 246 (rounded halves away from
// zero), the direction as 247, each only when it changed, and only while
// publishing is enabled.
class CTestZrgSensor final : public CZrgJob,
                             public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                             public SRCI::CMsgSRCTestResponse::CMsgSRCTestResponseSender {
public:
    static constexpr std::int32_t kXPositionId = 245;
    static constexpr std::int32_t kYPositionId = 246;
    static constexpr std::int32_t kDirectionId = 247;
    static constexpr std::uint32_t kAttemptLimit = 5;
    // A shorter poll interval (a 0 from the configuration) would ask the foot without pause.
    static constexpr std::uint32_t kMinPollIntervalMs = 10;
    static constexpr double kTwoPi = 6.283185307;
    static constexpr double kSumLimit = 10000.0;
    static constexpr double kDirectionResolution = 1e-13;

    // Asserts when `thread` is null or the framework's main thread.
    CTestZrgSensor(OMThread* thread, CZRGReader& reader, CZRGWriter& writer);
    ~CTestZrgSensor() override;

    // Set once by the owner before the behaviour starts (not owned).
    void setGetXYData(CGetXYData* getXYData) { m_getXYData = getXYData; }
    void setSetLed(CSetLed* setLed) { m_setLed = setLed; }
    void setGetLed(CGetLed* getLed) { m_getLed = getLed; }
    void setVersions(const CZrgVersions* versions) { m_versions = versions; }
    // Each start takes the poll interval and the angle from the configuration
    // (when one is set), so a configuration read after the wiring counts.
    void setConfigurations(const CAslConfigurations* configuration) { m_configuration = configuration; }
    // The values used until a start takes those of the configuration.
    void setSettings(const CTestZrgSensorConfig::SValues& settings);

    // Only the owner's life-cycle steps call it; the flag is read on the test's thread.
    void setPublishResults(bool enabled) { m_publishResults = enabled; }

    // Stores client and executor; the test waits in idle for `doStart`.
    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;
    // Sets the reset request and posts `evASLDoStart`.
    void doStart();
    // Posts `evASLDoStopTestZrgSensor`; the token is released once it was handled.
    void doStopTestZrgSensor(SYMI::CTokenRef token);

    void ledIsOn(bool on) override;
    void xyDataIs(std::int32_t x, std::int32_t y) override;

    // One XY reply: the turned, scaled and summed movement and its direction.
    void calculateResult(std::int32_t x, std::int32_t y);
    // Sends what changed since the last published values (see the class comment).
    void publishResults();

    double getXSum() const { return m_xSum; }
    double getYSum() const { return m_ySum; }
    double getBeta() const { return m_beta; }
    bool isResetRequested() const { return m_resetRequested; }
    std::uint32_t getPollInterval() const;

private:
    friend class CTestZrgSensor_testZrgSensorIdle;
    friend class CTestZrgSensor_sendingCommandFailed;
    friend class CTestZrgSensor_switchingLedOn;
    friend class CTestZrgSensor_settingLed;
    friend class CTestZrgSensor_settingLed_running;
    friend class CTestZrgSensor_settingLed_stopping;
    friend class CTestZrgSensor_checkingLedOn;
    friend class CTestZrgSensor_checkingLedOn_running;
    friend class CTestZrgSensor_checkingLedOn_stopping;
    friend class CTestZrgSensor_testRunning;
    friend class CTestZrgSensor_gettingXYData;
    friend class CTestZrgSensor_waiting;
    friend class CTestZrgSensor_waitForCmdExecution;
    friend class CTestZrgSensor_resettingLed;
    friend class CTestZrgSensor_checkingLedOff;
    friend class CTestZrgSensor_working;

    void takeSettings();
    void switchLedOn();
    void switchLedOff();
    void switchLed(bool on);
    // Before a switch-off: a new count of attempts, then the first SetLed.
    void startSwitchingOff();
    void getXYData();
    void checkLed();
    // The default entry of testRunning: everything cleared, one test response, the first request.
    void startMeasuring();
    void sendCommandDone();
    void sendCommandFailed();
    void sendPosition(std::int32_t id, std::int32_t value);
    void sendDirection(double beta);

    const CAslConfigurations* m_configuration{nullptr};
    const CZrgVersions* m_versions{nullptr};
    CGetXYData* m_getXYData{nullptr};
    CSetLed* m_setLed{nullptr};
    CGetLed* m_getLed{nullptr};

    CTestZrgSensorConfig::SValues m_settings;
    double m_xSum{0.0};
    double m_ySum{0.0};
    double m_beta{0.0};
    std::atomic<bool> m_publishResults{false};
    bool m_resetRequested{false};
    std::uint32_t m_attempts{0};
    std::optional<std::int32_t> m_lastX;
    std::optional<std::int32_t> m_lastY;
    std::optional<double> m_lastDirection;

    CTestZrgSensor_working m_working;
    CTestZrgSensor_testZrgSensorIdle m_testZrgSensorIdle;
    OMState m_idle;
    CTestZrgSensor_sendingCommandFailed m_sendingCommandFailed;
    CTestZrgSensor_switchingLedOn m_switchingLedOn;
    CTestZrgSensor_settingLed m_settingLed;
    CTestZrgSensor_settingLed_running m_settingLedRunning;
    CTestZrgSensor_settingLed_stopping m_settingLedStopping;
    CTestZrgSensor_checkingLedOn m_checkingLedOn;
    CTestZrgSensor_checkingLedOn_running m_checkingLedOnRunning;
    CTestZrgSensor_checkingLedOn_stopping m_checkingLedOnStopping;
    CJunctionState m_ledOn;
    CJunctionState m_stopped1;
    CJunctionState m_stopped2;
    CJunctionState m_ledFailed1;
    CJunctionState m_ledFailed2;
    CJunctionState m_ledFailed3;
    CJunctionState m_ledFailed4;
    CTestZrgSensor_testRunning m_testRunning;
    CTestZrgSensor_gettingXYData m_gettingXYData;
    CTestZrgSensor_waiting m_waiting;
    CTestZrgSensor_waitForCmdExecution m_waitForCmdExecution;
    CJunctionState m_runStopped1;
    CJunctionState m_runStopped2;
    CJunctionState m_runFailed1;
    CJunctionState m_runFailed2;
    CJunctionState m_runFailed3;
    CJunctionState m_runFailed4;
    CJunctionState m_runFailed5;
    CJunctionState m_runFailed6;
    CTestZrgSensor_traced m_switchingLedOff;
    CTestZrgSensor_resettingLed m_resettingLed;
    CTestZrgSensor_checkingLedOff m_checkingLedOff;
    CJunctionState m_ledOff;
    CJunctionState m_ledOffFailed1;
    CJunctionState m_ledOffFailed2;
    CJunctionState m_ledOffFailed3;
    CJunctionState m_ledOffFailed4;
    CTerminationPreparedState m_terminationPrepared;
};

}  // namespace ASL
