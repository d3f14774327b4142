// What the command getters and the coordinate distributor need of the sewing controller and of its stitch-pattern processor, in one narrow interface.
#pragma once

#include "USPI/IUspDualLayeredCommand.h"

#include "PARI/CParameter.h"

#include <cstdint>
#include <string>

namespace SWC {

class CSwcConfiguration;

// Every operation runs on the sewing controller's owner thread. The running
// program's host (`CSwcMotionHost`) answers from the controller and the
// processor; tests give a fake. An operation the processor cannot serve
// answers neutrally (nothing done, false, 0, an empty command).
class ISwcMotionHost {
public:
    virtual ~ISwcMotionHost() = default;

    // The processor's side.
    virtual bool hasProcessor() = 0;
    // True while the processor delivers no commands.
    virtual bool isSupplyStopped() = 0;
    // Empties `command`, then stores the command that follows `previous`.
    virtual void getNextUspDualLayeredCommand(USPI::RcUspDualLayeredCommandPtr& command,
                                              const USPI::RcUspDualLayeredCommandPtr& previous) = 0;
    // The current pattern, segment and action (each -1 where none).
    virtual void getCurrentElementIndices(std::int32_t& pattern, std::int32_t& segment, std::int32_t& action) = 0;
    virtual void getEndCounts(std::int32_t& x, std::int32_t& y, std::int32_t& z) = 0;
    virtual void reportStitchLength(float length, std::int32_t pattern, std::int32_t segment) = 0;
    virtual void processRotatedStitch(USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void getNextSeparatedCommands(USPI::RcUspDualLayeredCommandPtr& absoluteLayer,
                                          USPI::RcUspDualLayeredCommandPtr& relativeLayer, bool relative,
                                          const USPI::RcUspDualLayeredCommandPtr& previous, std::int32_t value,
                                          bool relativeRegion) = 0;
    virtual std::int32_t convertLayer(USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void alternateLayer(USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual bool hasCombination() = 0;
    // A parameter of the processor's scope: the current element when every
    // index is negative. Empty when the processor has none.
    virtual PARI::CParameterRef getElementParameter(std::int32_t paramId, std::int32_t pattern = -1,
                                                    std::int32_t segment = -1, std::int32_t action = -1) = 0;
    virtual bool setElementParameter(const PARI::CParameterRef& parameter, bool notifyObservers, bool notifyElements,
                                     bool forced, std::int32_t layer) = 0;
    // A parameter of the global parameter store; empty when unknown.
    virtual PARI::CParameterRef getStoreParameter(std::int32_t paramId) = 0;
    virtual bool isNeedleBarClutchChangePending() = 0;
    // The processor lets the fabric feed X move freely.
    virtual bool isFreeFeed() = 0;
    virtual bool isProcessorReady() = 0;
    virtual void insertSecuringStitches(const USPI::RcUspDualLayeredCommandPtr& first,
                                        const USPI::RcUspDualLayeredCommandPtr& second,
                                        const PARI::CParameterRef& securing) = 0;
    virtual void reloadCommand(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void handOverPendingCommand(const USPI::RcUspDualLayeredCommandPtr& previous,
                                        const USPI::RcUspDualLayeredCommandPtr& current, std::int32_t value) = 0;
    virtual void releaseDedicatedTieUpStitches(std::int32_t count,
                                               const USPI::RcUspDualLayeredCommandPtr& previous) = 0;
    virtual void acknowledgeState(std::int32_t value) = 0;
    virtual std::int32_t queryState() = 0;
    virtual bool queryFlag() = 0;
    virtual std::int32_t queryValue() = 0;
    // False when the processor has no start coordinates.
    virtual bool getStartCoordinates(double& x, double& y) = 0;
    virtual void prepareStart() = 0;
    virtual void restartSegment(std::int32_t segment, bool flag) = 0;
    virtual void setBackSteppingHistorySize(std::uint16_t size) = 0;
    virtual void takeOverParameterSet() = 0;

    // The sewing controller's side.
    virtual const CSwcConfiguration* getConfiguration() = 0;
    virtual void setTestPin1(bool value) = 0;
    virtual void setTestPin2(bool value) = 0;
    // The stitch clock's absolute phase began (the message-bus client hears of it).
    virtual void notifyEnterAbsoluteCoordsActive() = 0;
    // Starts or stops the observation of the tie-up stitch parameters 381 and 394.
    virtual void setTieUpStitchesObservation(bool observe) = 0;
    // Releases the command's break to the main-drive strategy unless suppressed.
    virtual void handleCommandBreak(const USPI::RcUspDualLayeredCommandPtr& command, bool suppress) = 0;
    virtual bool isOrientationRotated(double tolerance) = 0;
    virtual void notifyRangeViolation(std::int32_t value) = 0;
    virtual void notifyNoCommand(std::int32_t value) = 0;
    // The last stitch's feed Y for the length-measurement updater.
    virtual void setLastStitchFeedY(double feedY) = 0;
    virtual bool isMachineRunning() = 0;
    virtual bool isStitchUpdateAllowed() = 0;
    virtual void setControllerParameter(const PARI::CParameterRef& parameter) = 0;
    virtual float getPresserFootPressureValue() = 0;
    // The needle-swing axis's step width in mm.
    virtual float getNeedleSwingStep() = 0;
    virtual void notifyTieUpStitches(bool value) = 0;
    virtual void updateCurrentStitch(std::int32_t stitch, bool immediately) = 0;
    virtual void setNeedleBarRangeCorrected(bool value) = 0;
    virtual bool isNeedleBarRangeCorrected() = 0;
    virtual void forceNotification() = 0;
    virtual bool isNeedleBarClutchInvolved() = 0;
    // Comes back to the distributor as `doApplyNeedleBarClutch`.
    virtual void applyNeedleBarClutch(bool value) = 0;
    // Comes back to the distributor as `doUpdateNeedleBarClutchForCommand`.
    virtual void requestNeedleBarClutchUpdate(std::int32_t value) = 0;
    virtual bool isStepStitchRecognized() = 0;
    // The direction forwarding: comes back through the worker as `doForwardAxisValue`.
    virtual void forwardAxisValue(const PARI::CParameterRef& parameter) = 0;
    // The controller's own use of a sewing direction (an orientation angle);
    // unlike `forwardAxisValue` it does not come back to the distributor.
    virtual void setDirection(const PARI::CParameterRef& parameter) = 0;
    // The current pattern, segment and action as text, for log lines.
    virtual std::string getCombinationInfo() = 0;
    virtual std::string getTitle() = 0;
};

}  // namespace SWC
