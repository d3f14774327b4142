// The system manager as the components see it: registration, relations, the mode master and termination.
#pragma once

#include <cstdint>
#include <string>

namespace SYMI {

class IChangeRunModeCB;
class ISubSystemMGR;

// Every operation only queues an event for the system manager's thread, so
// any thread may call it.
class ISystemMGR {
public:
    virtual ~ISystemMGR() = default;

    // The system manager; asserts when there is none (and answers null).
    static ISystemMGR* getInstance();
    // The system manager or null, without asserting.
    static ISystemMGR* findInstance();

    // Called by each manager interface's setter.
    virtual void registerSubSystem(ISubSystemMGR* manager) = 0;
    virtual bool isSubSystemRegistered(const std::string& name) = 0;
    // Called by each manager interface's accessor: while relations are
    // resolved, the used subsystem moves in front of the one asking.
    virtual void resolveRelation(ISubSystemMGR* usedManager) = 0;
    // Only during the initialise, calibrate and post-calibrate steps.
    virtual void registerModeMaster(IChangeRunModeCB* modeMaster) = 0;
    virtual void changeRunMode(std::int32_t runMode, std::int32_t subMode, IChangeRunModeCB* requester) = 0;
    // The orderly shut-down: prepare termination, terminate, pause, end.
    virtual void terminate() = 0;

protected:
    static void setInstance(ISystemMGR* manager);
};

}  // namespace SYMI
