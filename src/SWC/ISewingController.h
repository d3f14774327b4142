// The facade through which every part of the sewing controller reaches the controller.
#pragma once

#include "USPI/IUspDualLayeredCommand.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CParameter.h"

#include <cstdint>
#include <string>

namespace PARI {
// A forward declaration is enough because the set appears here only as a reference; code that
// calls into it has to include the real header itself.
class IParameterSet;
}

namespace SWCI {
class CSewCombinationStitches;
}

namespace USPI {
class IUniversalSewingProcessor;
}

namespace SWC {

// These classes appear below only as pointer results, so their definitions stay out of this header
// and a change in one of them does not force a rebuild of every user of the interface.
class CStitchManager;
class CSwcCombinationStarter;
class CSwcConfiguration;
class CSwcFunctionChainFootControllerBackKick;
class CSwcFunctionChainSecuring;
class CSwcLMSSensorCB;
class CSwcMainDrive;
class CSwcStitchSnapShot;

// All operations run on the component's thread, except `isInSewingMode`.
// The operations keep the controller's slot order.
class ISewingController {
public:
    // Virtual, so that deleting a controller through a pointer to this interface runs the
    // destructor of the concrete class. The operations below are all pure, so a new one must be
    // implemented in each concrete controller and each test fake before these can be created.
    // Placed between two others, it also shifts every later slot, so callers and implementers must
    // be built against the same header.
    virtual ~ISewingController() = default;
    // Carries the value itself, while valueFromLMSReceived takes no argument; a caller that has a
    // number to deliver must use this one.
    virtual void setLmsSensorValue(float value) = 0;
    // Gives no answer about when the change is processed. A caller that has to know when a value
    // has gone out uses the notice of holdUntilPublished instead.
    virtual void queueParameterChanged(const PARI::CParameterRef& parameter) = 0;
    // A change request of `id` was handled: while a value of the id waits for
    // its batch, the request counts as handled once the batch went.
    virtual void holdUntilPublished(std::int32_t id, PARI::CMsgPARChangeParameter::CHandledNotice notice) = 0;
    // The set is passed as non-const here and in unregisterGenericInOperations, so both may alter
    // it; requestParameterChange, in contrast, only reads the set it gets.
    virtual bool registerGenericInOperations(PARI::IParameterSet& parameters) = 0;
    virtual bool restartAtActualPosition() = 0;
    virtual bool resetSewingWorker(bool clearTieUpRequest) = 0;
    virtual void confirmReadyForStart(std::int32_t value) = 0;
    virtual void setConditionsForZRGMode() = 0;
    virtual void setConditionsForFreeHandSewingMode() = 0;
    virtual void setConditionsForServiceBalanceAdjustmentMode() = 0;
    virtual void setConditionsForSewingMode() = 0;
    virtual void shutdown() = 0;
    virtual void deselectCombination() = 0;
    virtual bool cancelFunctionChains() = 0;
    virtual void disableNotification() = 0;
    virtual void stopParameterPublishing() = 0;
    virtual bool detachInsertSecuringStitchesInSingleMode() = 0;
    virtual void disableStart() = 0;
    virtual void disableAxisOutput() = 0;
    virtual void enableAxisOutput() = 0;
    virtual void enterSilentMode() = 0;
    virtual bool leaveZRGFreeHandSewingMode() = 0;
    virtual void exitSilentMode() = 0;
    // The bool is the only result the signature offers, so a caller that drops it cannot tell a
    // failed step from a finished one. The same holds for the prepare and leave operations that
    // follow.
    virtual bool initialize() = 0;
    virtual bool prepareZRGFreeHandSewingMode() = 0;
    virtual bool prepareZRGSewingMode() = 0;
    virtual bool leaveSewingMode() = 0;
    virtual bool prepareSewingMode() = 0;
    virtual void setConditionsForThreadlessStitchingMode() = 0;
    virtual bool readConfiguration() = 0;
    virtual void registerCallbacks() = 0;
    virtual void registerMainDriveForZRG() = 0;
    virtual void registerMainDriveForZRGFreeHandSewing() = 0;
    virtual void registerMainDriveForRegularSewing() = 0;
    virtual void releaseNeedleToggle() = 0;
    virtual void revokeSpeedRestriction() = 0;
    virtual void revokeConditionsForThreadlessStitchingMode() = 0;
    virtual void setSpeedRestriction(std::int32_t value) = 0;
    virtual void unregisterCallbacks() = 0;
    virtual void unregisterMainDrive() = 0;
    // There is no default for the flag, so each caller has to decide whether the distributor is
    // addressed too.
    virtual void updateCurrentStitch(std::int32_t index, bool toDistributor) = 0;
    virtual void updatePresserFootPressure(float value) = 0;
    virtual void updateThreadTension() = 0;
    virtual void updateUpperFeedY(float value) = 0;
    virtual void attachFunctionChainSecuring() = 0;
    virtual void enableNotification() = 0;
    virtual void restartParameterPublishing() = 0;
    virtual void attachInsertSecuringStitchesInSingleMode() = 0;
    virtual void enableStart() = 0;
    virtual void enterCombinationMode() = 0;
    virtual void leaveCombinationMode() = 0;
    virtual void forceNotification() = 0;
    virtual void forceProcessTrigger() = 0;
    virtual SWCI::CSewCombinationStitches* getStitchSnapshot(std::int32_t kind) = 0;
    // The name comes back through the reference and the answer through the bool. Look at the bool
    // first, since an empty text alone does not tell a failure from a combination without a name.
    virtual bool getCombinationName(std::string& name) = 0;
    // Unlike getCombinationName, this operation and getActualSegmentName give no success answer.
    // Clear the string before the call if a name left over from earlier use would mislead.
    virtual void getActualPatternName(std::string& name) = 0;
    virtual void getActualSegmentName(std::string& name) = 0;
    // The size is in whole micrometres, so 2.5 mm is 2500; taken for millimetres it would be wrong
    // by a factor of 1000. Use it only when the answer is true.
    virtual bool getDragAndDropRegularSize(std::int32_t& micrometres) = 0;
    // The time is in whole milliseconds, so half a second is 500, and fractions of a millisecond
    // cannot be expressed.
    virtual bool getElongationProcessDelayTime(std::int32_t& milliseconds) = 0;
    virtual CStitchManager* getStitchManager() = 0;
    virtual CSwcCombinationStarter* getCombinationStarter() = 0;
    // The pointer is to const, so users can read the configuration through the facade but not
    // change it this way. The thread-tension strategies take a pointer of this type and check it
    // against null when they are built.
    virtual const CSwcConfiguration* getConfiguration() = 0;
    virtual CSwcFunctionChainFootControllerBackKick* getFunctionChainFootControllerBackKick() = 0;
    virtual CSwcFunctionChainSecuring* getFunctionChainSecuring() = 0;
    virtual CSwcLMSSensorCB* getLmsSensorCB() = 0;
    virtual CSwcMainDrive* getMainDrive() = 0;
    virtual CSwcStitchSnapShot* getSwcStitchSnapShot() = 0;
    virtual USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() = 0;
    virtual float getScaleXReference() = 0;
    virtual bool isNewCombinationLoaded() = 0;
    // This is a float, whereas applyRestrictedRangeX takes doubles. A float 0.1 widened to double
    // is about 0.1000000015, so a comparison right at the edge can turn out differently from one
    // written with the double 0.1.
    virtual float getRestrictedRangeXTolerance() = 0;
    virtual float getRestrictedRangeYTolerance() = 0;
    // The const reference keeps the caller's holder from being replaced, but it does not by itself
    // make the command inside read-only. A holder can also be empty, as the distributor's setters
    // show.
    virtual void handleBreakCommand(const USPI::RcUspDualLayeredCommandPtr& command, bool fadingOnly) = 0;
    virtual bool hasFabricFeedX() = 0;
    virtual bool hasNeedleBarClutch() = 0;
    // isTripleStitch has the same flag. Pass the same value to both when their answers are
    // combined, otherwise they may speak about different sets of patterns.
    virtual bool hasSidewayMotionOrRotation(bool actualPatternOnly) = 0;
    virtual bool isTripleStitch(bool actualPatternOnly) = 0;
    virtual bool initCombination(std::int32_t patternIndex) = 0;
    virtual void publishTieUpStitchesDefault() = 0;
    virtual bool isCommandSourceReady() = 0;
    virtual bool isNeedlePositionCorrected() = 0;
    virtual bool areCallbacksRegistered() = 0;
    virtual bool isCombinationMode() = 0;
    virtual bool isOrientationAngleWithin(double limit) = 0;
    virtual bool isImmediatelyBeforeStartRegistered() = 0;
    // This is the one operation that may be called from outside the component's thread. The state
    // it reads therefore needs an atomic or a lock in the implementation, and the answer can
    // already be outdated when the caller acts on it.
    virtual bool isInSewingMode() = 0;
    virtual bool isLmsActive() = 0;
    virtual bool isMachineRunning() = 0;
    virtual bool isConnected() = 0;
    virtual bool isCombinationTransformed() = 0;
    virtual bool isCommandGetterActive() = 0;
    virtual bool isLengthControlModeActive() = 0;
    virtual bool isSnapShotEnabled() = 0;
    virtual bool isStepStitchRatioReached() = 0;
    virtual bool isTaperingActive() = 0;
    virtual bool isTieUpStitchesRequested() = 0;
    virtual bool isUpperFeedActivated() = 0;
    virtual std::int32_t relayDistributorRequest1() = 0;
    virtual void setSuitableSewingCoordinates(bool suitable) = 0;
    virtual void applyOrientationParameter() = 0;
    virtual void publishElementPointerIndex(std::int32_t mode) = 0;
    virtual void enterAbsoluteCoordsActive() = 0;
    virtual std::int32_t relayDistributorRequest2() = 0;
    virtual void startEditing() = 0;
    virtual void requestDistributorRefresh() = 0;
    virtual std::int32_t relayDistributorRequest3() = 0;
    virtual void notifyImmediatelyBeforeStart(std::int32_t value) = 0;
    virtual void immediatelyBeforeStartFailed(std::int32_t value) = 0;
    virtual bool notifyMachineStarted() = 0;
    virtual bool notifyMachineStopped() = 0;
    virtual void notifyMaxDifferenceCoords(std::int32_t flags) = 0;
    virtual void checkMaxDifferenceCoords(double value) = 0;
    virtual void setTransformationActive(bool active) = 0;
    virtual std::int32_t getTransformationState(std::int32_t kind) = 0;
    virtual void changeParameter(const PARI::CParameterRef& parameter) = 0;
    virtual std::int32_t getWorkerStatus() = 0;
    virtual void quitEditing() = 0;
    virtual void setCommandSourcePosition(std::int32_t index) = 0;
    virtual void changeThreadTension(const PARI::CParameterRef& parameter) = 0;
    // The result is an integer, not the bool that hasSidewayMotionOrRotation gives; used directly
    // as a condition, every non-zero value, negative ones included, counts as true.
    virtual std::int32_t updatePatternHasSidewayMotion(bool hint) = 0;
    virtual bool publishThreadTension() = 0;
    virtual void setSecuringStitchMode(const PARI::CParameterRef& parameter) = 0;
    virtual void selectPatternForAxes(std::int32_t value) = 0;
    // Nothing is returned, so the caller gets no verdict here. The distributor's
    // checkNeedleBarRange is the variant that answers with a bool and can correct the position.
    virtual void checkAllowedNeedleBarRange(double coordinate) = 0;
    virtual void setCoordinatesSuitable(bool suitable) = 0;
    // The two integers have the same type, so swapping them compiles without a warning.
    virtual bool insertSecuringStitches(const PARI::CParameterRef& parameter, std::int32_t a, std::int32_t b) = 0;
    virtual void insertSecuringStitchesOnThreadCutterStarted() = 0;
    virtual void overrideSecuringStitchDataForFunctionChainA() = 0;
    virtual void overrideSecuringStitchDataForFunctionChainB() = 0;
    virtual void overrideSecuringStitchesForImmediatelyBeforeThreadCutter() = 0;
    // No data is passed, so what gets restored has to come from state held behind this interface,
    // not from the caller.
    virtual void restoreSecuringStitches() = 0;
    virtual void prepareForNewCombination() = 0;
    virtual bool rebuildCommandListAtActualPosition() = 0;
    virtual void enableZRGInsertSecuringStitches(bool enable) = 0;
    virtual void registerImmediatelyBeforeStart() = 0;
    virtual void enableTieUpStitches(bool enable) = 0;
    virtual void applyTieUpStitchesSetting() = 0;
    virtual void refreshElementTree() = 0;
    virtual void refreshStitchSnapShot() = 0;
    virtual void insertTieUpStitches(bool value) = 0;
    virtual bool unregisterGenericInOperations(PARI::IParameterSet& parameters) = 0;
    virtual void activationSucceeded() = 0;
    virtual void selectElement(std::int32_t index) = 0;
    virtual void selectPattern(std::int32_t index, bool inserted) = 0;
    virtual void activationFailed() = 0;
    virtual void resetScaleXReference() = 0;
    virtual void prepareWorkerForMode() = 0;
    virtual void revokeConditions() = 0;
    // The indices come in the order pattern, segment, action, as in getCurrentElementIndices of
    // ISwcMotionHost, where -1 means that there is none. All three are plain integers, so a wrong
    // order is not noticed by the compiler.
    virtual bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action) = 0;
    virtual void restartCombination(std::int32_t kind) = 0;
    virtual bool rewindThroughStitchManager(std::int32_t pattern, std::int32_t segment, std::int32_t action) = 0;
    virtual void requestParameterChange(const PARI::IParameterSet& parameters) = 0;
    // An overload of the set variant above, chosen by the static type of the argument. A derived
    // class that overrides just one of the two hides the other for calls made through the derived
    // type.
    virtual void requestParameterChange(const PARI::CParameterRef& parameter) = 0;
    // Only the id is handed over, so the value has to be looked up behind the interface;
    // publishParameterNow brings the parameter along.
    virtual void publishParameter(std::int32_t paramId) = 0;
    virtual void publishParameterNow(const PARI::CParameterRef& parameter) = 0;
    virtual void updateStitchSnapshot(std::int32_t index, double scale) = 0;
    virtual bool setZRGInsertSecuringStitchesIsActive(bool active) = 0;
    // The outcome is reported through the reference, not as a return value, so the caller must
    // supply a variable. Give it a defined value first, because the signature does not promise
    // that it is written on every path.
    virtual void setHeadFrameButtonMode(std::int32_t mode, bool& ok) = 0;
    virtual void setNeedlePositionCorrected(bool corrected) = 0;
    virtual void findLengthControlPatterns() = 0;
    virtual bool requestMaxDifferenceCoordsRecalculation(std::int32_t flags) = 0;
    // The flag chooses the direction, so connecting and disconnecting go through this one
    // operation.
    virtual void connectNotification(std::int32_t value, bool connect) = 0;
    virtual void setScaleXReference(float value) = 0;
    virtual bool setMyWaitForLMS(bool wait) = 0;
    virtual bool setNeedleBarClutchState(bool state) = 0;
    virtual void setNewCombinationLoaded(bool loaded) = 0;
    virtual void applyAllowedNeedleBarRange(const PARI::CParameterRef& ranges, bool force) = 0;
    // The lower bound comes first. Both bounds are doubles, so a swapped pair compiles and would
    // describe an empty range, for example from 4.5 down to -4.5.
    virtual void applyRestrictedRangeX(double lower, double upper, bool force) = 0;
    virtual void setSnapShotEnabled(bool enabled) = 0;
    // The strategy is chosen by a plain integer, not an enum, so the compiler accepts any number
    // here and in the directional variant below.
    virtual void setThreadTensionStrategy(std::int32_t value) = 0;
    virtual void setDirectionalSewingThreadTensionStrategy(std::int32_t value) = 0;
    // Command getters reach the test pins through the operation of the same name in
    // ISwcMotionHost, because they are given that host and not this interface.
    virtual void setTestPin1(bool value) = 0;
    virtual void setTestPin2(bool value) = 0;
    virtual void completeWorkerModeChange() = 0;
    virtual bool activateVirtualFunction(std::int32_t paramId, bool activate) = 0;
    virtual void resetFadeAndBreak() = 0;
    virtual bool updateRestrictedRangeX(bool allow) = 0;
    virtual void unregisterImmediatelyBeforeStart() = 0;
    virtual std::int32_t switchToSavedCommandSource() = 0;
    virtual void selectCommandSource(std::int32_t value) = 0;
    virtual void valueFromLMSReceived() = 0;
    // What the function chains use of the controller.
    // Adds the parameter to the controller's own parameters (`getControllerParameters`).
    virtual void applyParameter(const PARI::CParameterRef& parameter) = 0;
    // Hands the securing settings to the processor's securing override;
    // answers whether there were settings to take over.
    virtual bool overrideSecuringStitchData(const PARI::IParameterSet& parameters) = 0;
};

}  // namespace SWC
