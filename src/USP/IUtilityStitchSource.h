// Where the stitch manager gets its utility stitches (securing, tie-up, the template of a new combination) from.
#pragma once

#include "USPModel/ElementRefs.h"

#include <cstdint>
#include <string>

namespace USP {

class IUtilityStitchSource {
public:
    virtual ~IUtilityStitchSource() = default;

    // The stitch stored under the utility number (catalog key
    // `SEW_PATTERN_TYPE`) on the named device; empty when there is none.
    virtual CElementRef loadUtilityStitch(const std::string& deviceName, std::int32_t utilityNumber) = 0;
    // The last load ended because the device did not answer in time.
    virtual bool hasTimedOut() const = 0;
};

}  // namespace USP
