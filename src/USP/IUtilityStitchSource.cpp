/*
 * Loads utility stitches one number at a time, keeping each result at its number's index.
 */
#include "USP/IUtilityStitchSource.h"

#include "USPModel/AElement.h"

namespace USP {

std::vector<CElementRef> IUtilityStitchSource::loadUtilityStitches(const std::string& deviceName,
                                                                   const std::vector<std::int32_t>& utilityNumbers)
{
    // Sized up front, so with three numbers and a timeout on the second, index 2 stays empty.
    std::vector<CElementRef> stitches(utilityNumbers.size());
    for (std::size_t i = 0; i < utilityNumbers.size(); ++i) {
        stitches[i] = loadUtilityStitch(deviceName, utilityNumbers[i]);
        if (hasTimedOut()) {
            break;
        }
    }
    return stitches;
}

}  // namespace USP
