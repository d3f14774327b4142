// Where the stitch manager gets its utility stitches (securing, tie-up, the template of a new combination) from.
#pragma once

#include "USPModel/ElementRefs.h"

#include <cstdint>
#include <string>
#include <vector>

namespace USP {

class IUtilityStitchSource {
public:
    virtual ~IUtilityStitchSource() = default;

    // The stitch stored under the utility number (catalog key
    // `SEW_PATTERN_TYPE`) on the named device; empty when there is none.
    virtual CElementRef loadUtilityStitch(const std::string& deviceName, std::int32_t utilityNumber) = 0;
    // The stitches of the numbers, in their order, each empty when there is
    // none. A device that does not answer in time ends the load: the
    // stitches after it stay empty. Here one `loadUtilityStitch` per number;
    // a source that can look up several at once does so.
    virtual std::vector<CElementRef> loadUtilityStitches(const std::string& deviceName,
                                                         const std::vector<std::int32_t>& utilityNumbers);
    // The last load ended because the device did not answer in time.
    virtual bool hasTimedOut() const = 0;
};

}  // namespace USP
