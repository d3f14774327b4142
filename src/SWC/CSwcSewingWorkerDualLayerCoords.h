// The sewing worker the controller creates: owns the coordinate distributor and the stitch clock and forwards each operation to one of them or to the axis server.
#pragma once

#include "SWC/CSwcSewingWorker.h"

#include <memory>

class OMThread;

namespace SWC {

// The worker holds the clock generator, the distributor and the motion host through unique_ptr
// while they are incomplete types here. Their full definitions are therefore needed where the
// constructor and the destructor are defined; a destructor defaulted inside this class would fail
// to compile in a file that includes this header alone.
class CSwcClockGenerator;
class CSwcCoordDistributor;
class CSwcLogicalAxis;
class CSwcMotionHost;

// Everything runs on the sewing controller's owner thread, in the caller's
// call; the silent-mode, start and length-value events are processed before
// an operation returns, only the current-stitch updates are queued.
class CSwcSewingWorkerDualLayerCoords : public CSwcSewingWorker {
public:
    // Makes the distributor and then the clock on `thread`.
    CSwcSewingWorkerDualLayerCoords(const CSwcConfiguration* configuration, ISewingController* controller,
                                    OMThread* thread);
    // The clock goes first, then the distributor.
    ~CSwcSewingWorkerDualLayerCoords() override;
    // Ownership of the parts is exclusive and raw pointers to them are handed out below, so two
    // workers can't share one distributor or clock.
    CSwcSewingWorkerDualLayerCoords(const CSwcSewingWorkerDualLayerCoords&) = delete;
    CSwcSewingWorkerDualLayerCoords& operator=(const CSwcSewingWorkerDualLayerCoords&) = delete;

    bool doApplyStartCoordinates(bool reset) override;
    void doPrepareStart() override;
    void doDisableAxisMoves() override;
    void doEnableAxisMoves() override;
    void doEnterSilentMode() override;
    void doExitSilentMode() override;
    void doForceProcessTrigger() override;
    bool doInitBehaviors() override;
    bool doPrepareZRGFreeHandSewingMode() override;
    bool doPrepareZRGSewingMode() override;
    bool doPrepareSewingMode() override;
    bool doPrepareWorker() override;
    void doRegisterCB() override;
    void doRestartActuations() override;
    void doUnregisterCB() override;
    void doUpdateCurrentStitch(std::int32_t stitch, bool immediately) override;
    void doUpdatePresserFootPressure(float value) override;
    void doUpdateThreadTension() override;
    void doUpdateUpperFeedY(float value) override;
    // The limits run from min through innerMin and innerMax to max, first as float values and
    // then, in the same order, as steps. Within each group the references have one type, so
    // swapped arguments compile without a message; the Y feed and needle position getters below
    // keep the same order.
    void getRangesOfFabricFeedX(float& min, float& innerMin, float& innerMax, float& max, std::int32_t& minSteps,
                                std::int32_t& innerMinSteps, std::int32_t& innerMaxSteps,
                                std::int32_t& maxSteps) override;
    void getRangesOfFabricFeedY(float& min, float& innerMin, float& innerMax, float& max, std::int32_t& minSteps,
                                std::int32_t& innerMinSteps, std::int32_t& innerMaxSteps,
                                std::int32_t& maxSteps) override;
    void getRangesOfNeedlePositionX(float& min, float& innerMin, float& innerMax, float& max, std::int32_t& minSteps,
                                    std::int32_t& innerMinSteps, std::int32_t& innerMaxSteps,
                                    std::int32_t& maxSteps) override;
    void handleRestartSegment(std::int32_t segment) override;
    bool hasFabricFeedX() override;
    bool hasNeedleBarClutch() override;
    std::int32_t queryProcessorState() override;
    bool isRelativeCoordsWindowActive() override;
    bool isRestartMarkSet() override;
    void doResetStitchParameters() override;
    void setAxesSharedMode(bool shared) override;
    void doForwardAxisValue(const PARI::CParameterRef& parameter) override;
    void doUpdateNeedleBarClutchForCommand(std::int32_t value) override;
    void doMarkThreadTensionUpdate() override;
    void doApplyNeedleBarClutchForCommand() override;
    void setNeedleBarClutchHold(bool hold) override;
    void doApplyNeedleBarClutch(bool apply) override;
    // Nothing in this program hands such a value to the processor.
    void doForwardValueToProcessor(std::int32_t value) override;
    void doApplyStitchParameters() override;
    void setNeedleSwingRange(bool free) override;
    bool queryProcessorFlag() override;
    void setAxesSecondSharedMode(bool suppressed) override;
    void doApplyStitchCountParameter() override;
    // The two parameter references have the same type, so the compiler doesn't notice when a
    // caller swaps `reset` and `securing`.
    void doProcessStitchCommand(bool atOnce, const PARI::CParameterRef& reset, const PARI::CParameterRef& securing,
                                bool feed) override;
    void doProcessPendingCommand(std::int32_t value) override;
    void doResetNeedleBarClutch() override;
    void doReloadCurrentCommand() override;
    void doApplyStitchCountParameterIfSet() override;
    void doRefreshNeedleBarClutch() override;
    bool setZRGInsertSecuringStitchesIsActive(bool active) override;
    // The twelve floats are told apart by position alone. The variant without the flag, further
    // down, takes the same twelve in the same order and lacks only `force`.
    void setMaxDifferenceCoords(float f0, float f1, float f2, float f3, float f4, float f5, float f6, float f7,
                                float f8, float f9, float f10, float f11, bool force) override;
    bool setMyWaitForLMS(bool wait) override;
    bool setNeedleBarClutchState(bool state) override;
    void onParameterChanged(const PARI::CParameterRef& parameter) override;
    void onParameterValue(const PARI::CParameterRef& parameter) override;
    void doRequestRestartMark() override;
    std::int32_t queryProcessorValue() override;
    void doAcknowledgeProcessorState() override;
    void valueFromLMSReceived() override;
    // Declared without override, so the compiler doesn't compare this signature with the base
    // class; a change here has to be followed by hand in derived workers that replace it.
    virtual void setMaxDifferenceCoordsWithoutFlag(float f0, float f1, float f2, float f3, float f4, float f5, float f6,
                                                   float f7, float f8, float f9, float f10, float f11);

    // The worker keeps ownership. A pointer from this getter or the next one is not to be deleted
    // and must not be used after the worker is gone.
    CSwcClockGenerator* getClockGenerator() const { return m_clock.get(); }
    CSwcCoordDistributor* getCoordDistributor() const { return m_distributor.get(); }

private:
    // Being static, it reaches no member of the worker: everything comes from the axis passed in
    // and goes into the eight outputs, which stand in the order of the public range getters.
    static void readRanges(CSwcLogicalAxis* axis, float& min, float& innerMin, float& innerMax, float& max,
                           std::int32_t& minSteps, std::int32_t& innerMinSteps, std::int32_t& innerMaxSteps,
                           std::int32_t& maxSteps);

    // Members are destroyed in reverse order of declaration, here clock, distributor, host, which
    // agrees with the order promised at the destructor. Moving one of these three lines changes
    // that order, also when the constructor throws halfway and the parts already made are
    // released.
    std::unique_ptr<CSwcMotionHost> m_host;
    std::unique_ptr<CSwcCoordDistributor> m_distributor;
    std::unique_ptr<CSwcClockGenerator> m_clock;
};

}  // namespace SWC
