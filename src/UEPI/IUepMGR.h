// The process-wide embroidery-design manager, installed once by the start-up.
#pragma once

#include <cstdint>

namespace UEPI {

class ICombinedDesign;

class IUepMGR {
public:
    virtual ~IUepMGR() = default;

    // A new empty combined design, no reference taken; null when memory is exhausted.
    virtual ICombinedDesign* createCombinedDesign() = 0;
    // The stitch coordinates that may still be made.
    virtual std::int32_t getFreeStitchCount() = 0;
    virtual std::int32_t getUsedStitchCount() = 0;
    // The same as `createCombinedDesign` (the screens' temporary designs).
    virtual ICombinedDesign* newCombinedDesign() = 0;

    // Asserts when one is installed already or `instance` is null.
    static void setInstance(IUepMGR* instance);
    // The installed one, or null before the start-up has made it.
    static IUepMGR* getInstance();
    // Shut-down: deletes the installed one (when there is one) and empties the slot.
    static void destroyInstance();
};

}  // namespace UEPI
