// A sewing-controller facade for tests: every operation does nothing and answers a neutral value; a test overrides what it watches.
#pragma once

#include "SWC/ISewingController.h"

#pragma GCC diagnostic push
#pragma GCC diagnostic ignored "-Wunused-parameter"

namespace swctest {

using namespace SWC;

// Implements the whole sewing controller interface with bodies that are empty or hold a single
// return of {}, so a derived test double writes just the operations its test watches. The braces
// value-initialise the declared return type: false for bool, 0 for integers, 0.0f for floats and a
// null pointer for the objects asked for. Nothing is stored, so a setter never changes what a
// later query answers, and arguments passed by non-const reference keep the caller's values. Since
// the members are marked override, a signature changed in the interface stops the build here
// instead of leaving a function that no caller reaches.
class CSwcControllerStub : public SWC::ISewingController {
public:
    void setLmsSensorValue(float value) override {}
    // The parameter is dropped, so a test of what gets published has to override this.
    // COperationsController does so and turns each call into a "publish" line.
    void queueParameterChanged(const PARI::CParameterRef& parameter) override {}
    // The notice arrives by value and ends with the call without being invoked here. A test whose
    // code waits for that notice must override this and keep or run it.
    void holdUntilPublished(std::int32_t id, PARI::CMsgPARChangeParameter::CHandledNotice notice) override {}
    // False means that nothing was registered, and the parameter set stays as the caller passed
    // it. The unregister counterpart answers false as well.
    bool registerGenericInOperations(PARI::IParameterSet& parameters) override { return {}; }
    bool restartAtActualPosition() override { return {}; }
    bool resetSewingWorker(bool clearTieUpRequest) override { return {}; }
    void confirmReadyForStart(std::int32_t value) override {}
    void setConditionsForZRGMode() override {}
    void setConditionsForFreeHandSewingMode() override {}
    void setConditionsForServiceBalanceAdjustmentMode() override {}
    void setConditionsForSewingMode() override {}
    void shutdown() override {}
    void deselectCombination() override {}
    // Answers false although there is no chain to cancel. COperationsController answers true, so
    // code that branches on the result takes a different path under the two classes.
    bool cancelFunctionChains() override { return {}; }
    void disableNotification() override {}
    void stopParameterPublishing() override {}
    bool detachInsertSecuringStitchesInSingleMode() override { return {}; }
    void disableStart() override {}
    void disableAxisOutput() override {}
    void enableAxisOutput() override {}
    void enterSilentMode() override {}
    bool leaveZRGFreeHandSewingMode() override { return {}; }
    void exitSilentMode() override {}
    // Initialising reports false here and changes no state, so isConnected and the other queries
    // answer the same before and after it.
    bool initialize() override { return {}; }
    bool prepareZRGFreeHandSewingMode() override { return {}; }
    bool prepareZRGSewingMode() override { return {}; }
    bool leaveSewingMode() override { return {}; }
    // Preparing a mode does not enter it: isInSewingMode goes on answering false after this call.
    // A test that needs the mode has to override the query itself.
    bool prepareSewingMode() override { return {}; }
    void setConditionsForThreadlessStitchingMode() override {}
    bool readConfiguration() override { return {}; }
    void registerCallbacks() override {}
    void registerMainDriveForZRG() override {}
    void registerMainDriveForZRGFreeHandSewing() override {}
    void registerMainDriveForRegularSewing() override {}
    void releaseNeedleToggle() override {}
    void revokeSpeedRestriction() override {}
    void revokeConditionsForThreadlessStitchingMode() override {}
    void setSpeedRestriction(std::int32_t value) override {}
    void unregisterCallbacks() override {}
    void unregisterMainDrive() override {}
    // Both arguments are ignored. An override may name the second one differently, because only
    // the types have to match the interface.
    void updateCurrentStitch(std::int32_t index, bool toDistributor) override {}
    void updatePresserFootPressure(float value) override {}
    void updateThreadTension() override {}
    void updateUpperFeedY(float value) override {}
    void attachFunctionChainSecuring() override {}
    void enableNotification() override {}
    void restartParameterPublishing() override {}
    void attachInsertSecuringStitchesInSingleMode() override {}
    void enableStart() override {}
    // Has no effect on isCombinationMode, which stays false after this call. A double that must
    // follow the mode needs a field behind both.
    void enterCombinationMode() override {}
    void leaveCombinationMode() override {}
    void forceNotification() override {}
    void forceProcessTrigger() override {}
    // Null for every kind. Code that dereferences the snapshot without a check needs an override
    // that returns a real object.
    SWCI::CSewCombinationStitches* getStitchSnapshot(std::int32_t kind) override { return {}; }
    // Two answers in one: the result is false and the name is not written. A caller that passes
    // "abc" still holds "abc" afterwards, so an override has to set both, as COperationsController
    // does with "Seam" and true.
    bool getCombinationName(std::string& name) override { return {}; }
    // There is no result to show that nothing was written; the caller's string simply keeps its
    // old content. Start from an empty string if the test compares it.
    void getActualPatternName(std::string& name) override {}
    void getActualSegmentName(std::string& name) override {}
    // The reference is left alone, so a caller that ignores the false result reads whatever its
    // variable held before the call. The process delay time below works the same way.
    bool getDragAndDropRegularSize(std::int32_t& micrometres) override { return {}; }
    bool getElongationProcessDelayTime(std::int32_t& milliseconds) override { return {}; }
    // The getters from here to the universal sewing processor return null. Code under test that
    // uses one of these parts needs an override that hands out an object, and the test must keep
    // that object alive, since a raw pointer transfers no ownership.
    CStitchManager* getStitchManager() override { return {}; }
    CSwcCombinationStarter* getCombinationStarter() override { return {}; }
    const CSwcConfiguration* getConfiguration() override { return {}; }
    CSwcFunctionChainFootControllerBackKick* getFunctionChainFootControllerBackKick() override { return {}; }
    CSwcFunctionChainSecuring* getFunctionChainSecuring() override { return {}; }
    CSwcLMSSensorCB* getLmsSensorCB() override { return {}; }
    CSwcMainDrive* getMainDrive() override { return {}; }
    CSwcStitchSnapShot* getSwcStitchSnapShot() override { return {}; }
    USPI::IUniversalSewingProcessor* getItsIUniversalSewingProcessor() override { return {}; }
    // The answer is 0.0f even after setScaleXReference(2.0f), because the setter stores nothing.
    // Override this with a value other than zero when the code under test scales or divides by it.
    float getScaleXReference() override { return {}; }
    bool isNewCombinationLoaded() override { return {}; }
    // A tolerance of zero leaves no margin: a comparison against it accepts exact matches only.
    // The Y tolerance below is the same.
    float getRestrictedRangeXTolerance() override { return {}; }
    float getRestrictedRangeYTolerance() override { return {}; }
    void handleBreakCommand(const USPI::RcUspDualLayeredCommandPtr& command, bool fadingOnly) override {}
    bool hasFabricFeedX() override { return {}; }
    bool hasNeedleBarClutch() override { return {}; }
    bool hasSidewayMotionOrRotation(bool actualPatternOnly) override { return {}; }
    bool isTripleStitch(bool actualPatternOnly) override { return {}; }
    bool initCombination(std::int32_t patternIndex) override { return {}; }
    void publishTieUpStitchesDefault() override {}
    bool isCommandSourceReady() override { return {}; }
    bool isNeedlePositionCorrected() override { return {}; }
    bool areCallbacksRegistered() override { return {}; }
    bool isCombinationMode() override { return {}; }
    bool isOrientationAngleWithin(double limit) override { return {}; }
    bool isImmediatelyBeforeStartRegistered() override { return {}; }
    // False here, while COperationsController starts with true. A test moved from one class to the
    // other therefore changes its starting mode.
    bool isInSewingMode() override { return {}; }
    bool isLmsActive() override { return {}; }
    // The machine counts as standing still, whatever notifyMachineStarted was told before.
    bool isMachineRunning() override { return {}; }
    bool isConnected() override { return {}; }
    bool isCombinationTransformed() override { return {}; }
    bool isCommandGetterActive() override { return {}; }
    bool isLengthControlModeActive() override { return {}; }
    bool isSnapShotEnabled() override { return {}; }
    bool isStepStitchRatioReached() override { return {}; }
    bool isTaperingActive() override { return {}; }
    bool isTieUpStitchesRequested() override { return {}; }
    bool isUpperFeedActivated() override { return {}; }
    // Answers 0 and forwards nothing; the two other relay operations do the same.
    std::int32_t relayDistributorRequest1() override { return {}; }
    void setSuitableSewingCoordinates(bool suitable) override {}
    void applyOrientationParameter() override {}
    void publishElementPointerIndex(std::int32_t mode) override {}
    void enterAbsoluteCoordsActive() override {}
    std::int32_t relayDistributorRequest2() override { return {}; }
    void startEditing() override {}
    void requestDistributorRefresh() override {}
    std::int32_t relayDistributorRequest3() override { return {}; }
    void notifyImmediatelyBeforeStart(std::int32_t value) override {}
    void immediatelyBeforeStartFailed(std::int32_t value) override {}
    bool notifyMachineStarted() override { return {}; }
    bool notifyMachineStopped() override { return {}; }
    void notifyMaxDifferenceCoords(std::int32_t flags) override {}
    void checkMaxDifferenceCoords(double value) override {}
    void setTransformationActive(bool active) override {}
    // State 0 for every kind, also after setTransformationActive(true), as neither call shares a
    // field with the other.
    std::int32_t getTransformationState(std::int32_t kind) override { return {}; }
    void changeParameter(const PARI::CParameterRef& parameter) override {}
    std::int32_t getWorkerStatus() override { return {}; }
    void quitEditing() override {}
    void setCommandSourcePosition(std::int32_t index) override {}
    void changeThreadTension(const PARI::CParameterRef& parameter) override {}
    std::int32_t updatePatternHasSidewayMotion(bool hint) override { return {}; }
    bool publishThreadTension() override { return {}; }
    void setSecuringStitchMode(const PARI::CParameterRef& parameter) override {}
    void selectPatternForAxes(std::int32_t value) override {}
    void checkAllowedNeedleBarRange(double coordinate) override {}
    void setCoordinatesSuitable(bool suitable) override {}
    // Reports false for any parameter and both numbers, and records nothing. Override it when the
    // test has to see that an insertion was asked for.
    bool insertSecuringStitches(const PARI::CParameterRef& parameter, std::int32_t a, std::int32_t b) override
    {
        return {};
    }
    void insertSecuringStitchesOnThreadCutterStarted() override {}
    void overrideSecuringStitchDataForFunctionChainA() override {}
    void overrideSecuringStitchDataForFunctionChainB() override {}
    void overrideSecuringStitchesForImmediatelyBeforeThreadCutter() override {}
    void restoreSecuringStitches() override {}
    void prepareForNewCombination() override {}
    bool rebuildCommandListAtActualPosition() override { return {}; }
    void enableZRGInsertSecuringStitches(bool enable) override {}
    void registerImmediatelyBeforeStart() override {}
    void enableTieUpStitches(bool enable) override {}
    void applyTieUpStitchesSetting() override {}
    void refreshElementTree() override {}
    void refreshStitchSnapShot() override {}
    void insertTieUpStitches(bool value) override {}
    bool unregisterGenericInOperations(PARI::IParameterSet& parameters) override { return {}; }
    void activationSucceeded() override {}
    void selectElement(std::int32_t index) override {}
    void selectPattern(std::int32_t index, bool inserted) override {}
    void activationFailed() override {}
    void resetScaleXReference() override {}
    void prepareWorkerForMode() override {}
    void revokeConditions() override {}
    // Answers false and leaves the position alone. The variant through the stitch manager is a
    // separate virtual function, so overriding one does not catch calls to the other.
    bool rewind(std::int32_t pattern, std::int32_t segment, std::int32_t action) override { return {}; }
    void restartCombination(std::int32_t kind) override {}
    bool rewindThroughStitchManager(std::int32_t pattern, std::int32_t segment, std::int32_t action) override
    {
        return {};
    }
    // This name has two overloads, one for a set and one for a single parameter. A derived class
    // that overrides just one hides the other for calls made through the derived type; calls
    // through the interface still reach both.
    void requestParameterChange(const PARI::IParameterSet& parameters) override {}
    void requestParameterChange(const PARI::CParameterRef& parameter) override {}
    void publishParameter(std::int32_t paramId) override {}
    void publishParameterNow(const PARI::CParameterRef& parameter) override {}
    void updateStitchSnapshot(std::int32_t index, double scale) override {}
    bool setZRGInsertSecuringStitchesIsActive(bool active) override { return {}; }
    // The flag is an in and out argument that stays as the caller set it. Code that waits for it
    // to change needs an override that writes it.
    void setHeadFrameButtonMode(std::int32_t mode, bool& ok) override {}
    void setNeedlePositionCorrected(bool corrected) override {}
    void findLengthControlPatterns() override {}
    bool requestMaxDifferenceCoordsRecalculation(std::int32_t flags) override { return {}; }
    void connectNotification(std::int32_t value, bool connect) override {}
    void setScaleXReference(float value) override {}
    bool setMyWaitForLMS(bool wait) override { return {}; }
    bool setNeedleBarClutchState(bool state) override { return {}; }
    void setNewCombinationLoaded(bool loaded) override {}
    // Neither the ranges nor the force flag are kept, so checkAllowedNeedleBarRange has no limits
    // to compare a coordinate with.
    void applyAllowedNeedleBarRange(const PARI::CParameterRef& ranges, bool force) override {}
    void applyRestrictedRangeX(double lower, double upper, bool force) override {}
    void setSnapShotEnabled(bool enabled) override {}
    void setThreadTensionStrategy(std::int32_t value) override {}
    void setDirectionalSewingThreadTensionStrategy(std::int32_t value) override {}
    void setTestPin1(bool value) override {}
    void setTestPin2(bool value) override {}
    void completeWorkerModeChange() override {}
    // False for activating and deactivating alike. COperationsController answers true instead, and
    // logs the id with the flag.
    bool activateVirtualFunction(std::int32_t paramId, bool activate) override { return {}; }
    void resetFadeAndBreak() override {}
    bool updateRestrictedRangeX(bool allow) override { return {}; }
    void unregisterImmediatelyBeforeStart() override {}
    std::int32_t switchToSavedCommandSource() override { return {}; }
    void selectCommandSource(std::int32_t value) override {}
    void valueFromLMSReceived() override {}
    void applyParameter(const PARI::CParameterRef& parameter) override {}
    // The set is not read and the result is false, so the securing data counts as not overridden.
    bool overrideSecuringStitchData(const PARI::IParameterSet& parameters) override { return {}; }
};

}  // namespace swctest

#pragma GCC diagnostic pop
