// The coordinate distributor as the stitch clock and the command getters reach it: commands handed over, split into axis values and checked.
#pragma once

#include "USPI/IUspDualLayeredCommand.h"

#include <cstdint>

namespace SWC {

// Every operation runs on the sewing controller's owner thread.
class ISwcCoordDistributor {
public:
    virtual ~ISwcCoordDistributor() = default;
    // Marks the command as a move and balances its feeds.
    virtual void processMoveCommand(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void processSewingCommand(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    // Balances and distributes both layers; a negative element index is answered as it is.
    virtual std::int32_t processCommand(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void applyTieUpStitches() = 0;
    virtual bool checkCommandRange(const USPI::RcUspDualLayeredCommandPtr& command, bool correct) = 0;
    // False when no allowed range is set or the position lies outside every
    // range by more than 0.1 mm (after the correction, when asked for).
    virtual bool checkNeedleBarRange(double& position, bool correct, bool& corrected) = 0;
    virtual USPI::RcUspDualLayeredCommandPtr getFirstCommand() = 0;
    virtual USPI::RcUspDualLayeredCommandPtr getSecondCommand() = 0;
    virtual USPI::RcUspDualLayeredCommandPtr getPreviousCommand() = 0;
    virtual USPI::RcUspDualLayeredCommandPtr getThirdCommand() = 0;
    virtual USPI::RcUspDualLayeredCommandPtr getPendingCommand() = 0;
    virtual bool isRelativeCoordsWindowActive() = 0;
    virtual void doResetStitchParameters() = 0;
    virtual void distributeAbsoluteCoords(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void distributeRelativeCoords(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void toNotifyEnterAbsoluteCoordsWindow() = 0;
    virtual void toNotifyEnterRelativeCoordsWindow() = 0;
    virtual std::int32_t updateCurrentStitch(std::int32_t stitch) = 0;
    virtual void doApplyStitchCountParameterIfSet() = 0;
    virtual void setInRelativeCoordsWindow(bool inside) = 0;
    // The setters keep a clone of the command (an empty holder stays empty).
    virtual void setFirstCommand(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void setSecondCommand(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
    virtual void setPreviousCommand(const USPI::RcUspDualLayeredCommandPtr& command) = 0;
};

}  // namespace SWC
