// One regulated free-hand sewing run: the first stitches, the regulated phase, the switch-off after a still fabric, securing stitches and the stop.
#pragma once

#include "ASL/CSewWithZrgStates.h"
#include "ASL/CZrgJob.h"
#include "ASL/IRegulatorParameterUsers.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARChangeParameter.h"
#include "UMSI/CMsgUMSMoveToWindow.h"
#include "UMSI/CMsgUMSResult.h"

#include <cstdint>
#include <string>

class OMThread;

namespace ASL {

class CAslConfigurations;
class CGetSensorData;
class CStartMeasurement;
class CStopMeasurement;

// A job on the owner's job runner; inside, the client of StartMeasurement,
// StopMeasurement and the regulation on the command runner. It follows the
// main drive through the results of its own moves only (the regulation's
// speed commands are not its business). Everything runs on the regulator's
// thread; each callback only posts an event.
class CSewWithZrg final : public CZrgJob,
                          public IRegulatedSewingParameters,
                          public UMSI::CMsgUMSMoveToWindow::CMsgUMSMoveToWindowSender,
                          public UMSI::CMsgUMSResult::CMsgUMSResultReceiver,
                          public MSGI::CMsgTimer::CMsgTimerReceiver,
                          public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    static constexpr std::int32_t kNeedleStopIsUpId = 260;
    static constexpr std::int32_t kInsertSecuringStitchesId = 292;
    static constexpr std::uint32_t kSlowSpeed = 100;

    // Asserts when `thread` is null or the framework's main thread.
    CSewWithZrg(OMThread* thread, CZRGReader& reader, CZRGWriter& writer);
    ~CSewWithZrg() override;

    // Wiring by the owner, once (with `setCommandRunner`).
    void setGetSensorData(CGetSensorData* sensorData) { m_sensorData = sensorData; }
    void setStartMeasurement(CStartMeasurement* command) { m_startMeasurement = command; }
    void setStopMeasurement(CStopMeasurement* command) { m_stopMeasurement = command; }
    // The settings "ASL_CSewWithZrg" are read from it at each use (null: defaults).
    void setConfiguration(const CAslConfigurations* configuration) { m_configuration = configuration; }

    // Starts a run: the job runner's entry.
    void execute(IZRGFootCB* client, IZrgCommandExecutor* executor) override;
    void stopSewing();
    void stopSewingNeedleUp();

    // IRegulatedSewingParameters.
    void setShotModeEnabled(bool enabled) override { m_shotModeEnabled = enabled; }
    bool isShotModeEnabled() const override { return m_shotModeEnabled; }
    void setInsertSecuringStitches(bool insert) override;

    void fabricNotMoved() override;
    // It never reads itself; the base's answers to its own reads.
    void dataReceived() override;
    void readTimeout() override;

    void onMsgUMSResult(const UMSI::CMsgUMSResult& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    std::uint32_t getRemainingSecuringStitches() const { return m_remainingSecuringStitches; }
    bool isMainDriveBlocked() const { return m_mainDriveBlocked; }
    std::uint8_t getOutcome() const { return m_outcome; }

private:
    friend class CSewWithZrg_working;
    friend class CSewWithZrg_zrgSewingIdle;
    friend class CSewWithZrg_sewingStartStitches;
    friend class CSewWithZrg_sewingStartStitch_stopping;
    friend class CSewWithZrg_zrgSewing;
    friend class CSewWithZrg_startingMeasurement;
    friend class CSewWithZrg_sewingActive;
    friend class CSewWithZrg_sewingPassive;
    friend class CSewWithZrg_stopping;
    friend class CSewWithZrg_zrgStoppingSewing;
    friend class CSewWithZrg_sewingSecuringStitches;
    friend class CSewWithZrg_positioningNeedle;
    friend class CSewWithZrg_waitingForStopMeasurementExecution;
    friend class CSewWithZrg_disablingSecurityCircuit;
    friend class CSewWithZrg_ZRGSewingCancelled;

    std::uint32_t switchOffTimeMs() const;
    std::uint32_t numberOfSecuringStitches() const;
    std::uint32_t securingStitchSpeed() const;

    // The main-drive commands; each keeps the number of the move.
    void move(const std::string& window, bool softStop, std::uint32_t rotations, std::uint32_t speed);
    void sendSingleStitch();
    void sendEndlessRun();
    void sendSwitchOffStop();
    void sendBigWindow();

    void positionNeedle();
    bool checkRemainingSecuringStitches();
    void resetSecuringStitches();
    void stopMeasurement();
    void requestSensorData();
    void requestStartMeasurement();
    void enableRegulation();
    void disableRegulation();
    void reportSewingDone();
    void reportSewingEnd();
    // The first sub-state of the stop phase (a securing stitch may be sent).
    OMState& chooseStoppingStart();
    void startSwitchOffTimer();
    void postSelf(OMEvent* event);

    CGetSensorData* m_sensorData{nullptr};
    CStartMeasurement* m_startMeasurement{nullptr};
    CStopMeasurement* m_stopMeasurement{nullptr};
    const CAslConfigurations* m_configuration{nullptr};

    bool m_mainDriveBlocked{false};
    bool m_needleStopsDown{true};
    bool m_stopAtTop{false};
    bool m_shotModeEnabled{false};
    std::uint32_t m_remainingSecuringStitches{0};
    // 0 not yet, 1 done, 2 failed, 3 time-out.
    std::uint8_t m_outcome{0};
    // The number of the latest move this machine commanded (0: none).
    std::uint32_t m_lastMoveId{0};

    CSewWithZrg_working m_working;
    CSewWithZrg_plain m_sewingStartStitch;
    CSewWithZrg_zrgSewingIdle m_zrgSewingIdle;
    CSewWithZrg_sewingStartStitches m_sewingStartStitches;
    CSewWithZrg_sewingStartStitch_stopping m_sewingStartStitchStopping;
    CJunctionState m_startStitchDone;
    CJunctionState m_startStitchesDone;
    CSewWithZrg_zrgSewing m_zrgSewing;
    CSewWithZrg_startingMeasurement m_startingMeasurement;
    CSewWithZrg_sewingActive m_sewingActive;
    CSewWithZrg_sewingPassive m_sewingPassive;
    CSewWithZrg_stopping m_stopping;
    CJunctionState m_passiveBlocked;
    CJunctionState m_startingBlocked;
    CJunctionState m_activeBlocked;
    CJunctionState m_stoppingBlocked;
    CJunctionState m_stoppingPositioned;
    CSewWithZrg_zrgStoppingSewing m_zrgStoppingSewing;
    CSewWithZrg_sewingSecuringStitches m_sewingSecuringStitches;
    CSewWithZrg_positioningNeedle m_positioningNeedle;
    CSewWithZrg_waitingForStopMeasurementExecution m_waitingForStopMeasurementExecution;
    CSewWithZrg_disablingSecurityCircuit m_disablingSecurityCircuit;
    CJunctionState m_stopped;
    CSewWithZrg_ZRGSewingCancelled m_zrgSewingCancelled;
    CTerminationPreparedState m_terminationPrepared;
};

}  // namespace ASL
