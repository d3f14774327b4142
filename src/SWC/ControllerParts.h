// The parts the sewing controller composes, as far as they are built: the rest stand in with the operations the controller calls, each tracing that it does nothing and answering neutrally (a start or a configuration step succeeds).
#pragma once

#include "SWC/ASwcObject.h"
#include "SWC/CSwcCombinationStarter.h"
#include "SWC/CSwcMsgBusClient.h"

#include "SWCI/CMsgSWCStitchSnapShot.h"

#include "USPI/IUspDualLayeredCommand.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <memory>

class OMThread;

namespace PARI {
class IParameterSet;
}

namespace SWCI {
class CSewCombinationStitches;
}

namespace USPI {
class IUniversalSewingProcessorMGR;
}

namespace VFM {
class CKeyCodeHandler;
class IVirtualFunctionCB;
}  // namespace VFM

namespace SWC {

class CStitchManager;
class CSwcConfiguration;
class CSwcSewingWorkerStitchTrigger;
class CSwcThreadTensionStrategies;
class ISewingController;

// One Info line on "SWC": `operation` followed by "()  base class does nothing".
void traceBaseDoesNothing(const char* operation);

// The eight range values of one logical axis.
struct SSwcAxisRange {
    float minMm{0.0F};
    float maxMm{0.0F};
    float minStepMin{0.0F};
    float minStepMax{0.0F};
    float maxStepMin{0.0F};
    float maxStepMax{0.0F};
    std::int32_t minSteps{0};
    std::int32_t maxSteps{0};
};

// The sewing worker's base: every operation does nothing; the status is 0.
class CSwcSewingWorker : public ASwcObject {
public:
    CSwcSewingWorker(const CSwcConfiguration* configuration, ISewingController* controller);
    virtual bool startWorker();
    virtual bool readConfiguration();
    virtual bool resetSewingWorker(bool clearTieUpRequest);
    virtual std::int32_t getWorkerStatus();
    virtual bool rebuildCommandList();
    virtual void doSwitchAxisOutputOff();
    virtual void doSwitchAxisOutputOn();
    virtual void doEnterSilentMode();
    virtual void doExitSilentMode();
    virtual void doForceProcessTrigger();
    virtual void doRestartActuations();
    virtual bool doPrepareSewingMode();
    virtual bool doPrepareZRGSewingMode();
    virtual bool doPrepareZRGFreeHandSewingMode();
    virtual void doRegisterCB();
    virtual void doUnregisterCB();
    virtual void doUpdateCurrentStitch(std::int32_t index, bool toDistributor);
    virtual void doUpdatePresserFootPressure(float value);
    virtual void doUpdateThreadTension();
    virtual void doUpdateUpperFeedY(float value);
    // False, writing nothing, when the axis does not exist.
    virtual bool getFabricFeedXAxisRange(SSwcAxisRange& range);
    virtual bool getYAxisRange(SSwcAxisRange& range);
    virtual bool getNeedleAxisRange(SSwcAxisRange& range);
    virtual void handleRestartSegment(std::int32_t patternIndex);
    virtual bool hasFabricFeedX();
    virtual bool hasNeedleBarClutch();
    virtual bool isCommandSourceReady();
    virtual bool isCommandGetterActive();
    virtual bool isTieUpStitchesRequested();
    virtual std::int32_t relayDistributorRequest1();
    virtual std::int32_t relayDistributorRequest2();
    virtual std::int32_t relayDistributorRequest3();
    virtual void applyOrientationParameter();
    virtual void setSecuringStitchMode(const PARI::CParameterRef& parameter);
    virtual void applyTieUpStitchesSetting();
    virtual void refreshElementTree();
    virtual void insertSecuringStitchesOnThreadCutterStarted();
    virtual void insertTieUpStitches(bool value);
    virtual void cancelInsertSecuringStitches(PARI::CParameterRef& parameter);
    virtual void prepareWorkerForMode();
    virtual void completeWorkerModeChange();
    virtual void requestDistributorRefresh();
    virtual void setCombinationMode(bool on);
    virtual void setTransformationActive(bool active);
    virtual std::int32_t getTransformationState(std::int32_t kind);
    virtual void changeThreadTension(const PARI::CParameterRef& parameter);
    virtual std::int32_t updatePatternHasSidewayMotion(bool value);
    virtual void selectPatternForAxes(std::int32_t value);
    virtual bool insertSecuringStitches(std::int32_t a, const PARI::CParameterRef& active,
                                        const PARI::CParameterRef& parameter, std::int32_t b);
    virtual void setThreadTensionStrategy(std::int32_t value);
    virtual void setDirectionalSewingThreadTensionStrategy(std::int32_t value);
    virtual void selectCommandSource(std::int32_t value);
    virtual std::int32_t switchToSavedCommandSource();
    virtual bool setZRGInsertSecuringStitchesIsActive(bool active);
    virtual bool setNeedleBarClutchState(bool state);
    virtual bool setMyWaitForLMS(bool wait);
    virtual void valueFromLMSReceived();

protected:
    const CSwcConfiguration* m_configuration;
    ISewingController* m_controller;
};

// The worker the controller creates; its start, configuration and mode
// preparations succeed. It holds the thread-tension strategies: made at the
// start, their stored tables loaded at the first sewing-mode preparation
// (which fails when a table cannot be made), chosen by the strategy values.
class CSwcSewingWorkerDualLayerCoords : public CSwcSewingWorker {
public:
    CSwcSewingWorkerDualLayerCoords(const CSwcConfiguration* configuration, ISewingController* controller);
    ~CSwcSewingWorkerDualLayerCoords() override;
    bool startWorker() override;
    bool readConfiguration() override;
    bool doPrepareSewingMode() override;
    bool doPrepareZRGSewingMode() override;
    bool doPrepareZRGFreeHandSewingMode() override;
    void setThreadTensionStrategy(std::int32_t value) override;
    void setDirectionalSewingThreadTensionStrategy(std::int32_t value) override;
    // The stitch trigger registers for the relative-coordinates window.
    void doRegisterCB() override;
    void doUnregisterCB() override;
    bool rebuildCommandList() override;
    bool resetSewingWorker(bool clearTieUpRequest) override;

    // Null before the start and without a configuration.
    CSwcThreadTensionStrategies* getThreadTensionStrategies() const { return m_threadTension.get(); }
    CSwcSewingWorkerStitchTrigger* getStitchTrigger() const { return m_stitchTrigger.get(); }

private:
    std::unique_ptr<CSwcSewingWorkerStitchTrigger> m_stitchTrigger;
    std::unique_ptr<CSwcThreadTensionStrategies> m_threadTension;
    bool m_threadTensionTablesLoaded{false};
};

// The main-drive strategy's base: a running flag and the start and stop
// notifications passed to the controller; every other operation does nothing.
class CSwcMainDrive : public ASwcObject {
public:
    explicit CSwcMainDrive(ISewingController* controller);
    virtual bool startBehavior();
    virtual void doConfirmReadyForStart(std::int32_t value);
    virtual void doSetConditionsForZRGMode();
    virtual void doSetConditionsForFreeHandSewingMode();
    virtual void doSetConditionsForServiceBalanceAdjustmentMode();
    virtual void doSetConditionsForSewingMode();
    virtual void doSetConditionsForThreadlessStitchingMode();
    virtual void doRevokeConditions();
    virtual void doRevokeConditionsForThreadlessSitchingMode();
    virtual void doRevokeAllRestrictions();
    virtual void doRegisterMainDriveForZRG();
    virtual void doRegisterMainDriveForZRGFreeHandSewing();
    virtual void doRegisterMainDriveForRegularSewing();
    virtual void doUnregisterMainDrive();
    virtual void doReleaseNeedleToggle();
    virtual void doSetSpeedRestriction(std::int32_t value);
    virtual void doRevokeSpeedRestriction();
    virtual void doDisableStart();
    virtual void doEnableStart();
    virtual void doRegisterImmediatelyBeforeStart();
    virtual void doUnregisterImmediatelyBeforeStart();
    virtual void doReleaseStopPositionReached();
    virtual void doReleaseBreakAtPreselected();
    virtual void doReleaseBreakAtTop();
    virtual void doReleaseBreakAtBottom();
    virtual void doReleaseCancelFading();
    virtual void doReleaseStartFading();
    virtual void setSwcZRGStopController();
    virtual void resetFadeAndBreak();

    bool isMachineRunning() const { return m_running; }
    void notifyImmediatelyBeforeStart(std::int32_t value);
    void immediatelyBeforeStartFailed(std::int32_t value);
    void notifyMachineStarted();
    void notifyMachineStopped();

protected:
    ISewingController* m_controller;
    bool m_running{false};
};

class CSwcNeedlePositionXObserver : public ASwcObject {
public:
    explicit CSwcNeedlePositionXObserver(ISewingController* controller) : m_controller(controller) {}

protected:
    ISewingController* m_controller;
};

class CSwcOperations;

class CSwcLMSSensorCB : public ASwcObject {
public:
    CSwcLMSSensorCB(ISewingController* controller, OMThread* thread);
    virtual bool startBehavior();
    virtual void setOperations(CSwcOperations* operations);
    // The value-changed trigger with a count of the sensor.
    virtual void setValue(std::int32_t counts);
    // Truncated thousandths of a millimetre over the length of one count.
    std::int32_t millimetresToCounts(float millimetres) const;

protected:
    ISewingController* m_controller;
    OMThread* m_thread;
    CSwcOperations* m_operations{nullptr};
    // Thousandths of a millimetre per sensor count.
    std::int32_t m_lmsToolResolution{333};
};

// The one length-measurement updater of the component.
class CSwcLMSUpdater {
public:
    explicit CSwcLMSUpdater(OMThread* thread) : m_thread(thread) {}

private:
    OMThread* m_thread;
};

class CSwcFunctionChainSecuring {
public:
    virtual ~CSwcFunctionChainSecuring() = default;
    virtual void cancel();
    virtual bool isIdle();
};

class CSwcFunctionChainFootControllerBackKick {
public:
    virtual ~CSwcFunctionChainFootControllerBackKick() = default;
    virtual void cancel();
};

class CSwcFunctionChainController : public ASwcObject {
public:
    explicit CSwcFunctionChainController(ISewingController* controller);
    virtual bool startChains();
    virtual void setOperations(CSwcOperations* operations);
    virtual bool cancelFunctionChains();
    virtual void notifyMachineStopped();
    virtual void notifyStopPositionReached();
    virtual void relayDistributorRequest1(std::int32_t value);

    CSwcFunctionChainSecuring* getFunctionChainSecuring() { return &m_securing; }
    CSwcFunctionChainFootControllerBackKick* getFunctionChainFootControllerBackKick() { return &m_backKick; }

protected:
    ISewingController* m_controller;
    CSwcOperations* m_operations{nullptr};
    CSwcFunctionChainSecuring m_securing;
    CSwcFunctionChainFootControllerBackKick m_backKick;
};

// An in-operation of the registry: what a virtual function executes.
class CInOperation {
public:
    explicit CInOperation(const char* name) : m_name(name) {}
    virtual ~CInOperation() = default;
    virtual void execute();
    // Answers what the machine start or stop means to the operation.
    virtual bool notifyMachineStarted();
    virtual bool notifyMachineStopped();
    const char* getName() const { return m_name; }

private:
    const char* m_name;
};

// The in-operations bound to the ten virtual functions, by their handlers' names.
enum class ESwcHandlerOperation : std::int32_t {
    ReverseSewingStart,
    ReverseSewingStop,
    BackSteppingPressed,
    BackSteppingReleased,
    SegmentChange,
    PatternTemporaryBreakAtEnd,
    FunctionChainSecuring,
    FunctionChainPatternTemporaryBreakAtEnd,
    ActionTemporaryImmediatelyInsertSecuringStitches,
    FunctionChainFootControllerBackKick,
};
inline constexpr std::int32_t kSwcHandlerCount = 10;

// The operations registry: binds in-operations to change requests and
// out-operations to the processor's control-link events.
class CSwcOperations : public ASwcObject {
public:
    explicit CSwcOperations(ISewingController* controller);
    virtual bool readConfiguration();
    virtual bool registerGenericInOperations(PARI::IParameterSet& parameters);
    virtual bool unregisterGenericInOperations(PARI::IParameterSet& parameters);
    virtual void attachFunctionChainSecuring();
    virtual void attachInsertSecuringStitchesInSingleMode();
    virtual bool detachInsertSecuringStitchesInSingleMode();
    virtual void enableZRGInsertSecuringStitches(bool enable);
    virtual void enableTieUpStitches(bool enable);
    // The control-input and state-output events of the processor's observers.
    virtual void dispatchControlInput(const char* event, std::int32_t paramId);
    virtual void dispatchStateOutput(const char* event, std::int32_t paramId);
    // Null when the registry has none.
    virtual CInOperation* getHandlerOperation(ESwcHandlerOperation which);
    virtual CInOperation* getAllowedNeedleBarRange();
    virtual CInOperation* getTemporaryReverseSewingStop();
    // The reception of change requests and parameter-changed messages of
    // the observed parameters, switched by the message-bus client.
    virtual void enableParameterObservation(bool on);
    // Writes a length-control mode read before a reset of the stitch
    // settings back into the combination; a repeat mode (1, 3, 7) becomes
    // its recording mode (5, 2, 6) after a restart at the current pattern.
    virtual void restoreLengthControlMode(std::int32_t mode);

protected:
    ISewingController* m_controller;

private:
    void traceEvent(const char* event, std::int32_t paramId);

    CInOperation m_handlerOperations[kSwcHandlerCount];
};

// The picture of the loaded combination's stitches for the screens: built
// from the processor's visual snapshot when it is needed after an
// invalidation; an update sends a copy in `CMsgSWCStitchSnapShot` only when
// the picture changed since the last one sent.
class CSwcStitchSnapShot : public ASwcObject, public SWCI::CMsgSWCStitchSnapShot::CMsgSWCStitchSnapShotSender {
public:
    explicit CSwcStitchSnapShot(ISewingController* controller);
    // The current picture (built when invalid); null without a processor.
    virtual SWCI::CSewCombinationStitches* getStitchSnapshot(std::int32_t kind);
    virtual void activationSucceeded();
    virtual void selectPattern(std::int32_t index, bool inserted);
    virtual void selectElement(std::int32_t index);
    virtual void activationFailed();
    // Sends the picture when it changed; `index` below 0: no sewing position.
    virtual void updateStitchSnapshot(std::int32_t index, double scale);
    // Invalidates the picture and sends the new one.
    virtual void update(std::int32_t pattern, std::int32_t segment, std::int32_t action);
    virtual void clear();
    // The next use builds the picture again.
    virtual void invalidate();

protected:
    ISewingController* m_controller;

private:
    bool rebuild();

    SWCI::CSewCombinationStitchesRef m_stitches;
    bool m_valid{false};
    bool m_changed{false};
};

// The key-code handler's registration of virtual-function callbacks.
class ISwcVirtualFunctionKeys {
public:
    virtual ~ISwcVirtualFunctionKeys() = default;
    virtual bool registerVirtualFunctionCB(std::int32_t function, VFM::IVirtualFunctionCB* callback) = 0;
    virtual void unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* callback) = 0;
};

// The controller's own key-code handler, bound to the component's thread.
class CSwcKeyCodeHandler : public ISwcVirtualFunctionKeys {
public:
    explicit CSwcKeyCodeHandler(OMThread* thread);
    ~CSwcKeyCodeHandler() override;
    CSwcKeyCodeHandler(const CSwcKeyCodeHandler&) = delete;
    CSwcKeyCodeHandler& operator=(const CSwcKeyCodeHandler&) = delete;

    bool registerVirtualFunctionCB(std::int32_t function, VFM::IVirtualFunctionCB* callback) override;
    void unregisterVirtualFunctionCB(VFM::IVirtualFunctionCB* callback) override;

private:
    std::unique_ptr<VFM::CKeyCodeHandler> m_handler;
};

// Makes the controller's parts; a test gives its own to watch them.
class CSwcPartFactory {
public:
    virtual ~CSwcPartFactory() = default;
    // The installed processor manager, or null.
    virtual USPI::IUniversalSewingProcessorMGR* getProcessorManager();
    virtual CSwcCombinationStarter* createCombinationStarter(ISewingController* controller, OMThread* thread);
    virtual CSwcSewingWorker* createSewingWorker(const CSwcConfiguration* configuration, ISewingController* controller);
    virtual CSwcMainDrive* createMainDrive(ISewingController* controller);
    virtual CSwcNeedlePositionXObserver* createNeedlePositionObserver(ISewingController* controller);
    virtual CSwcLMSSensorCB* createLmsSensorCB(ISewingController* controller, OMThread* thread);
    virtual CSwcFunctionChainController* createFunctionChainController(ISewingController* controller);
    virtual CSwcOperations* createOperations(ISewingController* controller);
    virtual CSwcMsgBusClient* createMsgBusClient(ISewingController* controller, OMThread* thread);
    virtual CSwcStitchSnapShot* createStitchSnapShot(ISewingController* controller);
    virtual ISwcVirtualFunctionKeys* createKeyCodeHandler(OMThread* thread);
};

}  // namespace SWC
