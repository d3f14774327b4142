// The stitch regulator's main state machine: finds the foot, has it initialised, publishes whether it is installed and serves the sewing requests.
#pragma once

#include "ASL/CASLStates.h"
#include "ASL/CZrgJob.h"
#include "ASL/IModeCB.h"
#include "ASL/IZRGFootCB.h"
#include "ASL/IZRGLinkCB.h"
#include "ASLI/CMsgASLRange.h"
#include "ASLI/CMsgASLSew.h"
#include "ASLI/CMsgASLSewResult.h"
#include "MACI/CMsgMACLockSystemMode.h"
#include "MSGI/CMsgTimer.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "SYMI/CTokenRef.h"
#include "TCSI/CObservableReactive.h"
#include "UICI/CMsgUICMessageBoxShow.h"
#include "MACI/CMsgMACChangeSystemMode.h"
#include "MACI/CMsgMACRequestedSystemModeNotSet.h"
#include "MACI/CMsgMACSystemModeChanged.h"
#include "MACI/CMsgMACUnlockAndChangeToPreviousSystemMode.h"
#include "UICI/CMsgUICMessageBoxResult.h"

#include <array>
#include <atomic>
#include <cstdint>
#include <memory>

class OMThread;

namespace IOPI {
class IUartDevice;
}

namespace ASL {

class CASLParameterHandler;
class CAslConfigurations;
class CCommandRunner;
class CGetChassisNumber;
class CGetMode;
class CGetSensorData;
class CGetProductionDate;
class CGetResolutionX;
class CGetResolutionY;
class CGetSerialNumber;
class CGetServiceInfo;
class CGetVersion;
class CInitZrgFoot;
class CMode;
class CPositionNotification;
class CSewWithZrg;
class CStartApplication;
class CStartMeasurement;
class CStopMeasurement;
class CUartDeviceCB;
class CZRGReader;
class CZRGWriter;
class CZrgCommand;
class CZrgVersions;
class CGetLed;
class CGetXYData;
class CSetLed;
class CTestZrgSensor;
class CUpdateTable;
class CCommand;
class CDownload;
class CFillBuffer;
class CGetPageSize;
class CPageWrite;
class CReadProgrammMemory;
class CSetAddress;
class CStartBootloaderMode;

// Made on the stitch regulator's thread (its receivers bind to it) by the
// manager's create step; it makes and owns every other object of the
// regulator but the mode machine. The manager's calls only set the shared
// flags and post events; everything else runs on the regulator's thread.
// Every exchange with the foot is a job on the job runner whose outcome
// comes back through `IZRGFootCB`.
// The reactive base comes first: the framework frees the object through it.
class CASL final
    : public TCSI::CObservableReactive,
      public IZRGFootCB,
      public IZRGLineCB,
      public IModeCB,
      public ASLI::CMsgASLSew::CMsgASLSewReceiver,
      public ASLI::CMsgASLSewResult::CMsgASLSewResultSender,
      public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
      public MSGI::CMsgTimer::CMsgTimerReceiver,
      public ASLI::CMsgASLRange::CMsgASLRangeSender,
      public UICI::CMsgUICMessageBoxShow::CMsgUICMessageBoxShowSender,
      public MACI::CMsgMACLockSystemMode::CMsgMACLockSystemModeSender,
      public MACI::CMsgMACChangeSystemMode::CMsgMACChangeSystemModeSender,
      public MACI::CMsgMACUnlockAndChangeToPreviousSystemMode::CMsgMACUnlockAndChangeToPreviousSystemModeSender,
      public MACI::CMsgMACSystemModeChanged::CMsgMACSystemModeChangedReceiver,
      public MACI::CMsgMACRequestedSystemModeNotSet::CMsgMACRequestedSystemModeNotSetReceiver,
      public UICI::CMsgUICMessageBoxResult::CMsgUICMessageBoxResultReceiver {
public:
    static constexpr std::int32_t kFootInstalledId = 248;
    static constexpr std::uint32_t kAvailabilityPollMs = 1000;
    static constexpr std::uint32_t kApplicationPollMs = 200;
    static constexpr float kDefaultStitchLengthResolution = 0.9F;

    // Asserts when `thread` is null or the framework's main thread.
    CASL(CMode& mode, OMThread* thread);
    ~CASL() override;

    // Life-cycle steps of the manager.
    bool doResolveRelations();
    // A point of our own (tests); otherwise "uartZrg" of the I/O point manager.
    bool doResolveRelations(IOPI::IUartDevice& uart);
    bool doReadConfiguration();
    void doInitialize(SYMI::CTokenRef token);
    void doCalibrate(SYMI::CTokenRef token);
    void doStart();
    void prepareModeChange(SYMI::CTokenRef token);
    void prepareTermination(SYMI::CTokenRef token);

    // Run-mode entries of the manager.
    void requestCalibration();
    void stopRegulator();
    void stopPollTimer();
    void enterStitchRegulatorMode(SYMI::CTokenRef token);
    void testZrgSensor(SYMI::CTokenRef token);
    void setRunMode(std::int32_t runMode) { m_runMode = runMode; }
    void setServiceFlag(bool on) { m_serviceFlag = on; }
    void setRegulatedSewingFlag(bool on) { m_regulatedSewingFlag = on; }
    void setAutoUpdateFlag(bool on) { m_autoUpdateFlag = on; }

    // From the parameter handler: a production-test command.
    void startZrgTest();

    // IZRGFootCB: each posts the matching event (a page size is an assertion).
    void applicationStarted() override;
    void commandDone() override;
    void commandFailed() override;
    void commandTimeout() override;
    void downloadIsNecessary() override;
    void fabricNotMoved() override {}
    void ledIsOn(bool /*on*/) override {}
    void modeIs(char mode) override;
    // IZRGLineCB: posts `evASLTimeElapsed`, a poll at once.
    void footLineChanged() override;
    void pageSizeIs(std::uint8_t size) override;
    void resolutionIs(float /*resolution*/) override {}
    void xyDataIs(std::int32_t /*x*/, std::int32_t /*y*/) override {}

    // IModeCB.
    void modeChanging() override {}
    void stitchRegulatorMode() override;
    void testZrgSensorMode() override;

    void onMsgASLSew(const ASLI::CMsgASLSew& message) override;
    void onTimer(const MSGI::CMsgTimer& message) override;

    // The update mode's answers: the mode controller's and the update-failed or remove-foot box's.
    void onMsgMACSystemModeChanged(const MACI::CMsgMACSystemModeChanged& message) override;
    void onMsgMACRequestedSystemModeNotSet(const MACI::CMsgMACRequestedSystemModeNotSet& message) override;
    void onMsgUICMessageBoxResult(const UICI::CMsgUICMessageBoxResult& message) override;
    static constexpr std::int32_t kSubModeUpdate = 120;

    std::int32_t getRunMode() const { return m_runMode; }
    bool getServiceFlag() const { return m_serviceFlag; }
    bool getRegulatedSewingFlag() const { return m_regulatedSewingFlag; }
    bool getAutoUpdateFlag() const { return m_autoUpdateFlag; }
    bool isCalibrationRequested() const { return m_calibrationRequested; }
    bool isFootAvailable() const { return m_footAvailable; }
    const CAslConfigurations& getConfiguration() const { return *m_configuration; }
    CZrgVersions& getVersions() { return *m_versions; }
    CInitZrgFoot& getInitZrgFoot() { return *m_initZrgFoot; }
    CSewWithZrg& getSewWithZrg() { return *m_sewWithZrg; }
    CGetSensorData& getSensorData() { return *m_sensorData; }
    CUpdateTable& getUpdateTable() { return *m_updateTable; }

    const char* getReactiveName() const override { return "CASL"; }

private:
    friend class CASL_waitStart;
    friend class CASL_working;
    friend class CASL_checkAvailability;
    friend class CASL_applicationIsNotStarted;
    friend class CASL_applicationIsStarted_idle;
    friend class CASL_checkingAvailability;
    friend class CASL_zrgSewingRequested;
    friend class CASL_initializing;
    friend class CASL_sewingWithZrg;
    friend class CASL_running;
    friend class CASL_testingZRGSensor;
    friend class CASL_testingZRGSensor_running;
    friend class CASL_terminationPrepared;
    friend class CASL_UpdatMode;
    friend class CASL_state_188;
    friend class CASL_state_187;
    friend class CASL_UpdatMode_init;
    friend class CASL_UpdatMode_idle;
    friend class CASL_downloadingUpdateZRGSoftware;
    friend class CASL_checkAction;
    friend class CASL_startMode;

    void post(OMEvent* event, int assertionId);
    // Default entries: the state given runs its default actions when it is entered next.
    void markDefaultEntry(OMState& state) { m_defaultEntry = &state; }
    bool takeDefaultEntry(const OMState& state);

    void bringUpUart();
    void pollFootMode();
    // The foot's line says that no foot is connected: it is not polled, and
    // one that goes is found missing at once.
    bool isFootAbsent() const;
    void unlockUart();
    void closeUart();
    void startPollTimer(std::uint32_t ms);
    void queueJob(CZrgCommand& job);
    void queueInitialisation();
    void queueServiceInfo();
    void setFootAvailable(bool available);
    void publishFootInstalled(bool installed);
    void sendRange();
    void showCheckFootMessage();
    void sendSewResult();
    void startSewing(std::int32_t enableSwitchOff);
    void startRegulatedSewing();
    void stopSewingWithZrg();
    void startSensorTest(const SYMI::CTokenRef& token);
    void stopTestZrgSensor(const SYMI::CTokenRef& token);
    void finishSewing();
    void terminateCollaborators(const SYMI::CTokenRef& token);
    void registerWindows();
    void unregisterWindows();
    void requestUpdateMode();
    void returnFromUpdateMode();
    void queueDownload();
    void showRemoveFootMessage();
    void showUpdateFailedMessage();

    CMode& m_mode;
    OMState* m_defaultEntry{nullptr};

    // Written by the manager's steps, read by the states.
    std::atomic<std::int32_t> m_runMode{0};
    std::atomic<bool> m_serviceFlag{false};
    std::atomic<bool> m_regulatedSewingFlag{false};
    std::atomic<bool> m_autoUpdateFlag{false};
    std::atomic<bool> m_calibrationRequested{false};

    bool m_footAvailable{false};
    // The first `setFootAvailable` publishes whatever it is told.
    bool m_availabilityPublished{false};
    bool m_startedInRegulatorMode{false};
    bool m_systemModeLocked{false};
    bool m_updateModeRequested{false};
    bool m_updateAllowed{true};
    bool m_modeChangePending{false};
    // A refused update request is asked once more after the mode change that was going on.
    bool m_updateRequestRetried{false};
    bool m_retryUpdateRequest{false};
    std::uint32_t m_messageBoxId{0};
    // The mode poll holds the UART point's claim until a time-out gives it back.
    bool m_uartClaimed{false};
    std::uint32_t m_sewRequestId{0};
    IOPI::IUartDevice* m_uart{nullptr};

    std::unique_ptr<CCommandRunner> m_jobRunner;
    std::unique_ptr<CCommandRunner> m_commandRunner;
    std::unique_ptr<CAslConfigurations> m_configuration;
    std::unique_ptr<CASLParameterHandler> m_parameters;
    std::unique_ptr<CZrgVersions> m_versions;
    std::unique_ptr<CZRGReader> m_reader;
    std::unique_ptr<CZRGWriter> m_writer;
    std::unique_ptr<CUartDeviceCB> m_uartCallback;
    std::unique_ptr<CGetMode> m_getMode;
    std::unique_ptr<CStartApplication> m_startApplication;
    std::unique_ptr<CGetVersion> m_getVersion;
    std::unique_ptr<CGetResolutionX> m_resolutionX;
    std::unique_ptr<CGetResolutionY> m_resolutionY;
    std::unique_ptr<CGetSerialNumber> m_serialNumber;
    std::unique_ptr<CGetProductionDate> m_productionDate;
    std::unique_ptr<CGetChassisNumber> m_chassisNumber;
    std::unique_ptr<CStopMeasurement> m_stopMeasurement;
    // Regulated sewing: the regulation is the position notifications' client.
    std::unique_ptr<CStartMeasurement> m_startMeasurement;
    std::unique_ptr<CGetSensorData> m_sensorData;
    std::array<std::unique_ptr<CPositionNotification>, 3> m_positions;
    std::unique_ptr<CInitZrgFoot> m_initZrgFoot;
    std::unique_ptr<CGetServiceInfo> m_serviceInfo;
    std::unique_ptr<CSewWithZrg> m_sewWithZrg;
    std::unique_ptr<CGetLed> m_getLed;
    std::unique_ptr<CSetLed> m_setLed;
    std::unique_ptr<CGetXYData> m_getXYData;
    std::unique_ptr<CTestZrgSensor> m_testZrgSensor;
    std::unique_ptr<CUpdateTable> m_updateTable;
    std::unique_ptr<CCommand> m_command;
    std::unique_ptr<CFillBuffer> m_fillBuffer;
    std::unique_ptr<CGetPageSize> m_getPageSize;
    std::unique_ptr<CPageWrite> m_pageWrite;
    std::unique_ptr<CReadProgrammMemory> m_readMemory;
    std::unique_ptr<CSetAddress> m_setAddress;
    std::unique_ptr<CStartBootloaderMode> m_startBootloader;
    std::unique_ptr<CDownload> m_download;

    CASL_waitStart m_waitStart;
    CASL_working m_working;
    CASL_checkAvailability m_checkAvailability;
    CASL_applicationIsNotStarted m_applicationIsNotStarted;
    CASL_plain m_applicationIsStarted;
    CASL_applicationIsStarted_idle m_applicationIsStartedIdle;
    CASL_checkingAvailability m_checkingAvailability;
    CASL_zrgSewingRequested m_zrgSewingRequested;
    CJunctionState m_startSensorTest;
    CJunctionState m_startSewing;
    CJunctionState m_startRequestedSewing;
    CJunctionState m_checkModeOther;
    CJunctionState m_checkFailed;
    CJunctionState m_checkTimeout;
    CJunctionState m_requestedModeOther;
    CJunctionState m_requestedFailed;
    CJunctionState m_requestedTimeout;
    CASL_initializing m_initializing;
    CASL_plain m_gettingInfo;
    CASL_sewingWithZrg m_sewingWithZrg;
    CASL_running m_running;
    CASL_plain m_stopping;
    CASL_testingZRGSensor m_testingZRGSensor;
    CASL_testingZRGSensor_running m_testingZRGSensorRunning;
    CASL_plain m_testingZRGSensorStopping;
    CASL_UpdatMode m_updatMode;
    CASL_state_188 m_state188;
    CASL_state_187 m_state187;
    CASL_UpdatMode_init m_updateInit;
    CASL_UpdatMode_idle m_updateIdle;
    CASL_downloadingUpdateZRGSoftware m_downloadingUpdate;
    CASL_checkAction m_checkAction;
    CASL_startMode m_startMode;
    CASL_startMode m_startMode2;
    CASL_terminationPrepared m_terminationPrepared;
};

}  // namespace ASL
