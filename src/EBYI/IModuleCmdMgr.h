// The process-wide factory of the embroidery module generation: it makes the design data and the hoop object.
#pragma once

class OMThread;

namespace EBYI {

class IEbyDesign;
class IEbyHoop;

class IModuleCmdMgr {
public:
    virtual ~IModuleCmdMgr() = default;

    // A new design data object (the caller owns it) whose receivers and
    // reactive parts run on `thread`; null when the generation has none.
    virtual IEbyDesign* createEbyDesign(OMThread* thread) = 0;
    // A new hoop object (the caller owns it); null when the generation has none.
    virtual IEbyHoop* createEbyHoop() = 0;
    // Once, before the two creators: installs the generation's command adapters.
    virtual void init() = 0;
    virtual void prepareTermination() = 0;
    // True when the generation's configuration is in place (or there is none).
    virtual bool doReadConfiguration() = 0;
    // True when the generation's relations are resolved (or there are none).
    virtual bool doResolveRelations() = 0;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IModuleCmdMgr* instance);
    // The installed one, or null before the start-up has made it.
    static IModuleCmdMgr* getInstance();
    // Shut-down: deletes the installed one (when there is one) and empties the slot.
    static void destroyInstance();
};

}  // namespace EBYI
