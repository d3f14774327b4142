// An upper-shaft controller as its client drives it: start gating, speed restriction, condition sets, stops, fading and kickback.
#pragma once

#include "USCI/IUpperShaftControlCB.h"

#include <cstdint>
#include <string>

namespace USCI {

// Every operation is called on the controller's owner thread. The default
// bodies do nothing; the controllers give theirs.
class IUpperShaftControl {
public:
    virtual ~IUpperShaftControl() = default;
    virtual void cancelFading() {}
    virtual void disableStart() = 0;
    virtual void enableStart() = 0;
    // One callback each; a second registration replaces the first.
    virtual void registerStartedCallback(IUpperShaftControlCB& callback) { (void)callback; }
    virtual void registerStoppedCallback(IUpperShaftControlCB& callback) { (void)callback; }
    // Clear the callback when it is `callback`; answer the one set before.
    virtual IUpperShaftControlCB* unregisterStartedCallback(IUpperShaftControlCB& callback)
    {
        (void)callback;
        return nullptr;
    }
    virtual IUpperShaftControlCB* unregisterStoppedCallback(IUpperShaftControlCB& callback)
    {
        (void)callback;
        return nullptr;
    }
    virtual void toResumeSoftStop() {}
    // 2147483647 lifts the restriction.
    virtual void setMaxSpeed(std::uint32_t rpm) { (void)rpm; }
    virtual void setRunCondition(const std::string& conditionSet) { (void)conditionSet; }
    virtual void setStartCondition(const std::string& conditionSet) { (void)conditionSet; }
    virtual void toStartFading() {}
    virtual void reduceToFadingSpeed() {}
    virtual void startKickback() {}
    virtual void stopAtNeedleBottom(bool softStop) { (void)softStop; }
    virtual void stopAtPreselectedNeedleStop(bool softStop) { (void)softStop; }
    virtual void stop(bool softStop) { (void)softStop; }

protected:
    IUpperShaftControl() = default;
    IUpperShaftControl(const IUpperShaftControl&) = default;
    IUpperShaftControl& operator=(const IUpperShaftControl&) = default;
};

}  // namespace USCI
