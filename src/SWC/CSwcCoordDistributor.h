// The hub between the stitch commands and the logical axes: at each phase of the clock's window it fetches the next commands, splits them into axis values, corrects them and hands them to the axes, and once per stitch sets the thread tension.
#pragma once

#include "SWC/CSwcCoordDistributorStates.h"
#include "SWC/ISwcCoordDistributor.h"

#include "PARI/CMsgPARChangeParameter.h"
#include "PARI/CMsgPARParameterChanged.h"
#include "PARI/CParameter.h"
#include "TCSI/CObservableReactive.h"

#include <atomic>
#include <cstdint>
#include <memory>

class OMThread;

namespace SWC {

class CSwcCommandGetter;
class CSwcCommandGetterMixedSystem;
class CSwcConfiguration;
class CSwcLogicalAxis;
class CSwcThreadTensionStrategies;
class ISwcCommandGetter;
class ISwcMotionHost;
class ISwcTTShifterStrategyDirectionalSewing;
class ISwcThreadTensionStrategy;

// A framework reactive object on the sewing controller's owner thread; every
// operation runs there and nothing is locked. The axes are reached by role
// through the axis server; without the server nothing is sent. Operations
// that work on the current command do nothing while there is none.
class CSwcCoordDistributor : public TCSI::CObservableReactive,
                             public PARI::CMsgPARParameterChanged::CMsgPARParameterChangedSender,
                             public PARI::CMsgPARChangeParameter::CMsgPARChangeParameterSender,
                             public ISwcCoordDistributor {
public:
    // How the per-stitch tension reaches the thread-tension axis.
    class ISwcThreadTensionHandler {
    public:
        ISwcThreadTensionHandler(ISwcMotionHost& host) : myHost(host) {}
        virtual ~ISwcThreadTensionHandler() = default;
        virtual void applyValue(double value, double factor) = 0;
        virtual void applyParameter(double value, double factor) = 0;
        virtual bool isActive() { return true; }
        virtual void refresh() {}

    protected:
        ISwcMotionHost& myHost;
    };
    // Gives the axis the change as an offset only; parameter 14 stays as the operator set it.
    class CSwcThreadTensionHiddenStrategy : public ISwcThreadTensionHandler {
    public:
        using ISwcThreadTensionHandler::ISwcThreadTensionHandler;
        void applyValue(double value, double factor) override;
        void applyParameter(double value, double factor) override;
    };
    // Gives the axis the shifted tension and writes it back into parameter 14, where the operator sees it.
    class CSwcThreadTensionTransparentStrategy : public ISwcThreadTensionHandler {
    public:
        using ISwcThreadTensionHandler::ISwcThreadTensionHandler;
        void applyValue(double value, double factor) override;
        void applyParameter(double value, double factor) override;
        void refresh() override;

    private:
        // Parameter 14 carrying `value`, with the old parameter's own limits.
        static PARI::CParameterRef makeTension(const PARI::CParameterRef& old, float value);
    };

    // The host is not owned and must not be null; the thread is the sewing
    // controller's owner thread (null: the framework's main thread).
    CSwcCoordDistributor(ISwcMotionHost* host, OMThread* thread);
    ~CSwcCoordDistributor() override;
    CSwcCoordDistributor(const CSwcCoordDistributor&) = delete;
    CSwcCoordDistributor& operator=(const CSwcCoordDistributor&) = delete;

    const char* getReactiveName() const override { return "CSwcCoordDistributor"; }

    // ISwcCoordDistributor
    void processMoveCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    void processSewingCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    std::int32_t processCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    void applyTieUpStitches() override;
    bool checkCommandRange(const USPI::RcUspDualLayeredCommandPtr& command, bool correct) override;
    bool checkNeedleBarRange(double& position, bool correct, bool& corrected) override;
    USPI::RcUspDualLayeredCommandPtr getFirstCommand() override { return myFirstCommand; }
    USPI::RcUspDualLayeredCommandPtr getSecondCommand() override { return mySecondCommand; }
    USPI::RcUspDualLayeredCommandPtr getPreviousCommand() override { return myPreviousCommand; }
    USPI::RcUspDualLayeredCommandPtr getThirdCommand() override { return myThirdCommand; }
    USPI::RcUspDualLayeredCommandPtr getPendingCommand() override { return myPendingCommand; }
    bool isRelativeCoordsWindowActive() override;
    void doResetStitchParameters() override;
    void distributeAbsoluteCoords(const USPI::RcUspDualLayeredCommandPtr& command) override;
    void distributeRelativeCoords(const USPI::RcUspDualLayeredCommandPtr& command) override;
    void toNotifyEnterAbsoluteCoordsWindow() override;
    void toNotifyEnterRelativeCoordsWindow() override;
    // Queues the update (event 2201); -1 when the queue refused it. While
    // an update of this distributor waits, a newer one replaces its stitch.
    std::int32_t updateCurrentStitch(std::int32_t stitch) override;
    void doApplyStitchCountParameterIfSet() override;
    void setInRelativeCoordsWindow(bool inside) override;
    void setFirstCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    void setSecondCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    void setPreviousCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;

    // The operations the sewing worker forwards.
    virtual void releaseDedicatedTieUpStitches(std::int32_t count);
    virtual std::int32_t queryProcessorState();
    virtual void setAxesSharedMode(bool shared);
    virtual void doForwardAxisValue(const PARI::CParameterRef& parameter);
    virtual void doUpdateNeedleBarClutchForCommand(std::int32_t value);
    virtual void doApplyNeedleBarClutchForCommand();
    virtual void doApplyStitchParameters();
    virtual void setAxesSecondSharedMode(bool suppressed);
    virtual void toEnterSilentMode();
    virtual void toExitSilentMode();
    virtual void toSWCStartCurrentCombination();
    // Queue events 2204 and 2203; -1 when the queue refused them.
    virtual std::int32_t releaseTieUpStitches(std::int32_t count);
    virtual std::int32_t updateCurrentStitchImmediately(std::int32_t stitch);
    virtual void doApplyStitchCountParameter();
    virtual void doProcessStitchCommand(bool atOnce, const PARI::CParameterRef& reset,
                                        const PARI::CParameterRef& securing, bool feed);
    virtual void doProcessPendingCommand(std::int32_t value);
    virtual void doRefreshNeedleBarClutch();
    // Four triples (stroke, lower, upper) for the needle swing, the needle Y
    // and the fabric feeds X and Y.
    virtual void setMaxDifferenceCoords(float f0, float f1, float f2, float f3, float f4, float f5, float f6, float f7,
                                        float f8, float f9, float f10, float f11, bool force);
    virtual void doRequestRestartMark();
    // The action of events 2201 and 2203.
    virtual void doUpdateCurrentStitch(std::int32_t stitch);
    // The stitch of the waiting update (event 2201) as it was last asked
    // for; the next request queues a new event.
    std::int32_t takeQueuedStitch();
    virtual void doAcknowledgeProcessorState();
    virtual void setThirdCommand(const USPI::RcUspDualLayeredCommandPtr& command);
    virtual void setPendingCommand(const USPI::RcUspDualLayeredCommandPtr& command);

    // Starts the state machine and applies the configuration to the axes.
    bool startBehavior();
    bool doApplyStartCoordinates(bool reset);
    void doDisableAxisMoves();
    void doEnableAxisMoves();
    bool doPrepareWorker();
    void setNeedleBarClutchHold(bool hold);
    void doApplyNeedleBarClutch(bool apply);
    void setNeedleSwingRange(bool free);
    bool queryProcessorFlag();
    std::int32_t queryProcessorValue();
    void doResetNeedleBarClutch();
    void doReloadCurrentCommand();
    void handleRestartSegment(std::int32_t segment);
    void setZRGInsertSecuringStitchesIsActive(bool active);
    void setNeedleBarClutchState(bool move) { myMoveFlag = move; }
    // The pattern-kind and the directional selection of the thread-tension strategies.
    void onParameterChanged(const PARI::CParameterRef& parameter);
    void onParameterValue(const PARI::CParameterRef& parameter);
    void doUpdatePresserFootPressure(float value);
    void doUpdateUpperFeedY(float value);
    void doUpdateThreadTension();
    bool isRestartMarkSet() const { return myRestartMark; }
    void doMarkThreadTensionUpdate() { myLengthResetMark = true; }
    void doPrepareStart();
    void doAcknowledgeProcessorState(std::int32_t value);

    // The phases and the look-ahead, as the states run them.
    void processAbsolutePhase();
    void processRelativePhase();
    void startCurrentCombination();
    void doMoveAbsoluteXAxis(double x);
    bool isMachineRunning();
    // Answers whether `command` is to be merged into the following one.
    bool hasStitchInStitchSituation(USPI::IUspDualLayeredCommand& command);
    void selectShifterByName();

    // Queries for the worker and tests.
    ISwcCommandGetter* getActiveGetter() const { return myActiveGetter; }
    CSwcCommandGetterMixedSystem& getMixedSystemGetter() const { return *myMixedSystemGetter; }
    CSwcCommandGetter& getSeparatedGetter() const { return *mySeparatedGetter; }
    const USPI::RcUspDualLayeredCommandPtr& getCurrentCommand() const { return myCurrentCommand; }
    USPI::RcUspDualLayeredCommandPtr& currentCommandHolder() { return myCurrentCommand; }
    bool isMoveFlagSet() const { return myMoveFlag; }
    float getLastCoupledX() const { return myLastCoupledX; }
    void setLastCoupledX(float x) { myLastCoupledX = x; }
    CSwcThreadTensionStrategies& getStrategies() const { return *myStrategies; }
    ISwcThreadTensionStrategy* getSelectedShifter() const { return mySelectedShifter; }
    ISwcTTShifterStrategyDirectionalSewing* getSelectedDirectional() const { return mySelectedDirectional; }
    ISwcThreadTensionHandler* getSelectedHandler() const { return mySelectedHandler; }
    bool isHiddenHandlerSelected() const { return mySelectedHandler == myHiddenHandler.get(); }
    // The class-wide sums of the stitch-in-stitch test (mm).
    static void resetStitchInStitchSums();
    static double getStitchInStitchSumX() { return ourStitchInStitchSumX; }
    static double getStitchInStitchSumY() { return ourStitchInStitchSumY; }

    // The states.
    OMState& getWorkingState() { return myWorking; }
    OMState& getSewingState() { return mySewing; }
    OMState& getActiveState() { return myActive; }
    OMState& getSilentState() { return mySilent; }

    // The look-ahead's bound on the commands fetched per relative phase.
    static constexpr std::int32_t kMaxLookAheadRounds = 8;

private:
    void applyBalance(USPI::IUspDualLayeredCommand& command);
    // The upper balance on a feed Y; unchanged without a processor.
    double applyUpperBalance(double feedY);
    void updateNeedleBarClutch(bool declutch);
    void lookAhead();
    // Relative-phase steps 3 and 4: the look-ahead with the needle's
    // penetration, then test pin 2 and the clutch update.
    void lookAheadAndRecordPenetration();
    void finishRelativePhase();
    // Parameter 137 takes the feed Y when the length is measured; then the feed Y axis moves.
    void lengthMeasurementStep(double feedY);
    bool isClutchInvolved();
    void resetFeeds();
    // The needle-bar barrier (515) from the actual position to the target.
    void applyNeedleBarBarrier(float actual, double& target);
    // Queues an event of a pool-counted class; -1 when it was refused.
    template <typename Event> std::int32_t queue(std::int32_t value);
    double readActualNeedleX();
    // A trace table of the command just distributed (level Info only).
    void traceCoords(const char* title, const USPI::IUspDualLayeredCommand& command, bool relative);

    USPI::RcUspDualLayeredCommandPtr myCurrentCommand;
    USPI::RcUspDualLayeredCommandPtr myFirstCommand;
    USPI::RcUspDualLayeredCommandPtr mySecondCommand;
    float myLastCoupledX{0.0F};
    float myLastCoupledY{0.0F};
    USPI::RcUspDualLayeredCommandPtr myPreviousCommand;
    bool myMoveFlag{false};
    USPI::RcUspDualLayeredCommandPtr myThirdCommand;
    USPI::RcUspDualLayeredCommandPtr myPendingCommand;
    bool myRestartMark{false};
    bool myLengthResetMark{false};
    bool myNeedleBarClutchHold{false};
    bool myProcessorPending{false};
    // One update (event 2201) waits per distributor; requests from any
    // thread meet here, the newest stitch wins.
    std::atomic<bool> myStitchUpdateQueued{false};
    std::atomic<std::int32_t> myQueuedStitch{0};
    PARI::CParameterRef mySavedSecuringParameter;
    std::unique_ptr<CSwcCommandGetter> mySeparatedGetter;
    std::unique_ptr<CSwcCommandGetterMixedSystem> myMixedSystemGetter;
    ISwcCommandGetter* myActiveGetter{nullptr};
    // The fourteen thread-tension strategies.
    std::unique_ptr<CSwcThreadTensionStrategies> myStrategies;
    std::unique_ptr<CSwcThreadTensionHiddenStrategy> myHiddenHandler;
    std::unique_ptr<CSwcThreadTensionTransparentStrategy> myTransparentHandler;
    ISwcMotionHost* myHost;
    // Stands in when the host has no configuration.
    std::unique_ptr<CSwcConfiguration> myDefaultConfiguration;
    ISwcThreadTensionHandler* mySelectedHandler{nullptr};
    ISwcThreadTensionStrategy* mySelectedShifter{nullptr};
    ISwcTTShifterStrategyDirectionalSewing* mySelectedDirectional{nullptr};
    ISwcThreadTensionStrategy* mySelectedOffset{nullptr};
    CSwcCoordDistributor_working myWorking;
    CSwcCoordDistributor_sewing mySewing;
    CSwcCoordDistributor_active myActive;
    CSwcCoordDistributor_silent mySilent;

    static double ourStitchInStitchSumX;
    static double ourStitchInStitchSumY;
};

}  // namespace SWC
