// The sewing controller: builds and owns the component's parts, connects them to the stitch-pattern processor and runs their life cycle.
#pragma once

#include "SWC/ISewingController.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CReadParamSet.h"

#include <cstdint>
#include <memory>
#include <string>
#include <vector>

// The parts are named here without their headers because this class handles them through pointers
// and smart pointers, for which a bare declaration is enough. Source code that calls into a part
// must include that part's own header, and a change inside a part does not force the users of this
// header to be rebuilt.
class OMThread;

namespace IOPI {
class IDigitalOutput;
}

namespace PARI {
class CPublicParamSetPacker;
}

namespace SWCI {
// The manager appears here as a constructor argument and as a raw pointer member, so the
// declaration is enough, and the manager's header need not include this one back for the two to
// refer to each other.
class ISewingControllerMGR;
}

namespace USPI {
class IUniversalSewingProcessorParameterObserver;
}

namespace SWC {

class ASwcObject;
class CControlInputCB;
class CSewingControllerCB;
class CStateOutputCB;
class CSwcConditionItemStateChangedSender;
class CSwcFunctionChainController;
class CSwcMsgBusClient;
class CSwcMsgParameterChangedQueue;
class CSwcNeedlePositionXObserver;
class CSwcOperations;
class CSwcPartFactory;
class CSwcSewingWorker;
class CSwcVirtualFunctionSteps;
class CSwcErrorHandler;
class ISwcVirtualFunctionKeys;

// Made by the mode changer during the manager's create step, on the
// component's thread; everything it binds binds to that thread. It owns
// every part but the stitch manager and the mode changer; the parts marked
// as such live in the parts list, which deletes them in creation order.
// Operations marked "if present" in the facade skip a missing part; the
// others need theirs.
class CSewingController : public ISewingController,
                          public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                          public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender {
public:
    // `factory` makes the parts (null: the standard parts); it must outlive
    // the controller. A null stitch manager or manager is an assertion.
    CSewingController(const std::string& name, CStitchManager* stitchManager, SWCI::ISewingControllerMGR* manager,
                      OMThread* thread, CSwcPartFactory* factory = nullptr);
    // The body has to be in a source file that sees the full part types. Several members are
    // `std::unique_ptr` to types that are merely declared here, and deleting an incomplete type
    // does not compile, so defaulting the destructor in this header would break every user of the
    // class.
    ~CSewingController() override;
    // A copy would hold the same raw part pointers, so two controllers would delete one list of
    // parts. Declaring the copy operations as deleted also keeps the compiler from generating
    // moves, so the address of a controller stays valid for the parts and callbacks that keep it.
    CSewingController(const CSewingController&) = delete;
    CSewingController& operator=(const CSewingController&) = delete;

    // From here to `overrideSecuringStitchData` the operations implement the facade. `override`
    // ties each signature to its base declaration: changing a parameter type or `const` on one
    // side alone stops the build instead of quietly adding a second, unrelated method.
    void setLmsSensorValue(float value) override;
    void queueParameterChanged(const PARI::CParameterRef& parameter) override;
    void holdUntilPublished(std::int32_t id, PARI::CMsgPARChangeParameter::CHandledNotice notice) override;
    bool registerGenericInOperations(PARI::IParameterSet& parameters) override;
    bool restartAtActualPosition() override;
    bool resetSewingWorker(bool clearTieUpRequest) override;
    void confirmReadyForStart(std::int32_t value) override;
    void setConditionsForZRGMode() override;
    void setConditionsForFreeHandSewingMode() override;
    void setConditionsForServiceBalanceAdjustmentMode() override;
    void setConditionsForSewingMode() override;
    void shutdown() override;
    void deselectCombination() override;
    bool cancelFunctionChains() override;
    void disableNotification() override;
    void stopParameterPublishing() override;
    bool detachInsertSecuringStitchesInSingleMode() override;
    void disableStart() override;
    void disableAxisOutput() override;
    void enableAxisOutput() override;
    void enterSilentMode() override;
    bool leaveZRGFreeHandSewingMode() override;
    void exitSilentMode() override;
    bool initialize() override;
    bool prepareZRGFreeHandSewingMode() override;
    bool prepareZRGSewingMode() override;
    bool leaveSewingMode() override;
    bool prepareSewingMode() override;
    void setConditionsForThreadlessStitchingMode() override;
    bool readConfiguration() override;
    void registerCallbacks() override;
    void registerMainDriveForZRG() override;
    void registerMainDriveForZRGFreeHandSewing() override;
    void registerMainDriveForRegularSewing() override;
    void releaseNeedleToggle() override;
    void revokeSpeedRestriction() override;
    void revokeConditionsForThreadlessStitchingMode() override;
    void setSpeedRestriction(std::int32_t value) override;
    void unregisterCallbacks() override;
    void unregisterMainDrive() override;
    void updateCurrentStitch(std::int32_t index, bool toDistributor) override;
    void updatePresserFootPressure(float value) override;
    void updateThreadTension() override;
    void updateUpperFeedY(float value) override;
    void attachFunctionChainSecuring() override;
    void enableNotification() override;
    void restartParameterPublishing() override;
    void attachInsertSecuringStitchesInSingleMode() override;
    void enableStart() override;
    void enterCombinationMode() override;
    void leaveCombinationMode() override;
    void forceNotification() override;
    void forceProcessTrigger() override;
    SWCI::CSewCombinationStitches* getStitchSnapshot(std::int32_t kind) override;
    bool getCombinationName(std::string& name) override;
    void getActualPatternName(std::string& name) override;
    void getActualSegmentName(std::string& name) override;
    // The size leaves through the reference as whole micrometres, so 2.5 mm would be 2500. The
    // success result travels separately in the return value, which leaves the number free of any
    // reserved value for "no size".
    bool getDragAndDropRegularSize(std::int32_t& micrometres) override;
    bool getElongationProcessDelayTime(std::int32_t& milliseconds) override;
    // The pointer is lent, not handed over: the controller does not own the stitch manager, so
    // neither the caller nor the destructor here deletes it.
    CStitchManager* getStitchManager() override { return m_stitchManager; }
    CSwcCombinationStarter* getCombinationStarter() override { return m_starter; }
    // The configuration is lent as `const`, so callers can read it but not change it through this
    // pointer. The result is null as long as `m_configuration` is empty, and it dangles once the
    // controller replaces or destroys the object.
    const CSwcConfiguration* getConfiguration() override { return m_configuration.get(); }
    CSwcFunctionChainFootControllerBackKick* getFunctionChainFootControllerBackKick() override;
    CSwcFunctionChainSecuring* getFunctionChainSecuring() override;
    // This getter and its neighbours that return a stored part pointer do no check. Those members
    // start as null, so a call made before the part exists returns null and the caller has to test
    // for it.
    CSwcLMSSensorCB* getLmsSensorCB() override { return m_lmsSensorCB; }
    CSwcMainDrive* getMainDrive() override { return m_mainDrive; }
    CSwcStitchSnapShot* getSwcStitchSnapShot() override { return m_snapshot; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return m_processor; }
    // A result of -1 is the state after construction and after `resetScaleXReference`. Test for it
    // before using the value as a scale, since the getter passes it on unchanged.
    float getScaleXReference() override { return m_scaleXReference; }
    bool isNewCombinationLoaded() override { return m_newCombinationLoaded; }
    float getRestrictedRangeXTolerance() override;
    float getRestrictedRangeYTolerance() override;
    void handleBreakCommand(const USPI::RcUspDualLayeredCommandPtr& command, bool fadingOnly) override;
    bool hasFabricFeedX() override;
    bool hasNeedleBarClutch() override;
    bool hasSidewayMotionOrRotation(bool actualPatternOnly) override;
    bool isTripleStitch(bool actualPatternOnly) override;
    bool initCombination(std::int32_t patternIndex) override;
    void publishTieUpStitchesDefault() override;
    bool isCommandSourceReady() override;
    bool isNeedlePositionCorrected() override { return m_needlePositionCorrected; }
    bool areCallbacksRegistered() override { return m_callbacksRegistered; }
    bool isCombinationMode() override { return m_combinationMode; }
    bool isOrientationAngleWithin(double limit) override;
    bool isImmediatelyBeforeStartRegistered() override { return m_immediatelyBeforeStartRegistered; }
    bool isInSewingMode() override;
    bool isLmsActive() override;
    bool isMachineRunning() override;
    bool isConnected() override;
    bool isCombinationTransformed() override;
    bool isCommandGetterActive() override;
    bool isLengthControlModeActive() override;
    bool isSnapShotEnabled() override { return m_snapShotEnabled; }
    bool isStepStitchRatioReached() override;
    bool isTaperingActive() override;
    bool isTieUpStitchesRequested() override;
    bool isUpperFeedActivated() override;
    std::int32_t relayDistributorRequest1() override;
    void setSuitableSewingCoordinates(bool suitable) override;
    void applyOrientationParameter() override;
    void publishElementPointerIndex(std::int32_t mode) override;
    void enterAbsoluteCoordsActive() override;
    std::int32_t relayDistributorRequest2() override;
    void startEditing() override;
    void requestDistributorRefresh() override;
    std::int32_t relayDistributorRequest3() override;
    void notifyImmediatelyBeforeStart(std::int32_t value) override;
    void immediatelyBeforeStartFailed(std::int32_t value) override;
    bool notifyMachineStarted() override;
    bool notifyMachineStopped() override;
    void notifyMaxDifferenceCoords(std::int32_t flags) override;
    void checkMaxDifferenceCoords(double value) override;
    void setTransformationActive(bool active) override;
    std::int32_t getTransformationState(std::int32_t kind) override;
    void changeParameter(const PARI::CParameterRef& parameter) override;
    std::int32_t getWorkerStatus() override;
    void quitEditing() override;
    void setCommandSourcePosition(std::int32_t index) override;
    void changeThreadTension(const PARI::CParameterRef& parameter) override;
    std::int32_t updatePatternHasSidewayMotion(bool hint) override;
    bool publishThreadTension() override;
    void setSecuringStitchMode(const PARI::CParameterRef& parameter) override;
    void selectPatternForAxes(std::int32_t value) override;
    void checkAllowedNeedleBarRange(double coordinate) override;
    void setCoordinatesSuitable(bool suitable) override;
    bool insertSecuringStitches(const PARI::CParameterRef& parameter, std::int32_t a, std::int32_t b) override;
    void insertSecuringStitchesOnThreadCutterStarted() override;
    void overrideSecuringStitchDataForFunctionChainA() override;
    void overrideSecuringStitchDataForFunctionChainB() override;
    void overrideSecuringStitchesForImmediatelyBeforeThreadCutter() override;
    void restoreSecuringStitches() override;
    void prepareForNewCombination() override;
    bool rebuildCommandListAtActualPosition() override;
    void enableZRGInsertSecuringStitches(bool enable) override;
    void registerImmediatelyBeforeStart() override;
    void enableTieUpStitches(bool enable) override;
    void applyTieUpStitchesSetting() override;
    void refreshElementTree() override;
    void refreshStitchSnapShot() override;
    void insertTieUpStitches(bool value) override;
    bool unregisterGenericInOperations(PARI::IParameterSet& parameters) override;
    void activationSucceeded() override;
    void selectElement(std::int32_t index) override;
    void selectPattern(std::int32_t index, bool inserted) override;
    void activationFailed() override;
    // Writes back the member's initial value, -1, so a reset cannot be told from a controller on
    // which no reference was set. Keep this number equal to the initialiser of
    // `m_scaleXReference`.
    void resetScaleXReference() override { m_scaleXReference = -1.0F; }
    void prepareWorkerForMode() override;
    void revokeConditions() override;
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action) override;
    void restartCombination(std::int32_t kind) override;
    bool rewindThroughStitchManager(std::int32_t pattern, std::int32_t segment, std::int32_t action) override;
    void requestParameterChange(const PARI::IParameterSet& parameters) override;
    // The overload is chosen by the argument type: one parameter reference lands here, a whole
    // parameter set in the version above. Both are pure overrides of the facade, so a new kind of
    // request needs a declaration there as well.
    void requestParameterChange(const PARI::CParameterRef& parameter) override;
    // Takes just the id, so the value to publish has to be looked up, whereas
    // `publishParameterNow` is handed the parameter itself.
    void publishParameter(std::int32_t paramId) override;
    void publishParameterNow(const PARI::CParameterRef& parameter) override;
    void updateStitchSnapshot(std::int32_t index, double scale) override;
    bool setZRGInsertSecuringStitchesIsActive(bool active) override;
    // The outcome is written to `ok` because the method returns nothing, so the caller must supply
    // a variable and read it after the call.
    void setHeadFrameButtonMode(std::int32_t mode, bool& ok) override;
    void setNeedlePositionCorrected(bool corrected) override { m_needlePositionCorrected = corrected; }
    void findLengthControlPatterns() override;
    bool requestMaxDifferenceCoordsRecalculation(std::int32_t flags) override;
    void connectNotification(std::int32_t value, bool connect) override;
    void setScaleXReference(float value) override { m_scaleXReference = value; }
    bool setMyWaitForLMS(bool wait) override;
    bool setNeedleBarClutchState(bool state) override;
    void setNewCombinationLoaded(bool loaded) override { m_newCombinationLoaded = loaded; }
    void applyAllowedNeedleBarRange(const PARI::CParameterRef& ranges, bool force) override;
    // Takes both bounds, so the range may lie off centre, for example -2 to 5. The private
    // `applyRestrictedRangeWidth` can express symmetric ranges alone: a width of 9 becomes -4.5 to
    // 4.5.
    void applyRestrictedRangeX(double lower, double upper, bool force) override;
    void setSnapShotEnabled(bool enabled) override { m_snapShotEnabled = enabled; }
    void setThreadTensionStrategy(std::int32_t value) override;
    void setDirectionalSewingThreadTensionStrategy(std::int32_t value) override;
    void setTestPin1(bool value) override;
    void setTestPin2(bool value) override;
    void completeWorkerModeChange() override;
    bool activateVirtualFunction(std::int32_t paramId, bool activate) override;
    void resetFadeAndBreak() override;
    bool updateRestrictedRangeX(bool allow) override;
    void unregisterImmediatelyBeforeStart() override;
    std::int32_t switchToSavedCommandSource() override;
    void selectCommandSource(std::int32_t value) override;
    void valueFromLMSReceived() override;
    void applyParameter(const PARI::CParameterRef& parameter) override;
    bool overrideSecuringStitchData(const PARI::IParameterSet& parameters) override;
    // Returns a reference to the live member, not a snapshot. Later changes by the controller show
    // through it, and it must not be kept beyond the controller's lifetime.
    const PARI::CReadParamSet& getControllerParameters() const { return m_controllerParameters; }

    // Queues `VXK_INSERT_SECURING_STITCHES_IS_ACTIVE` false, then the worker cancels.
    void cancelInsertSecuringStitches(PARI::CParameterRef& parameter);

    // One flag cannot separate the three values of `EMode`; code that has to tell the two
    // regulator modes apart needs more than this answer.
    bool isZrgMode() const { return m_zrgMode; }
    bool isFirstPreparationPending() const { return m_firstPreparationPending; }
    // The method is `const`, yet the object it returns is not: constness covers the controller's
    // own members, not what they point to. Ownership stays with the `unique_ptr`, so callers must
    // not delete the result.
    CSewingControllerCB* getProcessorCallback() const { return m_processorCallback.get(); }
    CSwcMsgParameterChangedQueue* getParameterQueue() const { return m_queue.get(); }
    CSwcConditionItemStateChangedSender* getConditionItemSender() const { return m_conditionSender.get(); }
    CSwcOperations* getOperations() const { return m_operations; }
    CSwcSewingWorker* getSewingWorker() const { return m_worker; }
    CSwcMsgBusClient* getMsgBusClient() const { return m_client; }
    CSwcFunctionChainController* getFunctionChainController() const { return m_functionChains; }
    // Callers cannot add or remove entries through this reference, but they can still call
    // changing methods on the parts. Adding a part may move the vector's storage, so do not hold
    // iterators across code that creates parts.
    const std::vector<ASwcObject*>& getParts() const { return m_parts; }
    // Set while the machine ran into an unsuitable coordinate; the next start vote refreshes the snapshot.
    bool isSnapShotRefreshPending() const { return m_snapShotRefreshPending; }
    CSwcVirtualFunctionSteps* getVirtualFunctionSteps() const { return m_steps.get(); }

private:
    // A scoped enum does not convert to an integer by itself, so these values cannot be passed by
    // mistake to facade methods that take a mode as `std::int32_t`.
    enum class EMode { Regular, Regulator, RegulatorFreeHand };

    // Returns the concrete type so that the caller can store the part in a typed member without a
    // cast, while the parts list sees it as `ASwcObject`. The template is private and has no body
    // here, so its definition must come before its uses in the source file that calls it.
    template <typename Part> Part* addPart(Part* part);
    void takeProcessor();
    void logBanner(const std::string& text) const;
    bool wire();
    IOPI::IDigitalOutput* findTestPin(const std::string& name) const;
    bool prepareMode(EMode mode);
    void activateModeFunctions(EMode mode);
    void doFirstPreparation();
    void applyAxisRanges();
    PARI::CParameterRef processorParameter(std::int32_t paramId) const;
    bool hasProcessorValue(std::int32_t paramId) const;
    // The processor takes a restricted range X of the width centred on 0,
    // unless it holds that range already (only `force` writes it anyway,
    // and also when it holds none).
    void applyRestrictedRangeWidth(double width, bool force);

    // The constructor takes the name by reference; holding a `std::string` here means a temporary
    // passed by the caller may end right after construction.
    std::string m_name;
    OMThread* m_thread;
    // Filled when the constructor receives no factory, and empty when the caller supplies one.
    // Being declared ahead of the other smart pointers, it is destroyed after them, because
    // members go in reverse order of declaration.
    std::unique_ptr<CSwcPartFactory> m_ownFactory;
    // The factory in use, whichever side owns it. Code that makes parts should go through this
    // pointer, since `m_ownFactory` is null when the caller brought a factory.
    CSwcPartFactory* m_factory;
    std::unique_ptr<PARI::CPublicParamSetPacker> m_publicSet;
    // Parameters the function chains hand back to the controller.
    PARI::CReadParamSet m_controllerParameters;
    std::unique_ptr<CSwcConfiguration> m_configuration;
    std::unique_ptr<CSwcErrorHandler> m_errorHandler;
    CSwcCombinationStarter* m_starter{nullptr};
    USPI::IUniversalSewingProcessor* m_processor{nullptr};
    std::unique_ptr<CSewingControllerCB> m_processorCallback;
    CSwcSewingWorker* m_dualLayerWorker{nullptr};
    // This is the pointer `getSewingWorker` returns, not `m_dualLayerWorker`. Switching workers
    // therefore means assigning this member, and since both are raw pointers, an assignment
    // deletes nothing.
    CSwcSewingWorker* m_worker{nullptr};
    CSwcMainDrive* m_mainDriveComposition{nullptr};
    // As with the workers, `getMainDrive` answers from this member and not from
    // `m_mainDriveComposition`. The two can differ, so do not treat one as an alias of the other.
    CSwcMainDrive* m_mainDrive{nullptr};
    std::unique_ptr<CSwcMsgParameterChangedQueue> m_queue;
    std::unique_ptr<CSwcConditionItemStateChangedSender> m_conditionSender;
    CSwcNeedlePositionXObserver* m_needlePositionObserver{nullptr};
    CSwcLMSSensorCB* m_lmsSensorCB{nullptr};
    CStateOutputCB* m_stateOutputCB{nullptr};
    CControlInputCB* m_controlInputCB{nullptr};
    CStitchManager* m_stitchManager{nullptr};
    SWCI::ISewingControllerMGR* m_manager{nullptr};
    std::unique_ptr<ISwcVirtualFunctionKeys> m_keys;
    // Declared after `m_keys`, so it is destroyed first and the keys still exist while the steps
    // are torn down. Keep this order if the members are rearranged.
    std::unique_ptr<CSwcVirtualFunctionSteps> m_steps;
    CSwcFunctionChainController* m_functionChains{nullptr};
    CSwcOperations* m_operations{nullptr};
    CSwcMsgBusClient* m_client{nullptr};
    CSwcStitchSnapShot* m_snapshot{nullptr};
    USPI::IUniversalSewingProcessorParameterObserver* m_controlInputObserver{nullptr};
    USPI::IUniversalSewingProcessorParameterObserver* m_stateOutputObserver{nullptr};
    IOPI::IDigitalOutput* m_testPin1{nullptr};
    IOPI::IDigitalOutput* m_testPin2{nullptr};
    bool m_errorHandlerRegistered{false};
    // This controller made the length-measurement updater, so it deletes it.
    bool m_ownsLmsUpdater{false};
    // The vector holds raw pointers and frees nothing itself, so the deletion has to be done
    // explicitly. As destruction of members starts after the destructor body, parts deleted in
    // that body can still reach the members the body has not released. Append order is creation
    // order and so sets the order of deletion.
    std::vector<ASwcObject*> m_parts;

    // Starts true, unlike most flags here, because a new controller still has its first
    // preparation ahead of it.
    bool m_firstPreparationPending{true};
    bool m_zrgMode{false};
    bool m_snapShotRefreshPending{false};
    bool m_needlePositionCorrected{false};
    bool m_callbacksRegistered{false};
    bool m_combinationMode{false};
    bool m_immediatelyBeforeStartRegistered{false};
    // Snapshots are on from construction; a caller that wants none must switch them off with
    // `setSnapShotEnabled(false)`.
    bool m_snapShotEnabled{true};
    float m_scaleXReference{-1.0F};
    // Reading this through `isNewCombinationLoaded` does not clear it. Two reads in a row give the
    // same answer, and code that has dealt with the new combination has to set it to false
    // explicitly.
    bool m_newCombinationLoaded{false};
};

}  // namespace SWC
