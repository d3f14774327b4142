// The stitch clock: follows one position window of the main shaft and has the coordinate distributor process the relative phase on entering it and the absolute phase on leaving it.
#pragma once

#include "SWC/CSwcClockGeneratorStates.h"

#include "UMSI/CMsgUMSPositionWindowReached.h"

#include "TCSI/CObservableReactive.h"

#include "oxf/OMTimeout.h"

#include <memory>

class OMThread;

namespace SWC {

class ISwcCoordDistributor;
class ISwcMotionHost;

// Bound to the sewing controller's owner thread; the window messages, the
// triggered operations and the length-value time-out all run there, so one
// stitch's phase is done before the next window message is taken. The
// arrival of a length value is queued (`evSwcValueFromLMSReceived`), not
// triggered: the length sensor's callback reports it under its own lock,
// and the clock's phase goes on into the coordinate distributor, whose
// out-operations switch that sensor; taken synchronously, the three would
// lock each other in a ring.
class CSwcClockGenerator : public TCSI::CObservableReactive {
public:
    // The window receiver: every message of the registered window goes to the clock.
    class CSwcEnterRelativeCoordsWindow
        : public UMSI::CMsgUMSPositionWindowReached::CMsgUMSPositionWindowReachedReceiver {
    public:
        explicit CSwcEnterRelativeCoordsWindow(CSwcClockGenerator* clock) : m_clock(clock) {}
        void onMsgUMSPositionWindowReached(const UMSI::CMsgUMSPositionWindowReached& message) override;

    private:
        CSwcClockGenerator* m_clock;
    };

    // `host` stands for the sewing controller; both it and `distributor` must be set.
    CSwcClockGenerator(ISwcMotionHost* host, ISwcCoordDistributor* distributor, OMThread* thread);
    ~CSwcClockGenerator() override;
    CSwcClockGenerator(const CSwcClockGenerator&) = delete;
    CSwcClockGenerator& operator=(const CSwcClockGenerator&) = delete;

    const char* getReactiveName() const override { return "CSwcClockGenerator"; }

    // Warns " CSwcClockGenerator::startBehavior() failed !!!" when refused.
    bool startBehavior();

    virtual void toEnterSilentMode();
    virtual void toExitSilentMode();
    // The in-window value of the last window message, in both directions.
    virtual void setActualWindow(bool inWindow);

    void toEnterAbsoluteCoordsWindowInPositiveDirection();
    void toEnterRelativeCoordsWindowInPositiveDirection();
    // Queues the arrival of a length value (at most one waits).
    void toValueFromLMSReceived();
    void setMyWaitForLMS(bool wait) { myWaitForLMS = wait; }
    bool getMyWaitForLMS() const { return myWaitForLMS; }
    bool isRelativeWindowActive() const { return myRelativeWindowIsActive; }

    // The window named by "TriggerPointForRelativeCoordsProcessing", with no
    // minimum window time; nothing without a configuration.
    void registerPositionWindow();
    void unregisterPositionWindow();

    CSwcEnterRelativeCoordsWindow& getWindowReceiver() { return *myWindow; }

    // Actions of the states.
    void notifyEnterRelativeCoordsWindow();
    void notifyEnterAbsoluteCoordsWindow();
    void applyTieUpStitches();
    void enterAbsoluteCoordsActive();
    void enterRelativeCoordsActive();
    void enterSilentMode();
    void leaveSilentMode();
    void setTestPin2(bool value);

    OMState& getWorkingState() { return myWorking; }
    OMState& getAbsoluteCoordsActiveState() { return myAbsoluteCoordsActive; }
    OMState& getRelativeCoordsActiveState() { return myRelativeCoordsActive; }
    OMState& getWaitingForLmsValueState() { return myWaitingForLmsValue; }
    OMState& getLmsValueReceivedState() { return myLmsValueReceived; }
    OMState& getSilentState() { return mySilent; }

    static constexpr std::uint32_t kLmsValueTimeOutMs = 30;

private:
    void trigger(OMEventId id, const char* name);

    bool myRelativeWindowIsActive{false};
    bool myWaitForLMS{false};
    std::unique_ptr<CSwcEnterRelativeCoordsWindow> myWindow;
    ISwcMotionHost* myHost;
    ISwcCoordDistributor* myDistributor;
    CSwcClockGenerator_working myWorking;
    CSwcClockGenerator_absoluteCoordsActive myAbsoluteCoordsActive;
    CSwcClockGenerator_relativeCoordsActive myRelativeCoordsActive;
    CSwcClockGenerator_EnterRelativeCoordsWindowAndWaitingForLmsValue myWaitingForLmsValue;
    CSwcClockGenerator_LmsValueReceivedAndWaiting myLmsValueReceived;
    CSwcClockGenerator_silent mySilent;
};

}  // namespace SWC
