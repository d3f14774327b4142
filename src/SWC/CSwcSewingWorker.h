// The sewing worker's abstract base: the table of operations through which the sewing controller reaches the motion side of sewing.
#pragma once

#include "SWC/ASwcObject.h"

#include "PARI/CParameter.h"

#include <cstdint>

namespace SWC {

class CSwcConfiguration;
class ISewingController;

// The eight range values of one logical axis, as the controller hands them on.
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

// Every operation with a name of its own writes "CSwcSewingWorker::<name>()
// base class does nothing" at Error on "SWC" and calls the assertion
// function: reaching the base means the concrete worker lacks it. Six are
// pure; the three placeholders and `doReservedOperation` do nothing.
class CSwcSewingWorker : public ASwcObject {
public:
    // Neither may be null.
    CSwcSewingWorker(const CSwcConfiguration* configuration, ISewingController* controller);

    virtual void doNothingFirst(std::int32_t a, std::int32_t b, std::int32_t c);
    virtual void doNothingSecond(std::int32_t a, std::int32_t b, std::int32_t c);
    virtual void doNothingThird(std::int32_t a, std::int32_t b, std::int32_t c);
    virtual bool doApplyStartCoordinates(bool reset);
    virtual std::int32_t doReservedOperation(std::int32_t value);
    virtual void doPrepareStart();
    virtual void doDisableAxisMoves();
    virtual void doEnableAxisMoves();
    virtual void doEnterSilentMode();
    virtual void doExitSilentMode();
    virtual void doForceProcessTrigger();
    virtual bool doInitBehaviors();
    virtual bool doPrepareZRGFreeHandSewingMode();
    virtual bool doPrepareZRGSewingMode();
    virtual bool doPrepareSewingMode();
    virtual bool doPrepareWorker();
    virtual void doRegisterCB();
    virtual void doRestartActuations();
    virtual void doUnregisterCB();
    virtual void doUpdateCurrentStitch(std::int32_t stitch, bool immediately);
    virtual void doUpdatePresserFootPressure(float value);
    virtual void doUpdateThreadTension();
    virtual void doUpdateUpperFeedY(float value);
    // Lower limit, inner lower limit, inner upper limit, upper limit, in
    // millimetres and then in steps; untouched when the axis has no role.
    virtual void getRangesOfFabricFeedX(float& min, float& innerMin, float& innerMax, float& max,
                                        std::int32_t& minSteps, std::int32_t& innerMinSteps,
                                        std::int32_t& innerMaxSteps, std::int32_t& maxSteps);
    virtual void getRangesOfFabricFeedY(float& min, float& innerMin, float& innerMax, float& max,
                                        std::int32_t& minSteps, std::int32_t& innerMinSteps,
                                        std::int32_t& innerMaxSteps, std::int32_t& maxSteps);
    virtual void getRangesOfNeedlePositionX(float& min, float& innerMin, float& innerMax, float& max,
                                            std::int32_t& minSteps, std::int32_t& innerMinSteps,
                                            std::int32_t& innerMaxSteps, std::int32_t& maxSteps);
    virtual void handleFadeAndBreak();
    virtual void handleRestartSegment(std::int32_t segment);
    virtual bool hasFabricFeedX();
    virtual bool hasNeedleBarClutch();
    virtual std::int32_t queryProcessorState();
    virtual bool isRelativeCoordsWindowActive();
    virtual bool isRestartMarkSet();
    virtual void doResetStitchParameters() = 0;
    virtual void setAxesSharedMode(bool shared) = 0;
    virtual void doForwardAxisValue(const PARI::CParameterRef& parameter);
    virtual void doUpdateNeedleBarClutchForCommand(std::int32_t value) = 0;
    virtual void doMarkThreadTensionUpdate() = 0;
    virtual void doApplyNeedleBarClutchForCommand() = 0;
    virtual void setNeedleBarClutchHold(bool hold);
    virtual void doApplyNeedleBarClutch(bool apply);
    virtual void doForwardValueToProcessor(std::int32_t value);
    virtual void doApplyStitchParameters();
    virtual void setNeedleSwingRange(bool free);
    virtual bool queryProcessorFlag();
    virtual void setAxesSecondSharedMode(bool suppressed) = 0;
    virtual void doApplyStitchCountParameter();
    virtual void doProcessStitchCommand(bool atOnce, const PARI::CParameterRef& reset,
                                        const PARI::CParameterRef& securing, bool feed);
    virtual void doProcessPendingCommand(std::int32_t value);
    virtual void doResetNeedleBarClutch();
    virtual void doReloadCurrentCommand();
    virtual void doApplyStitchCountParameterIfSet();
    virtual void doRefreshNeedleBarClutch();
    virtual bool setZRGInsertSecuringStitchesIsActive(bool active);
    virtual void setMaxDifferenceCoords(float f0, float f1, float f2, float f3, float f4, float f5, float f6, float f7,
                                        float f8, float f9, float f10, float f11, bool force);
    virtual bool setMyWaitForLMS(bool wait);
    virtual bool setNeedleBarClutchState(bool state);
    virtual void onParameterChanged(const PARI::CParameterRef& parameter);
    virtual void onParameterValue(const PARI::CParameterRef& parameter);
    virtual void doRequestRestartMark();
    virtual std::int32_t queryProcessorValue();
    virtual void doAcknowledgeProcessorState();
    virtual void valueFromLMSReceived();
    // Canonical form: lower limits not above 0, upper limits not below 0,
    // each pair ordered; millimetres and steps alike.
    virtual void normalizeRanges(float& min, float& innerMin, float& innerMax, float& max, std::int32_t& minSteps,
                                 std::int32_t& innerMinSteps, std::int32_t& innerMaxSteps, std::int32_t& maxSteps);

    // The sewing controller's names of some of the operations above, and the
    // controller's requests that no motion part serves yet (neutral answers).
    bool startWorker() { return doInitBehaviors(); }
    bool readConfiguration() { return true; }
    bool resetSewingWorker(bool clearTieUpRequest) { return doApplyStartCoordinates(clearTieUpRequest); }
    std::int32_t getWorkerStatus() { return doReservedOperation(0); }
    // Has the processor rebuild its command list.
    virtual bool rebuildCommandList();
    void doSwitchAxisOutputOff() { doDisableAxisMoves(); }
    void doSwitchAxisOutputOn() { doEnableAxisMoves(); }
    // False, writing nothing, when the axis has no role.
    bool getFabricFeedXAxisRange(SSwcAxisRange& range);
    bool getYAxisRange(SSwcAxisRange& range);
    bool getNeedleAxisRange(SSwcAxisRange& range);
    bool isCommandSourceReady() { return false; }
    bool isCommandGetterActive() { return false; }
    bool isTieUpStitchesRequested() { return isRestartMarkSet(); }
    std::int32_t relayDistributorRequest1() { return 0; }
    std::int32_t relayDistributorRequest2() { return 0; }
    std::int32_t relayDistributorRequest3() { return 0; }
    void applyOrientationParameter() {}
    void setSecuringStitchMode(const PARI::CParameterRef& /*parameter*/) {}
    void applyTieUpStitchesSetting() {}
    void refreshElementTree() {}
    void insertSecuringStitchesOnThreadCutterStarted() {}
    void insertTieUpStitches(bool /*value*/) {}
    void cancelInsertSecuringStitches(PARI::CParameterRef& /*parameter*/) {}
    void prepareWorkerForMode() { doPrepareWorker(); }
    void completeWorkerModeChange() {}
    void requestDistributorRefresh() {}
    void setCombinationMode(bool /*on*/) {}
    void setTransformationActive(bool /*active*/) {}
    std::int32_t getTransformationState(std::int32_t /*kind*/) { return 0; }
    void changeThreadTension(const PARI::CParameterRef& /*parameter*/) {}
    std::int32_t updatePatternHasSidewayMotion(bool /*value*/) { return 0; }
    void selectPatternForAxes(std::int32_t /*value*/) {}
    bool insertSecuringStitches(std::int32_t /*a*/, const PARI::CParameterRef& /*active*/,
                                const PARI::CParameterRef& /*parameter*/, std::int32_t /*b*/)
    {
        return false;
    }
    // The pattern kind's strategy (391) and the directional one (402).
    void setThreadTensionStrategy(std::int32_t value);
    void setDirectionalSewingThreadTensionStrategy(std::int32_t value);
    void selectCommandSource(std::int32_t /*value*/) {}
    std::int32_t switchToSavedCommandSource() { return 0; }

protected:
    const CSwcConfiguration* m_configuration;
    ISewingController* m_controller;
};

}  // namespace SWC
