// The process-wide factory through which the generic module commands obtain the module generation's auxiliary objects.
#pragma once

namespace EMMCmd {

class IEbyStartPositionIsInHoopArea;
class IGetEbyHoopType;
class IModuleMoveParameters;
class IMoveModuleDriveRunning;
class IMoveModuleOffset;
class IMoveModuleToReferencePosition;

// Installed once by the generation's module command manager before any
// script command runs, deleted at shut-down (which empties the slot). The
// objects the creating operations return belong to the caller.
class IModuleCmdCreator {
public:
    IModuleCmdCreator() = default;
    IModuleCmdCreator(const IModuleCmdCreator&) = delete;
    IModuleCmdCreator& operator=(const IModuleCmdCreator&) = delete;
    // Takes the instance out of its slot when it is the installed one.
    virtual ~IModuleCmdCreator();

    // The generation's one hoop-type detector, owned by the creator.
    virtual IGetEbyHoopType* getHoopTypeDetector() = 0;
    virtual IEbyStartPositionIsInHoopArea* createStartPositionIsInHoopArea() = 0;
    virtual IMoveModuleDriveRunning* createMoveModuleDriveRunning() = 0;
    virtual IMoveModuleOffset* createMoveModuleOffset() = 0;
    virtual IModuleMoveParameters* createModuleMoveParameters() = 0;
    virtual IMoveModuleToReferencePosition* createMoveModuleToReferencePosition() = 0;

    // The installed creator; asserts ("IModuleCmdCreator" 50) and answers
    // null when none is installed.
    static IModuleCmdCreator* getInstance();
    // The installed creator or null, never reported.
    static IModuleCmdCreator* findInstance();
    // Asserts ("IModuleCmdCreator" 59) when one is installed already or
    // `creator` is null; the first one stays.
    static void setInstance(IModuleCmdCreator* creator);
};

}  // namespace EMMCmd
