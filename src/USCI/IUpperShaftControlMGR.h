// The process-wide upper-shaft control manager, installed once by the start-up.
#pragma once

#include <cstdint>

class OMThread;

namespace USCI {

class IUpperShaftControl;

// Hands out one upper-shaft controller at a time, bound to the framework
// thread that asked for it.
class IUpperShaftControlMGR {
public:
    virtual ~IUpperShaftControlMGR() = default;

    // Type 0 regular sewing, 1 embroidery, 2 stitch regulator, 3 painting
    // module, 5 free-hand stitch regulator. Null while a controller exists
    // (for any thread, the asking one included) and for any other type.
    virtual IUpperShaftControl* createUpperShaftControl(std::uint32_t type, OMThread* thread) = 0;
    // The controller when `thread` owns it, else null.
    virtual IUpperShaftControl* getUpperShaftControl(OMThread* thread) = 0;
    // Deletes the controller of `thread`; false when `thread` is not the
    // owner or owns no controller.
    virtual bool releaseUpperShaftControl(OMThread* thread) = 0;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IUpperShaftControlMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IUpperShaftControlMGR* getInstance();
    // Empties the slot without deleting (tests that build several systems in one process).
    static void clearInstance();
};

}  // namespace USCI
