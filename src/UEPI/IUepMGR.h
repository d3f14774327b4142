// The process-wide embroidery-design manager, installed once by the start-up.
#pragma once

namespace UEPI {

class IUepMGR {
public:
    virtual ~IUepMGR() = default;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IUepMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IUepMGR* getInstance();
    // Shut-down: deletes the installed one (when there is one) and empties the slot.
    static void destroyInstance();
};

}  // namespace UEPI
