/*
 * Defines the manager's constructor and destructor where CFFYHandler's header is included.
 */
#include "FFYOM2/CFabricFeedYMGR.h"

#include "FFYOM2/CFFYHandler.h"

namespace FFYOM2 {

CFabricFeedYMGR::CFabricFeedYMGR() = default;

CFabricFeedYMGR::~CFabricFeedYMGR() = default;

}  // namespace FFYOM2
