// The process-wide embroidery module generation's factory, installed once by the start-up.
#pragma once

namespace EBYI {

class IModuleCmdMgr {
public:
    virtual ~IModuleCmdMgr() = default;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IModuleCmdMgr* instance);
    // The installed one, or null before the start-up has made it.
    static IModuleCmdMgr* getInstance();
    // Shut-down: deletes the installed one (when there is one) and empties the slot.
    static void destroyInstance();
};

}  // namespace EBYI
