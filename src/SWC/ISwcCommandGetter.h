// The coordinate distributor's source of stitch commands: fetches the next command from the processor, corrects it and hands its parts to the distributor.
#pragma once

#include "USPI/IUspDualLayeredCommand.h"

#include <cstdint>

namespace SWC {

class ISwcCoordDistributor;
class ISwcMotionHost;

// Runs on the sewing controller's owner thread, inside the distributor's
// phase processing. Neither the host nor the distributor is owned; both
// must not be null.
class ISwcCommandGetter {
public:
    // The scenarios: outside the clock's window (absolute) and inside it (relative).
    static constexpr std::int32_t kAbsoluteScenario = 0;
    static constexpr std::int32_t kRelativeScenario = 1;

    ISwcCommandGetter(ISwcMotionHost* host, ISwcCoordDistributor* distributor);
    virtual ~ISwcCommandGetter();
    ISwcCommandGetter(const ISwcCommandGetter&) = delete;
    ISwcCommandGetter& operator=(const ISwcCommandGetter&) = delete;

    // Answers 0, or what stopped it (the supply's stop, or an unknown scenario's value - 1).
    virtual std::int32_t doTrigger(USPI::RcUspDualLayeredCommandPtr& holder) = 0;
    virtual void updateScenario(USPI::RcUspDualLayeredCommandPtr& holder, std::int32_t value) = 0;
    virtual std::int32_t getScenario() const { return myScenario; }
    virtual bool isBreakAtEndDue() { return false; }
    virtual void getNextCommand(USPI::RcUspDualLayeredCommandPtr& holder) = 0;
    virtual std::int32_t convertCommand(USPI::RcUspDualLayeredCommandPtr& holder) = 0;

    void setInRelativeCoordsWindow(bool inside) { myScenario = inside ? kRelativeScenario : kAbsoluteScenario; }
    void setSuspended(bool suspended) { mySuspended = suspended; }
    void setSkipLengthReport(bool skip) { mySkipLengthReport = skip; }
    bool isSuspended() const { return mySuspended; }
    bool isSkipLengthReport() const { return mySkipLengthReport; }
    const USPI::RcUspDualLayeredCommandPtr& getCommandActual() const { return myCommandActual; }

protected:
    bool mySuspended{false};
    USPI::RcUspDualLayeredCommandPtr myCommandActual;
    bool mySkipLengthReport{false};
    std::int32_t myScenario{kAbsoluteScenario};
    ISwcMotionHost* myHost;
    ISwcCoordDistributor* myDistributor;
};

}  // namespace SWC
