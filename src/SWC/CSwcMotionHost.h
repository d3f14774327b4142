// The running program's host of the sewing motion: answers the command getters and the coordinate distributor from the sewing controller and its processor.
#pragma once

#include "SWC/ISwcMotionHost.h"

namespace USPI {
// Declares the implementation of ISwcMotionHost that stands between the sewing motion and the
// sewing controller with its shared processor. The motion code calls in through the interface, and
// each call is forwarded, worked out from parameters or answered with a fixed neutral value. The
// object keeps very little itself: the controller pointer and the feed of the last stitch, which
// the motion side writes and others can read back. The processor is fetched on demand and is not
// stored.
class IUniversalSewingProcessor;
}

namespace SWC {

class ISewingController;

// The processor is the one the controller shares (`CSWCHelper::getProcessor`);
// without it the processor's side answers neutrally. What neither the
// controller nor the processor offers yet answers neutrally too.
class CSwcMotionHost : public ISwcMotionHost {
public:
    // The controller is not owned and must not be null.
    explicit CSwcMotionHost(ISewingController* controller);

    bool hasProcessor() override;
    // True exactly when hasProcessor is false.
    bool isSupplyStopped() override;
    // The command comes back empty when there is no processor, so test it before use.
    void getNextUspDualLayeredCommand(USPI::RcUspDualLayeredCommandPtr& command,
                                      const USPI::RcUspDualLayeredCommandPtr& previous) override;
    // Each index is -1 when there is no processor to ask.
    void getCurrentElementIndices(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) override;
    // Leaves its arguments untouched without a processor; initialise them before the call.
    void getEndCounts(std::int32_t& x, std::int32_t& y, std::int32_t& z) override;
    void reportStitchLength(float length, std::int32_t pattern, std::int32_t segment) override;
    void processRotatedStitch(USPI::RcUspDualLayeredCommandPtr& command) override;
    void getNextSeparatedCommands(USPI::RcUspDualLayeredCommandPtr& absoluteLayer,
                                  USPI::RcUspDualLayeredCommandPtr& relativeLayer, bool relative,
                                  const USPI::RcUspDualLayeredCommandPtr& previous, std::int32_t value,
                                  bool relativeRegion) override;
    std::int32_t convertLayer(USPI::RcUspDualLayeredCommandPtr& command) override;
    void alternateLayer(USPI::RcUspDualLayeredCommandPtr& command) override;
    bool hasCombination() override;
    // May return an empty reference, which callers have to expect.
    PARI::CParameterRef getElementParameter(std::int32_t paramId, std::int32_t pattern, std::int32_t segment,
                                            std::int32_t action) override;
    // Returns false for an empty parameter or a missing processor, and otherwise the processor's
    // own result.
    bool setElementParameter(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                             bool forced, std::int32_t layer) override;
    // Does not depend on the processor.
    PARI::CParameterRef getStoreParameter(std::int32_t paramId) override;
    bool isNeedleBarClutchChangePending() override;
    bool isFreeFeed() override;
    // Stricter than hasProcessor: the controller's command source must be ready too.
    bool isProcessorReady() override;
    void insertSecuringStitches(const USPI::RcUspDualLayeredCommandPtr& first,
                                const USPI::RcUspDualLayeredCommandPtr& second,
                                const PARI::CParameterRef& securing) override;
    // Ignored when the command is empty or there is no processor.
    void reloadCommand(const USPI::RcUspDualLayeredCommandPtr& command) override;
    void handOverPendingCommand(const USPI::RcUspDualLayeredCommandPtr& previous,
                                const USPI::RcUspDualLayeredCommandPtr& current, std::int32_t value) override;
    // Has no effect without a previous command to start from.
    void releaseDedicatedTieUpStitches(std::int32_t count, const USPI::RcUspDualLayeredCommandPtr& previous) override;
    void acknowledgeState(std::int32_t value) override;
    std::int32_t queryState() override;
    bool queryFlag() override;
    std::int32_t queryValue() override;
    bool getStartCoordinates(double& x, double& y) override;
    void prepareStart() override;
    void restartSegment(std::int32_t segment, bool flag) override;
    void setBackSteppingHistorySize(std::uint16_t size) override;
    void takeOverParameterSet() override;

    // The pointer comes straight from the controller and can be null as far as this class is
    // concerned; isNeedleBarClutchInvolved tests it for that reason.
    const CSwcConfiguration* getConfiguration() override;
    void setTestPin1(bool value) override;
    void setTestPin2(bool value) override;
    void notifyEnterAbsoluteCoordsActive() override;
    void setTieUpStitchesObservation(bool observe) override;
    void handleCommandBreak(const USPI::RcUspDualLayeredCommandPtr& command, bool suppress) override;
    // The tolerance is in degrees and applies on both sides of a full turn, so an angle just below
    // 360 counts as unrotated.
    bool isOrientationRotated(double tolerance) override;
    void notifyRangeViolation(std::int32_t value) override;
    void notifyNoCommand(std::int32_t value) override;
    // Stores the value in this object; getLastStitchFeedY reads it back.
    void setLastStitchFeedY(double feedY) override;
    bool isMachineRunning() override;
    bool isStitchUpdateAllowed() override;
    // Queues the change with the controller; empty references are ignored.
    void setControllerParameter(const PARI::CParameterRef& parameter) override;
    // Yields a usable number in every case, falling back to a fixed default.
    float getPresserFootPressureValue() override;
    // Falls back to a fixed default when the step width cannot be worked out from the axis.
    float getNeedleSwingStep() override;
    void notifyTieUpStitches(bool value) override;
    void updateCurrentStitch(std::int32_t stitch, bool immediately) override;
    void setNeedleBarRangeCorrected(bool value) override;
    bool isNeedleBarRangeCorrected() override;
    void forceNotification() override;
    bool isNeedleBarClutchInvolved() override;
    void applyNeedleBarClutch(bool value) override;
    void requestNeedleBarClutchUpdate(std::int32_t value) override;
    bool isStepStitchRecognized() override;
    void forwardAxisValue(const PARI::CParameterRef& parameter) override;
    void setDirection(const PARI::CParameterRef& parameter) override;
    std::string getCombinationInfo() override;
    std::string getTitle() override;

    // Returns 0.0 until setLastStitchFeedY has been called. It is not part of the interface, so
    // callers need this concrete class.
    double getLastStitchFeedY() const { return myLastStitchFeedY; }

private:
    // Can return null at any call, so the result must be tested each time.
    USPI::IUniversalSewingProcessor* processor() const;

    // Has to outlive this object, because calls are forwarded through it without a lifetime check.
    ISewingController* myController;
    // Written by the motion side through setLastStitchFeedY; nothing else in this class uses it.
    double myLastStitchFeedY{0.0};
};

}  // namespace SWC
